/*
 * Converts a small set of player tables and checks the weapon sets and skills that result.
 * playerFixture lets a test vary the weapon, formation and set rows, and firstSet leads to the one
 * set that most checks read. The main rule under test is how a set's bullets a second are worked
 * out from the authored seconds, with guns and a beam added together. Broken rows must end in
 * convert::Stop with the expected console line.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "convert/PlayerTables.h"
#include "convert/Stop.h"
#include "tablewriter/TableText.h"

namespace {

using tabletext::Table;

const char* kWeaponHeader =
    "id,shootFirstTime,shootFrequence,shootQuantity,shootResumeTime,shootWait,isLock,isDisperse,disperseDelay,"
    "angle,isEfficacy,isSeek,delay,bulletTypeID,bulletQueueID\n";

// One body row whose five sets are all set 1: one gun of weapon row 1 at (0, 0).
std::map<std::string, std::string> playerFixture(const std::string& weaponRow, const std::string& queueRow,
                                                 const std::string& setRows = "1,1,0,0,,,\n") {
    // The weapon and formation rows come without a newline and get one here, while setRows must
    // bring its own. The wingman and weapons tables have a header only, so just the body row uses
    // the sets. The skill ids jump from 1 to 3 on purpose.
    return {
        {"weapon", std::string(kWeaponHeader) + weaponRow + "\n"},
        {"bulletType", "id,texture,quantity,scaleX,scaleY,attack,rate,hp,initRate,initTime\n1,ff1,2,1.5,1.5,50,40,-1,10,0.4\n"},
        {"bulletQueue", "id,shape,distance,quantity,interval,radius,angle\n" + queueRow + "\n"},
        {"weaponSet", "id,weapon1ID,weapon1X,weapon1Y,weapon2ID,weapon2X,weapon2Y,laserID,laserX,laserY\n" + setRows},
        {"laser", "id,texture,scaleX,attack,quantity\n1,l3,1,50,4\n"},
        {"body", "id,weaponSetID1,weaponSetID2,weaponSetID3,weaponSetID4,weaponSetID5\n1,1,1,1,1,1\n"},
        {"wingman", "id,weaponSetID1,weaponSetID2,weaponSetID3,weaponSetID4,weaponSetID5\n"},
        {"weapons", "id,weaponSetID1,weaponSetID2,weaponSetID3,weaponSetID4,weaponSetID5\n"},
        {"skill", "id,skillName,skillLevel,parameter1,parameter2,description\n1,弹射,1,0.2,,\"两行\n说明\"\n3,暴击,1,0.15,1.5,x\n"},
    };
}

// The tables come in a fixed order with the body first, so this reads body row 1, then its first
// set. The copy outlives the converted tables.
Table firstSet(const std::map<std::string, std::string>& fixture) {
    auto tables = convert::buildPlayerTables(convert::AuthoringRecord::fromTexts("player", fixture));
    return tables[0].second.find(std::int64_t{1})->table().find(std::int64_t{1})->table();
}

double setBullets(const Table& set) { return set.find("bulletQuantity")->number(); }
// Guns stand under integer keys from 1, beside named fields such as laser and bulletQuantity.
const Table& gun(const Table& set, int k) { return set.find(std::int64_t{k})->table(); }
double field(const Table& t, const char* key) { return t.find(key)->number(); }

}  // namespace

TEST(PlayerConverter, CountsBulletsASecondFromTheSeconds) {
    struct Case {
        const char* weapon;
        const char* queue;
        const char* text;  // the set's bulletQuantity as written
    } cases[] = {
        {"1,0,0.2,3,0.2,0,0,0,,,0,0,,1,1", "1,2,0,1,0,0,0", "5"},          // bursts: 1 x 3 / (0.2 x 2 + 0.2)
        {"1,0,0.2,,,0,0,0,,,0,0,,1,1", "1,2,0,1,0,0,0", "5"},              // no bursts: 1 / 0.2
        {"1,0,0.12,3,0.2,0,0,1,,,0,0,,1,1", "1,3,0,2,10,10,8", "13.636363636364"},  // from seconds, not 7 frames
        {"1,0,0.5,,,0,0,0,,,0,0,,1,1", "1,3,0,3,10,30,20", "18"},          // a fan of 3 rays x 3 rows
        {"1,0,0.2,3,,0,0,0,,,0,0,,1,1", "1,2,0,1,0,0,0", "5"},             // shootQuantity alone: n / f
    };
    // The third case has 2 rays of one bullet and bursts of 3, so 6 / (0.12 x 2 + 0.2) = 13.636.
    // Rounding 0.12 s to 7 frames first would give 6 in 26 frames, or 13.846, so the sum must be
    // done before the times become frames.
    for (const Case& c : cases) {
        Table set = firstSet(playerFixture(c.weapon, c.queue));
        // Compared as written text, which also fixes how many digits reach the table.
        EXPECT_EQ(tabletext::formatNumber(setBullets(set)), c.text) << c.weapon;
        // With a single gun and no beam, the gun's own count equals the set's.
        EXPECT_DOUBLE_EQ(field(gun(set, 1), "bulletQuantity"), setBullets(set));
    }
}

TEST(PlayerConverter, BuildsTheGunOfThePlayersSide) {
    Table g = gun(firstSet(playerFixture("1,0,0.2,3,0.2,,0,0,,,0,0,,1,1", "1,2,0,1,0,0,0")), 1);
    EXPECT_DOUBLE_EQ(field(g, "shootFrequence"), 12);
    // A rest of 0.2 s becomes 12 frames, the same as the wait between shots.
    EXPECT_DOUBLE_EQ(field(g, "shootResumeTime"), 12);
    EXPECT_DOUBLE_EQ(field(g, "time"), 12);
    // The enemy converter fills an absent angle with 180 instead, so the two defaults must not be
    // merged.
    EXPECT_DOUBLE_EQ(field(g, "angle"), 0);  // absent: straight up
    EXPECT_DOUBLE_EQ(field(g, "shootWait"), 0);
    const Table& bullet = g.find("bulletType")->table();
    EXPECT_DOUBLE_EQ(field(bullet, "delay"), 0);
    EXPECT_DOUBLE_EQ(field(bullet, "acc"), 1.25);  // (40 - 10) / 24 frames
    EXPECT_DOUBLE_EQ(field(bullet, "quantity"), 2);
    // As many fields as the formation row has columns besides its id.
    EXPECT_EQ(g.find("bulletQueue")->table().size(), 6u);
}

TEST(PlayerConverter, AddsSixtyForABeamAndGivesEachGunItsOwnPlace) {
    Table set = firstSet(playerFixture("1,0,0.2,3,0.2,0,0,0,,,0,0,,1,1", "1,2,0,1,0,0,0", "1,1,-20,5,1,20,5,1,0,30\n"));
    // Two guns at 5 bullets a second each, plus 60 for the beam. Both guns come from weapon row 1,
    // so the places checked below differ only if each has a table of its own.
    EXPECT_DOUBLE_EQ(setBullets(set), 70);
    EXPECT_DOUBLE_EQ(field(gun(set, 1), "x"), -20);
    EXPECT_DOUBLE_EQ(field(gun(set, 2), "x"), 20);
    const Table& laser = set.find("laser")->table();
    EXPECT_EQ(laser.find("texture")->string(), "l3");
    EXPECT_DOUBLE_EQ(field(laser, "y"), 30);
    // A laserID that names no beam row gives a set without a beam.
    Table plain = firstSet(playerFixture("1,0,0.2,3,0.2,0,0,0,,,0,0,,1,1", "1,2,0,1,0,0,0", "1,1,0,0,,,,9,0,0\n"));
    EXPECT_EQ(plain.find("laser"), nullptr);
    // The 60 must go along with the beam, leaving the one gun's 5.
    EXPECT_DOUBLE_EQ(setBullets(plain), 5);
}

TEST(PlayerConverter, CopiesSkillsUpToTheFirstMissingRow) {
    auto tables = convert::buildPlayerTables(
        convert::AuthoringRecord::fromTexts("player", playerFixture("1,0,0.2,,,0,0,0,,,0,0,,1,1", "1,2,0,1,0,0,0")));
    // Skills are the fourth table, after body, wingman and weapons.
    const Table& skill = tables[3].second;
    ASSERT_EQ(skill.size(), 1u);  // row 3 stands after the gap at 2
    const Table& row = skill.find(std::int64_t{1})->table();
    EXPECT_EQ(row.find("parameter2"), nullptr);
    // The quoted cell holds a line break, which must neither end the row nor be lost.
    EXPECT_EQ(row.find("description")->string(), "两行\n说明");
}

TEST(PlayerConverter, StopsOnBrokenRows) {
    struct Case {
        std::map<std::string, std::string> fixture;
        const char* line;
    };
    // The set asks for weapon 7, but the fixture has only row 1.
    auto missingGun = playerFixture("1,0,0.2,,,0,0,0,,,0,0,,1,1", "1,2,0,1,0,0,0", "1,7,0,0,,,\n");
    auto fourSets = playerFixture("1,0,0.2,,,0,0,0,,,0,0,,1,1", "1,2,0,1,0,0,0");
    // The last cell is blank, so the fifth set is absent; a body row needs all five.
    fourSets["body"] = "id,weaponSetID1,weaponSetID2,weaponSetID3,weaponSetID4,weaponSetID5\n1,1,1,1,1,\n";
    Case cases[] = {
        {missingGun, "Oh shit! Cann't found weapon id is 7\n"},
        {fourSets, ""},
        {playerFixture("1,0,0.2,,,0,0,0,,,0,0,,1,1", "1,6,0,1,0,0,0"), ""},  // no such formation
        {playerFixture("1,0,0,,,0,0,0,,,0,0,,1,1", "1,2,0,1,0,0,0"), ""},    // a gun that never waits
    };
    for (const Case& c : cases) {
        try {
            // The result is dropped, because the stop is expected during the conversion, before a
            // set could be read.
            firstSet(c.fixture);
            ADD_FAILURE() << "the run should stop";
        } catch (const convert::Stop& s) {
            EXPECT_EQ(s.consoleLine, c.line) << s.what();
        }
    }
}
