/*
 * Turns battle events into changes of the HUD's widgets, and the player's presses into events for
 * the battle. The constructor finds the widgets first, then wires the buttons, then starts to
 * listen, so a message meets pointers that are already looked up. Incoming messages go through one
 * dispatcher to a handler for each kind, while outgoing requests carry a type and no value. Bomb,
 * shield and star-diamond stocks are read from dataUser whenever they are needed, and no copy is
 * kept here. Any widget may be missing from the layout, so the handlers test a pointer before they
 * change its widget.
 */
#include "app/layers/battle/MainLayerUI.h"
#include "app/layers/common/ScreenWidgets.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/BattleEvents.h"
#include "app/layers/common/BackKey.h"
#include "app/layers/common/MenuWidgets.h"
#include "app/layers/dialogs/PubDialog.h"
#include "app/layers/guide/GuidLayer.h"
#include "app/tables/dataLevel.h"
#include "app/tables/dataUser.h"
#include "config.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/BitmapText.h"
#include "engine/ui/WidgetLookup.h"

namespace {

constexpr const char* kHpUpdateKey = "hp-bars";
constexpr const char* kReviveQuestion = "是否复活？";
constexpr const char* kBuyQuestion = "是否购买？";

void tellBattle(const char* type) { sendBattleEvent(kMainLayerEvent, {type, std::nullopt}); }

// Cuts the fraction off towards zero, so 99.9 gives "99"; std::to_string on the double itself
// would print six decimals.
std::string wholeNumber(double n) { return std::to_string(static_cast<long long>(std::trunc(n))); }

}  // namespace

// Plain pointers into the tree held by root_, which owns the widgets. They stay null when the
// layout fails to load or lacks the path.
struct MainLayerUILayer::Widgets {
    engine::ui::ProgressBar* hpHigh = nullptr;  // above 75 %
    engine::ui::ProgressBar* hpMid = nullptr;   // above 30 % up to 75 %
    engine::ui::ProgressBar* hpLow = nullptr;   // above 0 % up to 30 %
    engine::ui::BitmapText* diamonds = nullptr;
    engine::ui::Button* pause = nullptr;
    engine::ui::Button* bomb = nullptr;
    engine::ui::Button* shield = nullptr;
    engine::ui::Text* bombCount = nullptr;
    engine::ui::Text* shieldCount = nullptr;
    engine::ui::Widget* bossPanel = nullptr;
    engine::ui::ProgressBar* bossFirst = nullptr;
    engine::ui::ProgressBar* bossSecond = nullptr;
    engine::ui::ProgressBar* bossSpareA = nullptr;
    engine::ui::ProgressBar* bossSpareB = nullptr;
    engine::ui::Text* bossPercent = nullptr;
    engine::ui::Text* bossName = nullptr;
    engine::ui::Widget* powerFrame = nullptr;
    engine::ui::Widget* powerBody = nullptr;
    engine::ui::ProgressBar* powerBar = nullptr;
    // Weak, so that remembering the offer does not keep a closed dialog alive.
    std::weak_ptr<engine::Node> revivalDialog;
};

MainLayerUILayer::MainLayerUILayer(int levelId) : w_(std::make_unique<Widgets>()) {
    // The count of running resumes is shared by the whole program and outlives a battle. If one
    // was left during its 3-2-1, the stale count would make onPause ignore every press in this
    // one.
    MainLayerUI::resetCountdown();
    loadLayout(levelId);
    wireButtons();
    listen();
    onBackKey(this, [this] { onBack(); });
}

// Defined here because unique_ptr needs the complete Widgets type to delete it, and the header
// only declares that type.
MainLayerUILayer::~MainLayerUILayer() = default;

void MainLayerUILayer::loadLayout(int levelId) {
    root_ = engine::ui::loadLayout(GAME_UI::N_MAIN_UI);
    if (!root_) {
        engine::logError("battle HUD: its layout cannot be built; the HUD stays empty");
        return;
    }
    // The layout's panel places its widgets by the screen's edges.
    root_->setContentSize(engine::Director::instance().getVisibleSize());
    addChild(root_);
    engine::ui::Widget* root = root_.get();
    // T is deduced from the field, so each call looks for the widget type that the field declares.
    // A widget that is not found is logged and leaves its field null, and the rest are still
    // looked up.
    const auto find = [root]<class T>(T*& out, const char* path) {
        out = engine::ui::child<T>(root, path);
        if (!out) ScreenWidgets::logMissing(root, path, false);
    };
    find(w_->hpHigh, "Image_8/ProgressBar_9_1");
    find(w_->hpMid, "Image_8/ProgressBar_9");
    find(w_->hpLow, "Image_8/ProgressBar_9_0");
    find(w_->diamonds, "Image_8/BitmapLabel_16");
    find(w_->pause, "Button_3");
    find(w_->bomb, "Button_1");
    find(w_->shield, "Button_2");
    find(w_->bombCount, "Button_1/Label_2");
    find(w_->shieldCount, "Button_2/Label_2");
    find(w_->bossPanel, "Panel_7");
    find(w_->bossFirst, "Panel_7/Image_20/ProgressBar_21");
    find(w_->bossSecond, "Panel_7/Image_20/ProgressBar_21_2");
    find(w_->bossSpareA, "Panel_7/Image_20/ProgressBar_21_1");
    find(w_->bossSpareB, "Panel_7/Image_20/ProgressBar_21_0");
    find(w_->bossPercent, "Panel_7/Image_20/Label_33");
    find(w_->bossName, "Panel_7/Image_31/Label_32");
    find(w_->powerFrame, "Panel_8/Image_17");
    find(w_->powerBody, "Panel_8/Image_18");
    find(w_->powerBar, "Panel_8/Image_18/ProgressBar_19");

    // A full high bar matches the 100 that shownHp_ and targetHp_ start with, until the first
    // "playerHP" message arrives.
    if (w_->hpLow) w_->hpLow->setPercent(0);
    if (w_->hpMid) w_->hpMid->setPercent(0);
    if (w_->hpHigh) w_->hpHigh->setPercent(100);
    if (w_->diamonds) w_->diamonds->setString("0");
    if (w_->bossPanel) w_->bossPanel->setVisible(false);
    if (w_->bossName) {
        const auto level = dataLevel::getLevelInfo(levelId);
        // An unknown level and a level without boss info both end as an empty name.
        const std::string name = level && level->bossInfo ? *level->bossInfo : "";
        w_->bossName->setString(name);
        // A boss without a name shows no empty plate.
        if (engine::Node* plate = w_->bossName->getParent()) plate->setVisible(!name.empty());
    }
    if (w_->powerFrame) w_->powerFrame->setVisible(false);
    if (w_->powerBody) w_->powerBody->setVisible(false);
    showCounts();
}

void MainLayerUILayer::wireButtons() {
    const auto wire = [this](engine::ui::Button* button, void (MainLayerUILayer::*action)()) {
        MenuWidgets::onPress(button, true, [this, action] { (this->*action)(); });
    };
    wire(w_->pause, &MainLayerUILayer::onPause);
    wire(w_->bomb, &MainLayerUILayer::onBomb);
    wire(w_->shield, &MainLayerUILayer::onShield);
}

void MainLayerUILayer::listen() {
    // The callback holds a bare this, so the listener must be gone before the layer is. It is kept
    // in listener_ for onExit to remove; only the constructor registers it, so a layer that has
    // left the scene hears no more messages.
    listener_ = engine::Director::instance().getEventDispatcher().addCustomEventListener(
        kMainLayerUIEvent, [this](engine::EventCustom& event) { onMessage(event); });
}

void MainLayerUILayer::onExit() {
    if (listener_) {
        engine::Director::instance().getEventDispatcher().removeEventListener(listener_.get());
        listener_.reset();
    }
    engine::Layer::onExit();
}

void MainLayerUILayer::onMessage(const engine::EventCustom& event) {
    const BattleEvent* message = battleEventOf(event);
    if (!message) {
        engine::logError("battle HUD: a \"MainLayerUI\" event came without its message");
        return;
    }
    const std::string& type = message->type;
    // Messages such as "dead" and "gameEnd" carry no value; for the others a missing value counts
    // as 0.
    const double data = message->data.value_or(0);
    if (type == "playerHP") return onPlayerHp(data);
    if (type == "powerBar") return onPowerBar(data);
    if (type == "bossHP_1") return onBossHp(data, false);
    if (type == "bossHP_2") return onBossHp(data, true);
    if (type == "diamond") {
        if (w_->diamonds) w_->diamonds->setString(wholeNumber(data));
        return;
    }
    if (type == "dead") return onDead();
    if (type == "gameEnd") return onGameEnd();
    engine::logError("battle HUD: unknown \"MainLayerUI\" type \"" + type + "\"");
}

// --- Buttons --------------------------------------------------------------------------------------------

void MainLayerUILayer::onPause() {
    // The dialog being resumed is still in the scene, hidden, until its count ends, so the button
    // does nothing during that time.
    if (MainLayerUI::isCountdownRunning()) return;
    if (getParent()) MainLayerUI::showPauseDialog(*getParent());
    tellBattle("pause");
}

// One pause dialog at a time: pressed again over an open dialog, the key leaves it as it is.
void MainLayerUILayer::onBack() {
    engine::Node* scene = getParent();
    // A dialog hidden behind its count is not reported as shown, so the back key can open a second
    // one during the 3-2-1. The ending count then finds that dialog and does not send "continue".
    if (scene && MainLayerUI::isPauseDialogShown(*scene)) return;
    if (scene) MainLayerUI::showPauseDialog(*scene);
    tellBattle("pause");
}

void MainLayerUILayer::onBomb() {
    if (w_->bombCount) w_->bombCount->setVisible(true);
    // With one bomb left, this press sets it off and the label drops to 0; the next press goes on
    // to the pack offer.
    if (dataUser::getBoomNum() >= 1) {
        tellBattle("bomb");
        dataUser::increaseBoomNum(-1);
        showCounts();
        return;
    }
    offerPack(true);
}

void MainLayerUILayer::onShield() {
    if (dataUser::getProtectNum() >= 1) {
        tellBattle("shield");
        dataUser::increaseProtectNum(-1);
        showCounts();
        return;
    }
    offerPack(false);
}

// The battle waits while the dialog is up; the dialog tells it to go on when it closes. The bomb's dialog
// opens before the pause and the shield's after it, as the two buttons always have.
void MainLayerUILayer::offerPack(bool bombs) {
    // Exactly 40000 star-diamonds is enough for the dialog; with 39999 the battle gets "pause" and
    // "continue" in a row, which leaves it running.
    if (dataUser::getDiamond() < MainLayerUI::kPackPrice) {
        tellBattle("pause");
        tellBattle("continue");
        return;
    }
    // The labels change only when showCounts runs, so the dialog is given it as a callback to
    // bring them up to date.
    NormalDialogParams params{bombs ? PubDialog::kBombsText : PubDialog::kShieldsText, kBuyQuestion,
                              MainLayerUI::kPackPrice, 0, true, [this] { showCounts(); }};
    if (!bombs) tellBattle("pause");
    addChild(PubDialog::newNormalDialog(std::move(params)));
    if (bombs) tellBattle("pause");
}

void MainLayerUILayer::showCounts() {
    if (w_->bombCount) w_->bombCount->setString(std::to_string(dataUser::getBoomNum()));
    if (w_->shieldCount) w_->shieldCount->setString(std::to_string(dataUser::getProtectNum()));
}

// --- Bars -------------------------------------------------------------------------------------------------

void MainLayerUILayer::onPlayerHp(double percent) {
    // Rounding down decides the bar at a limit: 75.9 becomes 75, which belongs to the middle bar
    // and not the high one.
    targetHp_ = static_cast<int>(std::floor(percent));
    // The first message starts the step and it is not stopped afterwards; later messages only move
    // the target, so the bars never run at double speed.
    if (hpStepping_) return;
    hpStepping_ = true;
    schedule(kHpUpdateKey, [this](double) { stepHpBars(); }, 0);
}

void MainLayerUILayer::stepHpBars() {
    // A target of 100 is shown at once, while others are approached point by point: from 100 to 40
    // takes 60 steps, but from 10 to 100 takes one.
    if (targetHp_ == 100)
        shownHp_ = 100;
    else if (shownHp_ < targetHp_)
        ++shownHp_;
    else if (shownHp_ > targetHp_)
        --shownHp_;
    showHpBars(shownHp_);
}

void MainLayerUILayer::showHpBars(int hp) {
    engine::ui::ProgressBar* shown = hp > 75 ? w_->hpHigh : hp > 30 ? w_->hpMid : hp > 0 ? w_->hpLow : nullptr;
    for (engine::ui::ProgressBar* bar : {w_->hpHigh, w_->hpMid, w_->hpLow}) {
        // At 0 hit points shown is null; skipping missing bars first keeps a null bar from
        // matching it and being used.
        if (!bar) continue;
        bar->setVisible(bar == shown);
        // The bar takes the overall percentage, not its share of its own range: at 50 the middle
        // bar is half full.
        if (bar == shown) bar->setPercent(hp);
    }
}

void MainLayerUILayer::onPowerBar(double percent) {
    const bool on = percent > 0;
    if (w_->powerFrame) w_->powerFrame->setVisible(on);
    if (w_->powerBody) w_->powerBody->setVisible(on);
    if (w_->powerBar) w_->powerBar->setPercent(percent);
}

// Only a value of exactly 100 opens the panel and picks the bar for the stage. Values in between
// change just the number and the fill, so each stage has to begin with 100: "bossHP_1" at 100, 40
// and 0 opens, updates and hides the panel, and "bossHP_2" at 100 opens it again with the second
// bar.
void MainLayerUILayer::onBossHp(double percent, bool secondStage) {
    engine::ui::ProgressBar* bar = secondStage ? w_->bossSecond : w_->bossFirst;
    if (percent <= 0) {
        if (w_->bossPanel) w_->bossPanel->setVisible(false);
    } else if (percent == 100) {
        if (w_->bossPanel) w_->bossPanel->setVisible(true);
        for (engine::ui::ProgressBar* b : {w_->bossFirst, w_->bossSecond, w_->bossSpareA, w_->bossSpareB})
            if (b) b->setVisible(b == bar);
    }
    if (w_->bossPercent) w_->bossPercent->setString(wholeNumber(percent) + "%");
    if (bar) bar->setPercent(percent);
}

// --- The end of the plane, and of the battle ------------------------------------------------------------

void MainLayerUILayer::onDead() {
    const engine::NodePtr offered = w_->revivalDialog.lock();
    // A live pointer is not enough, as something else may still hold a dialog that was closed; it
    // counts as open only while it is a child of this layer.
    if (offered && offered->getParent() == this) return;  // one offer per downing
    // The count starts at 1 and the table at 0, so the first revival reads entry 0. A count of 6
    // is cut to 5 and reads entry 4, so further revivals keep the last price and the index stays
    // inside the table.
    revivalCount_ = std::min(revivalCount_, MainLayerUI::kMaxRevivalCount);
    const int multiple = MainLayerUI::kRevivalPrices[static_cast<size_t>(revivalCount_) - 1];
    if (dataUser::getDiamond() < multiple * PubDialog::kRevivePriceUnit) {
        // Without enough star-diamonds no offer is made, and the battle answers "dead" by showing
        // the defeat.
        tellBattle("dead");
        return;
    }
    // The dialog receives the multiple, not the full price computed for the check above. The
    // revival count rises only in its callback, so an offer alone does not move on to the next
    // price.
    engine::NodePtr dialog = PubDialog::newNormalDialog(
        {PubDialog::kReviveText, kReviveQuestion, std::nullopt, static_cast<double>(multiple), true,
         [this] { ++revivalCount_; }});
    // Must come before the move below, after which dialog may be empty.
    w_->revivalDialog = dialog;
    addChild(std::move(dialog));
}

void MainLayerUILayer::onGameEnd() {
    for (engine::ui::Button* button : {w_->pause, w_->bomb, w_->shield})
        if (button) button->setEnabled(false);
}

// --- Spotlights for the boss tips -----------------------------------------------------------------------

void MainLayerUILayer::showProtectGuide() { showSpotlight(w_->shield); }

void MainLayerUILayer::showBombGuide() { showSpotlight(w_->bomb); }

void MainLayerUILayer::showSpotlight(engine::ui::Widget* button) {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    // The parent is needed because the button's position is given in its parent's space and has to
    // be turned into world coordinates for the spotlight, which hangs on the running scene and not
    // on the HUD.
    if (!scene || !button || !button->getParent()) return;
    auto spotlight = GuidLayer::create();
    scene->addChild(spotlight, MainLayerUI::kSpotlightZ, MainLayerUI::kSpotlightTag);
    const engine::Vec2 centre = button->getParent()->toWorld(button->getPosition());
    spotlight->showGuideLayer(centre, button->getScaledSize());
    button->setVisible(true);
}

engine::NodePtr MainLayerUI::newMainLayerUI(int levelId) { return engine::make<MainLayerUILayer>(levelId); }
