/*
 * Converts small level and wave tables from text and checks the spawn lists, factors, drops and
 * level details that come out. levelFixture keeps the other tables fixed and takes only the wave
 * rows from the test, build turns them into named tables, and row and entries pick out what is
 * compared. Missing waves and counts must end in convert::Stop. A last test regroups treasure-hunt
 * rows by quality through the prop converter.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "convert/LevelTables.h"
#include "convert/PropTables.h"
#include "convert/Stop.h"
#include "tablewriter/TableText.h"

namespace {

using tabletext::Table;

// Takes complete wave rows, each ending in a newline, and puts them under the wave header. Level 1
// uses wave 1 twice with different factors, and level 2 and the special wave use it too, so the
// rows must include a wave 1 unless a stop is wanted. A row may end early; the cells it lacks
// count as absent.
std::map<std::string, std::string> levelFixture(const std::string& waves) {
    return {
        {"level", "id,sceneID,wave1ID,wave1HpFactor,wave1BulletAttackFactor,wave2ID,wave2HpFactor,wave2BulletAttackFactor\n"
                  "1,1,1,0.5,0.6,1,0.8,0.9\n2,3,1,1,1,,,\n"},
        {"wave", "id,enemy1ID,enemy1Quantity,enemy1Time,enemy1PositionID,enemy2ID,enemy2Quantity,enemy2Time,"
                 "enemy2PositionID,enemy3ID,enemy3Quantity,enemy3Time,enemy3PositionID,enemy4ID,enemy4Quantity,"
                 "enemy4Time,enemy4PositionID\n" + waves},
        {"levelInfo", "id,name,engine,enemyPower,timeLimit,condition,information,bossTexture,reward,leaveLimit,bossInfo,"
                      "prop1ID,prop1Probability,prop2ID,prop2Probability\n"
                      "1,破晓1-1,5,1500,30,0,故事,,1000,4,,4,1,17,0.5\n2,深蓝星,20,2000,4,0,故事,x101,5000,4,Lv10.灭杀者-天蝎,,\n"},
        {"specialWave", "id,time,probability,probability1,probability2,wave1ID\n1,,0.05,1,0.5,1\n"},
        {"levelLeave", "id,prop_1,prop_2,prop_3,prop_4,prop_5,prop_6,prop_7,note\n1,60,5,3,8,4,2,2,kept\n"},
        {"leaveChild", "id,num,min,max\n1,0,0,0\n2,1,1,1\n"},
    };
}

std::vector<std::pair<std::string, Table>> build(const std::map<std::string, std::string>& f) {
    return convert::buildLevelTables(convert::AuthoringRecord::fromTexts("level", f));
}

// (time, enemyID) of each entry of a spawn list.
std::vector<std::pair<double, double>> entries(const Table& list) {
    std::vector<std::pair<double, double>> out;
    // Walks the integer keys from 1 and ends at the first gap, so named fields beside them, such
    // as hpFactor, are passed over.
    for (std::int64_t i = 1; const tabletext::Value* e = list.find(i); ++i)
        out.emplace_back(e->table().find("time")->number(), e->table().find("enemyID")->number());
    return out;
}

// Returns a reference into the given tables, so the caller must keep the result of build in a
// variable for as long as the row is used. A table name that is not there throws.
const Table& row(const std::vector<std::pair<std::string, Table>>& tables, const std::string& name, int id) {
    for (const auto& [n, t] : tables)
        if (n == name) return t.find(std::int64_t{id})->table();
    throw std::out_of_range(name);
}

}  // namespace

TEST(LevelConverter, ExpandsGroupsIntoTimedEntriesKeptInAuthoringOrder) {
    struct Case {
        const char* wave;
        std::vector<std::pair<double, double>> want;
    } cases[] = {
        {"1,7,3,0,9\n", {{60, 7}, {72, 7}, {84, 7}}},
        {"1,7,1,1.5,9\n", {{150, 7}}},
        {"1,7,2,0,9,8,1,0,12\n", {{60, 7}, {72, 7}, {60, 8}}},  // grouped, not sorted
        {"1,7,0,0,9,8,1,0.5,12\n", {{90, 8}}},                 // an empty group, and the next is still read
        {"1,7,1,0,9,8,1,0,12,,,,,9,1,0,16\n", {{60, 7}, {60, 8}}},  // groups 1, 2 and 4: group 4 is not read
    };
    // An entry's time is its group's start plus one second, in frames, with 12 more for each
    // further enemy: a start of 1.5 s gives 2.5 x 60 = 150, and three enemies from 0 give 60, 72
    // and 84. A quantity of 0 adds nothing and reading goes on, but a group left blank ends it.
    for (const Case& c : cases) {
        auto tables = build(levelFixture(c.wave));
        const Table& level = row(tables, "level", 1);
        // Key 1 of a level is its first wave, here with hpFactor and bulletAttackFactor beside the
        // entries.
        EXPECT_EQ(entries(level.find(std::int64_t{1})->table()), c.want) << c.wave;
    }
}

TEST(LevelConverter, GivesEachUseOfAWaveItsOwnListAndFactors) {
    auto tables = build(levelFixture("1,7,1,0,9\n"));
    const Table& one = row(tables, "level", 1);
    EXPECT_DOUBLE_EQ(one.find("sceneID")->number(), 1);
    const Table& w1 = one.find(std::int64_t{1})->table();
    const Table& w2 = one.find(std::int64_t{2})->table();
    EXPECT_DOUBLE_EQ(w1.find("hpFactor")->number(), 0.5);
    EXPECT_DOUBLE_EQ(w2.find("bulletAttackFactor")->number(), 0.9);
    // Both uses expand the same wave row, so the entries agree and only the factors differ.
    EXPECT_EQ(entries(w1), entries(w2));
    EXPECT_DOUBLE_EQ(row(tables, "level", 2).find(std::int64_t{1})->table().find("hpFactor")->number(), 1);
    const Table& special = row(tables, "specialWave", 1).find("wave")->table().find(std::int64_t{1})->table();
    // A special wave names no factors, and the keys must be missing rather than set to 1.
    EXPECT_EQ(special.find("hpFactor"), nullptr);
    EXPECT_EQ(special.find("bulletAttackFactor"), nullptr);
    EXPECT_EQ(row(tables, "specialWave", 1).find("time"), nullptr);
}

TEST(LevelConverter, GathersDropsAndPassesDropPlansThrough) {
    auto tables = build(levelFixture("1,7,1,0,9\n"));
    const Table& first = row(tables, "levelInfo", 1);
    // Level 1 leaves both boss cells empty, so the keys are left out.
    EXPECT_EQ(first.find("bossInfo"), nullptr);
    EXPECT_EQ(first.find("bossTexture"), nullptr);
    EXPECT_DOUBLE_EQ(first.find("prop")->table().find(std::int64_t{2})->table().find("propProbability")->number(), 0.5);
    const Table& second = row(tables, "levelInfo", 2);
    // Without drops the prop list is still there but empty, unlike the boss fields, so a reader
    // can walk it without asking first.
    EXPECT_TRUE(second.find("prop")->table().empty());
    EXPECT_EQ(second.find("bossTexture")->string(), "x101");
    EXPECT_EQ(row(tables, "levelLeave", 1).find("note")->string(), "kept");  // every column of the row
    EXPECT_DOUBLE_EQ(row(tables, "leaveChild", 2).find("max")->number(), 1);
}

TEST(LevelConverter, StopsOnMissingWavesAndCounts) {
    // The only wave row has id 2, while level 1 asks for wave 1.
    auto missingWave = levelFixture("2,7,1,0,9\n");
    // The quantity is blank, which is not the same as 0: a 0 makes an empty group, a blank stops
    // the run.
    auto missingQuantity = levelFixture("1,7,,0,9\n");
    try {
        build(missingWave);
        ADD_FAILURE();
    } catch (const convert::Stop& s) {
        EXPECT_EQ(s.consoleLine, "Oh shit! Cann't find 1'wave!\n");
    }
    EXPECT_THROW(build(missingQuantity), convert::Stop);
}

TEST(PropConverter, RegroupsTheTreasureHuntByQuality) {
    // Rows 9 and 18 share quality 5 but stand apart, so grouping by neighbours alone would not do.
    convert::AuthoringTable lottery("data2/prop/lottery.csv", "id,quality,probability,note\n9,5,0.5,a\n2,2,1,b\n18,5,0.5,c\n");
    Table t = convert::regroupLottery(lottery);
    // Comparing the text also fixes the order: qualities come as they first appear, 5 before 2,
    // and entries within one are numbered from 1 in row order. The note column is not carried
    // over.
    EXPECT_EQ(tabletext::tableText(t),
              "{\n\t[5] = {[1] = {id = 9, probability = 0.5, }, [2] = {id = 18, probability = 0.5, }, }, "
              "\n\t[2] = {[1] = {id = 2, probability = 1, }, }, \n}\n\n");
}
