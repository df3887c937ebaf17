#pragma once
// The rules of the tasks: which of the eleven tasks the player can claim, in which order the overlay lists
// them, and what a claim writes and pays. They read and change the profile (dataUser) and read the task
// tables (dataTask); nothing here draws.
//
// Eleven tasks in five families, told apart by the task id's range: three achievement chains (win a level,
// win it with three stars, own an item above a level), each showing its current step, and eight daily
// tasks (five paying star-diamonds for strengthenings, advancements and draws, three paying stamina for
// wins on normal, elite and boss levels).
//
// A chain's current step is its counter in the profile (task1, task2, task3). Claiming a step moves the
// counter to the next id before it pays; a counter one past the chain's last row (52, 152, 211) is a
// finished chain: it lists the last step as claimed, counts for nothing and pays nothing, so the last step
// pays once. A daily star-diamond counter of 2000 or more means claimed today; a stamina task keeps its
// claim in its own flag.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace TaskRules {

enum class Family { None, PassLevel, ThreeStars, ItemLevel, DailyDiamond, DailyEnergy };
enum class State { Claimable, InProgress, Claimed };

inline constexpr int kClaimedCounter = 2000;
// The chains' first steps, which also name the chains.
inline constexpr std::array<int, 3> kChains{1, 101, 201};
// The order in which the daily tasks are visited inside each group of the list.
inline constexpr std::array<int, 8> kDailyOrder{501, 504, 502, 505, 503, 601, 602, 603};

inline constexpr const char* kClaimToastPrefix = "领取成功,获得";
inline constexpr const char* kDiamondUnit = "星钻";
inline constexpr const char* kEnergyUnit = "体力";
inline constexpr const char* kEnergyFullToast = "您的体力已满";

// By the id's range: 1-100, 101-200, 201-300, 501-600, 601-700; None for any other id.
Family familyOf(int taskId);
bool isChain(Family family);

// One row of the list as it stands now. For a chain, id is the chain's current step (one past its last
// row when finished) and the text that of the step shown.
struct Row {
    int id = 0;
    Family family = Family::None;
    State state = State::InProgress;
    std::string text;
};

// The row of one task: a chain (any id of its range) or a daily task.
Row rowOf(int taskId);
// The three chains in order, then the daily tasks: the claimable ones, those in progress, the claimed ones.
std::vector<Row> listRows();
// How many of the eleven tasks can be claimed now (0 to 11). A stamina task at full stamina counts.
int claimableCount();

struct ClaimResult {
    bool paid = false;
    std::int64_t diamonds = 0;  // star-diamonds paid
    std::int64_t energy = 0;    // stamina granted (the row's amount; the balance stops at 100)
    std::string toast;          // what the player is told; empty when nothing is said
};

// Claims the task (for a chain id: the chain's current step). Nothing is paid unless the task is
// claimable now; a stamina task at full stamina is refused with its toast. The progress and the reward are
// saved together, or (when the profile cannot be written) neither, with the toast that says so.
ClaimResult claim(int taskId);

}  // namespace TaskRules
