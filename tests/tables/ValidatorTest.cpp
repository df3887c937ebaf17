/*
 * Tests the consistency checks over all tables together, by breaking copies of the shipped data
 * and reading the problems reported. A Fixture holds one full set of tables, a case damages it,
 * and problems runs validateTables over the set and returns one line per finding. The undamaged
 * set must give no findings, which is what lets a reported line be traced to the damage. The last
 * test checks the drop plan rule directly, without tables.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/tables/validateTables.h"

namespace {

// Copies of the shipped tables that a test may break.
struct Fixture {
    // The members are values, so breaking one changes this fixture and not the loaded tables that
    // the next fixture copies.
    dataProp::detail::Tables prop = dataProp::detail::loaded();
    dataPlayer::detail::Tables player = dataPlayer::detail::loaded();
    dataLevel::detail::Tables level = dataLevel::detail::loaded();
    dataEnemy::detail::Tables enemy = dataEnemy::detail::loaded();
    // Computed for a fixed screen size and kept apart from the enemy tables, because the validator
    // takes both.
    dataEnemy::ScreenTables screen = dataEnemy::screenTables({640, 960});
    dataBoss::detail::Tables boss = dataBoss::detail::loaded();
    dataTask::detail::Tables task = dataTask::detail::loaded();

    // Required is the default, so a missing row counts as a problem unless a test asks for
    // Partial.
    std::vector<std::string> problems(tables::Completeness c = tables::Completeness::Required) {
        return tables::validateTables({prop, player, level, enemy, screen, boss, task}, c);
    }
};

// Joins the findings into one string, so a test can compare it with the empty string or search it,
// and a failure prints all of them.
std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

}  // namespace

TEST(Validator, PassesTheShippedTables) {
    Fixture f;
    EXPECT_EQ(joined(f.problems()), "");
}

// Each case makes one kind of damage and names a piece of the message it must cause. Some numbers
// need care. Setting min to 3 in leaveChild row 60, which has num 59, can need 20 draws, or 5 per
// quarter, more than a plan of 15 entries offers. The long story gains ten phrases of 12 bytes, so
// 120 bytes against a limit of 144. A digit breaks the story text because it takes one byte where
// 3-byte characters are required.
TEST(Validator, FindsEachBrokenInvariant) {
    struct Case {
        const char* defect;
        std::function<void(Fixture&)> breakIt;
        // A fragment of the expected message, searched for anywhere in the findings. Where it
        // includes the table and row, the case also checks that the problem is reported at the
        // right place.
        const char* says;
    } cases[] = {
        {"unknown enemy", [](Fixture& f) { f.level.level[1].waves[0].entries[0].enemyID = 10002; }, "enemy 10002 has no record"},
        {"spawn point 25", [](Fixture& f) { f.level.level[2].waves[1].entries[0].positionID = 25; }, "outside 1..24"},
        {"second stage in a wave", [](Fixture& f) { f.level.level[1].waves[5].entries[0].enemyID = 110002; }, "cannot start a boss"},
        {"boss level without its boss",
         [](Fixture& f) { std::swap(f.level.level[1].waves[5], f.level.level[1].waves[4]); }, "does not open with the boss"},
        {"bossTexture on a plain level", [](Fixture& f) { f.level.levelInfo[2].bossTexture = "x101"; }, "table level, row 2: the last wave"},
        {"boss in a special wave", [](Fixture& f) { f.level.specialWave[1].wave[0].entries[0].enemyID = 500002; }, "special wave"},
        {"missing part record", [](Fixture& f) { f.enemy.enemy.erase(521803); }, "enemy 521803 has no record"},
        {"missing shower", [](Fixture& f) { f.boss.rewardData.erase(500002); }, "no star-diamond shower"},
        {"drop plan beyond a quarter", [](Fixture& f) { f.level.leaveChild[60].min = 3; }, "pickup kind 1 cannot always be drawn"},
        {"batch of 0", [](Fixture& f) { f.level.leaveChild[5].min = 0; }, "1 <= min <= max"},
        {"levelLeave naming no row", [](Fixture& f) { f.level.levelLeave[3].prop_2 = 451; }, "prop_2 names no leaveChild row"},
        {"story with a digit", [](Fixture& f) { f.level.levelInfo[1].information += "1"; }, "3-byte characters"},
        {"unknown drop", [](Fixture& f) { f.level.levelInfo[4].prop[0].propID = 67; }, "names no goods"},
        {"set without bullets", [](Fixture& f) { f.player.body[1].set(2).bulletQuantity = 0; }, "above 0"},
        {"set count off", [](Fixture& f) { f.player.weapons[1].set(1).bulletQuantity = 3; }, "its guns' sum"},
        {"fan without interval", [](Fixture& f) { f.player.wingman[1].set(1).guns[0].bulletQueue.interval = 0; }, "interval above 0"},
        {"hold without bursts", [](Fixture& f) { f.enemy.enemy[10001].weapon.guns[0].shootWait = 1; f.enemy.enemy[10001].weapon.guns[0].shootQuantity.reset(); }, "shootWait"},
        {"clock not at its start", [](Fixture& f) { f.enemy.enemy[13203].weapon.guns[0].time = 0; }, "start at shootFrequence"},
        {"region 19", [](Fixture& f) { f.enemy.enemy[10001].regionID = 19; }, "region 19 does not exist"},
        {"short jet name", [](Fixture& f) { f.enemy.enemy[13203].texture.jets[0].texture = "jet"; }, "6 characters"},
        {"item quality off its place", [](Fixture& f) { f.prop.playerEquip[5].quality = 2; }, "place in its block"},
        {"hit skill on a body", [](Fixture& f) { f.prop.playerEquip[4].skillId = 19; }, "only armor"},
        {"lottery of the wrong quality", [](Fixture& f) { f.prop.lottery[5][0].id = 1; }, "no equipment of that quality"},
        {"negative price", [](Fixture& f) { f.prop.playerEquip[1].pay = -1; }, "table playerEquip, row 1: pay -1 is below 0"},
        {"negative sale price", [](Fixture& f) { f.prop.playerEquip[2].sell = -5; }, "table playerEquip, row 2: sell -5 is below 0"},
        {"negative growth", [](Fixture& f) { f.prop.playerEquip[3].growthAttack = -8.5; }, "table playerEquip, row 3: growthAttack -8.5 is below 0"},
        {"negative goods sale price", [](Fixture& f) { f.prop.prop[16].sell = -1; }, "table prop, row 16: sell -1 is below 0"},
        {"negative shop price", [](Fixture& f) { f.prop.shop[2].pay = -50000; }, "table shop, row 2: pay -50000 is below 0"},
        {"shop goods missing", [](Fixture& f) { f.prop.shop[1].goodsID = 102; }, "goods 102 do not exist"},
        {"story too long for its panel",
         [](Fixture& f) { for (int i = 0; i < 10; ++i) f.level.levelInfo[5].information += "敌军来袭"; }, "longer than the 144 bytes"},
        {"more stars asked than exist", [](Fixture& f) { f.level.levelInfo[3].condition = 7; }, "more stars than the earlier levels"},
        {"a gate that falls back", [](Fixture& f) { f.level.levelInfo[30].condition = 0; }, "table levelInfo, row 30: condition falls"},
        {"boss caption on a plain level", [](Fixture& f) { f.level.levelInfo[3].bossInfo = "Lv5.x"; }, "table level, row 3: the last wave"},
        {"beam skill without a beam", [](Fixture& f) { f.prop.playerEquip[2].skillId = 1; }, "no set of the item's firing row"},
        {"card text of one line", [](Fixture& f) { f.prop.playerEquip[12].describe = "可通过进阶获得"; }, "table playerEquip, row 12: the text must be two lines"},
        {"skill text of three lines", [](Fixture& f) { f.player.skill[4].description += "\n再一行"; }, "table skill, row 4: the text must be two lines"},
        {"missing level", [](Fixture& f) { f.level.level.erase(30); }, "table level, row 30: the row is missing"},
        {"missing task", [](Fixture& f) { f.task.task2.erase(151); }, "table task2, row 151: the row is missing"},
        {"missing firing row", [](Fixture& f) { f.player.wingman.erase(7); }, "table wingman, row 7: the row is missing"},
        {"a fire level that fires nothing",
         [](Fixture& f) { f.player.body[3].set(2).guns.clear(); }, "table body, row 3, set 2: the fire level fires nothing"},
        {"part of a boss no level spawns", [](Fixture& f) { f.enemy.enemy.erase(111101); }, "enemy 111101 has no record"},
        {"second stage of a boss no level spawns", [](Fixture& f) { f.enemy.enemy.erase(310102); }, "boss stage 310102 has no record"},
    };
    for (const Case& c : cases) {
        // A new fixture for every case keeps the damage from adding up, so a message cannot stem
        // from an earlier case.
        Fixture f;
        c.breakIt(f);
        std::string found = joined(f.problems());
        // One defect may cause further findings, so the test asks only that the expected one is
        // among them and prints the full list if it is not.
        EXPECT_NE(found.find(c.says), std::string::npos) << c.defect << ":\n" << found;
    }
}

TEST(Validator, AllowsMissingRowsOnlyInPartialTables) {
    Fixture f;
    // Level 30 is removed from its three tables together, so that no row is left behind that
    // refers to a missing partner.
    f.level.level.erase(30);
    f.level.levelInfo.erase(30);
    f.level.levelLeave.erase(30);
    f.enemy.enemy.erase(310102);
    EXPECT_EQ(joined(f.problems(tables::Completeness::Partial)), "");
    // The same gaps must be reported under the default, which shows that Partial is what silenced
    // them.
    EXPECT_NE(joined(f.problems()), "");
}

// A plan is judged by its worst case, when every batch has the smallest size. For 59 pickups in
// batches of at least 5 that makes 12 draws, three from each quarter of the entries, and the
// smallest quarter of 15 entries holds exactly 3. With 79 pickups it makes 16 draws, four from
// each quarter, but 14 entries have quarters of only 3 and 4.
TEST(Validator, KnowsWhenADropPlanCanAlwaysBeDrawn) {
    struct Case {
        int total, num, min, max;
        bool feasible;
    } cases[] = {
        {15, 59, 5, 12, true},   // level 1's star-diamonds: 12 entries over quarters of 3, 4, 4, 4
        {14, 64, 5, 12, true},   // level 2's: 13 entries over 3, 4, 3, 4
        {14, 79, 5, 12, false},  // 16 entries need 4 in every quarter
        {2, 0, 0, 0, true},      // two empty entries
        {1, 1, 1, 1, false},     // a plan always has two entries
        {3, 4, 1, 1, false},     // fewer than 4 entries cannot be quartered
        {4, 4, 1, 1, true},
        {15, 5, 0, 3, false},    // a batch of 0 never ends the plan
    };
    // The rule takes num, min and max as one group, in the field order of a leaveChild row, with
    // the number of entries passed separately.
    for (const Case& c : cases)
        EXPECT_EQ(tables::dropPlanFeasible(c.total, {c.num, c.min, c.max}), c.feasible)
            << c.total << " entries, num " << c.num << ", min " << c.min;
}
