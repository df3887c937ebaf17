// The playtest flies real battles: the tutorial, the first boss and elite levels and the heaviest level,
// each at its recommended power and at half of it; and its findings name what is out of line.
#include <gtest/gtest.h>

#include "Playtest.h"

namespace {

bool hasLine(const std::string& text, const std::string& start) {
    return text.find("\n" + start) != std::string::npos;
}

// Every battle seed flies a battle of its own; each of them is won at the power and none with three stars
// at half of it.
TEST(Playtest, LevelsAreWonAtTheirPowerOverSeveralSeedsAndNotWithThreeStarsAtHalf) {
    constexpr int kSeeds = 3;
    const auto played = playtest::playLevels(balance::shippedTables(), {1, 4, 8, 51}, kSeeds);
    ASSERT_EQ(played.size(), 4u);
    bool seedsDiffer = false;
    for (const playtest::LevelPlaytest& p : played) {
        SCOPED_TRACE("level " + std::to_string(p.facts.id));
        ASSERT_EQ(p.atPower.count(), kSeeds);
        ASSERT_EQ(p.atHalf.count(), kSeeds);
        for (const playtest::BattleMeasure& full : p.atPower.battles) {
            ASSERT_TRUE(full.finished) << full.stuck;
            EXPECT_TRUE(full.won);
            EXPECT_GE(full.stars, 1);
            EXPECT_GT(full.diamonds, 0);
            EXPECT_GT(full.peakEnemyBullets, 0u);
            // The plane flies at exactly the power asked for, whatever its items hold.
            EXPECT_NEAR(full.planePower, p.facts.enemyPower, 1);
            const playtest::BattleMeasure& first = p.atPower.battles.front();
            seedsDiffer = seedsDiffer || full.seconds != first.seconds || full.hpLeft != first.hpLeft ||
                          full.diamonds != first.diamonds;
        }
        // The report's battle time, its schedule and its fighting, holds within half and one and a half.
        EXPECT_NEAR(p.atPower.meanSeconds() / p.facts.battleSeconds(), 1, 0.5)
            << p.atPower.meanSeconds() << " s against " << p.facts.battleSeconds();
        for (const playtest::BattleMeasure& half : p.atHalf.battles) {
            EXPECT_NEAR(half.planePower, p.facts.enemyPower / 2.0, 1);
            EXPECT_FALSE(half.won && half.stars >= 3) << "hp left " << half.hpLeft;
        }
    }
    EXPECT_TRUE(seedsDiffer) << "every seed flew the same battles";
    const std::string table = playtest::playtestTable(played);
    for (const char* level : {"1   tutorial   1500 ", "51  boss      13700 ", "51  boss       6850 "})
        EXPECT_TRUE(hasLine(table, level)) << level;
    // Runs over parts of the levels hand their battles over as lines; the table from them is the same.
    EXPECT_EQ(playtest::playtestTable(playtest::fromMeasureLines(balance::shippedTables(), playtest::measureLines(played))),
              table);
}

playtest::BattleMeasure flown(bool won, double seconds, double hpLeft = 0, int stars = 0) {
    playtest::BattleMeasure m;
    m.won = won;
    m.finished = true;
    m.seconds = seconds;
    m.hpLeft = hpLeft;
    m.stars = stars;
    return m;
}
playtest::BattleMeasure won(double seconds, double hpLeft, int stars = 2) { return flown(true, seconds, hpLeft, stars); }
playtest::BattleMeasure stuck(std::string where) {
    playtest::BattleMeasure m;
    m.stuck = std::move(where);
    return m;
}

playtest::Flights times(int n, const playtest::BattleMeasure& m) { return {std::vector<playtest::BattleMeasure>(n, m)}; }
playtest::Flights once(const playtest::BattleMeasure& m) { return times(1, m); }
playtest::Flights mixed(int n, const playtest::BattleMeasure& m, int others, const playtest::BattleMeasure& other) {
    playtest::Flights f = times(n, m);
    f.battles.insert(f.battles.end(), others, other);
    return f;
}

playtest::LevelPlaytest level(int id, balance::LevelKind kind, double seconds, playtest::Flights atPower,
                              playtest::Flights atHalf = once(flown(false, 30))) {
    playtest::LevelPlaytest p;
    p.facts.id = id;
    p.facts.kind = kind;
    p.facts.seconds = seconds;
    p.atPower = std::move(atPower);
    p.atHalf = std::move(atHalf);
    return p;
}

playtest::LevelPlaytest level(int id, balance::LevelKind kind, double seconds, playtest::BattleMeasure atPower,
                              playtest::BattleMeasure atHalf = flown(false, 30)) {
    return level(id, kind, seconds, once(atPower), once(atHalf));
}

TEST(Playtest, FindingsNameEachKindOfFault) {
    using K = balance::LevelKind;
    struct Case {
        const char* name;
        std::vector<playtest::LevelPlaytest> levels;
        std::vector<std::string> findings;
    };
    const Case cases[] = {
        {"in line", {level(2, K::Normal, 50, won(60, 40)), level(3, K::Normal, 50, won(70, 50))}, {}},
        {"lost at its power", {level(2, K::Normal, 50, flown(false, 30))}, {"level 2: lost 1 of 1 at its recommended power"}},
        {"stuck at its power",
         {level(2, K::Normal, 50, stuck("wave 3 of 6"))},
         {"level 2: the watchdog stopped it at its power: wave 3 of 6"}},
        {"three stars at half", {level(2, K::Normal, 50, won(60, 40), won(120, 85, 3))}, {"level 2: won with three stars at half its power in 1 of 1"}},
        {"two stars at half", {level(2, K::Normal, 50, won(60, 40), won(120, 50, 2))}, {}},
        {"too slow", {level(2, K::Normal, 40, won(62, 40))}, {"level 2: its battle time is 1.55 times the report's"}},
        {"too quick", {level(2, K::Normal, 40, won(18, 40))}, {"level 2: its battle time is 0.45 times the report's"}},
        // Against the last three of its kind on average; a level of another kind does not count.
        {"easier than its kind",
         {level(2, K::Normal, 50, won(60, 10)), level(3, K::Normal, 50, won(60, 40)), level(4, K::Boss, 50, won(60, 100)),
          level(5, K::Normal, 50, won(60, 20)), level(6, K::Normal, 50, won(60, 95))},
         {"level 6: easier than the 3 normal levels before it"}},
        // Of 13 battles one may be lost at the power; after level 10 half the power loses 10 or more.
        {"lost once in 13", {level(2, K::Normal, 50, mixed(12, won(60, 40), 1, flown(false, 30)))}, {}},
        {"lost twice in 13",
         {level(2, K::Normal, 50, mixed(11, won(60, 40), 2, flown(false, 30)))},
         {"level 2: lost 2 of 13 at its recommended power"}},
        {"half power lost 10 of 13",
         {level(11, K::Normal, 50, times(13, won(60, 40)), mixed(10, flown(false, 30), 3, won(120, 20, 1)))},
         {}},
        {"half power lost 9 of 13",
         {level(11, K::Normal, 50, times(13, won(60, 40)), mixed(9, flown(false, 30), 4, won(120, 20, 1)))},
         {"level 11: lost only 9 of 13 at half its power"}},
        {"half power won before level 11", {level(10, K::Normal, 50, won(60, 40), won(120, 20, 1))}, {}},
        // The time is the mean of the battles won.
        {"mean time of the wins",
         {level(2, K::Normal, 40, mixed(12, won(40, 40), 1, flown(false, 400)))},
         {}},
        {"a fair drop",
         {level(2, K::Normal, 50, won(60, 10)), level(3, K::Normal, 50, won(60, 40)), level(4, K::Normal, 50, won(60, 60))},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(playtest::outOfLine(c.levels), c.findings);
    }
}

// Hit points lost at the power against the level, by rank, over the normal levels only.
TEST(Playtest, DifficultyRankCorrelationFollowsTheNormalLevels) {
    using K = balance::LevelKind;
    struct Case {
        const char* name;
        std::vector<playtest::LevelPlaytest> levels;
        double correlation;
    };
    const Case cases[] = {
        {"rising", {level(2, K::Normal, 50, won(60, 90)), level(3, K::Normal, 50, won(60, 60)), level(5, K::Normal, 50, won(60, 30))}, 1},
        {"falling", {level(2, K::Normal, 50, won(60, 30)), level(3, K::Normal, 50, won(60, 60)), level(5, K::Normal, 50, won(60, 90))}, -1},
        // A boss level between them, however easy, does not count; a lost battle loses everything.
        {"a boss between",
         {level(2, K::Normal, 50, won(60, 90)), level(4, K::Boss, 50, won(60, 100)), level(5, K::Normal, 50, flown(false, 30))},
         1},
        {"one level", {level(2, K::Normal, 50, won(60, 90))}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(playtest::difficultyRankCorrelation(c.levels), c.correlation, 1e-9);
    }
}

}  // namespace
