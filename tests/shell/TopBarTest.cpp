// The top bar: stamina regeneration on every build (calendar minutes, booked once), the daily reset, the
// stamina refill bought through the star-diamond dialog, the task badge and the redraws other screens ask
// for.
#include "ShellFixture.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/scenes/MainScene.h"
#include "engine/Audio.h"
#include "engine/FileUtils.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/testing/LogRecorder.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/BitmapText.h"

namespace shell_test {
namespace {

// Looks for a bitmap label first and a plain text second, so a caller need not know which kind the
// layout uses. A missing widget yields a readable "<no NAME>" string, so the comparison fails with
// the name in its message instead of dereferencing null.
std::string textOf(engine::Node* root, const char* name) {
    if (auto* t = engine::ui::findWidget<engine::ui::BitmapText>(root, name)) return t->getString();
    if (auto* t = engine::ui::findWidget<engine::ui::Text>(root, name)) return t->getString();
    return "<no " + std::string(name) + ">";
}

// Keeps the seconds, so a check against a stored stamp demands the exact build second even though
// the credit counts minutes.
TimeStamp stampOf(const engine::LocalDateTime& t) { return {t.year, t.month, t.day, t.hour, t.minute, t.second}; }

class TopBar : public ShellTest {
protected:
    // A bar built at `now` from a stamp, with the day already reset, outside any hub.
    std::shared_ptr<TopLayer> buildAt(const engine::LocalDateTime& now) {
        // The clock has to be set before create(), because the bar credits stamina and compares
        // the day while it is being built.
        harness.setClock(now);
        return TopLayer::create();
    }
    // Marks the given date as the day already handled. A test that passes its own "now" keeps the
    // daily reset out of the way; one that passes an earlier date provokes it.
    void setToday(const engine::LocalDateTime& t) { dataUser::setDaily(t.year, t.month, t.day); }
};

TEST_F(TopBar, ItsLayoutHoldsEveryWidgetTheBarUses) {
    // The recorder must exist before the bar is built, since the errors it should catch would be
    // logged during create().
    engine::test::LogRecorder log;
    auto bar = TopLayer::create();
    EXPECT_EQ(log.errors(), 0) << (log.lines().empty() ? "" : log.lines().front().second);
    ASSERT_NE(bar->getChildByTag(TopLayer::kLayoutTag), nullptr);
    EXPECT_EQ(widget(bar.get(), "Panel_3")->getParent(), bar.get()) << "the layout is the bar's child with tag 1";
}

// --- Regeneration -----------------------------------------------------------------------------------------

struct Regeneration {
    // GoogleTest prints a failing parameter through this operator, so the report shows the row's
    // name rather than raw bytes.
    friend std::ostream& operator<<(std::ostream& os, const Regeneration& c) { return os << c.name; }
    const char* name;
    engine::LocalDateTime stamp;
    engine::LocalDateTime now;
    // Stamina before and after the build. The full bar is 100 points, so `after` also serves as
    // the expected percentage of the progress bar.
    std::int64_t before, after;
};

// Points are whole fives of the minute difference: 10:00 to 10:14 is 14 minutes, 14 / 5 = 2, so 50
// becomes 52. From 10:00:59 to 10:05:00 fewer than 300 seconds pass, yet the minutes differ by
// five and one point is due. Ten hours would give 120 points, and 30 + 120 stops at 100. Going
// back from 2 April to 30 March raises the day number while the time falls, so comparing days
// without months would credit wrongly. The all-zero stamp is no calendar date and must still count
// as long ago.
const Regeneration kRegenerations[] = {
    {"fourteen_minutes_drop_the_fraction", at(2026, 3, 10, 10, 0), at(2026, 3, 10, 10, 14), 50, 52},
    {"over_midnight", at(2026, 3, 10, 23, 58), at(2026, 3, 11, 0, 3), 50, 51},
    {"over_a_31_day_month_end", at(2026, 1, 31, 23, 58), at(2026, 2, 1, 0, 3), 50, 51},
    {"over_february_end", at(2026, 2, 28, 23, 58), at(2026, 3, 1, 0, 3), 50, 51},
    {"over_a_leap_february_end", at(2024, 2, 29, 23, 58), at(2024, 3, 1, 0, 3), 50, 51},
    {"over_new_year", at(2025, 12, 31, 23, 50), at(2026, 1, 1, 0, 10), 50, 54},
    {"seconds_are_not_counted", at(2026, 3, 10, 10, 0, 59), at(2026, 3, 10, 10, 5, 0), 50, 51},
    {"clock_set_back_credits_nothing", at(2026, 3, 10, 12, 0), at(2026, 3, 10, 11, 0), 50, 50},
    {"clock_set_back_a_month", at(2026, 4, 2, 9, 0), at(2026, 3, 30, 9, 0), 3, 3},
    {"more_than_500_minutes_fill_the_bar", at(2026, 3, 10, 0, 0), at(2026, 3, 10, 10, 0), 30, 100},
    {"never_above_100", at(2026, 3, 10, 10, 0), at(2026, 3, 10, 10, 30), 97, 100},
    {"new_profile_stamp_is_long_ago", {0, 0, 0, 0, 0, 0}, at(2026, 3, 10, 10, 0), 20, 100},
};

class Regenerates : public TopBar, public ::testing::WithParamInterface<Regeneration> {};

TEST_P(Regenerates, OnePointPerFiveCalendarMinutesAndTheBuildTimeBecomesTheStamp) {
    const Regeneration& r = GetParam();
    // Using the build date as the recorded day keeps the daily reset from running. Day, balances
    // and stamp must all be in place before buildAt, which reads them during construction.
    setToday(r.now);
    setBalances(r.before, 0);
    setStamp(r.stamp);

    auto bar = buildAt(r.now);

    EXPECT_EQ(dataUser::getEnergy(), r.after);
    EXPECT_EQ(textOf(bar.get(), "BitmapLabel_37"), std::to_string(r.after) + "/100");
    EXPECT_EQ(engine::ui::findWidget<engine::ui::ProgressBar>(bar.get(), "ProgressBar_15")->getPercent(),
              static_cast<double>(r.after));
    restart();  // what a game ended now would find: the build time, so nothing is credited twice
    // The stamp moves to the build time even when nothing was credited: in the row set back from
    // 12:00 to 11:00 it becomes 11:00, so later minutes count from there.
    EXPECT_EQ(*dataUser::getEnergyUpdate(), stampOf(r.now));
    EXPECT_EQ(dataUser::getEnergy(), r.after);
}

// Each row's name becomes the suffix of a test name, so it has to be unique in the table and made
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Spans, Regenerates, ::testing::ValuesIn(kRegenerations),
                         [](const auto& info) { return std::string(info.param.name); });

// The credit and its stamp go to disk together: a failed profile save credits nothing (the next bar
// credits the span), a failed store save still credits it, once.
TEST_F(TopBar, ACreditIsBookedWithItsStampOrNotAtAll) {
    const engine::LocalDateTime stamp = at(2026, 3, 10, 10, 0), now = at(2026, 3, 10, 10, 20);
    // One pass per file whose write fails. The pass sets day, balances and stamp anew, because the
    // previous one ended with 54 points and a moved stamp.
    for (const std::string& blocked : {dataUser::profilePath(), engine::KeyValueStore::instance().filePath()}) {
        SCOPED_TRACE(blocked);
        setToday(now);
        setBalances(50, 0);
        setStamp(stamp);
        const bool profileBlocked = blocked == dataUser::profilePath();
        // Returning false refuses the write, here for the one blocked path. The lambda refers to
        // `blocked` by reference, so the gate must be lifted before the loop moves on, and before
        // the later build that has to save.
        engine::FileUtils::instance().setWriteGate(
            [&](const std::string& path, engine::FileUtils::WriteStage) { return path != blocked; });
        // The bar itself is dropped at once; building it is enough to trigger the credit. Twenty
        // minutes are worth four points, 50 to 54.
        buildAt(now);
        engine::FileUtils::instance().setWriteGate({});
        // With the profile blocked, the balance in memory has to stay at 50 as well. The same
        // check after restart() shows that memory and disk agree.
        EXPECT_EQ(dataUser::getEnergy(), profileBlocked ? 50 : 54);
        restart();
        EXPECT_EQ(dataUser::getEnergy(), profileBlocked ? 50 : 54);
        EXPECT_EQ(*dataUser::getEnergyUpdate(), stampOf(profileBlocked ? stamp : now));
        // The second build at the same time settles both cases at 54. After a failed profile save
        // the stamp is still 10:00, so the 20 minutes are credited now; after a failed store save
        // the stamp is already 10:20, so zero minutes remain.
        buildAt(now);
        restart();
        EXPECT_EQ(dataUser::getEnergy(), 54) << "credited once";
    }
}

TEST_F(TopBar, HubsRebuiltInARowCreditEachSpanOnce) {
    // Starting ten minutes before the month ends makes the first step cross into April. The steps
    // of 12, 12 and 2 minutes give 2, 2 and 0 points. Each build moves the stamp and drops the
    // leftover minutes; carrying them over would make 26 minutes in total worth five points, and
    // the last check would see 55 instead of 54.
    const engine::LocalDateTime start = at(2026, 3, 31, 23, 50);
    harness.setClock(start);
    setToday(start);
    setBalances(50, 0);
    setStamp(start);

    enterHub();
    EXPECT_EQ(dataUser::getEnergy(), 50);
    harness.advanceClock(12 * 60);  // 1 April 00:02
    enterHub();                     // the back key of a screen builds a new hub
    EXPECT_EQ(dataUser::getEnergy(), 52);
    harness.advanceClock(12 * 60);
    enterHub();
    EXPECT_EQ(dataUser::getEnergy(), 54) << "the first twelve minutes are not credited again";
    harness.advanceClock(2 * 60);
    enterHub(10);  // back from a battle left early
    EXPECT_EQ(dataUser::getEnergy(), 54) << "two minutes make no point";
    EXPECT_EQ(*dataUser::getEnergyUpdate(), stampOf(bar()->buildTime()));
}

// --- Daily reset ------------------------------------------------------------------------------------------

class DailyReset : public TopBar {
protected:
    // A day's play: wins on two levels and progress in every daily task.
    void play() {
        // Gives each level one win and every daily counter a non-zero value, so a reset that
        // overlooks a field is noticed. task51_i3 is set as well, but it must survive the reset.
        for (int level : {1, 2}) {
            dataUser::insertLevel(level, {});
            dataUser::increaseLevelTime(level);
        }
        dataUser::setTask({.task41 = 3, .task42 = 2, .task43 = 1, .task44 = 1, .task45 = 2000,
                           .task51_n = 4, .task52_n = 2, .task53_n = 1,
                           .task51_i1 = true, .task52_i1 = true, .task53_i1 = true,
                           .task51_i3 = true});
    }
    // Turns false as soon as one daily counter or flag is still set. isFinish3 is left out because
    // it does not belong to the day; DayChanges checks it separately.
    bool dayIsFresh() const {
        const TaskProgress& t = *dataUser::getTask();
        for (int level : {1, 2})
            if (dataUser::getLevel(level)->time != 0) return false;
        return t.task41 == 0 && t.task42 == 0 && t.task43 == 0 && t.task44 == 0 && t.task45 == 0 &&
               t.task51.num == 0 && t.task52.num == 0 && t.task53.num == 0 && !t.task51.isFinish1 &&
               !t.task52.isFinish1 && !t.task53.isFinish1;
    }
};

struct DayChange {
    friend std::ostream& operator<<(std::ostream& os, const DayChange& c) { return os << c.name; }
    const char* name;
    engine::LocalDateTime lastDay, now;
    bool resets;
};

// The rows for a new month and a new year have a day or month number that falls (31 to 1, 12 to 1)
// although the date is later, so the whole date must be compared. Going back from 10 to 9 March is
// a different day but not a new one, and must not reset anything.
const DayChange kDayChanges[] = {
    {"same_day", at(2026, 3, 10, 8, 0), at(2026, 3, 10, 23, 59), false},
    {"next_day", at(2026, 3, 10, 23, 59), at(2026, 3, 11, 0, 0), true},
    {"next_month_on_a_lower_day", at(2026, 1, 31, 12, 0), at(2026, 2, 1, 12, 0), true},
    {"next_year", at(2025, 12, 31, 12, 0), at(2026, 1, 1, 12, 0), true},
    {"clock_set_back_a_day", at(2026, 3, 10, 12, 0), at(2026, 3, 9, 12, 0), false},
};

class DayChanges : public DailyReset, public ::testing::WithParamInterface<DayChange> {};

TEST_P(DayChanges, ClearTheDaysCountersOnlyOnANewDay) {
    const DayChange& d = GetParam();
    // Records the earlier date, not the build date, so the bar finds the change of day by itself.
    // The progress from play() has to exist before the build, or there would be nothing to clear.
    setToday(d.lastDay);
    play();
    auto bar = buildAt(d.now);
    EXPECT_EQ(dayIsFresh(), d.resets);
    EXPECT_TRUE(dataUser::getTask()->task51.isFinish3) << "the three-win claim is not a day's counter";
    const DateStamp today{d.now.year, d.now.month, d.now.day};
    const DateStamp last{d.lastDay.year, d.lastDay.month, d.lastDay.day};
    restart();
    // Without a reset the saved day stays as it was. In the row set back to 9 March it remains 10
    // March, so returning to the 10th does not count as a new day.
    EXPECT_EQ(*dataUser::getDaily(), d.resets ? today : last) << "saved";
}

INSTANTIATE_TEST_SUITE_P(Days, DayChanges, ::testing::ValuesIn(kDayChanges),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DailyReset, ABarBuiltTwiceOnOneDayResetsOnce) {
    enterHub();  // the first build of the first run resets the day
    // Progress is made after the first build, because that build's reset would wipe it.
    play();
    enterHub();
    EXPECT_FALSE(dayIsFresh()) << "the second build of the day keeps the day's progress";
    EXPECT_EQ(dataUser::getLevel(1)->time, 1);
}

// --- Stamina refill ---------------------------------------------------------------------------------------

struct Refill {
    friend std::ostream& operator<<(std::ostream& os, const Refill& c) { return os << c.name; }
    const char* name;
    std::int64_t energy, diamond;
    // Null means that the tap opens nothing; the test returns early then, before the pointer is
    // used as a string.
    const char* opens;  // the first line of what opens, or nothing
};

// The balances lie above, at and below the price of 20000, so an off-by-one in the comparison
// shows in the exact row. The full-stamina row can afford the refill, which leaves the full bar as
// the reason for the notice.
const Refill kRefills[] = {
    {"full_stamina_tells_so", 100, 25000, "您的体力已满！"},
    {"enough_star_diamonds_ask", 40, 25000, "补满体力需要"},
    {"exactly_the_price_asks", 40, 20000, "补满体力需要"},
    {"too_few_star_diamonds_do_nothing", 40, 10000, nullptr},
};

class RefillPressed : public ShellTest, public ::testing::WithParamInterface<Refill> {};

TEST_P(RefillPressed, OpensTheNoticeTheDialogOrNothing) {
    const Refill& r = GetParam();
    enterHub();
    // Set after the hub is built: building a bar regenerates stamina, and an old stamp could lift
    // 40 to 100 before the tap.
    setBalances(r.energy, r.diamond);
    const size_t before = bar()->getChildrenCount();
    // Clears what was recorded while entering the hub, so the first sound in the list comes from
    // the tap.
    engine::AudioEngine::instance().clearRecordedCalls();

    tapWidget(bar(), "Button_1");
    stepFrames(kPopInFrames);

    const auto& sounds = engine::AudioEngine::instance().getRecordedCalls();
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.front().path, GAME_SOUND::TOUCH_EFFECT) << "the touch sound comes first";
    if (!r.opens) {
        EXPECT_EQ(bar()->getChildrenCount(), before);
        return;
    }
    // Must be an ASSERT, because the next line takes the last child as the thing just opened.
    ASSERT_EQ(bar()->getChildrenCount(), before + 1) << "the bar adds what it opens to itself";
    engine::Node* opened = bar()->getChildren().back().get();
    // The notice and the dialog hold their first line in differently named labels, so the expected
    // text decides which one to read.
    const bool notice = std::string(r.opens) == "您的体力已满！";
    EXPECT_EQ(textOf(opened, notice ? "Label_27_2_3_1" : "Label_27_2_3_0"), r.opens);
    if (!notice) {
        EXPECT_EQ(textOf(opened, "Label_27_2_3"), "是否补满？");
        EXPECT_EQ(textOf(opened, "Label_21"), "20000");
    }
    EXPECT_EQ(dataUser::getEnergy(), r.energy) << "nothing is bought by opening";
    EXPECT_EQ(dataUser::getDiamond(), r.diamond);
}

INSTANTIATE_TEST_SUITE_P(Balances, RefillPressed, ::testing::ValuesIn(kRefills),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TopBar, TheRefillBoughtThroughTheDialogFillsTheBarAndIsSaved) {
    enterHub();
    setBalances(40, 25000);
    // setBalances changes the data, not the labels. Redrawing first makes the bar show 40 and
    // 25000, so the later 100/100 and 5000 must come from the purchase.
    TopLayer::fresh();
    tapWidget(bar(), "Button_1");
    stepFrames(kPopInFrames);
    engine::Node* dialog = bar()->getChildren().back().get();

    tapWidget(dialog, "Button_3");
    // One purchase leaves 25000 - 20000 = 5000. A second one would show up in the balance, both
    // here and after the restart.
    tapWidget(dialog, "Button_3");  // a second tap buys nothing more
    stepFrames(1);

    EXPECT_EQ(dataUser::getEnergy(), 100);
    EXPECT_EQ(dataUser::getDiamond(), 5000);
    EXPECT_EQ(textOf(bar(), "BitmapLabel_37"), "100/100");
    EXPECT_EQ(textOf(bar(), "BitmapLabel_32"), "5000");
    EXPECT_EQ(engine::ui::findWidget<engine::ui::ProgressBar>(bar(), "ProgressBar_15")->getPercent(), 100);
    EXPECT_EQ(engine::ui::findWidget(bar(), "Label_27_2_3_0"), nullptr) << "the dialog is gone";
    restart();
    EXPECT_EQ(dataUser::getEnergy(), 100);
    EXPECT_EQ(dataUser::getDiamond(), 5000);
}

// --- Redraws ----------------------------------------------------------------------------------------------

struct Redraw {
    friend std::ostream& operator<<(std::ostream& os, const Redraw& c) { return os << c.name; }
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything; they reach
    // the current bar through static functions or the event dispatcher.
    void (*ask)();
    bool energyRedrawn, diamondRedrawn;
};

void dispatch(const char* event) { engine::Director::instance().getEventDispatcher().dispatchCustomEvent(event); }

// Each event redraws its own half and leaves the other label with its old number, while fresh()
// redraws both.
const Redraw kRedraws[] = {
    {"fresh", [] { TopLayer::fresh(); }, true, true},
    {"RefreshDiamond", [] { dispatch(TopLayer::kRefreshDiamondEvent); }, false, true},
    {"RefreshEnergy", [] { dispatch(TopLayer::kRefreshEnergyEvent); }, true, false},
};

class RedrawAsked : public ShellTest, public ::testing::WithParamInterface<Redraw> {};

TEST_P(RedrawAsked, RedrawsWhatChanged) {
    const Redraw& r = GetParam();
    enterHub();
    // The first pair of balances is drawn, the second is merely stored. A label showing 63 or 4321
    // was therefore redrawn by ask(), and one still showing 100 or 2000 was not.
    setBalances(100, 2000);
    TopLayer::fresh();
    setBalances(63, 4321);
    r.ask();
    EXPECT_EQ(textOf(bar(), "BitmapLabel_37"), r.energyRedrawn ? "63/100" : "100/100");
    EXPECT_EQ(textOf(bar(), "BitmapLabel_32"), r.diamondRedrawn ? "4321" : "2000");
}

INSTANTIATE_TEST_SUITE_P(Asks, RedrawAsked, ::testing::ValuesIn(kRedraws),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TopBar, FreshInBattleChangesNothing) {
    // A battle scene has no top bar. Both the static call and the event must cope with that,
    // neither failing nor creating one.
    harness.runScene(MainScene::create(1, 1500));
    const size_t children = scene()->getChildrenCount();
    TopLayer::fresh();
    dispatch(TopLayer::kRefreshDiamondEvent);
    EXPECT_EQ(scene()->getChildrenCount(), children) << "no bar is built over the battle";
    EXPECT_FALSE(scene()->getChildByTag(TopLayer::kTag));
}

// --- Task badge and tip -----------------------------------------------------------------------------------

class TaskBadge : public TopBar {
protected:
    // The entries must be installed before the hub is built, since the bar takes its badge count
    // during the build. They hold `this`, so they may be called only while the fixture lives. The
    // task layer stub returns an empty layer and keeps the handlers, which lets a test play the
    // overlay's part by calling them.
    TaskBadge() {
        TopLayer::setEntries({.claimableTaskCount = [this] { return count(); },
                              .createTaskLayer =
                                  [this](TaskLayerHandlers h) {
                                      handlers = std::move(h);
                                      return engine::Layer::create();
                                  },
                              .createShopLayer = {}});
    }
    // Searches inside Button_3 because the other buttons have an Image_25 too; a search from the
    // bar could find the wrong one.
    engine::ui::Widget* badge() { return widget(widget(bar(), "Button_3"), "Image_25"); }
    engine::ParticleSystem* tip() { return dynamic_cast<engine::ParticleSystem*>(harness.findByName("tip", bar())); }

    int claimable = 0;
    // Called through the member on every request, so a test can replace the rule after the entries
    // are installed.
    std::function<int()> count = [this] { return claimable; };
    TaskLayerHandlers handlers;
};

TEST_F(TaskBadge, CountsClaimableTasksAndCirclesTheTasksButtonUntilTheOverlayClosesOnNone) {
    claimable = 3;
    enterHub();
    ASSERT_TRUE(badge()->isVisible());
    EXPECT_EQ(textOf(badge(), "Label_27"), "3");
    EXPECT_TRUE(bar()->isTipRunning());
    ASSERT_NE(tip(), nullptr);
    EXPECT_TRUE(tip()->isVisible());
    for (const char* other : {"Button_4", "Button_5"})
        EXPECT_FALSE(widget(widget(bar(), other), "Image_25")->isVisible()) << other << "'s badge stays hidden";

    // The tip runs round the button: right, up, left, down, one side every 30 frames.
    const double side = widget(bar(), "Button_3")->getContentSize().width;
    bar()->refreshBadge();  // restarts the tip from the button's corner
    stepFrames(30);
    EXPECT_NEAR(tip()->getPosition().x, side, 1e-6);
    EXPECT_NEAR(tip()->getPosition().y, 0, 1e-6);
    stepFrames(30);
    EXPECT_NEAR(tip()->getPosition().y, side, 1e-6);
    // Two sides in one go, left along the top and down again, which completes the 120-frame loop
    // at the corner where it began.
    stepFrames(60);
    EXPECT_NEAR(tip()->getPosition().x, 0, 1e-6);
    EXPECT_NEAR(tip()->getPosition().y, 0, 1e-6);

    const size_t scenery = scene()->getChildrenCount();
    tapWidget(bar(), "Button_3");
    // Calling an empty std::function would throw, so the handler is checked before it is used.
    ASSERT_TRUE(handlers.handler1);
    EXPECT_EQ(scene()->getChildrenCount(), scenery + 1) << "the tasks overlay joins the hub scene";

    // The count has to drop before the handlers run, because they ask for it. handler2 then
    // updates the badge alone; stopping the tip is left to handler1.
    claimable = 0;
    handlers.handler2();  // every claim
    EXPECT_FALSE(badge()->isVisible());
    EXPECT_TRUE(bar()->isTipRunning()) << "a claim alone leaves the tip running";
    handlers.handler1();  // the overlay closes
    EXPECT_FALSE(bar()->isTipRunning());
    EXPECT_FALSE(tip()->isVisible());
}

// The sparkles of the tip: on the star-diamond counter at the tip's steps 20 and 80, on the tasks button at
// step 60. Each grows to its size (4 on the counter, 0.1 on the button) in 0.3 s turning half a turn and
// shrinks away in 0.3 s more; loop after loop the same few pictures come back, none is made anew.
TEST_F(TaskBadge, SparklesPopOnTheirStepsGrowShrinkAndComeBackAsTheSamePictures) {
    claimable = 1;
    enterHub();
    // What is observed on one node that carries sparkles, together with the frame and peak scale
    // expected there.
    struct Holder {
        engine::Node* node;
        engine::SpriteFramePtr frame;
        double size;
        std::vector<int> popped{};  // tip steps at which a sparkle was first seen
        double top = 0;
        // Whether a sparkle was visible on the previous step; needed to record the moment it
        // appears rather than each step it stays.
        bool shown = false;
        std::set<const engine::Node*> pictures{};
    };
    auto& frames = engine::SpriteFrameCache::instance();
    std::vector<Holder> holders = {{widget(bar(), "Image_16"), frames.getSpriteFrameByName("diamond_star.png"), 4},
                                   {widget(bar(), "Button_3"), frames.getSpriteFrameByName("gift_light.png"), 0.1}};
    for (const Holder& h : holders) {
        ASSERT_NE(h.node, nullptr);
        ASSERT_NE(h.frame, nullptr);
    }
    bar()->refreshBadge();  // the tip starts again from its step 0
    constexpr int kLoop = 120, kLoops = 5;
    // The first pass runs the tip's step 0, so `step` equals the tip's own step number: 120 * 5 =
    // 600 passes cover five full loops.
    for (int step = 0; step < kLoop * kLoops; ++step) {
        stepFrames(1);
        for (Holder& h : holders) {
            size_t shown = 0;
            for (const auto& child : h.node->getChildren()) {
                auto* sparkle = dynamic_cast<engine::Sprite*>(child.get());
                if (!sparkle || sparkle->getSpriteFrame() != h.frame) continue;
                // Inserted before the visibility check, so hidden pictures waiting for reuse are
                // counted too.
                h.pictures.insert(sparkle);
                if (!sparkle->isVisible()) continue;
                ++shown;
                h.top = std::max(h.top, sparkle->getScale());
            }
            if (shown > 0 && !h.shown) h.popped.push_back(step);
            h.shown = shown > 0;
            EXPECT_LE(shown, 1u) << "one sparkle at a time on each holder, step " << step;
        }
    }
    std::vector<int> diamondSteps, giftSteps;
    for (int loop = 0; loop < kLoops; ++loop) {
        // Here `at` is a step number and hides the date helper of that name. Loop 1, for example,
        // expects the counter's sparkles at steps 140 and 200 and the button's at 180.
        for (int at : {20, 80}) diamondSteps.push_back(loop * kLoop + at);
        giftSteps.push_back(loop * kLoop + 60);
    }
    EXPECT_EQ(holders[0].popped, diamondSteps);
    EXPECT_EQ(holders[1].popped, giftSteps);
    for (const Holder& h : holders) {
        EXPECT_NEAR(h.top, h.size, 1e-9);
        // Five loops make ten pops on the counter, yet at most two distinct sprites may have
        // served them.
        EXPECT_LE(h.pictures.size(), 2u) << "the same pictures every loop";
    }
}

TEST_F(TaskBadge, ANewDaysBarCountsAfterTheDailyReset) {
    const engine::LocalDateTime yesterday = at(2026, 3, 10, 20, 0);
    setToday(yesterday);
    dataUser::setTask({.task41 = 5});
    // Ties the badge to data that the reset clears. If the bar counted first, it would still see
    // task41 = 5 and show a badge; resetting first leaves 0 and hides it.
    count = [] { return dataUser::getTask()->task41 > 0 ? 1 : 0; };  // a strengthening task of the day
    harness.setClock(at(2026, 3, 11, 9, 0));
    enterHub();
    EXPECT_FALSE(badge()->isVisible()) << "yesterday's strengthening task is no longer claimable";
}

}  // namespace
}  // namespace shell_test
