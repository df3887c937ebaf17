#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/tables/firingMath.h"
#include "balance/BalanceReport.h"
#include "balance/BalanceSummary.h"

namespace {

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

dataLevel::LevelInfoRow dropsOf(int leaveLimit, std::vector<dataLevel::DropCandidate> prop) {
    dataLevel::LevelInfoRow info;
    info.leaveLimit = leaveLimit;
    info.prop = std::move(prop);
    return info;
}

}  // namespace

// The committed report is what the report program makes of the committed tables
// (tools/tables/regenerate.sh rewrites both).
TEST(BalanceReport, MatchesTheCommittedReport) {
    std::ifstream in(std::filesystem::path(STARWING_SOURCE_DIR) / "tools/tables/balance/report.txt", std::ios::binary);
    std::ostringstream committed;
    committed << in.rdbuf();
    EXPECT_TRUE(balance::balanceReport(balance::shippedTables()) == committed.str())
        << "tools/tables/balance/report.txt is stale: run tools/tables/regenerate.sh";
}

TEST(BalanceReport, FindsNoLevelOutOfLine) {
    std::vector<balance::LevelFacts> levels = balance::levelFacts(balance::shippedTables());
    ASSERT_EQ(levels.size(), 51u);
    balance::BalanceSummary s = balance::summarize(levels);
    EXPECT_TRUE(s.powerRises);
    EXPECT_EQ(joined(s.outOfLine), "");
    for (const balance::LevelFacts& f : levels) {
        // A plane at the recommended power wins in reasonable time; one far below it does not.
        EXPECT_GT(f.damagePerSecond, 0) << f.id;
        EXPECT_LT(f.seconds, 180) << f.id;
        EXPECT_GT(f.secondsAtHalfPower, 2 * f.seconds) << f.id;
        EXPECT_GT(f.bulletShareAtHalfPower, 2 * f.bulletShare) << f.id;
    }
}

TEST(BalanceModel, ExpectsTheDropsAWinGrantsEquipmentFirst) {
    auto equipment = [](int propID) { return propID >= 31 ? 1.0 : 0.0; };
    auto resources = [](int propID) { return propID < 31 ? 1.0 : 0.0; };
    struct Case {
        const char* drops;
        dataLevel::LevelInfoRow info;
        double equipment, resources;
    } cases[] = {
        {"a sure equipment takes the only place", dropsOf(1, {{16, 1}, {31, 1}}), 1, 0},
        {"the limit cuts the list", dropsOf(2, {{16, 1}, {17, 1}, {18, 1}}), 0, 2},
        {"chances roll on their own", dropsOf(1, {{16, 0.5}, {17, 0.5}}), 0, 0.75},
        {"never and always", dropsOf(4, {{40, 0}, {17, 1}}), 0, 1},
        {"no places", dropsOf(0, {{17, 1}}), 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(balance::expectedDropValue(c.info, equipment), c.equipment) << c.drops;
        EXPECT_DOUBLE_EQ(balance::expectedDropValue(c.info, resources), c.resources) << c.drops;
    }
}

TEST(BalanceModel, ThePlanesDamageIsItsGunsOnTheirClocks) {
    balance::BalanceTables t = balance::shippedTables();
    balance::Plane plane{{1, 1, 240}, {19, 1, 240}, {10, 1, 240}, {28, 1, 1600}};
    EXPECT_DOUBLE_EQ(plane.power(), 4000);
    // Body row 1: bursts of 3 every 40 frames of 5 stated bullets a second; the wingmen's fans of
    // 2, bursts of 3 every 26 frames against 13.64 stated; the weapon's two guns every 61 frames.
    double body = 240 * (3 * 60.0 / 40) / 5;
    double wingmen = 2 * (240 / 2.0) * (6 * 60.0 / 30) / (2 * 3 / (0.12 * 2 + 0.2));
    double weapon = 240 * (2 * 60.0 / 61) / 2;
    EXPECT_NEAR(balance::planeDamagePerSecond(t, plane, 1, std::nullopt), body + wingmen + weapon, 1e-9);
    // Against a level 3000 below it the plane deals its damage factor's 1.3 with its own guns;
    // the wingmen's first four fire levels keep theirs.
    EXPECT_NEAR(balance::planeDamagePerSecond(t, plane, 1, 1000), (body + weapon) * 1.3 + wingmen, 1e-9);
    EXPECT_NEAR(balance::planeDamagePerSecond(t, plane, 4, std::nullopt), body * 1.5 + wingmen + weapon, 1e-9);
}

TEST(BalanceModel, CountsALevelsHitPointsAndPickups) {
    std::vector<balance::LevelFacts> levels = balance::levelFacts(balance::shippedTables());
    const balance::LevelFacts& two = levels.at(1);
    ASSERT_EQ(two.id, 2);
    // Level 2's waves at their factors, and its special waves of 25 enemies of 150 at their chance 0.5.
    double waves = (900 + 900) * 0.5 + (1200 + 1200 + 1800) * 0.5 + (1000 + 1000) * 0.5 + (700 * 3 + 800) * 0.5 +
                   (1000 + 1500 + 1000) * 0.7;
    EXPECT_DOUBLE_EQ(two.hitPoints, waves + 0.5 * 25 * 150);
    EXPECT_EQ(two.entries, 14);
    // Planned pickups 64 small, 4 medium, 2 large; each special enemy drops a small one at 0.5.
    EXPECT_DOUBLE_EQ(two.diamondsPerWin, 64 + 4 * 5 + 2 * 20 + 0.5 * 25 * 0.5);
    EXPECT_DOUBLE_EQ(two.firstWinBonus, 500 + 1000);
    EXPECT_DOUBLE_EQ(two.seconds, two.hitPoints / two.damagePerSecond);
}

TEST(HangarRoad, SpendsMoreForEveryStepAndAdvancingNeverWeakens) {
    balance::BalanceTables t = balance::shippedTables();
    std::vector<balance::RoadPoint> road = balance::hangarRoad(t);
    ASSERT_GT(road.size(), 100u);
    EXPECT_DOUBLE_EQ(road.front().plane.power(), 4000);
    EXPECT_DOUBLE_EQ(road.front().diamonds, 0);
    EXPECT_DOUBLE_EQ(road[1].diamonds, 4 * 18);  // level 1 to 2 of four quality-1 items
    EXPECT_DOUBLE_EQ(road[1].experience, 4 * 72);
    for (std::size_t i = 1; i < road.size(); ++i) {
        EXPECT_GT(road[i].diamonds, road[i - 1].diamonds) << road[i].step;
        EXPECT_GE(road[i].plane.power(), road[i - 1].plane.power()) << road[i].step;
    }
    EXPECT_EQ(road.back().plane.body.id, 9);
    EXPECT_EQ(road.back().plane.body.level, 100);
    // An advancement keeps the item's level: the item it becomes is at least as strong there.
    for (const auto& [id, up] : t.prop.equimentUp) {
        if (up.afterID == id) continue;
        int level = t.prop.playerEquip.at(id).maxLevel;
        EXPECT_GE(balance::itemStat(t, up.afterID, level), balance::itemStat(t, id, level)) << id << " to " << up.afterID;
    }
}
