// A walk from a fresh profile through every screen the main menu, the top bar and the hangar open, and
// back: every button on the way leads somewhere.
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "app/MyApp.h"
#include "app/layers/hangar/ConsolidateLayer.h"
#include "app/layers/hangar/DepotLayer.h"
#include "app/layers/hangar/EquipmentLayer.h"
#include "app/layers/menus/IndexLayer.h"
#include "app/layers/shop/LotteryLayer.h"
#include "app/layers/menus/MapLayer.h"
#include "app/layers/hangar/PlaneItemDialog.h"
#include "app/layers/hangar/PlaneLayer.h"
#include "app/layers/menus/PlaneShowLayer.h"
#include "app/layers/shop/ShopLayer.h"
#include "app/layers/shop/TaskLayer.h"
#include "app/layers/hangar/UpgradeLayer.h"

namespace menus_test {
namespace {

// Walks the hub as a player does, tapping named buttons and checking which screen comes up.
// Screens that replace the content are found by the content tag, while overlays lie on the scene
// and are removed again before the walk goes on. The walk is one long chain: each tap relies on
// the screen the previous one left, so its order cannot be changed freely.
class ScreenWalk : public MenuTest {
protected:
    // The keys are written before the hub is entered, so its screens start with these values.
    // TutorialBubbles sets CONSOLIDATE_PROGRESS to 1 to get the hangar's spotlight, which would
    // swallow taps outside its hole.
    ScreenWalk() {
        skipTutorial();
        writeStoredKey(STORED_KEY::CONSOLIDATE_PROGRESS, 0);
        writeStoredKey(STORED_KEY::LOTTERY_PROGRESS, 0);
        enterHub();
    }
    // Looked up afresh for every tap, because a tap can put another node under the content tag and
    // a kept pointer would be stale.
    engine::Node* contentNode() const { return scene()->getChildByTag(IndexScene::kContentTag); }
    engine::Node* topBar() const { return scene()->getChildByTag(IndexScene::kTopBarTag); }
    // Taps the button and lets what it opens settle.
    void press(engine::Node* root, const char* name) {
        // A failed ASSERT leaves only this helper, not the test; the callers go on to their own
        // check.
        ASSERT_NE(root, nullptr) << "nothing to find " << name << " on";
        tapWidget(root, name);
        stepSeconds(0.5);
    }
    template <class T>
    void pressLeadsTo(engine::Node* root, const char* name) {
        press(root, name);
        EXPECT_NE(content<T>(), nullptr) << name << " leads to its screen";
    }
    template <class T>
    void pressOpens(engine::Node* root, const char* name) {
        press(root, name);
        T* opened = overlay<T>();
        EXPECT_NE(opened, nullptr) << name << " opens its overlay";
        // EXPECT does not stop the helper, so a missing overlay must be skipped here. Removing it
        // uncovers the buttons for the next tap.
        if (opened) scene()->removeChild(opened, true);
        stepFrames(1);
    }
};

TEST_F(ScreenWalk, EveryScreenOfTheHubIsReachedAndLeft) {
    ASSERT_NE(content<IndexLayer>(), nullptr);

    pressLeadsTo<MapLayer>(contentNode(), "Button_1");
    pressLeadsTo<IndexLayer>(contentNode(), "Button_1");
    pressLeadsTo<LotteryLayer>(contentNode(), "Button_7");
    pressLeadsTo<IndexLayer>(contentNode(), "Button_11");
    // The showcase opens on its third plane; three turns back reach the empty first page.
    pressLeadsTo<PlaneShowLayer>(contentNode(), "Button_3");
    // The name Button_3 belongs to each layout separately: on the main menu it opened the
    // showcase, here it turns a page back. The first two turns stay inside the showcase and the
    // third lands on the main menu.
    press(contentNode(), "Button_3");
    press(contentNode(), "Button_3");
    pressLeadsTo<IndexLayer>(contentNode(), "Button_3");
    pressLeadsTo<PlaneShowLayer>(contentNode(), "Button_4");
    pressLeadsTo<MapLayer>(contentNode(), "Button_1");
    pressLeadsTo<IndexLayer>(contentNode(), "Button_1");

    pressOpens<TaskLayer>(topBar(), "Button_3");
    pressOpens<ShopLayer>(topBar(), "Button_4");
    pressOpens<DepotLayer>(topBar(), "Button_5");

    pressLeadsTo<PlaneLayer>(contentNode(), "Button_6");
    press(contentNode(), "Image_8_1");
    ASSERT_NE(overlay<PlaneItemDialog>(), nullptr);
    // Strengthening and upgrading replace the hangar as content, so each needs its own way back
    // before the next slot is tapped. The equipment list further down is an overlay and is taken
    // down by pressOpens.
    pressLeadsTo<ConsolidateLayer>(overlay<PlaneItemDialog>(), "Button_2");
    pressLeadsTo<PlaneLayer>(contentNode(), "Button_3");
    press(contentNode(), "Image_8_0");
    pressLeadsTo<UpgradeLayer>(overlay<PlaneItemDialog>(), "Button_3");
    pressLeadsTo<PlaneLayer>(contentNode(), "Button_3");
    press(contentNode(), "Image_8");
    pressOpens<EquipmentLayer>(overlay<PlaneItemDialog>(), "Button_4");
    pressLeadsTo<IndexLayer>(contentNode(), "Button_1");
}

}  // namespace
}  // namespace menus_test
