// The playtest flies real battles: the tutorial, the first boss and elite levels and the heaviest level,
// each at its recommended power and at half of it; and its findings name what is out of line.
#include <gtest/gtest.h>

#include "Playtest.h"

namespace {

bool hasLine(const std::string& text, const std::string& start) {
    return text.find("\n" + start) != std::string::npos;
}

TEST(Playtest, LevelsAreWonAtTheirPowerAndNotWithThreeStarsAtHalf) {
    const auto played = playtest::playLevels(balance::shippedTables(), {1, 4, 8, 51});
    ASSERT_EQ(played.size(), 4u);
    for (const playtest::LevelPlaytest& p : played) {
        SCOPED_TRACE("level " + std::to_string(p.facts.id));
        const playtest::BattleMeasure& full = p.atPower;
        ASSERT_TRUE(full.finished) << full.stuck;
        EXPECT_TRUE(full.won);
        EXPECT_GE(full.stars, 1);
        EXPECT_GT(full.diamonds, 0);
        EXPECT_GT(full.peakEnemyBullets, 0u);
        // The plane flies at exactly the power asked for, whatever its items hold.
        EXPECT_NEAR(full.planePower, p.facts.enemyPower, 1);
        EXPECT_NEAR(p.atHalf.planePower, p.facts.enemyPower / 2.0, 1);
        EXPECT_FALSE(p.atHalf.won && p.atHalf.stars >= 3) << "hp left " << p.atHalf.hpLeft;
    }
    const std::string table = playtest::playtestTable(played);
    for (const char* level : {"1   tutorial   1500 ", "51  boss      13700 ", "51  boss       6850 "})
        EXPECT_TRUE(hasLine(table, level)) << level;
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

playtest::LevelPlaytest level(int id, balance::LevelKind kind, double seconds, playtest::BattleMeasure atPower,
                              playtest::BattleMeasure atHalf = flown(false, 30)) {
    playtest::LevelPlaytest p;
    p.facts.id = id;
    p.facts.kind = kind;
    p.facts.seconds = seconds;
    p.atPower = atPower;
    p.atHalf = atHalf;
    return p;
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
        {"lost at its power", {level(2, K::Normal, 50, flown(false, 30))}, {"level 2: lost at its recommended power"}},
        {"stuck at its power",
         {level(2, K::Normal, 50, stuck("wave 3 of 6"))},
         {"level 2: the watchdog stopped it at its power: wave 3 of 6"}},
        {"three stars at half", {level(2, K::Normal, 50, won(60, 40), won(120, 85, 3))}, {"level 2: won with three stars at half its power"}},
        {"two stars at half", {level(2, K::Normal, 50, won(60, 40), won(120, 50, 2))}, {}},
        {"too slow", {level(2, K::Normal, 40, won(62, 40))}, {"level 2: its battle time is 1.55 times the report's"}},
        {"too quick", {level(2, K::Normal, 40, won(18, 40))}, {"level 2: its battle time is 0.45 times the report's"}},
        // Against the last three of its kind on average; a level of another kind does not count.
        {"easier than its kind",
         {level(2, K::Normal, 50, won(60, 10)), level(3, K::Normal, 50, won(60, 40)), level(4, K::Boss, 50, won(60, 100)),
          level(5, K::Normal, 50, won(60, 20)), level(6, K::Normal, 50, won(60, 95))},
         {"level 6: easier than the 3 normal levels before it"}},
        {"a fair drop",
         {level(2, K::Normal, 50, won(60, 10)), level(3, K::Normal, 50, won(60, 40)), level(4, K::Normal, 50, won(60, 60))},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(playtest::outOfLine(c.levels), c.findings);
    }
}

}  // namespace
