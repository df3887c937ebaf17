// The pickup node: its picture and turn by kind, its motion on screen, and its collection.
#include <cmath>

#include "BattleFixture.h"
#include "app/sprites/Reward.h"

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

TEST_F(RewardNode, AnUnknownKindIsLoggedAndBecomesASmallStarDiamond) {
    auto r = createReward(0, 0, 12);
    EXPECT_EQ(r->type(), R_STAR1);
    EXPECT_TRUE(log.saw("unknown kind 12"));
}

}  // namespace
}  // namespace enemies_test
