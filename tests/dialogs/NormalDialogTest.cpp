// The star-diamond dialog: each purchase and each button, with what it charges, grants, tells the battle
// and saves; a price above the balance refuses without granting anything.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "DialogTestSupport.h"
#include "app/layers/dialogs/PubDialog.h"
#include "app/tables/Booking.h"
#include "engine/FileUtils.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

using dialog_test::DialogTest;

// No price is given, only the multiple 2. The looks test expects this variant to show "20000" and
// the press cases expect the same amount charged, so the dialog has to work the price out from the
// multiple.
NormalDialogParams revive() { return {PubDialog::kReviveText, "是否复活？", std::nullopt, 2, true, {}}; }
NormalDialogParams bombs() { return {PubDialog::kBombsText, "是否购买？", 40000, 0, true, {}}; }
NormalDialogParams shields() { return {PubDialog::kShieldsText, "是否购买？", 40000, 0, true, {}}; }
NormalDialogParams refill() { return {PubDialog::kRefillText, "是否补满？", 20000, 0, true, {}}; }
// Neither a price nor a multiple is passed, and the price label stays hidden, yet the buy button
// still charges 20000: the amount comes from the dialog itself. The handler does nothing here, and
// the press test swaps in its own.
NormalDialogParams depot() { return {PubDialog::kDepotText, "  ", std::nullopt, 0, false, [] {}}; }

// One row is one tap on a fresh dialog. The plain balances are absolute values, while the gained
// columns are differences from the counts read just before the tap, so the rows don't depend on
// what a new profile starts with.
struct Press {
    // GoogleTest prints a parameter through this operator, so a failing case shows its name
    // instead of a dump of its bytes.
    friend std::ostream& operator<<(std::ostream& os, const Press& c) { return os << c.name; }
    const char* name;
    NormalDialogParams (*params)();
    std::int64_t diamond, energy;
    const char* button;
    // What follows the press.
    std::int64_t diamondAfter, energyAfter;
    int bombsGained, shieldsGained, placesGained;
    // The messages the battle must receive, in order. An empty list means the battle must hear
    // nothing, as for the refill and the depot.
    std::vector<std::string> battle;
    const char* toast;  // nullptr: none
    double toastSeconds;
    bool handlerCalled;
    int refreshes;
};

// The same button means different things by variant: it declines a purchase, but in the depot
// dialog it carries the tidy-up title. Neither use charges anything or calls the handler.
constexpr const char* kFirst = "Button_2";
constexpr const char* kBuy = "Button_3";
constexpr const char* kClose = "Button_1";

// Prices are tested at their edge: 20000 buys the revive and 19999 does not. However a revive
// fails to happen (too poor, declined, closed) the battle hears "dead", while the bomb and shield
// dialogs send "continue" whether or not anything was bought. A refill costs the full 20000 even
// when only 5 energy is missing, as in RefillAt95.
const Press kPresses[] = {
    // name                 params   diamond energy button  diamond' energy' bombs shields places battle
    {"ReviveExactPrice",     revive,  20000, 50, kBuy,   0,     50, 0, 0, 0, {"cbtLife"}, nullptr, 0, true, 0},
    {"ReviveTooPoor",        revive,  19999, 50, kBuy,   19999, 50, 0, 0, 0, {"dead"}, nullptr, 0, false, 0},
    {"ReviveDeclined",       revive,  90000, 50, kFirst, 90000, 50, 0, 0, 0, {"dead"}, nullptr, 0, false, 0},
    {"ReviveClosed",         revive,  90000, 50, kClose, 90000, 50, 0, 0, 0, {"dead"}, nullptr, 0, false, 0},
    {"BombsExactPrice",      bombs,   40000, 50, kBuy,   0,     50, 10, 0, 0, {"continue"}, "购买成功", 1, true, 0},
    {"BombsTooPoor",         bombs,   39999, 50, kBuy,   39999, 50, 0, 0, 0, {"continue"}, nullptr, 0, false, 0},
    {"BombsDeclined",        bombs,   90000, 50, kFirst, 90000, 50, 0, 0, 0, {"continue"}, nullptr, 0, false, 0},
    {"BombsClosed",          bombs,   90000, 50, kClose, 90000, 50, 0, 0, 0, {"continue"}, nullptr, 0, false, 0},
    {"ShieldsBought",        shields, 45000, 50, kBuy,   5000,  50, 0, 10, 0, {"continue"}, "购买成功", 1, true, 0},
    {"ShieldsTooPoor",       shields, 30000, 50, kBuy,   30000, 50, 0, 0, 0, {"continue"}, nullptr, 0, false, 0},
    {"ShieldsDeclined",      shields, 90000, 50, kFirst, 90000, 50, 0, 0, 0, {"continue"}, nullptr, 0, false, 0},
    {"RefillAt95",           refill,  20000, 95, kBuy,   0,    100, 0, 0, 0, {}, "体力已补满", 1, true, 0},
    {"RefillFromEmpty",      refill,  25000, 0,  kBuy,   5000, 100, 0, 0, 0, {}, "体力已补满", 1, true, 0},
    {"RefillTooPoor",        refill,  19999, 40, kBuy,   19999, 40, 0, 0, 0, {}, nullptr, 0, false, 0},
    {"RefillDeclined",       refill,  90000, 40, kFirst, 90000, 40, 0, 0, 0, {}, nullptr, 0, false, 0},
    {"RefillClosed",         refill,  90000, 40, kClose, 90000, 40, 0, 0, 0, {}, nullptr, 0, false, 0},
    {"DepotExtended",        depot,   20000, 50, kBuy,   0,     50, 0, 0, 10, {}, "扩充仓库成功", 1.5, true, 1},
    {"DepotTooPoor",         depot,   19999, 50, kBuy,   19999, 50, 0, 0, 0, {}, nullptr, 0, false, 0},
    {"DepotTidyUp",          depot,   90000, 50, kFirst, 90000, 50, 0, 0, 0, {}, nullptr, 0, false, 0},
    {"DepotClosed",          depot,   90000, 50, kClose, 90000, 50, 0, 0, 0, {}, nullptr, 0, false, 0},
};

class NormalDialogPress : public DialogTest, public ::testing::WithParamInterface<Press> {};

TEST_P(NormalDialogPress, ChargesGrantsTellsAndSaves) {
    const Press& p = GetParam();
    setBalances(p.diamond, p.energy);
    // Read after the balances are set and before the dialog opens. These locals also outlive the
    // restart below, so both rounds of checks measure from the same starting point.
    const int bombs = dataUser::getBoomNum(), shields = dataUser::getProtectNum();
    const int places = dataUser::getDepotMaxCapacity();
    int handled = 0;
    NormalDialogParams params = p.params();
    // Replaces whatever handler the row's params carry, so the count covers all four variants
    // alike. It must be set before the dialog is built from the params.
    params.handler = [&handled] { ++handled; };

    engine::Node* dialog = open(PubDialog::newNormalDialog(params));
    tap(dialog, p.button);

    EXPECT_FALSE(isOpen(dialog)) << "every button removes the dialog at once";
    EXPECT_EQ(dataUser::getDiamond(), p.diamondAfter);
    EXPECT_EQ(dataUser::getEnergy(), p.energyAfter);
    EXPECT_EQ(dataUser::getBoomNum() - bombs, p.bombsGained);
    EXPECT_EQ(dataUser::getProtectNum() - shields, p.shieldsGained);
    EXPECT_EQ(dataUser::getDepotMaxCapacity() - places, p.placesGained);
    // The whole list is compared, so a message sent twice or an extra one fails just as a missing
    // one does.
    EXPECT_EQ(battle, p.battle);
    EXPECT_EQ(handled, p.handlerCalled ? 1 : 0);
    EXPECT_EQ(refreshes, p.refreshes);
    if (p.toast) {
        EXPECT_EQ(toasts(), std::vector<std::string>{p.toast});
        // Shown for its seconds, then a 1 s rise and fade.
        harness.stepSeconds(p.toastSeconds + 1 - 0.05);
        // For a 1 second toast this is 1.95 s after the tap, for the depot's 1.5 second one 2.45
        // s: the fade is nearly over but the toast must still exist.
        EXPECT_EQ(toasts().size(), 1u);
        // Moves from 0.05 s before the end to 0.05 s after it. The margin on both sides keeps the
        // check away from the exact frame in which the toast goes.
        harness.stepSeconds(0.1);
        EXPECT_TRUE(toasts().empty());
    } else {
        // Refusing, declining and closing are all silent; a row without a toast must not show one
        // of any kind.
        EXPECT_TRUE(toasts().empty());
    }

    // Everything booked is on disk: the next start sees it.
    restart();
    // These repeat the checks on values loaded again. A purchase lost on the way to disk would
    // show a gain of 0, and one applied a second time at the start would show 20 bombs instead of
    // 10.
    EXPECT_EQ(dataUser::getDiamond(), p.diamondAfter);
    EXPECT_EQ(dataUser::getEnergy(), p.energyAfter);
    EXPECT_EQ(dataUser::getBoomNum() - bombs, p.bombsGained);
    EXPECT_EQ(dataUser::getProtectNum() - shields, p.shieldsGained);
    EXPECT_EQ(dataUser::getDepotMaxCapacity() - places, p.placesGained);
}

// The generator turns each row's name into the test's name, so names must be unique within the
// table and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Purchases, NormalDialogPress, ::testing::ValuesIn(kPresses),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialogTest, ASecondTapBuysNothingMore) {
    // Enough for five purchases at 40000, so a repeat can't be stopped by the balance and must be
    // stopped by the dialog.
    setBalances(200000, 50);
    engine::Node* dialog = open(PubDialog::newNormalDialog(bombs()));
    const int bombsBefore = dataUser::getBoomNum();
    engine::ui::Widget* buy = widget(dialog, kBuy);
    // The button's centre is worked out once, before the first tap, because that tap removes the
    // dialog. The later taps need only the point on the screen, not the widget.
    const engine::Vec2 at = buy->toWorld({buy->getContentSize().width / 2, buy->getContentSize().height / 2});
    harness.tap(at);
    // This second tap comes with no frame in between, the third one after a frame has run. The two
    // cover a quick double tap and a late one; together they may cost 40000 once and send a single
    // "continue".
    harness.tap(at);
    harness.stepFrames(1);
    harness.tap(at);
    EXPECT_EQ(dataUser::getDiamond(), 160000);
    EXPECT_EQ(dataUser::getBoomNum(), bombsBefore + 10);
    EXPECT_EQ(battle, std::vector<std::string>{"continue"});
}

// A purchase cut short at one of its writes (the game killed, or a write failing, which the game must
// survive the same way): a blocked write stands in for it, and the next start shows what reached the disk.
// A purchase is one booking: once the profile holds it, the next start completes the balances from it, so
// the player gets the goods and pays for them, or neither.
struct CutShort {
    friend std::ostream& operator<<(std::ostream& os, const CutShort& c) { return os << c.name; }
    const char* name;
    NormalDialogParams (*params)();
    // Names the final file. The test blocks the temporary name next to it, which is this name with
    // ".tmp" added.
    const char* blockedFile;  // the write that fails
    bool booked;              // the profile was written: goods granted and price paid
    int bombsGained, shieldsGained, placesGained, energyAfter;
};

// Every row starts from 40 energy, so energyAfter stays 40 except where a refill was booked, which
// gives 100. Which of the two files is blocked decides the outcome: with the store blocked the
// purchase stands, with the profile blocked it is refused.
const CutShort kCutShort[] = {
    // The store's write fails after the profile's: the purchase stands whole.
    {"BombsStoreNotSaved", bombs, engine::KeyValueStore::kDefaultFileName, true, 10, 0, 0, 40},
    {"ShieldsStoreNotSaved", shields, engine::KeyValueStore::kDefaultFileName, true, 0, 10, 0, 40},
    {"DepotStoreNotSaved", depot, engine::KeyValueStore::kDefaultFileName, true, 0, 0, 10, 40},
    {"RefillStoreNotSaved", refill, engine::KeyValueStore::kDefaultFileName, true, 0, 0, 0, 100},
    // The profile could not be saved: nothing is granted and nothing paid.
    {"BombsNotSaved", bombs, dataUser::kProfileFileName, false, 0, 0, 0, 40},
    {"ShieldsNotSaved", shields, dataUser::kProfileFileName, false, 0, 0, 0, 40},
    {"DepotNotSaved", depot, dataUser::kProfileFileName, false, 0, 0, 0, 40},
    {"RefillNotSaved", refill, dataUser::kProfileFileName, false, 0, 0, 0, 40},
};

class PurchaseCutShort : public DialogTest, public ::testing::WithParamInterface<CutShort> {};

TEST_P(PurchaseCutShort, NeverCostsThePlayer) {
    const CutShort& c = GetParam();
    // 90000 covers every price in the table, so a purchase that doesn't happen can only be put
    // down to the blocked write.
    setBalances(90000, 40);
    const int bombs = dataUser::getBoomNum(), shields = dataUser::getProtectNum();
    const int places = dataUser::getDepotMaxCapacity();
    const std::filesystem::path blocker =
        std::filesystem::path(engine::FileUtils::instance().dataDir()) / (std::string(c.blockedFile) + ".tmp");
    // A directory can't be opened for writing as a file, and with a child inside it a plain remove
    // can't clear it away either, so the write keeps failing until the test takes the blocker
    // down.
    std::filesystem::create_directories(blocker / "in_the_way");

    // Has to exist before the tap, so that the error logged by the failing write is counted.
    engine::test::LogRecorder log;
    engine::Node* dialog = open(PubDialog::newNormalDialog(c.params()));
    tap(dialog, kBuy);
    EXPECT_FALSE(isOpen(dialog));
    EXPECT_GE(log.errors(), 1) << "the failed write is logged";
    // The amount is measured rather than listed in the table. It is the reference after the
    // restart: 40000 paid for bombs here must leave 50000 then as well.
    const std::int64_t paid = 90000 - dataUser::getDiamond();
    if (c.booked) {
        EXPECT_GT(paid, 0);
    } else {
        // With the profile not written, the values in memory must be unchanged too; otherwise the
        // player would use goods that are gone at the next start.
        EXPECT_EQ(paid, 0) << "nothing paid for goods that were not saved";
        EXPECT_EQ(dataUser::getBoomNum(), bombs);
        EXPECT_EQ(dataUser::getProtectNum(), shields);
        EXPECT_EQ(dataUser::getDepotMaxCapacity(), places);
        EXPECT_EQ(dataUser::getEnergy(), 40);
        // Comparing the full list also proves that the success toast did not appear beside this
        // one.
        EXPECT_EQ(toasts(), std::vector<std::string>{dataUser::kNotSavedToast});
    }

    // Must come before the restart, so that the next start works from what the cut left on disk
    // and its own writes are free to succeed.
    std::filesystem::remove_all(blocker);
    restart();
    EXPECT_EQ(dataUser::getDiamond(), 90000 - paid);
    EXPECT_EQ(dataUser::getEnergy(), c.energyAfter);
    EXPECT_EQ(dataUser::getBoomNum() - bombs, c.bombsGained);
    EXPECT_EQ(dataUser::getProtectNum() - shields, c.shieldsGained);
    EXPECT_EQ(dataUser::getDepotMaxCapacity() - places, c.placesGained);
}

INSTANTIATE_TEST_SUITE_P(Purchases, PurchaseCutShort, ::testing::ValuesIn(kCutShort),
                         [](const auto& info) { return std::string(info.param.name); });

struct Shown {
    friend std::ostream& operator<<(std::ostream& os, const Shown& c) { return os << c.name; }
    const char* name;
    NormalDialogParams (*params)();
    std::optional<std::string> price;  // nullopt: hidden
    bool icon;
};

// The revive row checks a price worked out from the multiple, the bomb and refill rows a price
// passed in directly, and the depot row that label and icon are both hidden.
const Shown kShown[] = {
    {"ReviveByMultiple", revive, "20000", true},
    {"BombsByMoney", bombs, "40000", true},
    {"RefillByMoney", refill, "20000", true},
    {"DepotWithoutPriceOrIcon", depot, std::nullopt, false},
};

class NormalDialogLooks : public DialogTest, public ::testing::WithParamInterface<Shown> {};

TEST_P(NormalDialogLooks, ShowsPriceAndIcon) {
    const Shown& s = GetParam();
    const NormalDialogParams params = s.params();
    engine::Node* dialog = open(PubDialog::newNormalDialog(params));
    auto* price = dynamic_cast<engine::ui::Text*>(widget(dialog, "Label_21"));
    // The cast gives null when the widget is of another type; stopping here keeps the lines below
    // from using a null pointer.
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->isVisible(), s.price.has_value());
    if (s.price) {
        EXPECT_EQ(price->getString(), *s.price);
    }
    EXPECT_EQ(widget(dialog, "Image_20")->isVisible(), s.icon);
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(widget(dialog, "Label_27_2_3"))->getString(), params.str2);
}

INSTANTIATE_TEST_SUITE_P(Variants, NormalDialogLooks, ::testing::ValuesIn(kShown),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialogTest, DepotVariantTitlesItsButtonsAndShowsOneLine) {
    engine::Node* dialog = open(PubDialog::newNormalDialog(depot()));
    // The other variants put their first line in this label and the question in a second one. The
    // depot hides this label and puts its text in a single label of its own.
    EXPECT_FALSE(widget(dialog, "Label_27_2_3_0")->isVisible());
    auto* single = dynamic_cast<engine::ui::Text*>(widget(dialog, "Label_26_0"));
    EXPECT_TRUE(single->isVisible());
    EXPECT_EQ(single->getString(), PubDialog::kDepotText);
    EXPECT_EQ(dynamic_cast<engine::ui::Button*>(widget(dialog, kFirst))->getTitleText(), "整理仓库");
    EXPECT_EQ(dynamic_cast<engine::ui::Button*>(widget(dialog, kBuy))->getTitleText(), "一键扩展");

    // Opened while the depot dialog is still there. Widgets are looked up inside the dialog passed
    // in, so the equal names in the two don't get mixed up.
    engine::Node* other = open(PubDialog::newNormalDialog(refill()));
    EXPECT_TRUE(widget(other, "Label_27_2_3_0")->isVisible());
    EXPECT_FALSE(widget(other, "Label_26_0")->isVisible());
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(widget(other, "Label_27_2_3_0"))->getString(), PubDialog::kRefillText);
}

TEST_F(DialogTest, UnknownFirstLineOnlyCloses) {
    engine::test::LogRecorder log;
    setBalances(90000, 40);
    // The first line is what picks the purchase, and this one matches none. The price of 100 is
    // far below the balance, so only the unknown text can keep the buy button from charging, and
    // the handler fails the test if it is called.
    engine::Node* dialog = open(PubDialog::newNormalDialog({"买点什么", "是否购买？", 100, 0, true, [] { FAIL(); }}));
    // Checked before the tap: the error is due when the dialog is built, not when a button is
    // pressed.
    EXPECT_GE(log.errors(), 1);
    tap(dialog, kBuy);
    EXPECT_FALSE(isOpen(dialog));
    EXPECT_EQ(dataUser::getDiamond(), 90000);
    EXPECT_TRUE(battle.empty());
}

}  // namespace
