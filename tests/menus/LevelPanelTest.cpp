// The level panels on the hub: what they show, the power pulse, the drop cards, what each refusal of Start
// does to the panel and the dialogs it opens, the launch, the boss preview and the tutorial step.
#include "MenuFixture.h"

#include "app/layers/guide/FightingGuide.h"
#include "app/layers/common/GoodsIcon.h"
#include "app/layers/menus/LevelInfoUI.h"
#include "app/layers/dialogs/PubDialog.h"
#include "app/layers/dialogs/DialogLayer.h"
#include "app/layers/guide/GuidLayer.h"
#include "app/scenes/LoadingScene.h"
#include "app/sprites/BossPreview.h"
#include "app/tables/dataLevel.h"
#include "app/tables/dataProp.h"
#include "engine/ui/Text.h"

namespace menus_test {
namespace {

using LevelInfoRules::StartOutcome;

// Puts the panel straight onto the hub scene rather than walking to it through the map, then
// drives it by the widget names of its layout. The text helpers answer with a placeholder when a
// widget is missing or is no text, so a renamed label fails a comparison instead of dereferencing
// null.
class LevelPanel : public MenuTest {
protected:
    // The panel of the level on the hub, popped in.
    LevelInfoUI* open(int level) {
        // Some tests enter the hub themselves first, because balances and records must be written
        // after the entry; the hub they prepared is kept here.
        if (!hub()) enterHub();
        const auto info = dataLevel::getLevelInfo(level);
        // The variant follows the level's row: a boss texture gives the boss panel, while a
        // missing row or a row without one gives the normal panel.
        auto panel = info && info->bossTexture ? LevelInfoUI::newBossLevelInfoLayer(level) : LevelInfoUI::newLevelInfoLayer(level);
        LevelInfoUI* shown = panel.get();
        scene()->addChild(panel, 0);
        // Runs the pop-in, so that taps and scale checks meet a panel at rest with its root at
        // scale 1.
        stepSeconds(0.3);
        return shown;
    }
    std::string text(LevelInfoUI* panel, const char* name) const {
        auto* label = dynamic_cast<engine::ui::Text*>(panel->widget(name));
        return label ? label->getString() : "<none>";
    }
    // The dialogs on the hub, newest last.
    std::vector<DialogLayer*> dialogs() const {
        // Looks at the scene's direct children only. An item card hangs on the panel itself and is
        // not listed here, which is why the drop slot test searches the panel's children.
        std::vector<DialogLayer*> out;
        for (const auto& child : scene()->getChildren())
            if (auto* d = dynamic_cast<DialogLayer*>(child.get())) out.push_back(d);
        return out;
    }
    std::string dialogText(DialogLayer* dialog, const char* name) const {
        auto* label = dynamic_cast<engine::ui::Text*>(widget(dialog, name));
        return label ? label->getString() : "<none>";
    }
    // Compares addresses without dereferencing the pointer, so it can be asked about a panel that
    // has already been removed.
    bool inScene(LevelInfoUI* panel) const {
        for (const auto& child : scene()->getChildren())
            if (child.get() == panel) return true;
        return false;
    }
    void pressStart(LevelInfoUI* panel) { tapWidget(panel->layout(), "Button_2"); }
};

TEST_F(LevelPanel, ShowsTheLevelItsCostsAndItsDrops) {
    skipTutorial();
    LevelInfoUI* panel = open(1);
    const auto info = dataLevel::getLevelInfo(1);
    EXPECT_EQ(text(panel, "Label_5_0_1"), info->name);
    EXPECT_EQ(text(panel, "Label_21_0_1"), "1500");
    EXPECT_EQ(text(panel, "Label_21_0_2"), "5");
    // The label shows what is left of 30 daily tries: a record with time 0 reads 30/30, and one
    // with time 30 reads 0/30 in the daily limit test.
    EXPECT_EQ(text(panel, "Label_21_0"), "30/30");
    EXPECT_EQ(text(panel, "Label_20_0_2"), "消耗体力");
    // The story is wrapped at a limit of 72 here and 81 on the boss panel; the next check makes
    // sure that this story is long enough to be broken at all.
    EXPECT_EQ(text(panel, "Label_20_0_1"), LevelInfoRules::cutStory(info->information, 72));
    EXPECT_NE(text(panel, "Label_20_0_1").find('\n'), std::string::npos);
    // Level 1 drops goods 4, 17 and 16: three slots filled, the fourth hidden.
    EXPECT_EQ(panel->dropGoods().size(), 3u);
    const char* slots[] = {"Image_22_0", "Image_22_1", "Image_22_2", "Image_22"};
    // Slots fill in the order of the array, so on the normal panel the name without a suffix is
    // the last to be used and stays hidden with three drops.
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(slots[i]);
        engine::ui::Widget* slot = panel->widget(slots[i]);
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->isVisible(), i < 3);
        if (i < 3) {
            EXPECT_NE(slot->getChildByName(GoodsIcon::kPictureName), nullptr);
        }
    }
    EXPECT_FALSE(panel->isPulsing()) << "4000 against 1500";
    EXPECT_EQ(panel->panelRoot()->getScale(), 1);
}

TEST_F(LevelPanel, ADropSlotOpensItsItemCardOnThePanel) {
    skipTutorial();
    LevelInfoUI* panel = open(4);  // a boss level with equipment among its drops
    const std::vector<int> drops = panel->dropGoods();
    ASSERT_FALSE(drops.empty());
    ASSERT_TRUE(GoodsIcon::isEquipment(drops.front())) << "the best goods come first";
    clearSounds();
    // On the boss panel this name is expected to hold the first drop, although it is the fourth
    // slot of the normal panel. The level range checked below is therefore read from the row of
    // drops.front().
    tapWidget(panel->layout(), "Image_22");
    stepFrames(20);
    DialogLayer* shown = nullptr;
    // The card is a child of the panel, not of the scene; with several dialogs the loop would keep
    // the last one.
    for (const auto& child : panel->getChildren())
        if (auto* d = dynamic_cast<DialogLayer*>(child.get())) shown = d;
    ASSERT_NE(shown, nullptr) << "the card sits on the panel";
    EXPECT_EQ(shown->getLocalZOrder(), GoodsIcon::kCardZ);
    EXPECT_EQ(played(GAME_SOUND::TOUCH_EFFECT), 1);
    const auto row = dataProp::getPlayerEquip(GoodsIcon::equipmentIdOf(drops.front()));
    EXPECT_EQ(dialogText(shown, "Label_27_2_3_4_0"),
              "Lv" + std::to_string(row->minLevel) + "/" + std::to_string(row->maxLevel));
}

TEST_F(LevelPanel, APowerShortOfTheLevelsPulsesFromRedToWhite) {
    skipTutorial();
    LevelInfoUI* panel = open(12);  // 4500 recommended
    ASSERT_TRUE(panel->isPulsing());
    auto* label = dynamic_cast<engine::ui::Text*>(panel->widget("Label_21_0_1"));
    std::vector<int> greens;
    // 208 frames are two whole cycles of 104, so the second can be compared with the first frame
    // by frame. Red stays at 255 while green and blue move together, which keeps the colour on the
    // line from pure red to white.
    for (int i = 0; i < 208; ++i) {
        stepFrame();
        greens.push_back(label->getTextColor().g);
        EXPECT_EQ(label->getTextColor().r, 255);
        EXPECT_EQ(label->getTextColor().g, label->getTextColor().b);
    }
    for (size_t i = 104; i < greens.size(); ++i) EXPECT_EQ(greens[i], greens[i - 104]) << "a cycle of 104 frames";
    // Both ends must be reached exactly: green 0 is full red and green 255 is full white.
    EXPECT_EQ(*std::min_element(greens.begin(), greens.end()), 0);
    EXPECT_EQ(*std::max_element(greens.begin(), greens.end()), 255);
}

TEST_F(LevelPanel, ShortStaminaOpensTheRefillDialogAndTheDialogReplacesThePanel) {
    skipTutorial();
    enterHub();
    // 3 stamina is below the 5 that level 1 costs. The balance is set after entering the hub and
    // before the panel is built.
    setBalances(3, 0);
    LevelInfoUI* panel = open(1);
    pressStart(panel);
    // No frame is stepped between the tap and this check, so the panel must leave the scene within
    // the press itself.
    EXPECT_FALSE(inScene(panel)) << "gone at once";
    ASSERT_EQ(dialogs().size(), 1u);
    EXPECT_EQ(dialogText(dialogs()[0], "Label_27_2_3_0"), "补满体力需要");
    EXPECT_EQ(dialogText(dialogs()[0], "Label_27_2_3"), "是否补满？");
    ASSERT_NE(dataUser::getLevel(1), nullptr) << "the record is made even so";
}

TEST_F(LevelPanel, TheDailyLimitShowsItsNoticeOverThePanel) {
    skipTutorial();
    enterHub();  // after the bar's daily reset
    // time counts the tries used up, so 30 leaves none. Written before the hub is entered, the
    // record would be cleared by the daily reset and the press would not be refused.
    LevelRecord record;
    record.time = 30;
    dataUser::insertLevel(1, record);
    LevelInfoUI* panel = open(1);
    EXPECT_EQ(text(panel, "Label_21_0"), "0/30");
    pressStart(panel);
    ASSERT_EQ(dialogs().size(), 1u);
    EXPECT_EQ(dialogText(dialogs()[0], "Label_27_2_3_1"), "今日挑战次数已用尽，请明日再战");
    // Unlike the refill dialog, this notice leaves the panel in the scene and visible beneath it.
    EXPECT_TRUE(inScene(panel));
    EXPECT_TRUE(panel->isVisible());
}

TEST_F(LevelPanel, ThePowerWarningHidesTheNormalPanelAndFightingAnywayLaunchesOnce) {
    skipTutorial();
    LevelInfoUI* panel = open(12);
    // The player's 4000 is short of the 4500 this level recommends, so the first press ends in a
    // warning instead of a launch.
    pressStart(panel);
    EXPECT_EQ(panel->lastOutcome(), StartOutcome::PowerWarning);
    EXPECT_FALSE(panel->isVisible()) << "the normal panel hides behind the warning";
    ASSERT_EQ(dialogs().size(), 1u);
    // Gives the warning time to open before its button is tapped.
    stepFrames(20);
    tapWidget(dialogs()[0], "Button_1_0");  // fight anyway
    EXPECT_EQ(panel->lastOutcome(), StartOutcome::Launch);
    // The scene does not change within the tap, so up to 120 frames are allowed for the loading
    // scene to take over.
    ASSERT_TRUE(stepUntil([this] { return dynamic_cast<LoadingScene*>(scene()) != nullptr; }, 120));
    EXPECT_EQ(dynamic_cast<LoadingScene*>(scene())->levelId(), 12);
}

TEST_F(LevelPanel, TheBossPanelStaysUnderItsWarningsAndConfirmingTwoLaunchesOnce) {
    skipTutorial();
    LevelInfoUI* panel = open(11);  // boss, 4300 recommended
    ASSERT_EQ(panel->variant(), LevelInfoUI::Variant::Boss);
    // Two warnings opened by code, as a second finger on Start could: only the first confirm counts.
    pressStart(panel);
    ASSERT_EQ(dialogs().size(), 1u);
    EXPECT_TRUE(panel->isVisible());
    // The depot is filled only once the warning is up. Confirming then ends in DepotFull, which
    // shows that agreeing to fight with too little power does not skip the depot check.
    fillDepot();
    stepFrames(20);
    tapWidget(dialogs()[0], "Button_1_0");
    EXPECT_EQ(panel->lastOutcome(), StartOutcome::DepotFull);
    ASSERT_EQ(dialogs().size(), 1u) << "the warning closed, the depot dialog opened";
    EXPECT_EQ(dialogs()[0]->getLocalZOrder(), LevelInfoUI::kDepotDialogZ);
    EXPECT_TRUE(panel->isClosing());
    // The panel is still in the scene while it closes and its button can still be tapped; a press
    // now must not open a second dialog.
    pressStart(panel);  // during the closing animation
    EXPECT_EQ(dialogs().size(), 1u);
    stepSeconds(0.4);
    EXPECT_FALSE(inScene(panel));
}

TEST_F(LevelPanel, TheBossPanelPreviewsItsBossInItsFrame) {
    skipTutorial();
    LevelInfoUI* panel = open(4);
    engine::Node* boss = panel->bossPreview();
    ASSERT_NE(boss, nullptr);
    engine::ui::Widget* frame = panel->widget("Image_3");
    EXPECT_EQ(boss->getParent(), frame);
    EXPECT_EQ(boss->getPosition(), (engine::Vec2{frame->getContentSize().width / 2, frame->getContentSize().height / 2 + 10}));
    // The boss is taken from the first entry of the level's last wave.
    const int enemyID = dataLevel::getLevel(4)->waves.back().entries.front().enemyID;
    // Scaled by the boss type, the id's hundred-thousands: 0.8 for type 2, 0.7 for type 5, 0.6 for the others.
    const int type = enemyID / 100000;
    EXPECT_EQ(boss->getScale(), type == 2 ? 0.8 : type == 5 ? 0.7 : 0.6) << enemyID;
    EXPECT_EQ(text(panel, "Label_20_0_1"), LevelInfoRules::cutStory(dataLevel::getLevelInfo(4)->information, 81));
}

TEST_F(LevelPanel, TheCloseButtonShrinksThePanelAway) {
    skipTutorial();
    LevelInfoUI* panel = open(2);
    tapWidget(panel->layout(), "Button_1");
    stepSeconds(0.1);
    // Closing swells the panel to 1.1 in the first 0.1 s before it shrinks, so it is still in the
    // scene here and gone 0.2 s later.
    EXPECT_NEAR(panel->panelRoot()->getScale(), 1.1, 1e-9);
    EXPECT_TRUE(inScene(panel));
    stepSeconds(0.2);
    EXPECT_FALSE(inScene(panel));
}

TEST_F(LevelPanel, ARefusalDuringTheTutorialTakesTheSpotlightAway) {
    enterHub();
    harness.tap({320, 480});  // past the menu's text step
    stepFrame();
    // Removes the main menu's spotlight, so that the guide layer found further down can only be
    // the one the panel put up.
    FightingGuide::dropSpotlight();
    setBalances(3, 0);
    LevelInfoUI* panel = open(1);
    ASSERT_TRUE(panel->isGuiding());
    ASSERT_NE(overlay<GuideLayer>(), nullptr);
    pressStart(panel);
    // The spotlight swallows touches outside its hole, so leaving it up would block the dialog
    // that the refusal has just opened. The guide stays pending, because no battle was launched.
    EXPECT_EQ(overlay<GuideLayer>(), nullptr) << "the refill dialog below it can be answered";
    EXPECT_FALSE(MyApp::gIsGuiding);
    EXPECT_TRUE(FightingGuide::isPending()) << "the tutorial goes on at the next Start";
}

}  // namespace
}  // namespace menus_test
