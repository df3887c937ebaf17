// The strengthening screen: the grid, the preview, the strengthen and one-key buttons, the bar replay and
// the tutorial's last steps.
#include <gtest/gtest.h>

#include "HangarFixture.h"
#include "app/MyApp.h"
#include "app/layers/hangar/ConsolidateLayer.h"
#include "app/layers/hangar/PlaneLayer.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Text.h"

namespace hangar_test {
namespace {

// Drives the strengthening page for the body slot through taps and label texts, then compares what
// it shows with the stored profile. Resources go into the depot before openPage(), which sets the
// stored tutorial key and then creates the page. A test then checks cells by uuid, presses
// Button_1 and reads the balance, the level and the widgets. The tutorial tests also watch the
// spotlight among the scene's children, the guiding flag and the stored key, which have to change
// together.
class Consolidate : public HangarTest {
protected:
    ConsolidateLayer* openPage(bool tutorial) {
        writeStoredKey(STORED_KEY::CONSOLIDATE_PROGRESS, tutorial ? 1 : 0);
        return show(ConsolidateLayer::create(EquipSlot::Body));
    }
    std::string text(engine::Node* root, const char* name) const {
        auto* t = engine::ui::findWidget<engine::ui::Text>(root, name);
        return t ? t->getString() : "<none>";
    }
    // A cell is named by its resource's uuid. The ASSERT leaves this helper alone, so after a
    // missing cell the test goes on to its own expectations.
    void check(ConsolidateLayer* page, const std::string& uuid) {
        engine::Node* cell = engine::ui::findWidget(page->layoutRoot(), uuid);
        ASSERT_NE(cell, nullptr) << uuid;
        tap(cell, "CheckBox");
    }
    // The spotlight is a direct child of the scene, not of the page, and is recognised by its z
    // order alone.
    bool guideUp() const {
        for (const auto& child : scene->getChildren())
            if (child->getLocalZOrder() == ConsolidateLayer::kGuideZ) return true;
        return false;
    }
};

TEST_F(Consolidate, PreviewThenStrengthenConsumesTheCheckedResourceAndReplaysTheBar) {
    const std::string ore = dataUser::addResource(24);
    const std::string kept = dataUser::addResource(16);
    setDiamond(2000);
    ConsolidateLayer* page = openPage(false);
    engine::Node* root = page->layoutRoot();
    EXPECT_EQ(text(root, "Label_55_0"), "Lv. 1/20");
    // Checking changes the labels but pays nothing: level 1 becomes 16 at a price of 1250, and the
    // tap on Button_1 then leaves 2000 - 1250 = 750.
    check(page, ore);
    EXPECT_EQ(text(root, "Label_55_0"), "Lv. 16/20") << "the preview";
    EXPECT_EQ(text(root, "Label_55"), "1250");
    tap(root, "Button_1");
    EXPECT_EQ(dataUser::getDiamond(), 750);
    EXPECT_EQ(engine::ui::findWidget(root, ore), nullptr) << "the fed resource left the grid";
    EXPECT_NE(engine::ui::findWidget(root, kept), nullptr);
    EXPECT_EQ(text(root, "Label_55"), "0");

    // Steps just past the delay, so the bar has started its replay and the label is back at the
    // old level, although the profile already holds the new one.
    harness.stepSeconds(ConsolidateLayer::kReplayDelay + 0.05);
    EXPECT_TRUE(page->isReplaying());
    EXPECT_EQ(text(root, "Label_55_0"), "Lv. 1/20");
    harness.tap({320, 480});
    EXPECT_FALSE(page->isReplaying()) << "a touch ends the replay";
    EXPECT_EQ(text(root, "Label_55_0"), "Lv. 16/20");
    restart();
    EXPECT_EQ(dataUser::getPlayerData().prop.body->level, 16);
}

TEST_F(Consolidate, NothingCheckedOrTooPoorChangesNothing) {
    const std::string ore = dataUser::addResource(24);
    // One diamond short of the 1250 that this resource costs, so the second tap fails on the
    // balance and the first on the empty choice.
    setDiamond(1249);
    ConsolidateLayer* page = openPage(false);
    tap(page->layoutRoot(), "Button_1");
    check(page, ore);
    tap(page->layoutRoot(), "Button_1");
    EXPECT_EQ(dataUser::getDiamond(), 1249);
    EXPECT_EQ(dataUser::getPlayerData().prop.body->level, 1);
    EXPECT_EQ(dataUser::getPlayerData().depot.resource.count(ore), 1u);
}

TEST_F(Consolidate, TutorialSpotlightsTheGridThenTheButtonAndEndsOnStrengthen) {
    const std::string ore = dataUser::addResource(16);
    setDiamond(2000);
    ConsolidateLayer* page = openPage(true);
    EXPECT_TRUE(guideUp());
    EXPECT_TRUE(MyApp::gIsGuiding);
    // The tutorial is still up here, so the key must not leave the page; the same key does leave
    // it in the empty grid test below.
    harness.pressBack();
    harness.stepFrames(1);
    EXPECT_TRUE(page->isVisible()) << "the back key waits for the tutorial";
    check(page, ore);
    EXPECT_TRUE(guideUp());
    tap(page->layoutRoot(), "Button_1");
    EXPECT_FALSE(guideUp());
    EXPECT_FALSE(MyApp::gIsGuiding);
    // Strengthening clears the stored key, so the tutorial does not start again on the next visit.
    EXPECT_EQ(readStoredKey(STORED_KEY::CONSOLIDATE_PROGRESS), 0);
    EXPECT_EQ(dataUser::getPlayerData().prop.body->level, 3);
}

TEST_F(Consolidate, AnEmptyGridShowsNoSpotlightThatCouldLockTheScreen) {
    ConsolidateLayer* page = openPage(true);
    EXPECT_FALSE(guideUp());
    EXPECT_FALSE(MyApp::gIsGuiding);
    EXPECT_EQ(scene->getChildByTag(MyApp::kContentTag), page);
    harness.pressBack();
    harness.stepSeconds(0.6);
    // The content is looked up again by its tag, because the hangar has taken the place of the
    // page.
    EXPECT_NE(dynamic_cast<PlaneLayer*>(scene->getChildByTag(MyApp::kContentTag)), nullptr)
        << "the back key leads back to the hangar";
    EXPECT_EQ(readStoredKey(STORED_KEY::CONSOLIDATE_PROGRESS), 1) << "the tutorial waits for another visit";
}

}  // namespace
}  // namespace hangar_test
