// The tutorial's bubbles as a new player meets them, on a 2:3 screen and on a tall 19.5:9 one: the main
// menu's first step, the first battle's step beside the plane, the hangar's two tips and strengthening's.
// Each bubble stays whole on the screen and its texts do not run into each other.
#include "MenuFixture.h"

#include "app/layers/hangar/ConsolidateLayer.h"
#include "app/layers/hangar/PlaneLayer.h"
#include "app/layers/guide/GuidLayer.h"
#include "app/layers/guide/TextGuideLayer.h"
#include "app/scenes/MainScene.h"
#include "engine/BitmapLabel.h"
#include "engine/testing/ScreenBox.h"

namespace menus_test {
namespace {

using engine::test::screenBox;

// Plays the tutorial on two screen heights and measures whether its bubbles fit. Text steps are
// found as visible children of the scene and checked for bubble, text and hint; spotlights are
// found by tag or as the last one on the scene and checked tip by tip. The hangar test moves on by
// tapping through each spotlight's hole, so every stage depends on the one before.
class TutorialBubbles : public MenuTest, public ::testing::WithParamInterface<double> {
protected:
    TutorialBubbles() : MenuTest(engine::Size{640, GetParam()}) {}

    // The box is in screen coordinates; the width is 640 for both parameters and only the height
    // changes.
    void expectOnScreen(const engine::Node& node, const char* what) const {
        const engine::Rect box = screenBox(node);
        EXPECT_GE(box.minX(), 0) << what;
        EXPECT_GE(box.minY(), 0) << what;
        EXPECT_LE(box.maxX(), 640) << what;
        EXPECT_LE(box.maxY(), GetParam()) << what;
    }
    void expectTextStepReadable(const TextGuideLayer& step) const {
        expectOnScreen(*step.getBubble(), "the bubble");
        expectOnScreen(*step.getTextLabel(), "the text");
        expectOnScreen(*step.getHintLabel(), "the hint");
        const engine::Rect text = screenBox(*step.getTextLabel()), bubble = screenBox(*step.getBubble());
        // The text is held inside the bubble by height only, but must not overlap the hint in
        // either direction.
        EXPECT_FALSE(text.intersectsRect(screenBox(*step.getHintLabel()))) << "the hint runs into the text";
        EXPECT_GE(text.minY(), bubble.minY());
        EXPECT_LE(text.maxY(), bubble.maxY()) << "the text stays in its bubble";
    }
    // Every tip of the spotlight with the tag (or the first spotlight on the scene), with its text.
    int expectTipsReadable(const GuideLayer& spot) const {
        for (const auto& tip : spot.getTips()) {
            expectOnScreen(*tip, "the tip");
            for (const auto& child : tip->getChildren())
                if (dynamic_cast<engine::BitmapLabel*>(child.get())) expectOnScreen(*child, "the tip's text");
        }
        // The count is returned because a spotlight without tips would pass the loop unchecked;
        // callers compare it with 1.
        return static_cast<int>(spot.getTips().size());
    }

    // Returns null rather than failing, as it also serves as the condition polled while scenes
    // change.
    TextGuideLayer* textStep() const {
        if (!scene()) return nullptr;
        for (const auto& child : scene()->getChildren())
            if (auto* t = dynamic_cast<TextGuideLayer*>(child.get()); t && t->isVisible()) return t;
        return nullptr;
    }
    GuideLayer* spotlight(int tag) const { return scene() ? dynamic_cast<GuideLayer*>(scene()->getChildByTag(tag)) : nullptr; }
    // Keeps the last match in child order, for a spotlight whose tag the test does not use.
    GuideLayer* topSpotlight() const {
        GuideLayer* top = nullptr;
        for (const auto& child : scene()->getChildren())
            if (auto* g = dynamic_cast<GuideLayer*>(child.get())) top = g;
        return top;
    }
    // A tap in the spotlight's hole, as a player follows it.
    void tapHole(const GuideLayer& spot) {
        // The stencil's position is relative to the clipping node, so it must be converted before
        // it can serve as a tap on the screen.
        harness.tap(spot.getClipper()->toWorld(spot.getStencil()->getPosition()));
        stepFrame();
    }
};

TEST_P(TutorialBubbles, TheMainMenusStepAndTheFirstBattlesStepBesideThePlane) {
    // No skipTutorial() here: the MenuTest constructor has put the guide key at its default, which
    // leaves the tutorial pending.
    enterHub();
    TextGuideLayer* menuStep = textStep();
    ASSERT_NE(menuStep, nullptr) << "a new player is greeted";
    EXPECT_EQ(menuStep->getTextLabel()->getString(), GAME_GUIDE_TEXT::TEXT_1);
    expectTextStepReadable(*menuStep);

    dataUser::insertLevel(1, {});
    MyApp::enterLoadingScene(1, 0);
    // The loading scene comes first, so both the battle scene and a visible step are awaited, for
    // at most 60 x 30 = 1800 steps.
    ASSERT_TRUE(stepUntil([this] { return dynamic_cast<MainScene*>(scene()) && textStep(); }, 60 * 30));
    // Fetched again because menuStep belonged to the menu's scene, which has been replaced by now.
    TextGuideLayer* battleStep = textStep();
    EXPECT_EQ(battleStep->getTextLabel()->getString(), GAME_GUIDE_TEXT::TEXT_3);
    EXPECT_NE(battleStep->getPlanePreview(), nullptr);
    expectTextStepReadable(*battleStep);
}

TEST_P(TutorialBubbles, TheHangarsTipsAndStrengtheningsTip) {
    skipTutorial();
    // Must be set before the hangar is entered: with the fighting guide skipped, this value is
    // what the test relies on for the strengthening tips.
    writeStoredKey(STORED_KEY::CONSOLIDATE_PROGRESS, 1);
    enterHub();
    MyApp::enterPlaneScene(EquipSlot::Body);
    stepFrames(20);
    GuideLayer* slotSpot = spotlight(PlaneLayer::kGuideTag);
    ASSERT_NE(slotSpot, nullptr) << "the body slot is shown first";
    EXPECT_EQ(expectTipsReadable(*slotSpot), 1);

    tapHole(*slotSpot);
    stepSeconds(0.5);
    // Both hangar tips use the same tag, so the pointer is looked up anew after the tap instead of
    // reusing slotSpot.
    GuideLayer* strengthenSpot = spotlight(PlaneLayer::kGuideTag);
    ASSERT_NE(strengthenSpot, nullptr) << "then the item dialog's strengthen button";
    EXPECT_EQ(expectTipsReadable(*strengthenSpot), 1);

    tapHole(*strengthenSpot);
    stepSeconds(0.5);
    // Confirms that the second tap really reached the strengthen button and changed the content,
    // before the next tip is looked for.
    ASSERT_NE(dynamic_cast<ConsolidateLayer*>(scene()->getChildByTag(MyApp::kContentTag)), nullptr);
    GuideLayer* pickSpot = topSpotlight();
    ASSERT_NE(pickSpot, nullptr) << "strengthening shows what to pick";
    EXPECT_EQ(expectTipsReadable(*pickSpot), 1);
}

// 640 x 960 is 2:3, and 640 x 19.5 / 9 is about 1387 for the tall screen. The lambda names the two
// runs.
INSTANTIATE_TEST_SUITE_P(Screens, TutorialBubbles, ::testing::Values(960.0, 1387.0),
                         [](const auto& info) { return info.param > 960 ? std::string("Tall") : std::string("Normal"); });

}  // namespace
}  // namespace menus_test
