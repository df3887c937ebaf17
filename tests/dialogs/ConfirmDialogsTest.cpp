// The notice, the sale and depot-extension confirmations and the power warning: their texts, their buttons
// with what each one runs, and the pop-ins and closings of every shared dialog.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "DialogTestSupport.h"
#include "app/layers/common/GoodsIcon.h"
#include "app/layers/dialogs/PubDialog.h"
#include "engine/ui/Text.h"

namespace {

using dialog_test::DialogTest;

// One notice and what it should show. The dialog is built inside the test from str and sum_s, so
// the row holds plain data and needs no running scene.
struct Notice {
    // gtest prints a failing parameter through this operator, so a failure names the row instead
    // of dumping its bytes.
    friend std::ostream& operator<<(std::ostream& os, const Notice& c) { return os << c.name; }
    const char* name;
    const char* str;
    std::optional<int> sum_s;
    std::optional<std::string> starLine;  // nullopt: hidden
};

// The number alone does not bring up the star line: LevelLockedWithStars and NoAttemptsLeft both
// pass 12, yet only the first expects the line to be visible.
const Notice kNotices[] = {
    {"LevelLockedWithStars", "关卡开启需要星星数达到30", 12, "(您当前星星数12)"},
    {"StaminaFull", "您的体力已满！", std::nullopt, std::nullopt},
    {"NoAttemptsLeft", "今日挑战次数已用尽，请明日再战", 12, std::nullopt},
};

class NoticeDialog : public DialogTest, public ::testing::WithParamInterface<Notice> {};

TEST_P(NoticeDialog, ShowsItsLinesAndClosesSilently) {
    const Notice& n = GetParam();
    engine::Node* dialog = open(PubDialog::newConditionDialog({n.str, n.sum_s}));
    auto* message = dynamic_cast<engine::ui::Text*>(widget(dialog, "Label_27_2_3_1"));
    auto* stars = dynamic_cast<engine::ui::Text*>(widget(dialog, "Label_27_2_3"));
    EXPECT_EQ(message->getString(), n.str);
    EXPECT_EQ(stars->isVisible(), n.starLine.has_value());
    if (n.starLine) {
        EXPECT_EQ(stars->getString(), *n.starLine);
    }

    tap(dialog, "Button_1");
    EXPECT_EQ(touchSounds(), 0) << "the notice closes without the touch sound";
    // At 60 frames a second the closing takes 15 frames. This steps 13 of them, where the dialog
    // must still be there, and the three below reach frame 16, one past the end.
    harness.stepSeconds(0.25 - 2.0 / 60);
    EXPECT_TRUE(isOpen(dialog)) << "grows to 1.1 in 0.1 s, shrinks away in 0.15 s";
    harness.stepFrames(3);
    EXPECT_FALSE(isOpen(dialog));
}

// gtest makes the row's name part of the test's name, so names must be unique within the table and
// hold only ASCII letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Texts, NoticeDialog, ::testing::ValuesIn(kNotices),
                         [](const auto& info) { return std::string(info.param.name); });

// The fraction is cut off, not rounded: 1234.9 must read 1234, where rounding would promise 1235.
TEST_F(DialogTest, SaleShowsOnlyTheWholeStarDiamonds) {
    engine::Node* dialog = open(PubDialog::newSellDialog(1234.9, [] {}));
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(widget(dialog, "Label_27_2_3_1_0"))->getString(), "本次出售可获得1234星钻");
}

// One button of the sale, extension or power dialog, pressed twice: the second press comes one frame after
// the first, while the dialog is still closing.
struct Button {
    friend std::ostream& operator<<(std::ostream& os, const Button& c) { return os << c.name; }
    const char* name;
    // Builds the dialog around the callback it is given. The table is filled before any fixture
    // exists, so a row keeps a factory and the test calls it once the scene is running.
    std::function<engine::NodePtr(std::function<void()>)> make;
    const char* button;
    // Expected over both presses, so a confirming button has 1 here, not 2.
    int confirms;        // runs of the caller's callback
    int sounds;          // touch sounds
    double closeSeconds; // 0: removed at once
};

// These three give the dialogs one signature, so a single table can hold them all. The sale's 500
// is only a filler, as no check here reads the amount.
auto sell = [](std::function<void()> cb) { return PubDialog::newSellDialog(500, std::move(cb)); };
auto extend = [](std::function<void()> cb) { return PubDialog::newKuoChongZDialog(std::move(cb)); };
auto power = [](std::function<void()> cb) { return PubDialog::newBattleDialog(std::move(cb)); };

const Button kButtons[] = {
    {"SaleClose", sell, "Button_1", 0, 1, 0.1},
    {"SaleCancel", sell, "Button_2_0", 0, 1, 0.1},
    {"SaleConfirm", sell, "Button_3_0", 1, 1, 0.1},
    {"ExtensionCancel", extend, "Button_3_0", 0, 1, 0.2},
    {"ExtensionConfirm", extend, "Button_3", 1, 1, 0.2},
    {"ExtensionClose", extend, "Button_14", 0, 1, 0.2},
    {"PowerClose", power, "Button_10", 0, 0, 0},
    {"PowerHangar", power, "Button_1", 0, 0, 0},
    {"PowerFightAnyway", power, "Button_1_0", 1, 0, 0},
};

class ConfirmButton : public DialogTest, public ::testing::WithParamInterface<Button> {};

TEST_P(ConfirmButton, RunsItsActionOnceAndCloses) {
    const Button& b = GetParam();
    int confirms = 0;
    engine::Node* dialog = open(b.make([&confirms] { ++confirms; }));
    // Reading the count also clears the record, so the count below covers only the presses and
    // nothing from the opening.
    touchSounds();
    tap(dialog, b.button);
    // A dialog with closeSeconds 0 has gone with the first press, so there is nothing left to
    // press a second time.
    if (b.closeSeconds > 0) {
        harness.stepFrames(1);
        ASSERT_TRUE(isOpen(dialog));
        tap(dialog, b.button);
    }
    // Checked while an animated dialog is still shrinking: the callback has to run at the press,
    // not after the closing.
    EXPECT_EQ(confirms, b.confirms);
    EXPECT_EQ(touchSounds(), b.sounds);
    if (b.closeSeconds > 0) {
        // One frame has already passed since the first press. For 0.1 s, or 6 frames, this adds 4
        // and stops at frame 5, still open; the two below reach frame 7. For 0.2 s the same steps
        // give 11 and 13 of 12.
        harness.stepSeconds(b.closeSeconds - 2.0 / 60);
        EXPECT_TRUE(isOpen(dialog)) << "still shrinking";
        harness.stepFrames(2);
    }
    EXPECT_FALSE(isOpen(dialog));
    // Counted again after the closing, so that a callback run a second time at its end would be
    // noticed.
    EXPECT_EQ(confirms, b.confirms);
}

INSTANTIATE_TEST_SUITE_P(Buttons, ConfirmButton, ::testing::ValuesIn(kButtons),
                         [](const auto& info) { return std::string(info.param.name); });

// How each dialog's panel pops in: its scale when added, at the end of the first step, and at the end.
struct PopIn {
    friend std::ostream& operator<<(std::ostream& os, const PopIn& c) { return os << c.name; }
    const char* name;
    std::function<engine::NodePtr()> make;
    const char* panel;
    double from;
    int firstStepFrames;
    double firstStepScale;
    int totalFrames;
};

const PopIn kPopIns[] = {
    {"Normal", [] { return PubDialog::newNormalDialog({PubDialog::kRefillText, "是否补满？", 20000, 0, true, {}}); },
     "Panel_1", 0, 9, 1.1, 15},
    {"Notice", [] { return PubDialog::newConditionDialog({"您的体力已满！", std::nullopt}); }, "Image_11", 0, 9, 1.1, 15},
    {"Sale", [] { return PubDialog::newSellDialog(10, {}); }, "Image_11_0", 0, 6, 1, 6},
    {"Extension", [] { return PubDialog::newKuoChongZDialog({}); }, "Image_11", 0.2, 12, 1, 12},
    {"Power", [] { return PubDialog::newBattleDialog({}); }, "Image_11", 1, 0, 1, 0},
    {"EquipmentCard", [] { return PubDialog::newShowInfoDialog(GoodsIcon::equipmentItemInfo(1, "Lv. 1/20", 240)); },
     "Image_12", 0, 6, 1, 6},
    {"GoodsCard", [] { return PubDialog::newShowRMInfoDialog(GoodsIcon::goodsItemInfo(20)); }, "Image_12", 0, 6, 1, 6},
};

class DialogPopIn : public DialogTest, public ::testing::WithParamInterface<PopIn> {};

TEST_P(DialogPopIn, ScalesItsPanel) {
    const PopIn& p = GetParam();
    engine::NodePtr dialog = p.make();
    // Added directly and measured before a frame is stepped, so the first check sees the scale the
    // dialog starts with.
    scene->addChild(dialog);
    engine::ui::Widget* panel = widget(dialog.get(), p.panel);
    ASSERT_NE(panel, nullptr);
    EXPECT_DOUBLE_EQ(panel->getScale(), p.from);
    EXPECT_EQ(panel->getAnchorPoint(), (engine::Vec2{0.5, 0.5})) << "it grows around its centre";
    harness.stepFrames(p.firstStepFrames);
    EXPECT_NEAR(panel->getScale(), p.firstStepScale, 1e-9);
    harness.stepFrames(p.totalFrames - p.firstStepFrames);
    EXPECT_NEAR(panel->getScale(), 1, 1e-9);
    // The panel stays in the middle of the screen.
    const engine::Size screen = harness.director().getVisibleSize();
    // The point is taken from the panel's anchor, which the check above has shown to be its
    // middle, so it can be compared with half the screen's size.
    const engine::Vec2 centre = panel->toWorldFromAnchor({});
    EXPECT_NEAR(centre.x, screen.width / 2, 1e-6);
    EXPECT_NEAR(centre.y, screen.height / 2, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogPopIn, ::testing::ValuesIn(kPopIns),
                         [](const auto& info) { return std::string(info.param.name); });

// The listener belongs to a node added before the dialog, so it lies underneath. It would count
// and claim the touch if the dialog let it through. The tap lands near the screen's corner, away
// from the centred panel.
TEST_F(DialogTest, DialogsSwallowTouchesMeantForTheScreenBelow) {
    int below = 0;
    auto listener = engine::TouchListener::create();
    listener->onTouchBegan = [&below](engine::Touch&) { return ++below > 0; };
    auto screen = engine::Node::create();
    scene->addChild(screen);
    harness.director().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, screen.get());
    open(PubDialog::newBattleDialog({}));
    harness.tap({20, 20});
    EXPECT_EQ(below, 0);
}

}  // namespace
