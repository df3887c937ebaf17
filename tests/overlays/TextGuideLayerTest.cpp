// The text step: where its parts stand, what touches reach, and its callback, which runs once.
#include <gtest/gtest.h>

#include "OverlayFixture.h"
#include "app/layers/guide/TextGuideLayer.h"
#include "engine/Armature.h"
#include "engine/Sprite.h"

namespace overlays_test {
namespace {

// Far above the fixture's control, which sits at order 0, so the step is drawn over it and is
// offered touches first.
constexpr int kGuideZ = 987654;

class TextStep : public OverlayTest {
protected:
    // The factory is static and would outlive the test that set it. Clearing it here, even after a
    // failed assertion, keeps the next test from getting a stale plane, and the test of the empty
    // stand relies on that.
    ~TextStep() override { TextGuideLayer::setPlanePreviewFactory(nullptr); }

    // Adds the step without showing it. The caller and the scene then both hold it, so dropping
    // the returned pointer does not destroy it.
    std::shared_ptr<TextGuideLayer> addTextStep() {
        auto step = TextGuideLayer::create();
        scene()->addChild(step, kGuideZ);
        return step;
    }
};

TEST_F(TextStep, LaysOutTheMainMenusStep) {
    auto step = addTextStep();
    step->showTextGuideLayer(GAME_GUIDE_TEXT::TEXT_1, {320, 380}, {556, 200}, [] {});
    EXPECT_TRUE(step->isVisible());
    EXPECT_EQ(step->getContentSize(), (engine::Size{640, 960})) << "the dim covers the screen";
    EXPECT_EQ(step->getOpacity(), 110);

    engine::NineSliceSprite* bubble = step->getBubble();
    EXPECT_EQ(bubble->getPosition(), (engine::Vec2{320, 380}));
    EXPECT_EQ(bubble->getContentSize(), (engine::Size{556, 200}));
    // The layer's own opacity is 110. Were it passed down to the children, the bubble would show
    // at about 110 too.
    EXPECT_EQ(bubble->getDisplayedOpacity(), 255) << "the bubble is not dimmed with the layer";

    engine::BitmapLabel* text = step->getTextLabel();
    EXPECT_EQ(text->getString(), GAME_GUIDE_TEXT::TEXT_1);
    EXPECT_EQ(text->getFntFile(), "res/guide/guidefont.fnt");
    // For a bubble of 556 by 200 this is the middle across, 556 / 2 = 278, and 5 above the middle
    // in height, 200 / 2 + 5 = 105.
    EXPECT_EQ(text->getPosition(), (engine::Vec2{278, 105}));
    // The bubble's width less 80: 556 - 80 = 476.
    EXPECT_EQ(text->getMaxLineWidth(), 476);
    EXPECT_GT(text->getLines().size(), 1u) << "the long text wraps";
    // The order has to be strictly lower, so the text stays on top whatever order the children
    // were added in.
    for (const auto& child : bubble->getChildren()) {
        if (child.get() == text) continue;
        EXPECT_LT(child->getLocalZOrder(), text->getLocalZOrder()) << "text on top";
    }

    auto* mascot = dynamic_cast<engine::Armature*>(step->getMascot());
    ASSERT_TRUE(mascot);
    EXPECT_EQ(mascot->getArmatureName(), "NewAnimation2");
    EXPECT_EQ(mascot->getAnimation().getCurrentMovementIndex(), 0);
    EXPECT_EQ(mascot->getScale(), 1.5);
    EXPECT_EQ(mascot->getAnchorPoint(), (engine::Vec2{0, 0}));
    EXPECT_EQ(mascot->getPosition(), (engine::Vec2{0, 189}));

    engine::BitmapLabel* hint = step->getHintLabel();
    EXPECT_EQ(hint->getString(), GAME_GUIDE_TEXT::TEXT_10);
    EXPECT_EQ(hint->getPosition(), (engine::Vec2{510, 40}));
    // Anchored at its lower right corner, the hint ends at x 510 and grows to the left, however
    // long its text is.
    EXPECT_EQ(hint->getAnchorPoint(), (engine::Vec2{1, 0}));
    EXPECT_EQ(hint->getScale(), 0.7);
    EXPECT_EQ(hint->getColor(), (engine::Color3B{255, 0, 0}));
    EXPECT_EQ(step->getPlanePreview(), nullptr);
}

TEST_F(TextStep, WithThePlaneThePreviewTakesTheLeftThirdAndTheTextTheRest) {
    auto plane = engine::Sprite::create();
    // The factory hands back the one sprite the test holds, so the checks below can compare
    // pointers and look at what the step did to it.
    TextGuideLayer::setPlanePreviewFactory([plane] { return plane; });
    auto step = addTextStep();
    // The first battle's step: 70 % of the screen's width by 300.
    step->showTextGuideLayerWithPlayer(GAME_GUIDE_TEXT::TEXT_3, {320, 380}, {448, 300}, [] {});

    EXPECT_EQ(step->getBubble()->getContentSize(), (engine::Size{556, 300})) << "always 556 wide";
    engine::BitmapLabel* text = step->getTextLabel();
    // The right-hand two thirds of a 556-wide bubble run from 185.33 to 556, and their middle is
    // 370.67. The height is simply 300 / 2.
    EXPECT_EQ(text->getPosition(), (engine::Vec2{370.67, 150}));
    // The wrap follows the width asked for, 448, and not the 556 the bubble is drawn at: 298.67 -
    // 80 = 218.67.
    EXPECT_NEAR(text->getMaxLineWidth(), 448.0 * 2 / 3 - 80, 1e-9);

    ASSERT_EQ(step->getPlanePreview(), plane.get());
    EXPECT_EQ(plane->getParent(), step->getBubble());
    // 139 is a quarter of 556, which lies inside the left third that ends at 185.33.
    EXPECT_EQ(plane->getPosition(), (engine::Vec2{139, 180}));
    EXPECT_EQ(plane->getScale(), 1.3);
    // The sprite was created without children, so the single child found here is the ring the step
    // has added.
    ASSERT_EQ(plane->getChildrenCount(), 1u);
    auto* ring = dynamic_cast<engine::Sprite*>(plane->getChildren()[0].get());
    ASSERT_TRUE(ring);
    EXPECT_TRUE(ring->getSpriteFrame());
    EXPECT_EQ(ring->getPosition(), (engine::Vec2{0, -5}));
    EXPECT_EQ(ring->getColor(), (engine::Color3B{255, 100, 0}));
    EXPECT_EQ(ring->getScale(), 0.7);
}

// No factory is set here, yet the preview must not be null: the step makes a node of its own to
// carry the ring.
TEST_F(TextStep, WithoutAPlaneYetThePreviewIsAnEmptyStandWithItsRing) {
    auto step = addTextStep();
    step->showTextGuideLayerWithPlayer(GAME_GUIDE_TEXT::TEXT_3, {320, 380}, {448, 300}, [] {});
    ASSERT_TRUE(step->getPlanePreview());
    EXPECT_EQ(step->getPlanePreview()->getChildrenCount(), 1u);
}

TEST_F(TextStep, EveryTextInUseStaysInItsBubbleClearOfTheHint) {
    // The texts the game shows in a bubble, at their sizes (the battle's are 70 % of the width, 448).
    struct Case {
        const char* text;
        engine::Size size;
        bool withPlayer;
    };
    const Case cases[] = {{GAME_GUIDE_TEXT::TEXT_1, {556, 200}, false}, {GAME_GUIDE_TEXT::TEXT_3, {448, 300}, true},
                          {GAME_GUIDE_TEXT::TEXT_11, {448, 190}, false}, {GAME_GUIDE_TEXT::TEXT_12, {448, 220}, false},
                          {GAME_GUIDE_TEXT::TEXT_13, {448, 220}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Each case gets a fresh step, which is removed at the end of the pass so that the steps
        // do not pile up in the scene.
        auto step = addTextStep();
        if (c.withPlayer) step->showTextGuideLayerWithPlayer(c.text, {320, 380}, c.size);
        else step->showTextGuideLayer(c.text, {320, 380}, c.size);
        // A bounding box is given in the parent's coordinates. The text is a child of the bubble,
        // so the limits below are 0 to the bubble's height and 0 to its width.
        const engine::Rect text = step->getTextLabel()->getBoundingBox();
        EXPECT_FALSE(text.intersectsRect(step->getHintLabel()->getBoundingBox())) << "the hint runs into the text";
        EXPECT_GE(text.minY(), 0);
        EXPECT_LE(text.maxY(), c.size.height);
        EXPECT_GE(text.minX(), 0);
        // Measured against the fixed width rather than the case's own, because a bubble asked for
        // at 448 is still drawn 556 wide.
        EXPECT_LE(text.maxX(), TextGuideLayer::kBubbleWidth);
        scene()->removeChild(step.get());
    }
}

TEST_F(TextStep, HiddenItLetsTouchesPassShownItSwallowsThem) {
    auto step = addTextStep();
    harness.stepFrames(1);
    // Shows that the control answers while the step is hidden, so the two refusals below can only
    // come from showing it.
    EXPECT_TRUE(reachesControl({320, 480}));
    step->showTextGuideLayer(GAME_GUIDE_TEXT::TEXT_1, {320, 380}, {556, 200});
    EXPECT_FALSE(reachesControl({320, 380}));
    EXPECT_FALSE(reachesControl({20, 20})) << "outside the bubble too";
}

TEST_F(TextStep, TheFirstTouchThatEndsRunsTheCallbackOnceAndItsOwnerRemovesTheStep) {
    auto step = addTextStep();
    int calls = 0;
    step->showTextGuideLayer(GAME_GUIDE_TEXT::TEXT_1, {320, 380}, {556, 200}, [&] { ++calls; });

    // The tap is split in two, with frames in between, to show that neither the press nor the
    // passing of time runs the callback.
    harness.touchBegan({100, 100});
    harness.stepFrames(5);
    EXPECT_EQ(calls, 0) << "not on the touch's beginning";
    harness.touchEnded({100, 100});
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(step->hasCallback());

    harness.tap({100, 100});
    EXPECT_EQ(calls, 1) << "never again";
    EXPECT_EQ(control->taps, 0) << "still swallowing until its owner removes it";
}

TEST_F(TextStep, ACallbackThatRemovesTheStepLeavesTheScreenAnswering) {
    auto step = addTextStep();
    int calls = 0;
    // The callback captures a plain pointer. A shared one would be stored inside the step it
    // points to, and the step would keep itself alive.
    TextGuideLayer* raw = step.get();
    step->showTextGuideLayer(GAME_GUIDE_TEXT::TEXT_3, {320, 380}, {448, 300}, [&calls, raw] {
        ++calls;
        raw->removeFromParent();
    });
    step.reset();  // the scene holds it now, as in the game
    // The callback takes the step out of the scene while the step is still handling the touch,
    // after the test has given up its own hold on it.
    harness.tap({320, 380});
    EXPECT_EQ(calls, 1);
    // The touches need to come back by the next frame, not within the tap that removed the step.
    harness.stepFrames(1);
    EXPECT_TRUE(reachesControl({320, 380}));
}

// Having no callback does not make the step transparent to touches: two taps in a row are both
// kept from the control.
TEST_F(TextStep, WithoutACallbackItSwallowsUntilRemoved) {
    auto step = addTextStep();
    step->showTextGuideLayer(GAME_GUIDE_TEXT::TEXT_11, {320, 380}, {448, 190});
    harness.tap({320, 380});
    harness.tap({320, 380});
    EXPECT_EQ(control->taps, 0);
}

}  // namespace
}  // namespace overlays_test
