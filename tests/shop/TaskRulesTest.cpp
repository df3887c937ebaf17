// The tasks' rules on real profiles: the state of each of the eleven tasks, the list's order, the badge
// count, and what each claim writes, pays and shows next.
#include <functional>
#include <string>

#include "ShopTestSupport.h"
#include "app/layers/shop/TaskRules.h"
#include "app/tables/dataTask.h"

namespace {

using namespace shop_test;

using TaskRules::State;

// The eleven tasks in the order of the states strings below.
constexpr int kTasks[] = {1, 101, 201, 501, 504, 502, 505, 503, 601, 602, 603};

// C claimable, P in progress, D claimed (done), one letter per task of kTasks.
std::string statesNow() {
    // The letters follow the order of kTasks: three chains, five dailies paid in star-diamonds,
    // then the three stamina tasks. A state that is neither claimable nor claimed is written as P.
    std::string s;
    for (int id : kTasks) {
        const State state = TaskRules::rowOf(id).state;
        s += state == State::Claimable ? 'C' : state == State::Claimed ? 'D' : 'P';
    }
    return s;
}

struct StateCase {
    friend std::ostream& operator<<(std::ostream& os, const StateCase& c) { return os << c.name; }
    const char* name;
    // A function and not a ready profile, because the cases are built when the tests are
    // registered, before a fixture has loaded the game.
    std::function<void()> shape;
    const char* states;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const StateCase& c, std::ostream* os) { *os << c.name; }

class TaskStates : public shop_test::GameTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(TaskStates, EachTaskReadsItsStateAndTheBadgeCountsTheClaimableOnes) {
    GetParam().shape();
    const std::string expected = GetParam().states;
    EXPECT_EQ(statesNow(), expected);
    // The expected count comes from the same string, so a case cannot state one thing for the rows
    // and another for the badge.
    EXPECT_EQ(TaskRules::claimableCount(), std::count(expected.begin(), expected.end(), 'C'));
}

// Counters are tried on both sides of their limits: 3 for task42, 2 for task44, and 5 and 3 for
// task51_n and task52_n. A daily counter of 2000 or more means claimed: in "PPPDDPDPPPP" the
// fourth, fifth and seventh letters are 501, 504 and 505 at 2000, 2001 and 5000. The lambda at the
// end names each test after its case, so the names must be unique and contain only characters
// allowed in a test name.
INSTANTIATE_TEST_SUITE_P(
    Profiles, TaskStates,
    ::testing::Values(
        StateCase{"Fresh", [] {}, "PPPPPPPPPPP"},
        StateCase{"LevelStartedNeverWon", [] { setStars(1, 0); }, "PPPPPPPPPPP"},
        StateCase{"LevelWonOneStar", [] { setStars(1, 1); }, "CPPPPPPPPPP"},
        StateCase{"LevelWonThreeStars", [] { setStars(1, 3); }, "CCPPPPPPPPP"},
        StateCase{"OtherLevelWonDoesNotCount", [] { setStars(2, 3); }, "PPPPPPPPPPP"},
        StateCase{"ItemAtLevel10IsNotAbove10", [] { addItemAtLevel(2, 10); }, "PPPPPPPPPPP"},
        StateCase{"ItemAtLevel11", [] { addItemAtLevel(2, 11); }, "PPCPPPPPPPP"},
        StateCase{"DailyCountersReached",
                  [] { dataUser::setTask({.task41 = 1, .task42 = 3, .task43 = 1, .task44 = 2, .task45 = 1}); },
                  "PPPCCCCCPPP"},
        StateCase{"DailyCountersShort", [] { dataUser::setTask({.task42 = 2, .task44 = 1}); }, "PPPPPPPPPPP"},
        StateCase{"DailyCountersClaimedOrPast2000",
                  [] { dataUser::setTask({.task41 = 2000, .task44 = 2001, .task45 = 5000}); }, "PPPDDPDPPPP"},
        StateCase{"WinsReached", [] { dataUser::setTask({.task51_n = 5, .task52_n = 3, .task53_n = 1}); },
                  "PPPPPPPPCCC"},
        StateCase{"WinsShort", [] { dataUser::setTask({.task51_n = 4, .task52_n = 2}); }, "PPPPPPPPPPP"},
        StateCase{"WinsClaimed",
                  [] { dataUser::setTask({.task51_n = 5, .task53_n = 1, .task51_i1 = true, .task53_i1 = true}); },
                  "PPPPPPPPDPD"},
        StateCase{"FullStaminaStillCounts",
                  [] {
                      // Full stamina does not change the state of a task; it matters only when the
                      // reward is claimed, as the case StaminaFullRefused shows below.
                      setEnergy(100);
                      dataUser::setTask({.task53_n = 1});
                  },
                  "PPPPPPPPPPC"},
        StateCase{"ChainsFinished", [] { dataUser::setTask({.task1 = 52, .task2 = 152, .task3 = 211}); },
                  "DDDPPPPPPPP"}),
    [](const auto& info) { return std::string(info.param.name); });

using TaskRulesTest = shop_test::GameTest;

TEST_F(TaskRulesTest, AFinishedChainShowsItsLastStepAndAChainStepIsShownWithItsOwnText) {
    // The first chain's last step is 51, so 52 stands for a finished chain and has no text of its
    // own. The second chain is in the middle of its range.
    dataUser::setTask({.task1 = 52, .task2 = 105});
    EXPECT_EQ(TaskRules::rowOf(1).text, dataTask::getTask1(51)->describe);
    EXPECT_EQ(TaskRules::rowOf(1).id, 52);
    EXPECT_EQ(TaskRules::rowOf(101).text, dataTask::getTask2(105)->describe);
    EXPECT_EQ(TaskRules::rowOf(150).id, 105) << "any id of the chain's range names the chain";
}

TEST_F(TaskRulesTest, ListsChainsThenDailiesClaimableInProgressClaimed) {
    // Two dailies are claimable, one is claimed and the rest are in progress, so each group of the
    // order has at least one row.
    dataUser::setTask({.task41 = 1, .task45 = 1, .task51_n = 5, .task51_i1 = true});
    std::vector<int> ids;
    for (const auto& row : TaskRules::listRows()) ids.push_back(row.id);
    // The chains are in progress here and still stand above the claimable dailies. Inside a group
    // the fixed order holds, so 501 comes before 505.
    EXPECT_EQ(ids, (std::vector<int>{1, 101, 201, 501, 505, 504, 502, 503, 602, 603, 601}));
}

// One claim: the profile before it, the task claimed, and all that must have changed afterwards. A
// claim that pays nothing is written with 0 diamonds and unchanged stamina.
struct ClaimCase {
    friend std::ostream& operator<<(std::ostream& os, const ClaimCase& c) { return os << c.name; }
    const char* name;
    std::function<void()> shape;
    // The id handed to claim(). For a chain this may be its first step or the step it stands at,
    // since both name the same chain.
    int task;
    std::int64_t diamonds;  // paid
    std::int64_t energy;    // stamina after the claim
    const char* toast;
    int rowIdAfter;  // the row's id after the claim (a chain's new step)
    State stateAfter;
};

void PrintTo(const ClaimCase& c, std::ostream* os) { *os << c.name; }

// A chain standing at a step, with the level that step asks for won at these stars.
std::function<void()> atStepWon(dataUser::TaskChanges step, int level, int stars) {
    // The values are captured by copy because the function runs long after this call has returned;
    // references to the parameters would dangle.
    return [=] {
        dataUser::setTask(step);
        setStars(level, stars);
    };
}

class TaskClaims : public shop_test::GameTest, public ::testing::WithParamInterface<ClaimCase> {};

TEST_P(TaskClaims, PaysTheRowsRewardAndMovesToTheNextStep) {
    const ClaimCase& c = GetParam();
    // Set before shape(), so that a case can replace it with a stamina of its own.
    setEnergy(50);
    c.shape();
    // Both balances are read after shape(), so that what a case gives itself is not taken for a
    // reward.
    const std::int64_t before = dataUser::getDiamond();
    const std::int64_t energyBefore = dataUser::getEnergy();
    const TaskRules::ClaimResult result = TaskRules::claim(c.task);
    // No case states whether it pays; that follows from its numbers. Stamina601At90 goes from 90
    // to 100 and counts as paid, while StaminaFullRefused stays at 100 with 0 diamonds and does
    // not.
    EXPECT_EQ(result.paid, c.diamonds > 0 || c.energy != energyBefore);
    EXPECT_EQ(dataUser::getDiamond() - before, c.diamonds);
    EXPECT_EQ(dataUser::getEnergy(), c.energy);
    EXPECT_EQ(result.toast, c.toast);
    // The row is asked for by the id used before the claim. After the first chain moves from 1 to
    // 2, id 1 still finds the chain and the row reports 2.
    const TaskRules::Row after = TaskRules::rowOf(c.task);
    EXPECT_EQ(after.id, c.rowIdAfter);
    EXPECT_EQ(after.state, c.stateAfter);
    // Whatever was written is on disk: the next start reads the same progress.
    const TaskProgress progress = *dataUser::getTask();
    // The progress above is a copy, so it keeps the values from before the reload.
    restart();
    EXPECT_EQ(*dataUser::getTask(), progress);
}

// The cases cover ordinary, boss and last steps of the chains, dailies, stamina rewards, and
// claims that must pay nothing. A last step moves the chain one past its end, to 52 or 152, where
// the row reads as claimed. A claim with nothing to give returns an empty toast, while a refusal
// at full stamina has a text.
INSTANTIATE_TEST_SUITE_P(
    Claims, TaskClaims,
    ::testing::Values(
        ClaimCase{"Chain1Step1", [] { setStars(1, 1); }, 1, 500, 50, "领取成功,获得500星钻", 2,
                  State::InProgress},
        ClaimCase{"Chain1StepWithNextAlreadyWon",
                  [] {
                      // Levels 5 and 6 are both won, so after step 5 is paid the row shows step 6
                      // as claimable already.
                      dataUser::setTask({.task1 = 5});
                      setStars(5, 2);
                      setStars(6, 1);
                  },
                  5, 500, 50, "领取成功,获得500星钻", 6, State::Claimable},
        ClaimCase{"Chain1BossStep", atStepWon({.task1 = 4}, 4, 1), 4, 3000, 50,
                  "领取成功,获得3000星钻", 5, State::InProgress},
        ClaimCase{"Chain2EliteStep", atStepWon({.task2 = 108}, 8, 3), 108, 2000, 50,
                  "领取成功,获得2000星钻", 109, State::InProgress},
        ClaimCase{"Chain3Step201WithItemAt15", [] { addItemAtLevel(2, 15); }, 201, 3000, 50,
                  "领取成功,获得3000星钻", 202, State::InProgress},
        ClaimCase{"Chain3PaysTheRowNotItsText",
                  [] {
                      // An item at level 51 is enough for step 205 but not for 206, so the chain
                      // moves on by one step and waits there.
                      dataUser::setTask({.task3 = 205});
                      addItemAtLevel(9, 51);
                  },
                  205, 7000, 50, "领取成功,获得7000星钻", 206, State::InProgress},
        ClaimCase{"Chain1LastStep", atStepWon({.task1 = 51}, 51, 1), 51, 3000, 50,
                  "领取成功,获得3000星钻", 52, State::Claimed},
        ClaimCase{"Chain2LastStep", atStepWon({.task2 = 151}, 51, 3), 151, 6000, 50,
                  "领取成功,获得6000星钻", 152, State::Claimed},
        ClaimCase{"Daily505", [] { dataUser::setTask({.task45 = 1}); }, 505, 5000, 50, "领取成功,获得5000星钻", 505,
                  State::Claimed},
        ClaimCase{"Daily502", [] { dataUser::setTask({.task42 = 4}); }, 502, 2000, 50, "领取成功,获得2000星钻", 502,
                  State::Claimed},
        ClaimCase{"Stamina601At90",
                  [] {
                      // The reward of 20 would give 110 and is cut off at 100, but the toast still
                      // names 20.
                      setEnergy(90);
                      dataUser::setTask({.task51_n = 5});
                  },
                  601, 0, 100, "领取成功,获得20体力", 601, State::Claimed},
        ClaimCase{"Stamina603At50", [] { dataUser::setTask({.task53_n = 1}); }, 603, 0, 100, "领取成功,获得50体力",
                  603, State::Claimed},
        ClaimCase{"StaminaFullRefused",
                  [] {
                      // This replaces the 50 set by the test. The refused claim is not used up:
                      // the task stays claimable for when there is room.
                      setEnergy(100);
                      dataUser::setTask({.task52_n = 3});
                  },
                  602, 0, 100, "您的体力已满", 602, State::Claimable},
        ClaimCase{"ChainInProgressPaysNothing", [] {}, 1, 0, 50, "", 1, State::InProgress},
        ClaimCase{"DailyInProgressPaysNothing", [] {}, 504, 0, 50, "", 504, State::InProgress},
        ClaimCase{"DailyClaimedPaysNothing", [] { dataUser::setTask({.task41 = 2000}); }, 501, 0, 50, "", 501,
                  State::Claimed},
        ClaimCase{"StaminaClaimedPaysNothing", [] { dataUser::setTask({.task51_n = 9, .task51_i1 = true}); }, 601, 0,
                  50, "", 601, State::Claimed},
        ClaimCase{"FinishedChainsPayNothing", [] { dataUser::setTask({.task1 = 52}); }, 1, 0, 50, "", 52,
                  State::Claimed},
        ClaimCase{"FinishedChain3PaysNothing", [] { dataUser::setTask({.task3 = 211}); }, 201, 0, 50, "", 211,
                  State::Claimed}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TaskRulesTest, EachChainsLastStepPaysOnceHoweverOftenItIsClaimed) {
    dataUser::setTask({.task1 = 51, .task2 = 151});
    // Three stars on level 51 satisfy the last step of both chains, the win for 51 and the three
    // stars for 151.
    setStars(51, 3);
    const std::int64_t before = dataUser::getDiamond();
    for (int tap = 0; tap < 3; ++tap) {
        // The chains are named by their first ids throughout, which goes on working once they are
        // finished.
        TaskRules::claim(1);
        TaskRules::claim(101);
    }
    // The first round pays 3000 and 6000 and finishes both chains; the other two rounds add
    // nothing.
    EXPECT_EQ(dataUser::getDiamond() - before, 3000 + 6000);
    EXPECT_EQ(TaskRules::claimableCount(), 0);
}

TEST_F(TaskRulesTest, ChainThreeEndsAtStep210InProgressEvenWithItemsAtTheTopLevel) {
    dataUser::setTask({.task3 = 210});
    // Level 100 does not satisfy step 210, so the chain stays open with the strongest item there
    // is.
    addItemAtLevel(9, 100);
    EXPECT_EQ(dataUser::getMaxLevel(), 100);
    EXPECT_EQ(TaskRules::rowOf(201).state, State::InProgress);
    EXPECT_FALSE(TaskRules::claim(201).paid);
    // The step must stay at 210 and not move to 211, the value at which this chain reads as
    // finished.
    EXPECT_EQ(dataUser::getTask()->task3, 210);
}

TEST_F(TaskRulesTest, ADailyClaimIsOverAfterTheDayAndCountsAgainOnceTheCountersAreCleared) {
    dataUser::setTask({.task41 = 1});
    ASSERT_TRUE(TaskRules::claim(501).paid);
    EXPECT_FALSE(TaskRules::claim(501).paid);
    // The mark for a claimed task is kept in the same counter that counts the progress, so
    // clearing the counter removes both at once.
    EXPECT_EQ(dataUser::getTask()->task41, TaskRules::kClaimedCounter);
    // The next day's reset clears the counter; one strengthening makes it claimable again.
    dataUser::setTask({.task41 = 0});
    // A count of 1 is all that 501 needs, so the task is claimable again at once after the reset.
    dataUser::setTask({.task41 = 1});
    EXPECT_EQ(TaskRules::claimableCount(), 1);
}

}  // namespace
