/*
 * Runs the bar at the top of the hub: energy, diamonds, the entry buttons and the mark for
 * claimable tasks. Building it also does the day's bookkeeping: the constructor finds the widgets,
 * takes one build time, resets daily counters, credits energy and then draws the results. Later
 * redraws come from the two refresh events, from fresh, and from the handlers given to the tasks
 * overlay and the refill dialog. The overlays and the task count are reached through hooks stored
 * by setEntries, and an unset hook is skipped.
 */
#include "app/layers/common/TopLayer.h"

#include <algorithm>
#include <string>

#include "app/MyApp.h"
#include "app/layers/common/MenuWidgets.h"
#include "app/layers/common/Sparkles.h"
#include "app/layers/dialogs/PubDialog.h"
#include "app/tables/Booking.h"
#include "app/tables/dataUser.h"
#include "app/layers/common/ScreenWidgets.h"
#include "config.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/BitmapText.h"
#include "engine/ui/WidgetLookup.h"

namespace {

constexpr const char* kTipParticle = "res/cui/newui/tip.plist";
constexpr const char* kTipName = "tip";
constexpr const char* kTipKey = "tip";
constexpr const char* kFullEnergyText = "您的体力已满！";
constexpr const char* kRefillQuestion = "是否补满？";
// A double, so the division keeps its fraction: 12 minutes pass 2.4 to increaseEnergy.
constexpr double kMinutesPerEnergy = 5;
constexpr int kTipSideSteps = 30;
constexpr int kTipLoopSteps = 4 * kTipSideSteps;

// One set of hooks serves all bars. The static is built at the first call, so setEntries may run
// before a bar exists.
TopLayer::Entries& entries() {
    static TopLayer::Entries e;
    return e;
}

using ScreenWidgets::find;

// The new profile's stamp (year 0) names no day: it reads as long ago.
bool namesADay(const TimeStamp& t) { return t.month >= 1 && t.month <= 12 && t.day >= 1 && t.day <= 31; }

// Calendar minutes from the stamp to now; the seconds of both are left out, so a point comes back on
// every fifth minute the clock shows.
std::int64_t minutesSince(const TimeStamp& stamp, const engine::LocalDateTime& now) {
    const std::int64_t days = engine::daysFromCivil(now.year, now.month, now.day) -
                              engine::daysFromCivil(stamp.year, stamp.month, stamp.day);
    // The hour and minute differences may be negative and are made up by the days: from 23:58 to
    // 00:03 the next day is 1440 - 1380 - 55 = 5.
    return days * 24 * 60 + (now.hour - stamp.hour) * 60 + (now.minute - stamp.min);
}

// The first field that differs decides, so 31 December comes before 1 January of the next year
// although its month is larger. The same day is not before.
bool isBefore(const DateStamp& daily, const engine::LocalDateTime& today) {
    if (daily.year != today.year) return daily.year < today.year;
    if (daily.month != today.month) return daily.month < today.month;
    return daily.day < today.day;
}

}  // namespace

// The raw pointers refer to nodes held by the layout under this bar. Any of them may be null when
// the layout lacks the widget, so the drawing code tests them before use.
struct TopLayer::Widgets {
    engine::ui::Button* refill = nullptr;
    engine::ui::Button* tasks = nullptr;
    engine::ui::Button* shop = nullptr;
    engine::ui::Button* depot = nullptr;
    engine::ui::ProgressBar* energyBar = nullptr;
    engine::ui::BitmapText* energyText = nullptr;
    engine::ui::BitmapText* diamondText = nullptr;
    engine::ui::Widget* diamondCounter = nullptr;
    engine::ui::Widget* taskBadge = nullptr;
    engine::ui::Text* taskBadgeCount = nullptr;
    engine::ParticleSystem* tip = nullptr;
    std::unique_ptr<Sparkles> giftSparkles, diamondSparkles;
};

void TopLayer::setEntries(Entries e) { entries() = std::move(e); }

std::shared_ptr<TopLayer> TopLayer::create() { return engine::make<TopLayer>(); }

TopLayer::TopLayer() : w_(std::make_unique<Widgets>()) {
    // The tasks overlay lives in the same hub scene as the bar, so the bar outlives its calls.
    handlers_.handler1 = [this] {
        refreshBadge();
        // refreshBadge leaves the tip alone when the count is zero, so the spark is stopped here
        // once the last claim is gone.
        if (!entries().claimableTaskCount || entries().claimableTaskCount() == 0) stopTip();
    };
    handlers_.handler2 = [this] { refreshBadge(); };
    loadLayout();
    refreshBadge();
    wireButtons();
    // Taken once, before the reset and the energy credit, which both read it; the two then agree
    // on the day even if midnight passes meanwhile. Drawing comes after them so that it shows the
    // credited energy.
    buildTime_ = engine::Clock::now();
    runDailyReset();
    regenerateEnergy();
    drawEnergy();
    drawDiamond();
    // Counted again after the daily reset, so a new day's bar shows no claim from the day before.
    refreshBadge();
}

// Defined here because w_ needs the complete Widgets type to delete it.
TopLayer::~TopLayer() = default;

void TopLayer::loadLayout() {
    engine::ui::WidgetPtr layout = engine::ui::loadLayout(GAME_UI::N_TOP_UI);
    if (!layout) {
        engine::logError("top bar: its layout cannot be built; the bar stays empty");
        return;
    }
    // The bar hangs from the top edge, whatever the screen's height.
    layout->setPositionY(engine::Director::instance().getVisibleSize().height);
    addChild(layout, 0, kLayoutTag);

    // Lookups are chained: if the panel or the box is missing, that is logged once and the
    // searches below it give null quietly.
    engine::ui::Widget* panel = find<engine::ui::Widget>(layout.get(), "Panel_3");
    engine::ui::Widget* entriesBox = find<engine::ui::Widget>(panel, "Image_8");
    w_->refill = find<engine::ui::Button>(panel, "Button_1");
    w_->tasks = find<engine::ui::Button>(entriesBox, "Button_3");
    w_->shop = find<engine::ui::Button>(entriesBox, "Button_4");
    w_->depot = find<engine::ui::Button>(entriesBox, "Button_5");
    w_->energyBar = find<engine::ui::ProgressBar>(find<engine::ui::Widget>(panel, "Image_14"), "ProgressBar_15");
    w_->energyText = find<engine::ui::BitmapText>(panel, "BitmapLabel_37");
    w_->diamondText = find<engine::ui::BitmapText>(panel, "BitmapLabel_32");
    w_->diamondCounter = find<engine::ui::Widget>(panel, "Image_16");
    // The three entry buttons use the same name, Image_25, for their badges, so the search starts
    // at the button and not at the panel.
    w_->taskBadge = find<engine::ui::Widget>(w_->tasks, "Image_25");
    w_->taskBadgeCount = find<engine::ui::Text>(w_->tasks, "Label_27");
    for (engine::ui::Widget* button : {static_cast<engine::ui::Widget*>(w_->shop), static_cast<engine::ui::Widget*>(w_->depot)})
        if (auto* badge = find<engine::ui::Widget>(button, "Image_25")) badge->setVisible(false);

    if (w_->tasks) {
        // The tip exists only as a child of the tasks button. If its particle file cannot be
        // loaded, w_->tip stays null and startTip does nothing, while the badge still works.
        if (auto tip = engine::ParticleSystem::create(kTipParticle)) {
            tip->setName(kTipName);
            tip->setVisible(false);
            w_->tasks->addChild(tip);
            w_->tip = tip.get();
        }
        w_->giftSparkles = std::make_unique<Sparkles>(w_->tasks, "gift_light.png", 0.1, 5);
    }
    if (w_->diamondCounter) w_->diamondSparkles = std::make_unique<Sparkles>(w_->diamondCounter, "diamond_star.png", 4, 20);
}

void TopLayer::wireButtons() {
    auto wire = [this](engine::ui::Button* button, void (TopLayer::*action)()) {
        // A button that was not found is null here, and onPress ignores it.
        MenuWidgets::onPress(button, true, [this, action] { (this->*action)(); });
    };
    wire(w_->refill, &TopLayer::onRefill);
    wire(w_->tasks, &TopLayer::onTasks);
    wire(w_->shop, &TopLayer::onShop);
    wire(w_->depot, &TopLayer::onDepot);
}

void TopLayer::runDailyReset() {
    // A saved date equal to or later than today leaves the counters alone, so setting the clock
    // back brings no second reset.
    if (!isBefore(*dataUser::getDaily(), buildTime_)) return;
    // One booking: a reset cut short must not leave the new date with yesterday's counters.
    dataUser::Booking booking;
    dataUser::freshLevelTime();
    dataUser::setDaily(buildTime_.year, buildTime_.month, buildTime_.day);
    dataUser::setTask({.task41 = 0, .task42 = 0, .task43 = 0, .task44 = 0, .task45 = 0,
                       .task51_n = 0, .task52_n = 0, .task53_n = 0,
                       .task51_i1 = false, .task52_i1 = false, .task53_i1 = false});
    booking.commit();
}

// One point every five minutes of the calendar, at most a full bar at once. A stamp later than now (the
// clock set back) credits nothing. The build time becomes the stamp at once, so a game ended in the hub
// never has the same minutes credited again.
void TopLayer::regenerateEnergy() {
    const TimeStamp stamp = *dataUser::getEnergyUpdate();
    // A stamp that names no day counts as kMaxEnergy * 5 minutes, which the division below turns
    // into exactly a full bar.
    const std::int64_t minutes = namesADay(stamp) ? minutesSince(stamp, buildTime_) : kMaxEnergy * 5;
    // The credit and the new stamp are one booking, so a game stopped between them never credits twice.
    dataUser::Booking booking;
    // With zero or negative minutes the credit is skipped but the stamp is still replaced, so
    // after the clock was set back counting goes on from the new time.
    if (minutes > 0) dataUser::increaseEnergy(std::min<double>(minutes / kMinutesPerEnergy, kMaxEnergy));
    storeBuildTime();
    booking.commit();
}

void TopLayer::storeBuildTime() {
    dataUser::setEnergyUpdate(buildTime_.year, buildTime_.month, buildTime_.day, buildTime_.hour, buildTime_.minute,
                              buildTime_.second);
}

void TopLayer::onEnter() {
    engine::Layer::onEnter();
    // Entering again must not register the listeners twice, or one event would draw the same value
    // twice.
    if (listening_) return;
    listening_ = true;
    auto& events = engine::Director::instance().getEventDispatcher();
    events.addEventListenerWithSceneGraphPriority(
        engine::CustomListener::create(kRefreshDiamondEvent, [this](engine::EventCustom&) { drawDiamond(); }), this);
    events.addEventListenerWithSceneGraphPriority(
        engine::CustomListener::create(kRefreshEnergyEvent, [this](engine::EventCustom&) { drawEnergy(); }), this);
}

void TopLayer::onExit() {
    // Writes the time the bar was built, not the time of leaving, so the minutes spent on this
    // screen still count towards the next credit.
    storeBuildTime();
    engine::Layer::onExit();
}

// Works on the bar found by kTag among the running scene's direct children; with no scene or no
// such bar it does nothing.
void TopLayer::fresh() {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    auto* bar = scene ? scene->getChildByTag<TopLayer>(kTag) : nullptr;
    if (!bar) return;
    bar->drawEnergy();
    bar->drawDiamond();
    bar->refreshBadge();
}

void TopLayer::drawEnergy() {
    const std::int64_t energy = dataUser::getEnergy();
    // The energy serves directly as the percentage, matching the "/100" of the text: 40 fills 40
    // percent.
    if (w_->energyBar) w_->energyBar->setPercent(static_cast<double>(energy));
    if (w_->energyText) w_->energyText->setString(std::to_string(energy) + "/100");
}

void TopLayer::drawDiamond() {
    if (w_->diamondText) w_->diamondText->setString(std::to_string(dataUser::getDiamond()));
}

// An unset hook counts as zero. At zero the badge is hidden and the old number stays in its label;
// otherwise the number is set before the spark starts again from its corner.
void TopLayer::refreshBadge() {
    const int count = entries().claimableTaskCount ? entries().claimableTaskCount() : 0;
    if (w_->taskBadge) w_->taskBadge->setVisible(count != 0);
    if (count == 0) return;
    if (w_->taskBadgeCount) w_->taskBadgeCount->setString(std::to_string(count));
    startTip();
}

// --- Buttons ---

void TopLayer::onRefill() {
    // A full bar is checked first, so the player reads that notice whatever the diamonds. With too
    // few diamonds the press ends here without a dialog.
    if (dataUser::getEnergy() >= kMaxEnergy) {
        addChild(PubDialog::newConditionDialog({.str = kFullEnergyText, .sum_s = {}}));
        return;
    }
    if (dataUser::getDiamond() < kRefillPrice) return;
    addChild(PubDialog::newNormalDialog({.str1 = PubDialog::kRefillText,
                                         .str2 = kRefillQuestion,
                                         .money = kRefillPrice,
                                         .handler = [this] {
                                             // This handler just redraws both counters; neither
                                             // diamonds nor energy are changed in this method.
                                             drawEnergy();
                                             drawDiamond();
                                         }}));
}

void TopLayer::onTasks() {
    if (!entries().createTaskLayer || !getParent()) return;
    // The overlay becomes a sibling of the bar, under the same parent, and reports back through
    // handlers_.
    getParent()->addChild(entries().createTaskLayer(handlers_));
}

void TopLayer::onShop() {
    if (entries().createShopLayer && getParent()) getParent()->addChild(entries().createShopLayer());
}

void TopLayer::onDepot() { MyApp::enterDepotScene(); }

// --- The tip: a spark circling the tasks button while a task waits to be claimed ---

bool TopLayer::isTipRunning() const { return isScheduled(kTipKey); }

// Starting again while the spark is running puts it back at the corner. Position and step must be
// reset together, as stepTip moves relative to the present position.
void TopLayer::startTip() {
    if (!w_->tip) return;
    w_->tip->setPosition(0, 0);
    w_->tip->setVisible(true);
    tipStep_ = 0;
    schedule(kTipKey, [this](double) { stepTip(); });
}

void TopLayer::stopTip() {
    unschedule(kTipKey);
    if (w_->tip) w_->tip->setVisible(false);
}

void TopLayer::stepTip() {
    // The tasks button is not tested for null because startTip schedules this only when a tip
    // exists, and the tip is made only with that button.
    const double side = w_->tasks->getContentSize().width;
    const double step = side / kTipSideSteps;
    static constexpr engine::Vec2 kDirections[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    // Steps 0-29 go right, 30-59 up, 60-89 left and 90-119 down. The path is a square with the
    // button's width as its side: at width 90 a step is 3, and 30 steps cover the side. After 120
    // steps the moves cancel out and the spark is back at its start.
    const engine::Vec2 dir = kDirections[tipStep_ / kTipSideSteps];
    w_->tip->setPosition(w_->tip->getPosition() + engine::Vec2{dir.x * step, dir.y * step});
    if (tipStep_ == 60 && w_->giftSparkles) w_->giftSparkles->pop();
    // The two diamond sparkles are 60 steps apart, also across the wrap from 80 to 20, so they
    // come evenly.
    if ((tipStep_ == 20 || tipStep_ == 80) && w_->diamondSparkles) w_->diamondSparkles->pop();
    // The wrap at 120 keeps the index into kDirections between 0 and 3.
    tipStep_ = (tipStep_ + 1) % kTipLoopSteps;
}
