// The world map's rules without the map: progress over a set of profiles, the dressing of the current
// level, the roads and their animation, the opening offsets and the fling.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "MenuFixture.h"
#include "app/layers/menus/MapRules.h"

namespace menus_test {
namespace {

using MapRules::Dressing;
using MapRules::NodeState;

// Checks the arithmetic behind the world map by feeding literal inputs to MapRules and comparing
// the results with worked numbers. The level tests start from a list of records, which progressOf
// reduces to passed levels, current level and stars; nodeState, dressingOf and startOffsets then
// take that result. The road animation and the fling are stepped by hand, one call standing for
// one frame. One test goes through the stored profile instead of a literal list.
struct ProgressCase {
    // googletest prints a parameter through operator<<; without it a failing case would show the
    // raw bytes of the struct.
    friend std::ostream& operator<<(std::ostream& os, const ProgressCase& c) { return os << c.name; }
    const char* name;
    std::vector<Ref<LevelRecord>> levels;
    int passed;
    // Counted from 1, and empty once all 51 levels are won, because then no level is left to play.
    std::optional<int> current;
    int totalStars;
};

class MapProgress : public MenuTest, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(MapProgress, CountsPassedLevelsTheCurrentOneAndTheStars) {
    const ProgressCase& c = GetParam();
    const MapRules::MapProgress p = MapRules::progressOf(c.levels);
    EXPECT_EQ(p.passed, c.passed);
    EXPECT_EQ(p.current, c.current);
    EXPECT_EQ(p.totalStars, c.totalStars);
}

// Follows kLevelCount, so the list is always complete. Each pass makes a record of its own with 2
// stars, which gives the 51 x 2 = 102 stars expected of the "all_won" case.
std::vector<Ref<LevelRecord>> allWon() {
    std::vector<Ref<LevelRecord>> levels;
    for (int i = 0; i < MapRules::kLevelCount; ++i) levels.push_back(records({2})[0]);
    return levels;
}

// A record with 0 stars counts as started, not passed: {3, 2, 0} gives 2 passed, level 3 current
// and 3 + 2 = 5 stars. In the gap case the fourth level's 3 stars are left out, so the sum stays
// at 6. The lambda turns each case name into the suffix of its test name.
INSTANTIATE_TEST_SUITE_P(
    Profiles, MapProgress,
    ::testing::Values(ProgressCase{"fresh", {}, 0, 1, 0},
                      ProgressCase{"level_1_started", records({0}), 0, 1, 0},
                      ProgressCase{"two_won_third_started", records({3, 2, 0}), 2, 3, 5},
                      ProgressCase{"three_won", records({3, 2, 1}), 3, 4, 6},
                      // The walk stops at the first level without a record.
                      ProgressCase{"gap_after_two", records({3, 3, -1, 3}), 2, 3, 6},
                      ProgressCase{"all_won", allWon(), 51, std::nullopt, 102}),
    [](const auto& info) { return std::string(info.param.name); });

// Eight won levels make level 9 the current one in every case, so only the star sum and the
// first-pass flag vary. Seven levels with 1 star plus an eighth with 2, 3 or 1 give 9, 10 or 8
// stars around the limit of 10, which itself already opens the level.
TEST_F(MenuTest, OpenWonAndLockedLevelsFollowTheStarConditions) {
    // Level 9 asks for 10 stars.
    struct Case {
        const char* name;
        std::vector<Ref<LevelRecord>> levels;
        bool firstPass;
        NodeState ninth;
        Dressing dressing;
    };
    const Case cases[] = {
        {"nine_stars_short_of_ten", records({1, 1, 1, 1, 1, 1, 1, 2}), false, NodeState::CurrentLocked, Dressing::Locked},
        {"exactly_ten_stars", records({1, 1, 1, 1, 1, 1, 1, 3}), false, NodeState::CurrentOpen, Dressing::Open},
        {"first_win_into_an_open_level", records({1, 1, 1, 1, 1, 1, 1, 3}), true, NodeState::CurrentOpen, Dressing::Unlock},
        {"first_win_into_a_locked_level", records({1, 1, 1, 1, 1, 1, 1, 1}), true, NodeState::CurrentLocked,
         Dressing::LockedAfterWin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MapRules::MapProgress p = MapRules::progressOf(c.levels);
        EXPECT_EQ(MapRules::nodeState(p, 8), NodeState::Passed);
        EXPECT_EQ(MapRules::nodeState(p, 9), c.ninth);
        EXPECT_EQ(MapRules::nodeState(p, 10), NodeState::Future);
        // The flag changes only the dressing, never the node's state: with 10 stars it turns Open
        // into Unlock, and below 10 it turns Locked into LockedAfterWin.
        EXPECT_EQ(MapRules::dressingOf(p, c.firstPass), c.dressing);
    }
    // With no level passed the first level has its own dressing, even when the first-pass flag is
    // set.
    EXPECT_EQ(MapRules::dressingOf(MapRules::progressOf({}), true), Dressing::FirstLevel);
    EXPECT_EQ(MapRules::dressingOf(MapRules::progressOf(allWon()), false), Dressing::None);
    EXPECT_EQ(MapRules::conditionText(9), "关卡开启需要星星数达到10");
}

// setProgress writes the records through dataUser and currentProgress takes no argument, so this
// ties the stored profile to the same counting as progressOf: 3 + 2 stars, and the third level,
// started with 0, is current.
TEST_F(MenuTest, TheMapReadsTheProgressFromTheProfile) {
    setProgress({3, 2, 0});
    const MapRules::MapProgress p = MapRules::currentProgress();
    EXPECT_EQ(p.passed, 2);
    EXPECT_EQ(p.current, 3);
    EXPECT_EQ(p.totalStars, 5);
}

TEST(MapRoads, EveryRoadHasItsDotsFromOneLevelToTheNextEndingOnIt) {
    // Stops one short of kLevelCount because each pass also looks up level n + 1.
    for (int n = 1; n < MapRules::kLevelCount; ++n) {
        SCOPED_TRACE(n);
        const engine::Vec2 a = MapRules::levelPosition(n), b = MapRules::levelPosition(n + 1);
        const MapRules::Road road = MapRules::roadBetween(a, b);
        // One dot for each full 11 px: the 270 px between (100, 1030) and (100, 1300) give
        // floor(24.5) = 24 dots. The limits of 15 and 38 below therefore hold neighbouring levels
        // at least 165 and less than 429 px apart.
        EXPECT_EQ(road.dots.size(), static_cast<size_t>(std::floor(a.distance(b) / 11)));
        EXPECT_GE(road.dots.size(), 15u);
        EXPECT_LE(road.dots.size(), 38u);
        EXPECT_LT(road.dots.back().distance(b), 1e-9);
        // Each dot's picture points along the road.
        const engine::Vec2 along = road.dots.back() - road.dots.front();
        const double angle = std::atan2(along.y, along.x) * 180 / 3.14159265358979;
        // remainder folds the difference into -180 to 180, so two angles a full turn apart count
        // as equal.
        EXPECT_NEAR(std::remainder(road.angle - angle, 360.0), 0, 1e-6);
    }
    EXPECT_EQ(MapRules::roadBetween({100, 1030}, {100, 1300}).angle, 90) << "levels 8 to 9 run straight up";
    EXPECT_EQ(MapRules::roadBetween({100, 1300}, {100, 1030}).angle, -90);
    // Two levels on the same spot are 0 px apart, which leaves no dots; a caller must not take
    // front() or back() of such a road.
    EXPECT_TRUE(MapRules::roadBetween({0, 0}, {0, 0}).dots.empty());
}

TEST(MapRoads, TheAnimatedRoadAddsADotEveryFourthFrameAndFlashesOnce) {
    MapRules::RoadAnimation animation(20);
    std::vector<int> dotFrames;
    std::vector<int> flashFrames;
    // Runs far past the last dot at frame 80, so a dot or a second flash after the end would show
    // up in the lists.
    for (int frame = 0; frame < 200; ++frame) {
        const auto step = animation.advance();
        if (step.dot) dotFrames.push_back(frame);
        if (step.flash) flashFrames.push_back(frame);
    }
    ASSERT_EQ(dotFrames.size(), 20u);
    EXPECT_EQ(dotFrames.front(), 4);
    // Frames count from 0 and dot k falls on frame 4k: the 20th on 80, and the 19th on 76, where
    // the flash is expected too.
    EXPECT_EQ(dotFrames.back(), 80);
    EXPECT_EQ(flashFrames, std::vector<int>{76}) << "one flash, with the last dot but one";
    EXPECT_TRUE(animation.finished());
}

TEST(MapScroll, TheMapOpensWithTheCurrentLevelAtHeight480) {
    using Offsets = std::array<double, 3>;
    // Level 1 stands at y 190, so centring it at 480 would need an offset of +290; the offset is
    // held at 0 instead.
    EXPECT_EQ(MapRules::startOffsets(MapRules::progressOf({})), (Offsets{0, 0, 0})) << "level 1 lies below 480";
    // Level 10 stands at y 1300.
    EXPECT_EQ(MapRules::startOffsets(MapRules::progressOf(records({1, 1, 1, 1, 1, 1, 1, 1, 1}))), (Offsets{-205, -410, -820}));
    EXPECT_EQ(MapRules::startOffsets(MapRules::progressOf(allWon())), (Offsets{0, 0, 0})) << "all won: the bottom";
    EXPECT_EQ(MapRules::lowerBounds(1024, 960), (Offsets{-2048, -4096, -8192}));
    // A screen 427 px taller than 960 shows that much more of each layer, so every bound rises by
    // 427: -2048 becomes -1621.
    EXPECT_EQ(MapRules::lowerBounds(1024, 1387), (Offsets{-1621, -3669, -7765}));
}

TEST(MapScroll, AFlingSlowsByAFifthOfAPixelEachFrameUntilItStops) {
    auto fling = MapRules::Fling::onRelease(100, 10);
    ASSERT_TRUE(fling);
    EXPECT_NEAR(fling->step(), 9.8, 1e-9);
    EXPECT_NEAR(fling->step(), 9.6, 1e-9);
    double travelled = 9.8 + 9.6;
    int frames = 2;
    // The loop ends only when step() returns exactly 0, so the slowing has to land on 0 rather
    // than pass it or leave a rounding rest.
    while (const double move = fling->step()) {
        travelled += move;
        ++frames;
    }
    EXPECT_EQ(frames, 49);
    // The moves 9.8, 9.6 and so on down to 0.2 are 49 terms, and 0.2 x (49 x 50 / 2) = 245.
    EXPECT_NEAR(travelled, 245, 1e-6);
    EXPECT_EQ(fling->step(), 0) << "a stopped fling stays stopped";

    // -2000 / 5 would be -400 a frame; the limit makes it -60, and the first slowing step -59.8.
    auto down = MapRules::Fling::onRelease(-2000, 5);
    ASSERT_TRUE(down);
    EXPECT_NEAR(down->step(), -59.8, 1e-9) << "held to 60 a frame, downward too";
}

TEST(MapScroll, AReleaseGlidesOnlyAfterAMoveAndAShortDrag) {
    struct Case {
        const char* name;
        double distance;
        int frames;
        std::optional<double> firstStep;  // none: no fling
    };
    // 390 px in 39 frames is again 10 px a frame, hence 9.8, while one frame more gives no fling
    // at all. With 0 frames only the direction of the drag counts: even -3 px starts at the full
    // 60.
    for (const Case& c : {Case{"in the press frame, upward: the most speed, without dividing by 0", 120, 0, 59.8},
                          Case{"in the press frame, downward", -3, 0, -59.8},
                          Case{"in the press frame without movement", 0, 0, std::nullopt},
                          Case{"no movement", 0, 12, std::nullopt},
                          Case{"40 frames or more: a drag, not a fling", 300, 40, std::nullopt},
                          Case{"39 frames", 390, 39, 9.8}}) {
        SCOPED_TRACE(c.name);
        auto fling = MapRules::Fling::onRelease(c.distance, c.frames);
        // Stops the test on a mismatch, since the code below dereferences firstStep whenever there
        // is a fling.
        ASSERT_EQ(fling.has_value(), c.firstStep.has_value());
        if (fling) {
            EXPECT_NEAR(fling->step(), *c.firstStep, 1e-9);
        }
    }
}

TEST(MapLevels, KindsFollowTheBossAndEliteLists) {
    EXPECT_EQ(MapRules::kindOf(4), MapRules::LevelKind::Boss);
    EXPECT_EQ(MapRules::kindOf(51), MapRules::LevelKind::Boss);
    EXPECT_EQ(MapRules::kindOf(8), MapRules::LevelKind::Elite);
    EXPECT_EQ(MapRules::kindOf(9), MapRules::LevelKind::Normal);
    EXPECT_EQ(MapRules::levelPosition(1), (engine::Vec2{500, 190}));
    EXPECT_EQ(MapRules::levelPosition(51), (engine::Vec2{320, 8350}));
}

}  // namespace
}  // namespace menus_test
