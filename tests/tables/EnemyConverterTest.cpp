/*
 * Feeds small CSV texts through AuthoringRecord::fromTexts and buildEnemyTable and checks the
 * nested table that comes out. Each test starts from a fresh copy of one fixture and may replace
 * single tables in it, so a case shows only the rows that matter to it. The helpers pick out enemy
 * 1 and read numbers deep in the result by a dotted path. Input that cannot be converted is
 * expected to end in convert::Stop, whose console line is checked as well.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "convert/EnemyTables.h"
#include "convert/Stop.h"
#include "tablewriter/TableText.h"

namespace {

using tabletext::Table;

// A small enemy record: enemy 1 with the sets and beams its row names; tests replace tables.
std::map<std::string, std::string> enemyFixture() {
    // An empty cell means the value is absent, not zero, and the tests rely on the gaps left here.
    // Enemy 1 names set 1 at (0, 0), set 2 at (-50, 0) and beam 1 at (0, -10). A set names its
    // guns as a range of weapon rows from id1 to id2: set 1 covers row 1 alone, set 2 covers rows
    // 1 and 2.
    return {
        {"enemy",
         "id,texture,hpBar,scale,hp,rate,initRate,initTime,traceID,regionID,factor,isDisappear,"
         "weaponSet1ID,weaponSet1X,weaponSet1Y,weaponSet2ID,weaponSet2X,weaponSet2Y,laser1ID,laser1X,laser1Y\n"
         "1,1,0,0.8,4000,1,18,0.3,1,3,1,0,1,0,0,2,-50,0,1,0,-10\n"},
        {"texture", "id,texture,jet1Texture,jet1X,jet1Y,jet1Angle\n1,x7,jet0000,0,90,0\n"},
        {"trace", "id,shape,distance,angle\n1,2,105,\n"},
        {"leave", "id,reward1ID,reward1Probability,reward2ID,reward2Probability\n1,4,0.006,5,0.001\n"},
        {"weaponSet", "id,id1,id2,bulletTypeID,bulletQueueID,shootFirstTime,shootResumeTime\n1,1,1,,,0.51,\n2,1,2,2,,,\n"},
        {"weapon",
         "id,shootFirstTime,shootFrequence,shootQuantity,shootResumeTime,shootWait,isLock,isDisperse,disperseDelay,"
         "angle,isEfficacy,isSeek,delay,bulletTypeID,bulletQueueID\n"
         "1,0.5,0.51,2,8,,1,1,0.5,,0,0,,1,1\n"
         "2,3,0.5,2,8,0,0,0,0.5,90,0,0,0.3,1,1\n"},
        {"bulletType",
         "id,texture,quantity,attack,rate,hp,scaleX,scaleY,initRate,initTime,bulletTraceID\n"
         "1,z2,,1080,9,-1,1,1,12,0.5,\n2,z4,2,200,8,-1,1,1,,,1\n"},
        {"bulletTrace", "id,rateX,rateY\n1,2,0\n"},
        {"bulletQueue", "id,shape,distance,quantity,interval,radius,angle,rotation,isDisperse\n1,3,10,4,10,15,15,,\n"},
        {"laser", "id,firstShootTime,shootFrequence,delay,texture,quantity,scaleX,attack\n1,0.51,4,2,el1,4,1,300\n"},
    };
}

// Converts the whole record and returns a copy of enemy 1, since the full table ends with this
// call. The fixture must hold an enemy with id 1; a record that cannot be converted throws
// convert::Stop from here.
Table enemyOne(const std::map<std::string, std::string>& fixture) {
    Table t = convert::buildEnemyTable(convert::AuthoringRecord::fromTexts("enemy", fixture));
    return t.find(std::int64_t{1})->table();
}

// Follows a dotted path down the nested tables and returns the number at its end. For
// "weapon.1.bulletType.acc" it steps through the string key weapon, the integer key 1 and the
// string key bulletType, then reads acc. A missing step throws std::out_of_range carrying the
// whole path, so a failing test shows which path was wrong.
double num(const Table& t, const std::string& path) {
    const Table* at = &t;
    std::size_t start = 0;
    for (;;) {
        std::size_t dot = path.find('.', start);
        // For the last part dot is npos, and substr cuts the oversized length to what is left of
        // the path.
        std::string part = path.substr(start, dot - start);
        // Integer and string keys are different kinds, so a part that begins with a digit has to
        // become an integer to find a list entry.
        tabletext::Key key = std::isdigit(static_cast<unsigned char>(part[0])) ? tabletext::Key(std::int64_t{std::stoll(part)})
                                                                                 : tabletext::Key(part);
        const tabletext::Value* v = at->find(key);
        if (!v) throw std::out_of_range(path);
        // Only the last part is read as a number; each earlier one must be a table to step into.
        if (dot == std::string::npos) return v->number();
        at = &v->table();
        start = dot + 1;
    }
}

bool has(const Table& t, const std::string& key) { return t.find(key) != nullptr; }

}  // namespace

TEST(EnemyConverter, TurnsSecondsIntoFramesAsTheDesignersExpect) {
    Table e = enemyOne(enemyFixture());
    struct Case {
        const char* path;
        double value;
    } cases[] = {
        {"weapon.1.shootFirstTime", 60},  // 0.5 s + the set's 0.51 s, each rounded down: 30 + 30
        {"weapon.1.shootFrequence", 30},  // 0.51 s rounded down
        {"weapon.1.time", 30},
        {"weapon.1.shootResumeTime", 480},
        {"weapon.1.disperseDelay", 30},
        {"weapon.1.shootWait", 0},  // absent: no hold
        {"weapon.1.angle", 180},    // absent: straight down
        {"weapon.1.bulletType.delay", 0},
        {"weapon.1.bulletType.acc", -0.1},  // (9 - 12) / 30 frames
        {"weapon.1.bulletType.initRate", 12},
        {"laser.1.firstShootTime", 31},  // beams round up
        {"laser.1.shootFrequence", 240},
        {"laser.1.x", 0},
        {"laser.1.y", -10},
        {"initTime", 18},
        {"initRate", 18},
        {"attack", 4000},  // factor 1 x hp 4000
    };
    // At 60 frames a second the 8 s rest becomes 480 frames. The same 0.51 s is 30.6 frames, which
    // a gun takes as 30 and a beam as 31, so the two roundings must stay separate.
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(num(e, c.path), c.value) << c.path;
    // The trace row leaves its angle empty, and the key is left out rather than filled with a
    // default.
    EXPECT_FALSE(has(e.find("trace")->table(), "angle"));
    EXPECT_EQ(e.find("texture")->table().find("texture")->string(), "x7");
    EXPECT_DOUBLE_EQ(num(e, "texture.1.y"), 90);
    EXPECT_DOUBLE_EQ(num(e, "leave.2.rewardProbability"), 0.001);
}

// Set 2 uses weapon row 1 again with another bullet, so a converter that altered the shared row
// would spoil one of the two guns.
TEST(EnemyConverter, SetsPlaceTheirGunsAndReplaceBulletsWithoutChangingTheRows) {
    Table e = enemyOne(enemyFixture());
    const Table& guns = e.find("weapon")->table();
    // Guns are numbered straight on across the sets, so 2 and 3 both come from set 2 and share its
    // place.
    ASSERT_EQ(guns.size(), 3u);  // set 1: weapon 1; set 2: weapons 1 and 2
    EXPECT_DOUBLE_EQ(num(guns, "1.x"), 0);
    EXPECT_DOUBLE_EQ(num(guns, "2.x"), -50);
    EXPECT_DOUBLE_EQ(num(guns, "3.x"), -50);
    // Set 1 leaves bulletTypeID empty, so the gun keeps type 1 from its weapon row; set 2 names
    // type 2, which takes its place.
    EXPECT_EQ(guns.find(std::int64_t{1})->table().find("bulletType")->table().find("texture")->string(), "z2");
    EXPECT_EQ(guns.find(std::int64_t{2})->table().find("bulletType")->table().find("texture")->string(), "z4");
    // The same weapon row keeps its own timing in both sets; only set 1 adds its first-shot delay.
    EXPECT_DOUBLE_EQ(num(guns, "2.shootFrequence"), num(guns, "1.shootFrequence"));
    // The weapon's own 0.5 s alone gives 30 frames, against 60 for gun 1, whose set adds its
    // delay.
    EXPECT_DOUBLE_EQ(num(guns, "2.shootFirstTime"), 30);
    EXPECT_DOUBLE_EQ(num(guns, "2.bulletType.bulletTrace.rateX"), 2);
    EXPECT_DOUBLE_EQ(num(guns, "2.bulletType.initRate"), 8);  // no ramp: initRate = rate, acc 0
    EXPECT_DOUBLE_EQ(num(guns, "2.bulletType.acc"), 0);
    EXPECT_DOUBLE_EQ(num(guns, "3.angle"), 90);
    // Weapon row 2 has a delay of 0.3 s, which is 18 frames.
    EXPECT_DOUBLE_EQ(num(guns, "3.bulletType.delay"), 18);
}

// Enemy 2 has no beam columns, no leave row and a set without guns. These give empty lists,
// whereas a missing texture or trace row stops the run.
TEST(EnemyConverter, FillsListsAndDefaultsForWhatARowLeavesOut) {
    auto f = enemyFixture();
    f["enemy"] =
        "id,texture,hpBar,scale,hp,rate,initRate,traceID,regionID,factor,isDisappear,weaponSet1ID,weaponSet1X,weaponSet1Y\n"
        "2,1,0,1,100,3,9,1,3,0.5,1,3,0,0\n";
    f["weaponSet"] = "id,id1,id2\n3,2,1\n";  // id2 below id1: no guns
    Table e = convert::buildEnemyTable(convert::AuthoringRecord::fromTexts("enemy", f)).find(std::int64_t{2})->table();
    EXPECT_DOUBLE_EQ(num(e, "initRate"), 3);  // initRate without initTime is the cruising rate
    EXPECT_FALSE(has(e, "initTime"));
    // The attack is factor times hp: 0.5 x 100.
    EXPECT_DOUBLE_EQ(num(e, "attack"), 50);
    EXPECT_TRUE(e.find("leave")->table().empty());
    EXPECT_TRUE(e.find("weapon")->table().empty());
    EXPECT_TRUE(e.find("laser")->table().empty());
    // The written text is checked too, because an empty list must appear as {} and not be dropped
    // from the record.
    std::string text = tabletext::tableText(convert::buildEnemyTable(convert::AuthoringRecord::fromTexts("enemy", f)));
    EXPECT_NE(text.find("leave = {}, "), std::string::npos);
    EXPECT_NE(text.find("laser = {}, "), std::string::npos);
}

TEST(EnemyConverter, StopsOnRowsThatAreNotThere) {
    struct Case {
        const char* table;
        const char* csv;
        const char* line;  // the designers' own console line, or empty
    } cases[] = {
        {"weaponSet", "id,id1,id2\n1,1,1\n2,3,3\n", "Oh shit! Cann't found the weapon id is 3\n"},
        {"texture", "id,texture\n9,x1\n", ""},
        {"trace", "id,shape,distance\n9,1,0\n", ""},
        {"laser", "id,firstShootTime,shootFrequence,delay,texture,quantity,scaleX,attack\n", ""},
        {"weaponSet", "id,id1,id2,shootResumeTime\n1,1,1,1\n2,2,2,1\n", ""},  // weapon 2 has no rest to add to
        {"enemy", "id,texture,bogus\n1,1,2\n", ""},                         // unknown column
    };
    for (const Case& c : cases) {
        auto f = enemyFixture();
        f[c.table] = c.csv;
        // The fixture's weapons have a rest of 8 s that a set could add to. This case needs weapon
        // rows without that column, so they are replaced along with the set.
        if (std::string(c.table) == "weaponSet" && std::string(c.csv).find("shootResumeTime") != std::string::npos)
            f["weapon"] =
                "id,shootFirstTime,shootFrequence,shootQuantity,isLock,isDisperse,isEfficacy,isSeek,bulletTypeID,bulletQueueID\n"
                "1,0,1,1,0,0,0,0,1,1\n2,0,1,1,0,0,0,0,1,1\n";
        try {
            enemyOne(f);
            ADD_FAILURE() << c.table << " should stop the run";
        } catch (const convert::Stop& s) {
            // An empty line is compared as well: those stops must print nothing of the designers'
            // own, and what() then tells the reason if the check fails.
            EXPECT_EQ(s.consoleLine, c.line) << s.what();
        }
    }
}
