// The hangar page and its item dialog: labels and power, the dialog's tabs, the first visit's two
// spotlights, the back key, and the redraw after an item is equipped.
#include <gtest/gtest.h>

#include "HangarFixture.h"
#include "app/MyApp.h"
#include "app/layers/hangar/ConsolidateLayer.h"
#include "app/layers/hangar/EquipmentLayer.h"
#include "app/layers/hangar/PlaneItemDialog.h"
#include "app/layers/hangar/PlaneLayer.h"
#include "engine/testing/ScreenBox.h"
#include "engine/ui/Text.h"
#include "engine/ui/BitmapText.h"

namespace hangar_test {
namespace {

// Opens the hangar page with or without the tutorial and finds what it puts on screen. The page is
// the scene's content, while the item dialog, the equipment list and the spotlight are looked up
// as further children of the scene. Tests tap a widget, step the harness until the delayed effect
// is due and then look the nodes up again, since a tap can close a dialog or redraw the page.
class Hangar : public HangarTest {
protected:
    PlaneLayer* openHangar(bool firstVisit) {
        // Written before the page is created, so the page already finds the right state: 1 brings
        // up the spotlights, 0 leaves them out.
        writeStoredKey(STORED_KEY::CONSOLIDATE_PROGRESS, firstVisit ? 1 : 0);
        return show(PlaneLayer::create());
    }
    std::string text(engine::Node* root, const char* path) const {
        if (auto* t = dynamic_cast<engine::ui::Text*>(engine::ui::child(root, path))) return t->getString();
        if (auto* b = dynamic_cast<engine::ui::BitmapText*>(engine::ui::child(root, path))) return b->getString();
        return "<none>";
    }
    // Searches the scene's direct children by type and returns null when no dialog is open, so it
    // also serves as the check that the dialog has closed. The pointer does not own the dialog;
    // call this again after a step that may close it.
    PlaneItemDialog* dialog() const {
        for (const auto& child : scene->getChildren())
            if (auto* d = dynamic_cast<PlaneItemDialog*>(child.get())) return d;
        return nullptr;
    }
    bool guideUp() const { return scene->getChildByTag(PlaneLayer::kGuideTag) != nullptr; }
};

TEST_F(Hangar, SlotsShowCaptionLevelStatAndThePlanesPower) {
    PlaneLayer* page = openHangar(false);
    engine::Node* root = page->layoutRoot();
    ASSERT_NE(root, nullptr);
    // Names such as Label_31_0 occur under several slots, so each label is reached by its path
    // from the panel and not by its name alone.
    engine::Node* panel = engine::ui::findWidget(root, "Panel_4");
    EXPECT_EQ(text(panel, "Image_8_1/Image_30_0/Label_31_0"), "机体 Lv. 1/20");
    EXPECT_EQ(text(panel, "Image_8_1/Image_30_0/Label_31"), "攻击 240/s");
    EXPECT_EQ(text(panel, "Image_8_0_1/Image_30/Label_31"), "生命 1600");
    EXPECT_EQ(text(panel, "Image_8/Image_30_0_1/Label_31_0"), "副机 Lv. 1/20");
    EXPECT_EQ(text(panel, "Image_8_0/Image_30_0/Label_31_0"), "发射器 Lv. 1/20");
    EXPECT_EQ(text(root, "BitmapLabel_21_0"), "4000");
}

TEST_F(Hangar, ThePowerStandsInsideItsFrameUpToSixFigures) {
    PlaneLayer* page = openHangar(false);
    auto* power = dynamic_cast<engine::ui::BitmapText*>(engine::ui::findWidget(page->layoutRoot(), "BitmapLabel_21_0"));
    engine::Node* frame = engine::ui::findWidget(page->layoutRoot(), "Image_power");
    ASSERT_NE(power, nullptr);
    ASSERT_NE(frame, nullptr);
    // Clear of the frame's round ends and its rim.
    const engine::Rect inside = engine::test::shrunk(engine::test::screenBox(*frame), 16, 3);
    // The box is measured anew after each setString, because the width follows the text. 4000 is a
    // new player's power and 999999 the largest number of six figures.
    for (const char* shown : {"4000", "999999"}) {
        power->setString(shown);
        EXPECT_TRUE(engine::test::isInside(engine::test::screenBox(*power), inside)) << shown;
    }
}

TEST_F(Hangar, DialogTabsShowEachWornItem) {
    PlaneLayer* page = openHangar(false);
    tap(page->layoutRoot(), "Image_8_1");
    harness.stepFrames(15);
    PlaneItemDialog* d = dialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->tab(), EquipSlot::Body);
    EXPECT_EQ(text(d, "Panel_root/Image_11/Image_14/Label_27_0_1_2_0"), "240/s");
    EXPECT_EQ(text(d, "Panel_root/Image_11/Image_14/Label_27_2_3_0_0"), "无");
    // The same label is hidden on the Body tab and visible on the Armor tab, so changing tabs has
    // to update visibility as well as text.
    EXPECT_FALSE(engine::ui::findWidget(d, "Label_27_2_3_0")->isVisible());
    tap(d, "Button_5_1");
    EXPECT_EQ(d->tab(), EquipSlot::Armor);
    EXPECT_EQ(text(d, "Panel_root/Image_11/Image_14/Label_18_0_1_2_0_2"), "生命");
    EXPECT_EQ(text(d, "Panel_root/Image_11/Image_14/Label_27_0_1_2_0"), "1600");
    EXPECT_TRUE(engine::ui::findWidget(d, "Label_27_2_3_0")->isVisible());
    // The highlight marks the open tab, so it must also leave the button of the tab that was open
    // before.
    EXPECT_TRUE(engine::ui::findWidget(d, "Button_5_1")->isHighlighted());
    EXPECT_FALSE(engine::ui::findWidget(d, "Button_5_0")->isHighlighted());
    tap(d, "Button_1");
    // The dialog is given 0.3 s to go away after the tap on its close button.
    harness.stepSeconds(0.3);
    EXPECT_EQ(dialog(), nullptr);
}

// Follows the tutorial in order: the spotlight on the page, the tap on the body slot that ends it,
// a pause with no spotlight, the one over the dialog, and the strengthen button. gIsGuiding has to
// rise and fall together with the spotlight.
TEST_F(Hangar, FirstVisitSpotlightsTheBodySlotThenTheStrengthenButton) {
    PlaneLayer* page = openHangar(true);
    EXPECT_TRUE(guideUp());
    EXPECT_TRUE(MyApp::gIsGuiding);
    harness.pressBack();
    harness.stepFrames(1);
    EXPECT_EQ(scene->getChildByTag(MyApp::kContentTag), page) << "the back key waits for the tutorial";

    tap(page->layoutRoot(), "Image_8_1");
    EXPECT_FALSE(guideUp());
    EXPECT_FALSE(MyApp::gIsGuiding);
    // Two steps bracket the delay: nothing yet at 0.2 s after the tap, and the second spotlight is
    // up by 0.3 s.
    harness.stepSeconds(0.2);
    EXPECT_FALSE(guideUp());
    harness.stepSeconds(0.1);
    EXPECT_TRUE(guideUp());
    EXPECT_TRUE(MyApp::gIsGuiding);
    tap(dialog(), "Button_2");
    EXPECT_FALSE(guideUp());
    // Strengthening takes the hangar page's place under the same content tag, so the cast tells
    // which of the two is there. The old page pointer must not be used from here on.
    auto* strengthening = dynamic_cast<ConsolidateLayer*>(scene->getChildByTag(MyApp::kContentTag));
    ASSERT_NE(strengthening, nullptr) << "the strengthen button leads to strengthening";
    EXPECT_EQ(readStoredKey(STORED_KEY::CONSOLIDATE_PROGRESS), 1) << "strengthening ends the tutorial";
}

TEST_F(Hangar, ClosingTheDialogBeforeTheSecondSpotlightLeavesNoSpotlight) {
    PlaneLayer* page = openHangar(true);
    tap(page->layoutRoot(), "Image_8_1");
    harness.stepSeconds(0.1);
    tap(dialog(), "Button_1");
    // Closed 0.1 s after the tap, the dialog goes before the second spotlight is due. The wait
    // runs well past the 0.3 s by which it would show, so a spotlight still pending would be
    // caught here, along with a gIsGuiding left set.
    harness.stepSeconds(0.5);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_FALSE(guideUp());
    EXPECT_FALSE(MyApp::gIsGuiding);
}

TEST_F(Hangar, EquippingFromTheListRedrawsThePage) {
    addEquipment(3, 5);
    PlaneLayer* page = openHangar(false);
    tap(page->layoutRoot(), "Image_8_1");
    harness.stepFrames(15);
    tap(dialog(), "Button_4");
    harness.stepSeconds(0.3);
    engine::Node* list = nullptr;
    for (const auto& child : scene->getChildren())
        if (dynamic_cast<EquipmentLayer*>(child.get())) list = child.get();
    ASSERT_NE(list, nullptr);
    const auto depot = dataUser::getDepotEquiment();
    // Exactly one item in the depot makes front() valid and certain to be the item added above.
    // Its uuid is also the name of its row in the list.
    ASSERT_EQ(depot.size(), 1u);
    tap(engine::ui::findWidget(list, depot.front()->uuid), "Button_equip");
    harness.stepFrames(2);
    // Fetched after the redraw, since widgets held from before it may be gone.
    engine::Node* panel = engine::ui::findWidget(page->layoutRoot(), "Panel_4");
    EXPECT_EQ(text(panel, "Image_8_1/Image_30_0/Label_31_0"), "机体 Lv. 5/60");
}

}  // namespace
}  // namespace hangar_test

namespace hangar_test {
namespace {

TEST_F(Hangar, TheDemoStartsHalfASecondInAndCarriesOnThroughARedraw) {
    addEquipment(3, 5);
    PlaneLayer* page = openHangar(false);
    EXPECT_EQ(page->demo(), nullptr);
    harness.stepSeconds(PlaneLayer::kDemoDelaySeconds);
    ASSERT_NE(page->demo(), nullptr);
    // The extra 0.1 s carries the clock just past its first step, from fire level 1 to 2.
    harness.stepSeconds(PlaneLayer::kDemoStepSeconds + 0.1);
    EXPECT_EQ(page->demo()->clock().level(), 2);
    EXPECT_GT(page->demo()->bullets().size(), 0u) << "the plane fires";

    tap(page->layoutRoot(), "Image_8_1");
    harness.stepFrames(15);
    tap(dialog(), "Button_4");
    harness.stepSeconds(0.3);
    for (const auto& child : scene->getChildren())
        if (auto* list = dynamic_cast<EquipmentLayer*>(child.get()))
            tap(engine::ui::findWidget(list, dataUser::getDepotEquiment().front()->uuid), "Button_equip");
    // The rebuilt page waits the same delay before its demo shows, and 0.05 s more makes sure it
    // has started. A demo begun afresh would be at level 1 here, not 2.
    harness.stepSeconds(PlaneLayer::kDemoDelaySeconds + 0.05);
    ASSERT_NE(page->demo(), nullptr);
    EXPECT_EQ(page->demo()->clock().level(), 2) << "the redrawn page's demo goes on where it was";
}

// Rebuilt during the super-mode phase, the plane fires the super-mode guns (fire level 5) without the
// transformation until the demo starts again at fire level 1.
TEST_F(Hangar, APlaneRebuiltInTheSuperModePhaseFiresAtLevelFive) {
    addEquipment(3, 5);
    PlaneLayer* page = openHangar(false);
    // 0.5 s to the demo, four 2.5 s steps to the super mode, then 1 s into its 5 s.
    harness.stepSeconds(0.5 + 4 * 2.5 + 1);
    ASSERT_NE(page->demo(), nullptr);
    ASSERT_TRUE(page->demo()->plane().model().isSuperMode());
    // Sending the event directly rebuilds the page without changing equipment, so the demo's clock
    // stays the only thing under test.
    harness.director().getEventDispatcher().dispatchCustomEvent("XXXXEQUIPMENTXXXX");
    harness.stepSeconds(0.5 + 0.05);
    ASSERT_NE(page->demo(), nullptr);
    const PlayerModel& rebuilt = page->demo()->plane().model();
    EXPECT_EQ(rebuilt.getLevel(), 5);
    EXPECT_EQ(rebuilt.currentSetIndex(), 5);
    EXPECT_FALSE(rebuilt.isSuperMode()) << "the guns without the transformation";
    // The clock stood still while the page was rebuilt: about 3.95 s of the phase are left.
    harness.stepSeconds(3.8);
    // Of the 5 s phase, 1 s ran before the event and 0.05 s after the demo came back. A step of
    // 3.8 s therefore ends 0.15 s before the phase does, and the next 0.3 s ends 0.15 s after it.
    EXPECT_EQ(page->demo()->plane().getLevel(), 5);
    harness.stepSeconds(0.3);
    EXPECT_EQ(page->demo()->plane().getLevel(), 1) << "the demo starts again at fire level 1";
}

}  // namespace
}  // namespace hangar_test
