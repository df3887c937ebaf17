/*
 * Offers one purchase for star-diamonds and carries it out. The first text passed in decides the
 * kind of purchase, fixed at construction, and the kind then sets the price, the labels, what is
 * booked and what the battle is told. A press on the buy button goes through canPay to buy; the
 * other two decline, except that the first one opens the depot in the depot dialog. Each of these
 * paths closes the dialog, and the top bar is redrawn afterwards.
 */
#include "app/layers/dialogs/NormalDialog.h"

#include <cmath>

#include "app/BattleEvents.h"
#include "app/MyApp.h"
#include "app/layers/common/Toast.h"
#include "app/layers/common/TopLayer.h"
#include "app/tables/Booking.h"
#include "app/tables/dataUser.h"
#include "config.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

constexpr const char* kStr1Label = "Label_27_2_3_0";
constexpr const char* kStr2Label = "Label_27_2_3";
constexpr const char* kPriceLabel = "Label_21";
constexpr const char* kDiamondIcon = "Image_20";
constexpr const char* kSingleLine = "Label_26_0";

constexpr const char* kTidyTitle = "整理仓库";
constexpr const char* kExtendTitle = "一键扩展";
constexpr const char* kBoughtToast = "购买成功";
constexpr const char* kRefilledToast = "体力已补满";
constexpr const char* kExtendedToast = "扩充仓库成功";

constexpr double kPackToastSeconds = 1;
constexpr double kRefillToastSeconds = 1;
constexpr double kDepotToastSeconds = 1.5;

void sendToBattle(const char* type) { sendBattleEvent(kMainLayerEvent, {type, std::nullopt}); }

// Cuts the fraction and prints no decimals: 99.9 becomes "99", where to_string on the double
// itself would give "99.900000".
std::string wholeNumber(double n) { return std::to_string(static_cast<long long>(std::trunc(n))); }

}  // namespace

// The whole text must match, so callers have to pass the PubDialog constants unchanged. A text
// that differs in one character gives Unknown, which can be closed but not bought.
NormalDialog::Kind NormalDialog::kindOf(const std::string& str1) {
    if (str1 == PubDialog::kReviveText) return Kind::Revive;
    if (str1 == PubDialog::kBombsText) return Kind::Bombs;
    if (str1 == PubDialog::kShieldsText) return Kind::Shields;
    if (str1 == PubDialog::kRefillText) return Kind::Refill;
    if (str1 == PubDialog::kDepotText) return Kind::Depot;
    return Kind::Unknown;
}

std::shared_ptr<NormalDialog> NormalDialog::create(NormalDialogParams params) {
    auto dialog = engine::make<NormalDialog>(std::move(params));
    // Building waits until the dialog is fully constructed and owned by its shared_ptr, since it
    // adds child nodes and wires buttons to it.
    dialog->build();
    return dialog;
}

// kind_ is computed from params_, and members are initialised in the order of their declaration,
// so params_ must stay declared before kind_.
NormalDialog::NormalDialog(NormalDialogParams params) : params_(std::move(params)), kind_(kindOf(params_.str1)) {}

double NormalDialog::price() const {
    switch (kind_) {
        // A revive costs one unit per flagLife: with flagLife 3 the price is three times
        // kRevivePriceUnit.
        case Kind::Revive: return params_.flagLife * PubDialog::kRevivePriceUnit;
        case Kind::Bombs: return PubDialog::kBombsPrice;
        case Kind::Shields: return PubDialog::kShieldsPrice;
        case Kind::Refill: return PubDialog::kRefillPrice;
        case Kind::Depot: return PubDialog::kDepotPrice;
        case Kind::Unknown: break;
    }
    return 0;
}

void NormalDialog::build() {
    if (kind_ == Kind::Unknown)
        engine::logError("star-diamond dialog: \"" + params_.str1 + "\" names no purchase; its buttons only close it");
    loadUI(GAME_UI::N_NORMAL_DIALOG, kPanel);
    popIn(0, engine::Sequence::create(engine::ScaleTo::create(0.15, 1.1), engine::ScaleTo::create(0.1, 1.0)));
    showTexts();
    wireButtons();
}

void NormalDialog::showTexts() {
    if (auto* price = widget<engine::ui::Text>(kPriceLabel)) {
        // A price given by the caller wins; otherwise it is worked out from flagLife, and a
        // flagLife of 0 hides the label. This is display only: buy charges price(), so a caller
        // that passes money has to keep the two equal.
        if (params_.money) {
            price->setString(wholeNumber(*params_.money));
        } else if (params_.flagLife == 0) {
            price->setVisible(false);
        } else {
            price->setString(wholeNumber(params_.flagLife * PubDialog::kRevivePriceUnit));
        }
    }
    if (auto* icon = widget(kDiamondIcon)) icon->setVisible(params_.diamondImg);
    setText(kStr1Label, params_.str1);
    setText(kStr2Label, params_.str2);

    // The depot dialog reuses this layout with its own wording: the first text moves to the
    // single-line label, its usual label is hidden, and the two buttons are renamed to tidying and
    // extending.
    const bool depot = kind_ == Kind::Depot;
    if (auto* single = widget<engine::ui::Text>(kSingleLine)) {
        single->setVisible(depot);
        if (depot) single->setString(params_.str1);
    }
    if (!depot) return;
    if (auto* line = widget(kStr1Label)) line->setVisible(false);
    if (auto* first = widget<engine::ui::Button>(kFirstButton)) first->setTitleText(kTidyTitle);
    if (auto* buy = widget<engine::ui::Button>(kBuyButton)) buy->setTitleText(kExtendTitle);
}

void NormalDialog::wireButtons() {
    // Every button redraws the top bar last, after the purchase and the dialog's removal.
    const auto then = [this](void (NormalDialog::*act)()) {
        // The redraw is a static call that needs nothing from the dialog, so it can follow an
        // action that has already removed it.
        return [this, act] {
            (this->*act)();
            TopLayer::fresh();
        };
    };
    onButton(kFirstButton, true, then(&NormalDialog::onFirst));
    onButton(kBuyButton, true, then(&NormalDialog::onBuy));
    onButton(kCloseButton, true, then(&NormalDialog::onClose));
}

// A refused revive ends the battle with "dead", while a refused pack lets it go on with
// "continue". The refill and the depot extension send nothing.
void NormalDialog::sendDeclined() const {
    if (kind_ == Kind::Revive) sendToBattle("dead");
    if (kind_ == Kind::Bombs || kind_ == Kind::Shields) sendToBattle("continue");
}

void NormalDialog::onFirst() {
    // In the depot dialog this button is not a refusal but the way to the depot, so it leaves
    // before the declining steps below.
    if (kind_ == Kind::Depot) {
        closeNow();
        MyApp::enterDepotScene();
        return;
    }
    sendDeclined();
    closeNow();
}

void NormalDialog::onClose() {
    sendDeclined();
    closeNow();
}

// A balance equal to the price is enough. Unknown needs its own test because its price is 0, which
// a balance of 0 would already cover.
bool NormalDialog::canPay() const { return kind_ != Kind::Unknown && dataUser::getDiamond() >= price(); }

void NormalDialog::onBuy() {
    if (!canPay()) {
        // Too few star-diamonds: as if the player had declined, without a word.
        if (kind_ == Kind::Revive) sendDeclined();
        closeNow();
        // A revive has sent its message before the close; the packs send theirs after it. The two
        // conditions exclude each other, so a refusal is reported once.
        if (kind_ != Kind::Revive) sendDeclined();
        return;
    }
    buy();
}

void NormalDialog::buy() {
    const double cost = price();
    switch (kind_) {
        case Kind::Revive:
            MyApp::trackEvent(TRACK_EVENT_ID::EVENT_REVIVE);
            // The price is taken before the battle hears of the revive and before the caller's
            // handler runs, so both already see the reduced balance.
            dataUser::increaseDiamond(-cost);
            sendToBattle("cbtLife");
            if (params_.handler) params_.handler();
            closeNow();
            break;
        case Kind::Bombs:
        case Kind::Shields: {
            // The goods reach the profile file before the price leaves the balance (see buyGoods).
            const bool bombs = kind_ == Kind::Bombs;
            if (!dataUser::buyGoods(bombs ? dataUser::Goods::Bombs : dataUser::Goods::Shields, PubDialog::kPackSize,
                                    cost)) {
                Toast::show(dataUser::kNotSavedToast, dataUser::kNotSavedToastSeconds);
                closeNow();
                // The battle waits for an answer after a failed save too, so it gets the same
                // "continue" as after a refusal. The tracking event and the handler are skipped,
                // since nothing was sold.
                sendDeclined();
                break;
            }
            MyApp::trackEvent(bombs ? TRACK_EVENT_ID::EVENT_BOMB : TRACK_EVENT_ID::EVENT_SHIELD);
            Toast::show(kBoughtToast, kPackToastSeconds);
            // The handler runs before the dialog closes and before the battle is told to continue,
            // so the caller's update is in place when play resumes.
            if (params_.handler) params_.handler();
            closeNow();
            sendToBattle("continue");
            break;
        }
        // The braces limit the life of booking to this case; without them the later case labels
        // would jump past its initialisation, which C++ does not allow.
        case Kind::Refill: {
            dataUser::Booking booking;
            dataUser::increaseEnergy(100);
            dataUser::increaseDiamond(-cost);
            // The booking is opened before the stamina and the price change and committed after
            // both, so one result covers the pair. The event, the success toast and the handler
            // follow only when it is true.
            if (!booking.commit()) {
                Toast::show(dataUser::kNotSavedToast, dataUser::kNotSavedToastSeconds);
                closeNow();
                break;
            }
            MyApp::trackEvent(TRACK_EVENT_ID::EVENT_HP);
            Toast::show(kRefilledToast, kRefillToastSeconds);
            if (params_.handler) params_.handler();
            closeNow();
            break;
        }
        case Kind::Depot:
            if (!dataUser::buyGoods(dataUser::Goods::DepotPlaces, dataUser::kDepotExtension, cost)) {
                Toast::show(dataUser::kNotSavedToast, dataUser::kNotSavedToastSeconds);
                closeNow();
                break;
            }
            Toast::show(kExtendedToast, kDepotToastSeconds);
            // Redraws the balance right away, before the handler runs; the full redraw of the bar
            // comes after the dialog has closed.
            engine::Director::instance().getEventDispatcher().dispatchCustomEvent(TopLayer::kRefreshDiamondEvent);
            MyApp::trackEvent(TRACK_EVENT_ID::EVENT_DEPOT);
            if (params_.handler) params_.handler();
            closeNow();
            break;
        case Kind::Unknown:
            closeNow();
            break;
    }
}

engine::NodePtr PubDialog::newNormalDialog(NormalDialogParams params) { return NormalDialog::create(std::move(params)); }
