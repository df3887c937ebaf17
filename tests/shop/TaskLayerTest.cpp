// The tasks overlay in the hub: opened by the top bar, its rows and their buttons, the claims tapped on
// them, the badge they keep right, the close button and the back key.
#include "ShopTestSupport.h"
#include "app/layers/shop/TaskLayer.h"
#include "app/tables/dataTask.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

using namespace shop_test;
using State = TaskRules::State;

// The helpers read only what the widgets show, so the tests compare the screen with the profile
// instead of asking the rules twice. As in the shop's tests, the hub must be entered before the
// list is opened.
class TasksScreen : public HubTest {
protected:
    TaskLayer* openTasks() {
        tapWidget(bar(), "Button_3");
        return overlay<TaskLayer>();
    }
    // A missing badge and an invisible one both read as "hidden"; otherwise the result is the
    // number shown.
    std::string badge() const {
        auto* box = widget(bar(), "Image_25");
        if (!box || !box->isVisible()) return "hidden";
        return engine::ui::findWidget<engine::ui::Text>(box, "Label_27")->getString();
    }
    // What the player sees of a row's button.
    static State looks(const TaskLayer::RowWidgets& row) {
        if (!row.button->isVisible()) return State::InProgress;
        // A claimed button has to differ in three ways at once: disabled, not bright and without
        // its caption.
        const bool claimed = !row.button->isEnabled() && !row.button->isBright() && !row.caption->isVisible();
        // A mixed look, such as a disabled button that is still bright, fails here; without this
        // check it would pass as claimable. EXPECT is used because ASSERT needs a function that
        // returns void.
        EXPECT_TRUE(claimed || (row.button->isEnabled() && row.button->isBright() && row.caption->isVisible()));
        return claimed ? State::Claimed : State::Claimable;
    }
};

TEST_F(TasksScreen, TheBarsBadgeCountsTheClaimableTasksAndItsButtonOpensTheList) {
    setStars(1, 1);
    // Two tasks can be claimed: the first chain, through the star on level 1, and daily 505. Task
    // 601 has its five wins but is marked as claimed, so the badge leaves it out.
    dataUser::setTask({.task45 = 1, .task51_n = 5, .task51_i1 = true});
    enterHub();
    EXPECT_EQ(badge(), "2");
    EXPECT_TRUE(bar()->isTipRunning());

    TaskLayer* tasks = openTasks();
    ASSERT_NE(tasks, nullptr);
    EXPECT_EQ(engine::ui::findWidget<engine::ui::Text>(tasks, "Label_18_0_1_0_1")->getString(),
              "每日凌晨24点重置任务");
    const auto& rows = tasks->rows();
    ASSERT_EQ(rows.size(), 11u);
    std::vector<int> ids;
    for (const auto& row : rows) ids.push_back(row.taskId);
    // The three chains keep their places whatever their state. Below them the dailies are sorted
    // into claimable (505), in progress, and claimed (601).
    EXPECT_EQ(ids, (std::vector<int>{1, 101, 201, 505, 501, 504, 502, 503, 602, 603, 601}));
    EXPECT_EQ(rows[0].text->getString(), dataTask::getTask1(1)->describe);
    // The texts of the dailies come from another table than those of the chains.
    EXPECT_EQ(rows[3].text->getString(), dataTask::getTask4(505)->describe);
    const State expected[] = {State::Claimable, State::InProgress, State::InProgress, State::Claimable,
                              State::InProgress, State::InProgress, State::InProgress, State::InProgress,
                              State::InProgress, State::InProgress, State::Claimed};
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(looks(rows[i]), expected[i]) << "row " << i;
    // Chain rows wear the achievement tag, daily rows the daily one.
    for (size_t i : {0u, 3u}) {
        // Image_74 is the daily tag and Image_75 the achievement tag. Row 0 is a chain and row 3
        // is daily 505, so the two rows expect opposite results.
        EXPECT_EQ(widget(rows[i].row, "Image_74")->isVisible(), i != 0) << "row " << i;
        EXPECT_EQ(widget(rows[i].row, "Image_75")->isVisible(), i == 0) << "row " << i;
    }
}

TEST_F(TasksScreen, ANewDaysBarCountsNoneOfYesterdaysDailyClaims) {
    setStars(1, 1);
    dataUser::setTask({.task45 = 1, .task53_n = 1});
    // This overrides the date set by HubTest. The clock says the 10th and the last reset the 9th,
    // so entering the hub has to run the daily reset.
    dataUser::setDaily(2026, 3, 9);
    enterHub();
    EXPECT_EQ(badge(), "1") << "only the chain step, which no reset clears";
    EXPECT_EQ(dataUser::getTask()->task45, 0);
}

TEST_F(TasksScreen, AChainRowGoesOnToItsNextStepAndClaimsItToo) {
    // The chain stands at step 5 with levels 5 and 6 both won, so claiming one step makes the next
    // claimable at once.
    dataUser::setTask({.task1 = 5});
    setStars(5, 1);
    setStars(6, 2);
    setBalances(50, 0);
    enterHub();
    TaskLayer* tasks = openTasks();
    ASSERT_NE(tasks, nullptr);
    // The reference is kept across both claims, so a claim has to update the row's widgets in
    // place and must not rebuild the list.
    const TaskLayer::RowWidgets& row = tasks->rows()[0];

    harness.tapNode(*row.button);
    EXPECT_EQ(dataUser::getDiamond(), 500);
    EXPECT_EQ(barText("BitmapLabel_32"), "500") << "the bar shows the new balance";
    EXPECT_EQ(toasts(), std::vector<std::string>{"领取成功,获得500星钻"});
    EXPECT_EQ(row.text->getString(), dataTask::getTask1(6)->describe);
    EXPECT_EQ(looks(row), State::Claimable);
    EXPECT_EQ(badge(), "1");

    harness.stepSeconds(3);  // the toast is gone
    harness.tapNode(*row.button);
    EXPECT_EQ(dataUser::getDiamond(), 1000);
    EXPECT_EQ(row.text->getString(), dataTask::getTask1(7)->describe);
    // Level 7 has not been won, so the chain stops here and nothing is left for the badge to
    // count.
    EXPECT_EQ(looks(row), State::InProgress);
    EXPECT_EQ(badge(), "hidden");
}

TEST_F(TasksScreen, AStaminaClaimIsRefusedAtFullStaminaAndKeepsItsPlace) {
    dataUser::setTask({.task52_n = 3});
    setBalances(100, 0);
    enterHub();
    TaskLayer* tasks = openTasks();
    ASSERT_NE(tasks, nullptr);
    // Task 602 is the only claimable daily, so it comes first after the three chains. The id is
    // asserted because the index depends on that sorting.
    const TaskLayer::RowWidgets& row = tasks->rows()[3];
    ASSERT_EQ(row.taskId, 602);

    engine::AudioEngine::instance().clearRecordedCalls();
    harness.tapNode(*row.button);
    EXPECT_EQ(toasts(), std::vector<std::string>{"您的体力已满"});
    EXPECT_EQ(looks(row), State::Claimable);
    EXPECT_EQ(badge(), "1");
    // The tap makes its sound even though the claim is refused.
    EXPECT_EQ(effectsPlayed(GAME_SOUND::TOUCH_EFFECT), 1);

    harness.stepSeconds(3);
    // This leaves 90 stamina. The reward of 30 is cut off at 100, yet the toast names the full 30.
    dataUser::increaseEnergy(-10);
    harness.tapNode(*row.button);
    EXPECT_EQ(dataUser::getEnergy(), 100);
    EXPECT_EQ(toasts(), std::vector<std::string>{"领取成功,获得30体力"});
    EXPECT_EQ(looks(row), State::Claimed);
    EXPECT_EQ(tasks->rows()[3].taskId, 602) << "the row keeps its place until the list is opened again";
    harness.tapNode(*row.button);
    // The one toast is still that of the successful claim; a second claim would have added
    // another.
    EXPECT_EQ(toasts().size(), 1u) << "a claimed row takes no tap";
}

TEST_F(TasksScreen, ClosingStopsTheTipOnceNothingIsLeftToClaim) {
    // Only 501 is claimable, so a single claim empties the badge.
    dataUser::setTask({.task41 = 1});
    enterHub();
    TaskLayer* tasks = openTasks();
    ASSERT_NE(tasks, nullptr);
    harness.tapNode(*tasks->rows()[3].button);
    EXPECT_TRUE(bar()->isTipRunning()) << "a claim refreshes the badge but leaves the tip to the close";
    tapWidget(tasks, "Button_1");
    EXPECT_EQ(overlay<TaskLayer>(), nullptr);
    EXPECT_EQ(badge(), "hidden");
    // Closing the list is the step that looks again at whether the tip is still needed.
    EXPECT_FALSE(bar()->isTipRunning());
}

TEST_F(TasksScreen, TheBackKeyRebuildsTheHub) {
    enterHub();
    ASSERT_NE(openTasks(), nullptr);
    // Kept only for comparison: the scene is replaced below, so the pointer must not be followed
    // after that.
    engine::Scene* before = scene();
    harness.pressBack();
    EXPECT_TRUE(harness.director().isChangingScene());
    enterHub();
    EXPECT_NE(scene(), before);
    EXPECT_EQ(overlay<TaskLayer>(), nullptr);
}

}  // namespace
