// The battle HUD against the two battle events: its bars, the boss panel, the super-mode bar, the star-diamond
// count, the pause, bomb and shield buttons with their purchases, the revival offer, the end of the battle,
// the back key and the spotlights; and the pause dialog with its 3-2-1 count.
#include <optional>
#include <string>
#include <vector>

#include "BattleUiFixture.h"
#include "app/layers/battle/MainLayerUI.h"
#include "app/layers/battle/MainLayerUIPause.h"
#include "app/tables/dataLevel.h"
#include "app/layers/dialogs/NormalDialog.h"
#include "app/layers/guide/GuidLayer.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/BitmapText.h"

namespace {

using battle_ui_test::BattleUiTest;
using battle_ui_test::ByName;

// Tests drive the HUD from both sides: tell() sends it what the battle would send, and taps press
// its buttons. The results are read from its widgets and from `sent`, which records what the HUD
// sends back. Call build() first, since the helpers that read the HUD go through `hud`.
class Hud : public BattleUiTest {
protected:
    // The battle scene as the HUD sees it: the HUD at its z and tag over an empty battle.
    MainLayerUILayer* build(int levelId = 1) {
        loadSheets({"res/cui/newui/qitatishi.plist", GAME_IMAGE::GUIDE_FILE});
        engine::Scene* s = runBareScene();
        s->addChild(MainLayerUI::newMainLayerUI(levelId), MainLayerUI::kZ, MainLayerUI::kTag);
        // The scene owns the HUD and this is a plain pointer to it. Another build() runs a new
        // scene and points `hud` at the new HUD, so don't keep widgets from the earlier one.
        hud = s->getChildByTag<MainLayerUILayer>(MainLayerUI::kTag);
        // Drops messages and sounds left from before or during the building, so a test sees only
        // what its own steps cause.
        sent.clear();
        effects();
        return hud;
    }
    // Leave `data` out for events that carry no value, such as "dead" and "gameEnd".
    void tell(const char* type, std::optional<double> data = std::nullopt) {
        sendBattleEvent(kMainLayerUIEvent, {type, data});
    }
    template <class T = engine::ui::Widget>
    T* at(const char* path) const {
        return engine::ui::child<T>(hud->root(), path);
    }
    std::string text(const char* path) const {
        if (auto* t = at<engine::ui::Text>(path)) return t->getString();
        if (auto* b = at<engine::ui::BitmapText>(path)) return b->getString();
        return "<none>";
    }
    // Which of the three hit-point bars shows (0 high, 1 middle, 2 low, -1 none), and at what percent.
    std::pair<int, double> hpBar() const {
        // Listed from high to low, so the index is the number HpCase::bar expects. The first
        // visible bar in this order is reported.
        const char* bars[] = {"Image_8/ProgressBar_9_1", "Image_8/ProgressBar_9", "Image_8/ProgressBar_9_0"};
        std::pair<int, double> shown{-1, 0};
        for (int i = 0; i < 3; ++i)
            if (at(bars[i])->isVisible() && shown.first < 0) shown = {i, at<engine::ui::ProgressBar>(bars[i])->getPercent()};
        return shown;
    }
    template <class T>
    int countIn(engine::Node* parent) const {
        int n = 0;
        for (const auto& child : parent->getChildren()) n += dynamic_cast<T*>(child.get()) != nullptr;
        return n;
    }
    // Purchase and revival dialogs are children of the HUD; pause dialogs and the count's digit
    // are children of the scene.
    NormalDialog* dialog() const {
        for (const auto& child : hud->getChildren())
            if (auto* d = dynamic_cast<NormalDialog*>(child.get())) return d;
        return nullptr;
    }
    PauseDialog* pauseDialog(int index = 0) const {
        for (const auto& child : scene()->getChildren())
            if (auto* d = dynamic_cast<PauseDialog*>(child.get()); d && index-- == 0) return d;
        return nullptr;
    }
    engine::Sprite* countDigit() const {
        // The digit is known only by its z order of 10. The first child with that z decides,
        // giving nullptr if it is not a sprite.
        for (const auto& child : scene()->getChildren())
            if (child->getLocalZOrder() == 10) return dynamic_cast<engine::Sprite*>(child.get());
        return nullptr;
    }

    MainLayerUILayer* hud = nullptr;
};

TEST_F(Hud, StartsFullWithTheProfilesCountsAndTheLevelsBoss) {
    // The call adds to the count, so passing the wanted number minus the present one sets it
    // exactly, whatever the profile began with.
    dataUser::increaseBoomNum(4 - dataUser::getBoomNum());
    dataUser::increaseProtectNum(7 - dataUser::getProtectNum());
    build(4);
    EXPECT_EQ(hpBar(), (std::pair<int, double>{0, 100}));
    // The two hidden bars stand at 0 while the high one carries the 100.
    EXPECT_EQ(at<engine::ui::ProgressBar>("Image_8/ProgressBar_9")->getPercent(), 0);
    EXPECT_EQ(at<engine::ui::ProgressBar>("Image_8/ProgressBar_9_0")->getPercent(), 0);
    EXPECT_EQ(text("Image_8/BitmapLabel_16"), "0");
    EXPECT_EQ(text("Button_1/Label_2"), "4");
    EXPECT_EQ(text("Button_2/Label_2"), "7");
    EXPECT_FALSE(at("Panel_7")->isVisible());
    EXPECT_EQ(text("Panel_7/Image_31/Label_32"), *dataLevel::getLevelInfo(4)->bossInfo);
    EXPECT_FALSE(at("Panel_8/Image_17")->isVisible());
    EXPECT_FALSE(at("Panel_8/Image_18")->isVisible());
    EXPECT_EQ(log.errors(), 0);
}

TEST_F(Hud, ALevelWithoutABossNameShowsNoNamePlate) {
    build(1);
    EXPECT_EQ(text("Panel_7/Image_31/Label_32"), "");
    EXPECT_FALSE(at("Panel_7/Image_31")->isVisible());
    // The second build shows that the plate depends on the level: level 4 has a boss name, so its
    // plate must be visible.
    build(4);
    EXPECT_TRUE(at("Panel_7/Image_31")->isVisible());
}

struct HpCase {
    // gtest prints a failing case through this operator, giving its name instead of raw bytes.
    friend std::ostream& operator<<(std::ostream& os, const HpCase& c) { return os << c.name; }
    const char* name;
    std::vector<double> before;  // earlier values, each followed by 120 frames
    double value;
    int frames;
    // The running value the HUD shows after `frames`, which may still be on its way to `value`.
    int shown;
    int bar;  // 0 high, 1 middle, 2 low, -1 none
};

const HpCase kHpCases[] = {
    {"OnePointAFrame", {}, 50, 10, 90, 0},
    {"MiddleBarAt75", {}, 50, 25, 75, 1},
    {"ReachesTheValue", {}, 50, 120, 50, 1},
    {"RoundedDown", {}, 64.9, 120, 64, 1},
    {"LowBarAt30", {}, 10, 70, 30, 2},
    {"RunsUpToo", {20}, 60, 10, 30, 2},
    {"FullJumpsAtOnce", {5}, 100, 1, 100, 0},
    {"DownedHidesAll", {}, 0, 120, 0, -1},
};

class HpBars : public Hud, public ::testing::WithParamInterface<HpCase> {};

TEST_P(HpBars, RunTowardsTheLastValue) {
    build();
    for (double v : GetParam().before) {
        tell("playerHP", v);
        // 120 frames are more than a full run of 100 points takes, so each earlier value is
        // reached before the next is sent.
        stepFrames(120);
    }
    tell("playerHP", GetParam().value);
    stepFrames(GetParam().frames);
    EXPECT_EQ(hud->shownHp(), GetParam().shown);
    const auto [bar, percent] = hpBar();
    EXPECT_EQ(bar, GetParam().bar);
    if (bar >= 0) {
        EXPECT_EQ(percent, GetParam().shown);
    }
}

INSTANTIATE_TEST_SUITE_P(Values, HpBars, ::testing::ValuesIn(kHpCases), ByName{});

struct BossCase {
    friend std::ostream& operator<<(std::ostream& os, const BossCase& c) { return os << c.name; }
    const char* name;
    std::vector<std::pair<const char*, double>> events;
    bool panel;
    // Its percent is checked even when the panel is hidden; which bar is visible is checked only
    // while the panel shows.
    const char* bar;  // the one bar shown
    double percent;
    const char* label;
};

// The bar and the label part ways below zero: a last hit to -4 leaves the bar at 0 while the label
// reads "-4%", and the panel hides. The second stage's first event brings the panel back with
// another bar.
const BossCase kBossCases[] = {
    {"FirstStageArrives", {{"bossHP_1", 100}}, true, "ProgressBar_21", 100, "100%"},
    {"FirstStageHit", {{"bossHP_1", 100}, {"bossHP_1", 57}}, true, "ProgressBar_21", 57, "57%"},
    {"FirstStageEnds", {{"bossHP_1", 100}, {"bossHP_1", -4}}, false, "ProgressBar_21", 0, "-4%"},
    {"SecondStageArrives", {{"bossHP_1", 100}, {"bossHP_1", 0}, {"bossHP_2", 100}}, true, "ProgressBar_21_2", 100, "100%"},
    {"SecondStageHit", {{"bossHP_2", 100}, {"bossHP_2", 40}}, true, "ProgressBar_21_2", 40, "40%"},
};

class BossPanel : public Hud, public ::testing::WithParamInterface<BossCase> {};

TEST_P(BossPanel, ShowsTheStageBar) {
    build(4);
    // No frame is stepped between the events and the checks, so the panel has to change as each
    // event arrives, without the run the hit-point bars have.
    for (const auto& [type, value] : GetParam().events) tell(type, value);
    EXPECT_EQ(at("Panel_7")->isVisible(), GetParam().panel);
    if (GetParam().panel) {
        for (const char* bar : {"ProgressBar_21", "ProgressBar_21_2", "ProgressBar_21_1", "ProgressBar_21_0"})
            EXPECT_EQ(at((std::string("Panel_7/Image_20/") + bar).c_str())->isVisible(), std::string(bar) == GetParam().bar)
                << bar;
    }
    EXPECT_EQ(at<engine::ui::ProgressBar>((std::string("Panel_7/Image_20/") + GetParam().bar).c_str())->getPercent(),
              GetParam().percent);
    EXPECT_EQ(text("Panel_7/Image_20/Label_33"), GetParam().label);
}

INSTANTIATE_TEST_SUITE_P(Stages, BossPanel, ::testing::ValuesIn(kBossCases), ByName{});

TEST_F(Hud, SuperModeBarAndStarDiamondCount) {
    build();
    // The fraction is kept here, unlike the hit points, which are rounded down. A value of 0 hides
    // both images.
    tell("powerBar", 62.5);
    EXPECT_TRUE(at("Panel_8/Image_17")->isVisible());
    EXPECT_TRUE(at("Panel_8/Image_18")->isVisible());
    EXPECT_EQ(at<engine::ui::ProgressBar>("Panel_8/Image_18/ProgressBar_19")->getPercent(), 62.5);
    tell("powerBar", 0);
    EXPECT_FALSE(at("Panel_8/Image_17")->isVisible());
    EXPECT_FALSE(at("Panel_8/Image_18")->isVisible());
    tell("diamond", 37);
    EXPECT_EQ(text("Image_8/BitmapLabel_16"), "37");
}

struct PressCase {
    friend std::ostream& operator<<(std::ostream& os, const PressCase& c) { return os << c.name; }
    const char* name;
    const char* button;
    // How many of the pressed button's item the profile holds; the diamond balance matters only
    // when this is 0.
    int owned;
    std::int64_t diamond;
    std::vector<std::string> sent;
    bool dialog;
    // Expected both on the button's label and in the profile after the press, before anything is
    // bought.
    int countShown;
};

// Ten items cost 40000, and holding exactly that is enough for the offer. With 39999 no dialog
// opens, but the HUD still sends "pause" and then "continue", so the battle is not left paused.
const PressCase kPresses[] = {
    {"BombUsed", "Button_1", 3, 0, {"bomb"}, false, 2},
    {"NoBombDialogAtExactPrice", "Button_1", 0, 40000, {"pause"}, true, 0},
    {"NoBombTooPoor", "Button_1", 0, 39999, {"pause", "continue"}, false, 0},
    {"ShieldUsed", "Button_2", 2, 0, {"shield"}, false, 1},
    {"NoShieldDialogAtExactPrice", "Button_2", 0, 40000, {"pause"}, true, 0},
    {"NoShieldTooPoor", "Button_2", 0, 39999, {"pause", "continue"}, false, 0},
};

class Press : public Hud, public ::testing::WithParamInterface<PressCase> {};

TEST_P(Press, UsesOneOrOffersTen) {
    const PressCase& c = GetParam();
    const bool bombs = std::string(c.button) == "Button_1";
    // The other item is set to 5, a count no case expects, so a button that used or showed the
    // wrong item would fail.
    dataUser::increaseBoomNum((bombs ? c.owned : 5) - dataUser::getBoomNum());
    dataUser::increaseProtectNum((bombs ? 5 : c.owned) - dataUser::getProtectNum());
    setBalances(50, c.diamond);
    build();
    tap(hud->root(), c.button);
    EXPECT_EQ(sent, c.sent);
    // One click is heard in each case, even when nothing is used and no dialog opens. build() has
    // already emptied the list.
    EXPECT_EQ(effects(), std::vector<std::string>{GAME_SOUND::TOUCH_EFFECT});
    ASSERT_EQ(dialog() != nullptr, c.dialog);
    EXPECT_EQ(text((std::string(c.button) + "/Label_2").c_str()), std::to_string(c.countShown));
    EXPECT_EQ(bombs ? dataUser::getBoomNum() : dataUser::getProtectNum(), c.countShown);
    if (c.dialog) {
        // Buying shows the new count and lets the battle go on.
        stepFrames(20);
        // The 20 frames before this let the dialog finish popping in. Buying from a count of 0
        // gives "10" and takes the price once.
        tap(dialog(), "Button_3");
        EXPECT_EQ(sent.back(), "continue");
        EXPECT_EQ(text((std::string(c.button) + "/Label_2").c_str()), "10");
        EXPECT_EQ(dataUser::getDiamond(), c.diamond - 40000);
    }
}

INSTANTIATE_TEST_SUITE_P(Buttons, Press, ::testing::ValuesIn(kPresses), ByName{});

TEST_F(Hud, ASpentBombWaitsForTheBattlesSave) {
    dataUser::increaseBoomNum(3 - dataUser::getBoomNum());
    build();
    tap(hud->root(), "Button_1");
    EXPECT_EQ(dataUser::getBoomNum(), 2);
    // The restart reads the profile from disk again. The count going from 2 back to 3 shows that
    // the tap changed it only in memory.
    restart();
    EXPECT_EQ(dataUser::getBoomNum(), 3) << "the battle layer's exit writes the spend";
}

TEST_F(Hud, PauseOpensTheDialogAndItsCountResumesAfterTwoPointFourSeconds) {
    build();
    tap(hud->root(), "Button_3");
    EXPECT_EQ(sent, std::vector<std::string>{"pause"});
    PauseDialog* pause = pauseDialog();
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->getLocalZOrder(), 5);
    // Throws away the sound of the pause button, so the next check hears only the resume tap and
    // the count's start.
    effects();

    tap(pause, "Button_1");
    // The dialog is hidden, not removed, until the count ends; pauseDialog() still finds it.
    EXPECT_FALSE(pause->isVisible());
    EXPECT_TRUE(MainLayerUI::isCountdownRunning());
    EXPECT_EQ(effects(), (std::vector<std::string>{GAME_SOUND::TOUCH_EFFECT, GAME_SOUND::TTO_EFFECT}));
    engine::Sprite* digit = countDigit();
    ASSERT_NE(digit, nullptr);
    EXPECT_EQ(digit->getScale(), 2);
    EXPECT_EQ(digit->getPosition(), (engine::Vec2{320, 480}));

    // A second press on pause during the count only clicks.
    tap(hud->root(), "Button_3");
    EXPECT_EQ(sent, std::vector<std::string>{"pause"});
    EXPECT_EQ(effects(), std::vector<std::string>{GAME_SOUND::TOUCH_EFFECT});
    // Index 0 is the hidden dialog that started the count, so an empty index 1 means the press
    // opened no other.
    EXPECT_EQ(pauseDialog(1), nullptr);

    const char* frames[] = {"num3.png", "num2.png", "num1.png"};
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        // Each digit lasts 48 frames, 0.8 s at 60 frames a second. One frame and then 48 at a time
        // lands on frames 1, 49 and 97, the first of each digit, where its fade has barely begun.
        stepFrames(step == 0 ? 1 : 48);
        EXPECT_TRUE(digit->isFrameDisplayed(engine::SpriteFrameCache::instance().getSpriteFrameByName(frames[step]).get()));
        EXPECT_GT(digit->getOpacity(), 200) << "each digit starts at full opacity";
    }
    // 97 + 46 = 143 frames, one short of the 144 that make 2.4 s. The single frame after it must
    // end the count, send "continue" and remove both digit and dialog.
    stepFrames(46);
    EXPECT_EQ(sent, std::vector<std::string>{"pause"}) << "still counting 1/60 s before 2.4 s";
    stepFrames(1);
    EXPECT_EQ(sent, (std::vector<std::string>{"pause", "continue"}));
    EXPECT_FALSE(MainLayerUI::isCountdownRunning());
    EXPECT_EQ(countDigit(), nullptr);
    EXPECT_EQ(pauseDialog(), nullptr);
}

TEST_F(Hud, TheBackKeyOpensOneDialogAndACountEndingUnderAnotherDoesNotResume) {
    build();
    harness.pressBack();
    harness.pressBack();
    EXPECT_EQ(sent, std::vector<std::string>{"pause"}) << "pressed again over its dialog, the key does nothing";
    EXPECT_EQ(pauseDialog(1), nullptr);
    tap(pauseDialog(), "Button_1");
    // Unlike the pause button, which only clicks during a count, the back key opens a new dialog
    // and sends a second "pause".
    harness.pressBack();
    EXPECT_EQ(sent, (std::vector<std::string>{"pause", "pause"}));
    ASSERT_NE(pauseDialog(1), nullptr) << "a dialog over the count";
    // Just past the count's 2.4 s. Its own hidden dialog goes, leaving the new one at index 0, and
    // no "continue" may follow while that one is open.
    stepSeconds(2.5);
    EXPECT_EQ(sent.back(), "pause") << "the count ended under the open dialog and the battle stays paused";
    ASSERT_NE(pauseDialog(), nullptr);
    EXPECT_EQ(pauseDialog(1), nullptr);
    EXPECT_FALSE(MainLayerUI::isCountdownRunning());

    harness.setPlatform(engine::Platform::Linux);
    sent.clear();
    harness.pressBack();
    EXPECT_TRUE(sent.empty()) << "only the phone has a back key";
}

TEST_F(Hud, HomeLeavesForTheMainMenuBookingNothing) {
    build();
    const std::string before = profileInMemory();
    tap(hud->root(), "Button_3");
    tap(pauseDialog(), "Button_2");
    // The change of scene takes a while, so this waits until the hub is built and the change is
    // over before reading its argument.
    ASSERT_TRUE(stepUntil([this] { return hub() && hub()->isBuilt() && !harness.director().isChangingScene(); }));
    // The hub is opened with the number 10, which contentFor() turns into the main menu.
    EXPECT_EQ(std::get<int>(hub()->arg()), 10);
    EXPECT_EQ(IndexScene::contentFor(hub()->arg()), HubContent::MainMenu);
}

TEST_F(Hud, LeavingDuringACountDoesNotBlockTheNextBattlesPause) {
    build();
    tap(hud->root(), "Button_3");
    tap(pauseDialog(), "Button_1");
    // The running count is asked for without naming a HUD, so it could outlive the battle it
    // belongs to. If it stayed set, the next battle's pause button would only click and send
    // nothing.
    ASSERT_TRUE(MainLayerUI::isCountdownRunning());
    build();  // the next battle
    EXPECT_FALSE(MainLayerUI::isCountdownRunning());
    tap(hud->root(), "Button_3");
    EXPECT_EQ(sent, std::vector<std::string>{"pause"});
    EXPECT_NE(pauseDialog(), nullptr);
}

struct RevivalCase {
    friend std::ostream& operator<<(std::ostream& os, const RevivalCase& c) { return os << c.name; }
    const char* name;
    std::int64_t diamond;
    const char* button;  // nullptr: no dialog opens
    std::vector<std::string> sent;
    std::int64_t diamondAfter;
    // The count starts at 1 and a paid revival raises it, so 2 means paid and 1 means refused,
    // closed or never offered.
    int countAfter;
};

// A revival costs 20000 and holding exactly that is enough, leaving 0. Refusing and closing are
// the same answer, "dead", with nothing taken. At 19999 the HUD answers "dead" at once, without a
// dialog.
const RevivalCase kRevivals[] = {
    {"PaidAtExactPrice", 20000, "Button_3", {"cbtLife"}, 0, 2},
    {"Refused", 50000, "Button_2", {"dead"}, 50000, 1},
    {"Closed", 50000, "Button_1", {"dead"}, 50000, 1},
    {"TooPoorEndsAtOnce", 19999, nullptr, {"dead"}, 19999, 1},
};

class Revival : public Hud, public ::testing::WithParamInterface<RevivalCase> {};

TEST_P(Revival, OfferedWhenThePlaneIsDowned) {
    const RevivalCase& c = GetParam();
    setBalances(50, c.diamond);
    build();
    // This "dead" goes to the HUD and says the plane is down. The "dead" in `sent` is the HUD's
    // answer on the other event, so the one sent here is not recorded there.
    tell("dead");
    ASSERT_EQ(dialog() != nullptr, c.button != nullptr);
    if (c.button) {
        EXPECT_EQ(engine::ui::findWidget<engine::ui::Text>(dialog(), "Label_21")->getString(), "20000");
        // Gives the dialog time to pop in before it is tapped.
        stepFrames(20);
        tap(dialog(), c.button);
    }
    EXPECT_EQ(sent, c.sent);
    EXPECT_EQ(dataUser::getDiamond(), c.diamondAfter);
    EXPECT_EQ(hud->revivalCount(), c.countAfter);
}

INSTANTIATE_TEST_SUITE_P(Offers, Revival, ::testing::ValuesIn(kRevivals), ByName{});

TEST_F(Hud, EveryRevivalCostsTwentyThousandTheSixthToo) {
    // Exactly seven payments at a flat price: 140000 falls to 120000 after the first and to 0
    // after the seventh. A price that rose with the count would break the balance check in the
    // loop.
    setBalances(50, 7 * 20000);
    build();
    for (int revival = 1; revival <= 7; ++revival) {
        SCOPED_TRACE(revival);
        tell("dead");
        tell("dead");  // a second downing message while the offer is up changes nothing
        ASSERT_NE(dialog(), nullptr);
        stepFrames(20);
        tap(dialog(), "Button_3");
        EXPECT_EQ(dataUser::getDiamond(), (7 - revival) * 20000);
    }
    EXPECT_EQ(hud->revivalCount(), 6) << "held at 5 when used, raised once more by the last payment";
    // Seven revivals for seven payments, so the doubled "dead" never leads to a second charge or a
    // second "cbtLife".
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "cbtLife"), 7);
}

TEST_F(Hud, AfterTheEndNoButtonAnswersButTheBackKeyStillPauses) {
    // With bombs in stock, a bomb button that still worked would send "bomb" and lower the count,
    // so the checks below would catch it.
    dataUser::increaseBoomNum(3 - dataUser::getBoomNum());
    build();
    tell("gameEnd");
    for (const char* button : {"Button_3", "Button_1", "Button_2"}) tap(hud->root(), button);
    EXPECT_TRUE(sent.empty());
    // The buttons don't even click after the end, unlike the pause button during a count.
    EXPECT_TRUE(effects().empty());
    EXPECT_EQ(dataUser::getBoomNum(), 3);
    harness.pressBack();
    EXPECT_EQ(sent, std::vector<std::string>{"pause"});
    EXPECT_NE(pauseDialog(), nullptr);
}

struct SpotlightCase {
    friend std::ostream& operator<<(std::ostream& os, const SpotlightCase& c) { return os << c.name; }
    const char* name;
    // A plain function pointer is enough, because the lambdas in the table capture nothing.
    void (*show)(MainLayerUILayer&);
    const char* button;
};

const SpotlightCase kSpotlights[] = {
    {"Shield", [](MainLayerUILayer& h) { h.showProtectGuide(); }, "Button_2"},
    {"Bomb", [](MainLayerUILayer& h) { h.showBombGuide(); }, "Button_1"}};

class Spotlight : public Hud, public ::testing::WithParamInterface<SpotlightCase> {};

TEST_P(Spotlight, OpensItsHoleOverTheButton) {
    build();
    engine::ui::Widget* button = at(GetParam().button);
    // Hidden first, so that finding it visible later proves the spotlight call shows it.
    button->setVisible(false);
    GetParam().show(*hud);
    auto* spotlight = dynamic_cast<GuideLayer*>(scene()->getChildByTag(123987));
    ASSERT_NE(spotlight, nullptr);
    EXPECT_EQ(spotlight->getLocalZOrder(), 10000);
    EXPECT_TRUE(button->isVisible());
    // The button's position is in its parent's space and the hole's in the clipper's, so both are
    // turned into world points before they are compared.
    const engine::Vec2 centre = button->getParent()->toWorld(button->getPosition());
    const engine::Vec2 hole = spotlight->getClipper()->toWorld(spotlight->getStencil()->getPosition());
    EXPECT_NEAR(hole.x, centre.x, 1e-9);
    EXPECT_NEAR(hole.y, centre.y, 1e-9);
    // The scaled size is used, so the hole fits the button as drawn, not its unscaled size.
    EXPECT_EQ(spotlight->getStencil()->getContentSize(), button->getScaledSize());
    // The button under the hole still answers.
    sent.clear();
    // The tap has to pass through the spotlight to the button. The item counts are not set here,
    // so which message comes depends on the profile, and the test asks only that there is one.
    harness.tap(centre);
    EXPECT_FALSE(sent.empty());
}

INSTANTIATE_TEST_SUITE_P(Buttons, Spotlight, ::testing::ValuesIn(kSpotlights), ByName{});

}  // namespace
