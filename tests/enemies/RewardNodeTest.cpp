// The pickup node: its picture and turn by kind, its motion on screen, and its collection.
#include <cmath>

#include "BattleFixture.h"
#include "app/sprites/Reward.h"
#include "engine/Actions.h"

namespace enemies_test {
namespace {

class RewardNode : public BattleTest {};

TEST_F(RewardNode, LooksByKindWithStarsTurnedAtRandomAndPowerUpsRinged) {
    engine::Random random(11);
    struct Case {
        int kind;
        double scale;
        bool ring;
    };
    for (const Case& c : {Case{R_STAR1, 0.8, false}, Case{R_STAR2, 1.3, false}, Case{R_STAR3, 1.7, false},
                          Case{R_WEAPON_UP1, 1, true}, Case{R_WEAPON_UP2, 1, true}, Case{R_PROTECT, 1, true},
                          Case{R_HP_UP, 1, true}}) {
        auto r = createReward(100, 500, c.kind, random);
        EXPECT_EQ(r->getParent(), nullptr) << "the battle adds it";
        EXPECT_EQ(r->state(), R_STATE_WAIT);
        EXPECT_EQ(r->type(), c.kind);
        EXPECT_EQ(r->getScale(), c.scale);
        EXPECT_EQ(r->getChildrenCount(), c.ring ? 1u : 0u) << c.kind;
        EXPECT_EQ(r->getRotation(), std::floor(r->getRotation()));
        if (c.ring) {
            EXPECT_EQ(r->getRotation(), 0);
        }
    }
    EXPECT_TRUE(engine::AnimationCache::instance().hasAnimation("green1.png")) << "each loop is built once and cached";
    EXPECT_TRUE(engine::AnimationCache::instance().hasAnimation("hp1.png"));
    EXPECT_EQ(log.errors(), 0);
}

TEST_F(RewardNode, RisesOnScreenThenIsCollectedAndLeavesItsLayer) {
    auto r = createReward(320, 500, R_STAR2);
    scene->addChild(r);
    for (int f = 0; f < 30; ++f) {
        r->setTarget(320, 100);
        r->run();
    }
    EXPECT_EQ(r->getPosition(), engine::Vec2(320, 530));
    r->hit();
    EXPECT_EQ(r->state(), R_STATE_INACTIVE);
    EXPECT_EQ(r->getParent(), nullptr);
    r->run();
    EXPECT_EQ(r->getPosition(), engine::Vec2(320, 530)) << "a collected pickup no longer moves";
}

// A boss shower's star: held from falling, it hops by an action on its node while the battle moves it every
// frame; the hop and its own rise add up, and its fall starts where the hop left it.
TEST_F(RewardNode, AnActionOnTheNodeAndThePickupsOwnMotionAddUp) {
    auto r = createReward(320, 700, R_STAR1);
    scene->addChild(r);
    r->setIsRun(false);
    r->runAction(engine::JumpBy::create(0.5, {-150, 0}, 100, 1));
    // The hop's 30 frames, and the frame that ends the wait.
    for (int f = 0; f < 31; ++f) {
        harness.stepFrames(1);
        r->setTarget(320, 100);
        r->run();
    }
    EXPECT_EQ(r->state(), R_STATE_FREE);
    EXPECT_NEAR(r->getPositionX(), 320 - 150, 1e-9) << "the hop moved it sideways";
    EXPECT_NEAR(r->getPositionY(), 700 + 30, 1e-9) << "while it rose its 30 px";
    r->setIsRun(true);
    harness.stepFrames(1);
    r->setTarget(320, 100);
    r->run();
    EXPECT_NEAR(r->getPositionX(), 170, 1e-9);
    EXPECT_NEAR(r->getPositionY(), 730 - 8.15, 1e-9) << "and it falls from there";
}

// The plane's destruction sets every pickup free with the speed it has: one still waiting has none.
TEST_F(RewardNode, SetFreeKeepsTheSpeedItHas) {
    auto waiting = createReward(320, 500, R_WEAPON_UP1);
    scene->addChild(waiting);
    waiting->setFree();
    EXPECT_EQ(waiting->state(), R_STATE_FREE);
    for (int f = 0; f < 120; ++f) waiting->run();
    EXPECT_EQ(waiting->getPosition(), engine::Vec2(320, 500)) << "a power-up that never left its wait stays put";

    auto falling = createReward(320, 500, R_STAR1);
    scene->addChild(falling);
    for (int f = 0; f <= 31; ++f) falling->run();  // the wait, then one frame falling at 8.15
    const double y = falling->getPositionY();
    falling->setFree();
    falling->run();
    EXPECT_NEAR(falling->getPositionY(), y - 8.3, 1e-9) << "a falling star falls on, not released anew at 10";
    falling->hit();
    falling->setFree();
    EXPECT_EQ(falling->state(), R_STATE_INACTIVE);
}

TEST_F(RewardNode, AnUnknownKindIsLoggedAndBecomesASmallStarDiamond) {
    auto r = createReward(0, 0, 12);
    EXPECT_EQ(r->type(), R_STAR1);
    EXPECT_TRUE(log.saw("unknown kind 12"));
}

}  // namespace
}  // namespace enemies_test
