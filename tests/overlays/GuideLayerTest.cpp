// The spotlight: what a tap reaches, where the frame, the arrow and the tip bubble stand.
#include <gtest/gtest.h>

#include <string>

#include "OverlayFixture.h"
#include "app/layers/guide/GuidLayer.h"
#include "engine/BitmapLabel.h"
#include "engine/ui/Button.h"

namespace overlays_test {
namespace {

// The main menu's, the map's and the level panel's spotlight.
constexpr int kGuideZ = 987654;
// Tests the tutorial's spotlight against a control underneath that counts the taps reaching it. A
// spotlight is put on the scene and then shown with a hole, and from then on taps in the hole pass
// while the rest are swallowed, until the screen removes it by tag. The later tests check geometry
// instead: frame, arrow and tip bubble are all derived from the hole's centre and size.
constexpr int kGuideTag = 123654;
constexpr engine::Vec2 kHoleCentre{320, 480};
// Half of it on each side of the centre gives the edges the tests use: 320 - 50 = 270 and 480 + 30
// = 510.
constexpr engine::Size kHole{100, 60};

class Spotlight : public OverlayTest {
protected:
    // The caller shares ownership with the scene. A test that wants the scene to be the sole
    // holder resets its own pointer.
    std::shared_ptr<GuideLayer> addSpotlight() {
        auto guide = GuidLayer::create();
        scene()->addChild(guide, kGuideZ, kGuideTag);
        return guide;
    }
};

TEST_F(Spotlight, PassesTapsInsideItsHoleEdgesIncludedAndSwallowsTheRest) {
    auto guide = addSpotlight();
    guide->showGuideLayer(kHoleCentre, kHole);
    harness.stepFrames(1);
    struct Case {
        const char* where;
        engine::Vec2 point;
        bool reaches;
    };
    // Both edges belong to the hole: x 270 and 370 pass, 269 and 371 do not. The frame is 102 px
    // high around y 480 and so reaches 531, which puts y 520 on the frame but outside the hole.
    const Case cases[] = {
        {"centre", {320, 480}, true},
        {"lower-left corner", {270, 450}, true},
        {"upper-right corner", {370, 510}, true},
        {"left edge", {270, 480}, true},
        {"one pixel left of the hole", {269, 480}, false},
        {"one pixel right of the hole", {371, 480}, false},
        {"one pixel above the hole", {320, 511}, false},
        {"one pixel below the hole", {320, 449}, false},
        {"on the frame", {320, 520}, false},
        {"far away", {40, 900}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(reachesControl(c.point), c.reaches) << c.where;
}

TEST_F(Spotlight, TheGuidedButtonAnswersThroughTheHoleAndItsScreenTakesTheSpotlightDown) {
    // As the main menu does it: the hole is the button, and the button's touch-began ends the step.
    engine::SpriteFrameCache::instance().loadSheet(GAME_IMAGE::ZHUJIEMIAN_FILE,
                                                                 GAME_IMAGE::ZHUJIEMIAN_IMG);
    auto button = engine::ui::Button::create("menu_btn_map.png", "", "", engine::ui::TextureResType::Plist);
    button->setPosition(320, 330);
    scene()->addChild(button, 1);
    int presses = 0;
    button->addTouchEventListener([&](engine::ui::Widget*, engine::ui::TouchEventType type) {
        // One tap sends further event types after Began; without this return it would count more
        // than once.
        if (type != engine::ui::TouchEventType::Began) return;
        ++presses;
        // Removes the spotlight while the touch is still being handled, so it has to survive being
        // taken down in the middle of a tap.
        scene()->removeChildByTag(kGuideTag);
    });
    auto guide = addSpotlight();
    const engine::Size size = button->getContentSize();
    // The hole is given in world coordinates, while a button's position is relative to its parent,
    // hence the conversion.
    guide->showGuideLayer(button->getParent()->toWorld(button->getPosition()), size);
    guide.reset();
    harness.stepFrames(1);

    // 20 px beyond the button's right edge. The same point is tapped twice, swallowed first and
    // answered once the spotlight is gone.
    const engine::Vec2 beside{320 + size.width / 2 + 20, 330};
    harness.tap(beside);
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(control->taps, 0) << "swallowed beside the button";
    harness.tap({320 - size.width / 2, 330 - size.height / 2});
    EXPECT_EQ(presses, 1) << "the button's corner is inside the hole";
    EXPECT_EQ(scene()->getChildByTag(kGuideTag), nullptr);
    harness.stepFrames(1);
    EXPECT_TRUE(reachesControl(beside)) << "the screen answers again once the spotlight is gone";
}

// A spotlight that was added but never shown has no hole, so it blocks the whole screen while
// invisible. A screen that adds one must therefore show it or remove it.
TEST_F(Spotlight, HiddenItSwallowsEveryTap) {
    auto guide = addSpotlight();
    harness.stepFrames(1);
    EXPECT_FALSE(guide->isVisible());
    EXPECT_FALSE(reachesControl(kHoleCentre));
    EXPECT_FALSE(reachesControl({10, 10}));
}

TEST_F(Spotlight, ShownInTheFrameItIsAddedTheGuidedControlAnswersAtOnce) {
    // The screens add the spotlight and show it in one go: the first tap on the control goes through.
    auto guide = addSpotlight();
    guide->showGuideLayer(kHoleCentre, kHole);
    // No frame is stepped before this tap, so the hole has to be in force as soon as
    // showGuideLayer returns.
    EXPECT_TRUE(reachesControl(kHoleCentre));
}

TEST_F(Spotlight, RemovedByItsScreenItStopsSwallowing) {
    auto guide = addSpotlight();
    guide->showGuideLayer(kHoleCentre, kHole);
    // Proves the spotlight was swallowing at this point; without it the last check could pass for
    // a spotlight that never worked.
    EXPECT_FALSE(reachesControl({10, 10}));
    scene()->removeChildByTag(kGuideTag);
    guide.reset();
    harness.stepFrames(1);
    EXPECT_TRUE(reachesControl({10, 10}));
}

TEST_F(Spotlight, FramesTheHoleAndDimsOnlyOutsideIt) {
    auto guide = addSpotlight();
    guide->showGuideLayer(kHoleCentre, kHole);
    engine::NineSliceSprite* frame = guide->getKuangSprite();
    // The frame is 44 px wider and 42 px higher than the hole: 100 + 44 and 60 + 42.
    EXPECT_EQ(frame->getContentSize(), (engine::Size{144, 102}));
    EXPECT_EQ(frame->getPosition(), kHoleCentre);
    EXPECT_EQ(guide->getStencil()->getBoundingBox(), (engine::Rect{270, 450, 100, 60}));
    engine::ClippingNode* clipper = guide->getClipper();
    // The clipping is inverted: the stencil marks what is cut out, not what is kept.
    EXPECT_FALSE(clipper->isPointShown(kHoleCentre)) << "the hole is clear";
    EXPECT_TRUE(clipper->isPointShown({320, 515})) << "the frame and the dim show around it";
}

TEST_F(Spotlight, TheArrowBobsFromTheMiddleOfTheFramesTopEdgeAfterEveryShowing) {
    auto guide = addSpotlight();
    engine::Sprite* arrow = guide->getArrowSprite();
    // Anchored at its bottom middle, so the position checked below is the arrow's lower end and
    // not its centre.
    EXPECT_EQ(arrow->getAnchorPoint(), (engine::Vec2{0.5, 0}));
    EXPECT_EQ(arrow->getScale(), 0.8);
    harness.stepFrames(1);
    guide->showGuideLayer(kHoleCentre, kHole);
    // Leaves the arrow away from its rest, so a second showing that went on from there would fail
    // the first sample, 142.
    harness.stepFrames(10);  // caught mid-swing by a second showing
    guide->showGuideLayer({200, 300}, {200, 100});
    // Frame 244 x 142: the arrow rests on (122, 142) and swings 30 px up and back every 0.6 s.
    struct Sample {
        int frames;  // since the second showing
        double y;
    };
    // 0.6 s is 36 frames, 18 up and 18 down at an even speed: after 9 frames it is 15 px up, at
    // 157. The samples at 54 and 72 check that the second swing does not drift.
    const Sample samples[] = {{0, 142}, {9, 157}, {18, 172}, {27, 157}, {36, 142}, {54, 172}, {72, 142}};
    int at = 0;
    for (const Sample& s : samples) {
        // The samples count from the second showing, so only the difference to the previous one is
        // stepped; the first steps nothing.
        harness.stepFrames(s.frames - at);
        at = s.frames;
        EXPECT_NEAR(arrow->getPositionX(), 122, 1e-6) << s.frames;
        EXPECT_NEAR(arrow->getPositionY(), s.y, 1e-6) << s.frames;
    }
}

TEST_F(Spotlight, ATipStandsItsOffsetAwayFromTheHoleOnItsSide) {
    // The hole spans x 270-370 and y 450-510; each bubble's near edge, at its middle, is 10 px off it.
    struct Case {
        const char* name;
        GuideTipDir dir;
        engine::Vec2 nearEdge;  // where on the bubble's box, as fractions of its width and height
        engine::Vec2 expected;
    };
    // For the right side the bubble's left edge is measured, 370 + 10 = 380; for the top its lower
    // edge, 510 + 10 = 520. The fractions pick that edge, so the check does not depend on the
    // bubble's size.
    const Case cases[] = {{"right", GuideTipDir::Right, {0, 0.5}, {380, 480}},
                          {"left", GuideTipDir::Left, {1, 0.5}, {260, 480}},
                          {"top", GuideTipDir::Top, {0.5, 0}, {320, 520}},
                          {"bottom", GuideTipDir::Bottom, {0.5, 1}, {320, 440}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto guide = addSpotlight();
        guide->showGuideLayer(kHoleCentre, kHole, GuideTip{c.dir, 10, GAME_GUIDE_TEXT::TEXT_14});
        // Must stop the test here, because the next line takes the first tip.
        ASSERT_EQ(guide->getTips().size(), 1u);
        engine::NineSliceSprite* bubble = guide->getTips()[0].get();
        EXPECT_EQ(bubble->getParent(), guide.get()) << "outside the clipping node, so it is not cut";
        const engine::Rect box = bubble->getBoundingBox();
        EXPECT_EQ(box.origin.x + box.size.width * c.nearEdge.x, c.expected.x);
        EXPECT_EQ(box.origin.y + box.size.height * c.nearEdge.y, c.expected.y);

        ASSERT_EQ(bubble->getChildrenCount(), 1u);
        auto* text = dynamic_cast<engine::BitmapLabel*>(bubble->getChildren()[0].get());
        ASSERT_TRUE(text);
        EXPECT_EQ(text->getString(), GAME_GUIDE_TEXT::TEXT_14);
        EXPECT_EQ(text->getFntFile(), "res/guide/guidefont.fnt");
        EXPECT_EQ(text->getMaxLineWidth(), 340);
        const double textHeight = text->getContentSize().height;
        EXPECT_GT(textHeight, 0);
        // The width is fixed at the 340 px line plus 80, and the height follows the measured text
        // plus the same 80, so a longer text makes a higher bubble. The text sits 5 px above the
        // middle.
        EXPECT_EQ(bubble->getContentSize(), (engine::Size{420, textHeight + 80}));
        EXPECT_EQ(text->getPosition(), (engine::Vec2{210, (textHeight + 80) / 2 + 5}));
        // Every case adds a spotlight under the same tag, so the old one goes before the next is
        // built.
        scene()->removeChild(guide.get());
    }
}

TEST_F(Spotlight, EachShowingWithATipAddsOneBubbleAndNoTipAddsNone) {
    auto guide = addSpotlight();
    guide->showGuideLayer(kHoleCentre, kHole);
    EXPECT_TRUE(guide->getTips().empty());
    guide->showGuideLayer(kHoleCentre, kHole, GuideTip{GuideTipDir::Top, 130, GAME_GUIDE_TEXT::TEXT_15});
    guide->showGuideLayer(kHoleCentre, kHole, GuideTip{GuideTipDir::Top, 130, GAME_GUIDE_TEXT::TEXT_16});
    // Bubbles add up, since a new showing does not clear the earlier ones: none, then one, then
    // two. A screen that wants a single tip needs a fresh spotlight.
    EXPECT_EQ(guide->getTips().size(), 2u);
}

}  // namespace
}  // namespace overlays_test
