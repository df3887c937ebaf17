// Pickup motion: the rise after the drop, the star-diamonds' fall off the screen, the power-ups' bounce,
// the pull within 150 px of the plane, and the release while the plane is down.
#include <gtest/gtest.h>

#include <vector>

#include "app/sprites/RewardMotion.h"

namespace {

using engine::Vec2;

constexpr engine::Size kScreen{640, 960};

// gtest builds a new fixture for each test, so the draws one test makes from the generator never
// shift those of another.
struct Motion : ::testing::Test {
    engine::Random random{7};
    // Each frame sets the target first and then moves the pickup. The default plane is far below
    // the screen, out of reach of the pull but still present, so the pickup is not released as it
    // would be with no plane.
    void frames(RewardMotion& m, int n, std::optional<Vec2> plane = Vec2{320, -1000}) {
        for (int i = 0; i < n; ++i) {
            m.setTarget(plane, random);
            m.run(kScreen, random);
        }
    }
};

TEST_F(Motion, AStarDiamondRisesThirtyPxThenFallsEverFasterAndDiesBelowTheScreen) {
    for (int kind : {R_STAR1, R_STAR2, R_STAR3}) {
        RewardMotion m(kind, {200, 500});
        // The rise is 1 px a frame, 500 + 30 = 530, and the wait lasts one frame longer than the
        // rise.
        frames(m, 30);
        EXPECT_EQ(m.pos.y, 530);
        EXPECT_EQ(m.state, R_STATE_WAIT);
        frames(m, 1);
        EXPECT_EQ(m.state, R_STATE_FREE);
        EXPECT_EQ(m.pos.y, 530) << "it leaves the wait without moving";
        std::vector<double> steps;
        int framesFalling = 0;
        // The cap of 200 makes a star that never ends fail the state check below instead of
        // hanging the test.
        while (m.state == R_STATE_FREE && framesFalling < 200) {
            const double y = m.pos.y;
            frames(m, 1);
            steps.push_back(y - m.pos.y);
            ++framesFalling;
        }
        ASSERT_GE(steps.size(), 3u);
        // The speed grows by 0.15 before each move: 8 + 0.15, then 8.3, then 8.45.
        EXPECT_NEAR(steps[0], 8.15, 1e-9);
        EXPECT_NEAR(steps[1], 8.3, 1e-9);
        EXPECT_NEAR(steps[2], 8.45, 1e-9);
        EXPECT_EQ(m.state, R_STATE_INACTIVE);
        EXPECT_EQ(steps.back(), 0) << "the frame that starts below the bottom edge ends it";
        EXPECT_EQ(m.pos.x, 200) << "no sideways motion";
    }
}

TEST_F(Motion, APowerUpBouncesOnTheEdgesForEver) {
    for (int kind : {R_WEAPON_UP1, R_WEAPON_UP2, R_PROTECT, R_HP_UP}) {
        RewardMotion m(kind, {1, 10});
        for (int i = 0; i < 5000; ++i) {
            frames(m, 1);
            ASSERT_NE(m.state, R_STATE_INACTIVE);
            ASSERT_GE(m.pos.x, 0);
            ASSERT_LE(m.pos.x, kScreen.width);
            ASSERT_GE(m.pos.y, 0);
            ASSERT_LE(m.pos.y, kScreen.height);
        }
    }
    // Put on the edge and turned back.
    RewardMotion edge(R_HP_UP, {0.5, 100});
    // State and speed are set by hand, and setTarget is left out so that nothing replaces them. x
    // goes to 0.5 - 1 = -0.5, is put at 0 and has its speed turned round, while y simply goes to
    // 100 - 2.
    edge.state = R_STATE_FREE;
    edge.v = {-1, -2};
    edge.run(kScreen, random);
    EXPECT_EQ(edge.pos, Vec2(0, 98));
    EXPECT_EQ(edge.v.x, 1);
}

TEST_F(Motion, APowerUpTurnsLeftTwiceAsOftenAsRight) {
    int left = 0, right = 0;
    for (int i = 0; i < 3000; ++i) {
        RewardMotion m(R_PROTECT, {300, 300});
        m.setTarget(std::nullopt, random);
        EXPECT_EQ(m.v.y, -2);
        (m.v.x < 0 ? left : right)++;
    }
    // Over 3000 draws the share's standard deviation is about 0.009, so 0.03 leaves room for
    // chance and still rules out an even split.
    EXPECT_NEAR(double(left) / (left + right), 2.0 / 3, 0.03);
}

TEST_F(Motion, WithinOneHundredFiftyPxAPickupSeeksAndThenCoversATenthOfTheGapEachFrame) {
    struct Case {
        int kind;
        Vec2 from;
        bool seeks;
    };
    const Vec2 plane{300, 300};
    // 149 px seeks and exactly 150 does not. The diagonal cases show that the straight distance
    // counts: 100 px on both axes is about 141.4, 106.1 on both is just over 150.
    for (const Case& c : {Case{R_STAR1, {300, 449}, true}, Case{R_STAR1, {300, 450}, false},
                          Case{R_HP_UP, {400, 400}, true}, Case{R_WEAPON_UP1, {406.1, 406.1}, false}}) {
        RewardMotion m(c.kind, c.from);
        m.setTarget(plane, random);
        EXPECT_EQ(m.state == R_STATE_SEEK, c.seeks) << c.from.x << "," << c.from.y;
        if (!c.seeks) continue;
        m.run(kScreen, random);
        EXPECT_EQ(m.pos, c.from) << "it switched on that call and starts moving on the next";
        Vec2 gap = plane - m.pos;
        for (int i = 0; i < 5; ++i) {
            m.setTarget(plane, random);
            m.run(kScreen, random);
            const Vec2 now = plane - m.pos;
            EXPECT_NEAR(now.x, gap.x * 0.9, 1e-9);
            EXPECT_NEAR(now.y, gap.y * 0.9, 1e-9);
            gap = now;
        }
    }
}

TEST_F(Motion, WhileThePlaneIsDownEveryPickupIsReleasedOnEveryFrame) {
    RewardMotion star(R_STAR2, {300, 600});
    // Even 41 frames at 10.15 px take only about 416 of the 600 px, so the star is still on screen
    // when its step is measured.
    frames(star, 40, std::nullopt);
    const double y = star.pos.y;
    frames(star, 1, std::nullopt);
    EXPECT_NEAR(y - star.pos.y, 10.15, 1e-9) << "a steady fall";
    RewardMotion seeking(R_STAR1, {300, 300});
    seeking.setTarget(Vec2{310, 310}, random);
    ASSERT_EQ(seeking.state, R_STATE_SEEK);
    seeking.setTarget(std::nullopt, random);
    EXPECT_EQ(seeking.state, R_STATE_FREE);
    // Inactive is final: a release must not bring back a pickup that has ended.
    RewardMotion gone(R_STAR1, {300, 300});
    gone.state = R_STATE_INACTIVE;
    gone.setTarget(std::nullopt, random);
    EXPECT_EQ(gone.state, R_STATE_INACTIVE);
}

TEST_F(Motion, AHeldPickupNeitherFallsNorBouncesButStillRisesAndIsPulledIn) {
    RewardMotion m(R_STAR3, {300, 500});
    m.isRun = false;
    // 30 frames of rise, one that ends the wait, and nine in which a star that was not held would
    // already be falling.
    frames(m, 40);
    EXPECT_EQ(m.pos, Vec2(300, 530));
    EXPECT_EQ(m.state, R_STATE_FREE);
    // The plane is now 70 px above. At a tenth of the gap a frame, a single moving frame is enough
    // to pass 530.
    frames(m, 3, Vec2{300, 600});
    EXPECT_EQ(m.state, R_STATE_SEEK);
    EXPECT_GT(m.pos.y, 530);
}

}  // namespace
