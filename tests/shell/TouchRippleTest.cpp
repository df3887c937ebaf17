// The touch ripples of the hub: one ring that follows the touches and never takes them from the controls.
#include "ShellFixture.h"

#include "app/layers/common/TouchEffectLayer.h"
#include "engine/AnimationCache.h"
#include "engine/SpriteFrameCache.h"

namespace shell_test {
namespace {

class TouchRipple : public ShellTest {
protected:
    // Finds the layer by type among the scene's direct children and returns null if there is none,
    // so a test should check the result before using it.
    TouchEffectLayer* ripples() const {
        for (const auto& child : scene()->getChildren())
            if (auto* layer = dynamic_cast<TouchEffectLayer*>(child.get())) return layer;
        return nullptr;
    }
};

TEST_F(TouchRipple, TwoTouchesMakeOneRippleThatJumpsAndEndsASecondAfterTheFirst) {
    enterHub();
    TouchEffectLayer* layer = ripples();
    ASSERT_NE(layer, nullptr);
    const auto animation = engine::AnimationCache::instance().getAnimation(TouchEffectLayer::kAnimationName);
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->getFrames().size(), 7u);
    EXPECT_DOUBLE_EQ(animation->getDuration(), 1.0);
    EXPECT_FALSE(layer->ripple()->isVisible()) << "hidden while idle";

    harness.tap({100, 200});
    EXPECT_TRUE(layer->ripple()->isVisible());
    EXPECT_EQ(layer->ripple()->getPosition(), (engine::Vec2{100, 200}));
    stepSeconds(0.3);
    harness.tap({500, 700});
    EXPECT_EQ(layer->ripple()->getPosition(), (engine::Vec2{500, 700})) << "the ripple jumps to the new touch";
    EXPECT_EQ(layer->ripple()->getNumberOfRunningActions(), 1u) << "and runs on; no second ripple";

    // The first touch is now 0.9 s old, and 0.15 s later it is 1.05 s old. Had the second touch
    // restarted the one-second animation, it would run until 1.3 s and the next check would fail.
    stepSeconds(0.6);
    EXPECT_TRUE(layer->isPlaying());
    stepSeconds(0.15);
    EXPECT_FALSE(layer->isPlaying()) << "over 1 s after the first touch";
    EXPECT_FALSE(layer->ripple()->isVisible());
    EXPECT_EQ(layer->ripple()->getSpriteFrame(), engine::SpriteFrameCache::instance().getSpriteFrameByName("TE_0001.png"))
        << "back on its first frame for the next touch";
}

TEST_F(TouchRipple, TheTouchStillReachesTheControlBelow) {
    enterHub();
    // Full stamina makes the refill button open its notice, which adds one child to the bar.
    // Finding both that child and a playing ripple shows that a single touch served both.
    setBalances(100, 0);
    const size_t before = bar()->getChildrenCount();
    tapWidget(bar(), "Button_1");
    EXPECT_TRUE(ripples()->isPlaying());
    EXPECT_EQ(bar()->getChildrenCount(), before + 1) << "the refill button answered: the full-stamina notice";
}

}  // namespace
}  // namespace shell_test
