/*
 * Works out the state of each task from the profile and the task tables, and pays claims. rowOf
 * routes an id to its chain or daily row, and listRows and claimableCount build on it. Claims
 * follow the same routing through claimUnbooked, and each claim function checks the state again
 * before it writes, so it does not rely on what the caller last displayed. claim wraps the whole
 * in a Booking.
 */
#include "app/layers/shop/TaskRules.h"

#include <optional>

#include "app/tables/Booking.h"
#include "app/tables/dataTask.h"
#include "app/tables/dataUser.h"
#include "engine/Log.h"

namespace TaskRules {
namespace {

// What a step of a chain asks and pays, whatever the chain.
struct Step {
    std::string text;
    int diamond = 0;
    bool goalMet = false;
};

// Shared by the two chains whose rows name a level and a star count. A level without a record is
// not met; a row asking for 3 stars is met by a record of 3, not of 2.
std::optional<Step> levelStep(const std::optional<dataTask::LevelTaskRow>& row) {
    if (!row) return std::nullopt;
    const Ref<LevelRecord> record = dataUser::getLevel(row->level);
    return Step{row->describe, row->diamond, record && record->star >= row->star};
}

std::optional<Step> stepOf(Family chain, int id) {
    switch (chain) {
        case Family::PassLevel: return levelStep(dataTask::getTask1(id));
        case Family::ThreeStars: return levelStep(dataTask::getTask2(id));
        case Family::ItemLevel:
            // Strictly above: for a row with level 10, a maximum of 10 is not enough and 11 is.
            if (const auto row = dataTask::getTask3(id))
                return Step{row->describe, row->diamond, dataUser::getMaxLevel() > row->level};
            return std::nullopt;
        default: return std::nullopt;
    }
}

// The default stands for ItemLevel, so callers must pass a chain; another family would read task3.
int currentStep(Family chain) {
    const TaskProgress& t = *dataUser::getTask();
    switch (chain) {
        case Family::PassLevel: return t.task1;
        case Family::ThreeStars: return t.task2;
        default: return t.task3;
    }
}

// Must pair families and counters just as currentStep does, or a claim would move another chain's
// counter.
dataUser::TaskChanges stepChange(Family chain, int id) {
    switch (chain) {
        case Family::PassLevel: return {.task1 = id};
        case Family::ThreeStars: return {.task2 = id};
        default: return {.task3 = id};
    }
}

// The daily star-diamond tasks 501-505 count in task41..task45.
int dailyCounter(int id) {
    const TaskProgress& t = *dataUser::getTask();
    const int counters[] = {t.task41, t.task42, t.task43, t.task44, t.task45};
    // The id gives the index: 503 reads element 2, task43. There is no range check here; rowOf and
    // claimUnbooked let only 501 to 505 through.
    return counters[id - 501];
}

dataUser::TaskChanges counterChange(int id, int value) {
    switch (id) {
        case 501: return {.task41 = value};
        case 502: return {.task42 = value};
        case 503: return {.task43 = value};
        case 504: return {.task44 = value};
        default: return {.task45 = value};
    }
}

// The daily stamina tasks 601-603 keep their wins and claim in task51..task53.
DailyWin dailyWin(int id) {
    const TaskProgress& t = *dataUser::getTask();
    const DailyWin wins[] = {t.task51, t.task52, t.task53};
    // 602 reads element 1, task52; the callers keep the id within 601 to 603.
    return wins[id - 601];
}

dataUser::TaskChanges winClaimChange(int id) {
    switch (id) {
        case 601: return {.task51_i1 = true};
        case 602: return {.task52_i1 = true};
        default: return {.task53_i1 = true};
    }
}

std::string diamondToast(std::int64_t amount) { return kClaimToastPrefix + std::to_string(amount) + kDiamondUnit; }

Row chainRow(Family chain) {
    const int id = currentStep(chain);
    if (const auto step = stepOf(chain, id))
        return {id, chain, step->goalMet ? State::Claimable : State::InProgress, step->text};
    // One past the last row: the chain is done, and its last step stays on the list as claimed.
    const auto last = stepOf(chain, id - 1);
    // Neither the current step nor the one before it exists, as with a counter of 60 after a last
    // row of 51. The row then has an empty text and cannot be claimed.
    if (!last) engine::logError("tasks: chain step " + std::to_string(id) + " has no row; the chain shows as done");
    return {id, chain, State::Claimed, last ? last->text : std::string()};
}

Row dailyDiamondRow(int id) {
    const auto row = dataTask::getTask4(id);
    if (!row) {
        engine::logError("tasks: daily task " + std::to_string(id) + " has no row");
        // In progress is the state that neither counts for the badge nor allows a claim.
        return {id, Family::DailyDiamond, State::InProgress, {}};
    }
    const int counter = dailyCounter(id);
    // The claimed mark is tested first because it would also satisfy an ordinary goal. With a goal
    // of 5, a counter of 4 is in progress, 5 to 1999 is claimable, and 2000 or more is claimed.
    const State state = counter >= kClaimedCounter ? State::Claimed
                        : counter >= row->num      ? State::Claimable
                                                   : State::InProgress;
    return {id, Family::DailyDiamond, state, row->describe};
}

Row dailyEnergyRow(int id) {
    const auto row = dataTask::getTask5(id);
    if (!row) {
        engine::logError("tasks: daily task " + std::to_string(id) + " has no row");
        return {id, Family::DailyEnergy, State::InProgress, {}};
    }
    const DailyWin wins = dailyWin(id);
    // The flag goes before the wins, which may still meet the goal after the claim.
    const State state = wins.isFinish1 ? State::Claimed : wins.num >= row->num ? State::Claimable : State::InProgress;
    return {id, Family::DailyEnergy, state, row->describe};
}

// Pays the step the profile stands at, whatever id the caller had. The step is read before the
// counter moves: at counter 7, 8 is written and the reward of step 7 is paid. An unmet goal
// returns an empty result, so no toast appears.
ClaimResult claimChain(Family chain) {
    const int id = currentStep(chain);
    const auto step = stepOf(chain, id);
    if (!step || !step->goalMet) return {};
    dataUser::setTask(stepChange(chain, id + 1));
    dataUser::increaseDiamond(step->diamond);
    return {true, step->diamond, 0, diamondToast(step->diamond)};
}

ClaimResult claimDailyDiamond(int id) {
    const auto row = dataTask::getTask4(id);
    if (!row || dailyDiamondRow(id).state != State::Claimable) return {};
    // Overwrites the day's count with the claimed mark, so a second claim fails the state check
    // above.
    dataUser::setTask(counterChange(id, kClaimedCounter));
    dataUser::increaseDiamond(row->diamond);
    return {true, row->diamond, 0, diamondToast(row->diamond)};
}

ClaimResult claimDailyEnergy(int id) {
    const auto row = dataTask::getTask5(id);
    if (!row || dailyEnergyRow(id).state != State::Claimable) return {};
    // Refused before anything is written, so the task stays claimable and can be claimed once
    // stamina has dropped.
    if (dataUser::getEnergy() >= kMaxEnergy) return {false, 0, 0, kEnergyFullToast};
    dataUser::setTask(winClaimChange(id));
    dataUser::increaseEnergy(row->energy);
    return {true, 0, row->energy, kClaimToastPrefix + std::to_string(row->energy) + kEnergyUnit};
}

}  // namespace

// The ranges are wider than the tasks in use: 506 is still DailyDiamond and 604 still DailyEnergy,
// so the callers check the upper bound themselves.
Family familyOf(int taskId) {
    if (taskId >= 1 && taskId <= 100) return Family::PassLevel;
    if (taskId >= 101 && taskId <= 200) return Family::ThreeStars;
    if (taskId >= 201 && taskId <= 300) return Family::ItemLevel;
    if (taskId >= 501 && taskId <= 600) return Family::DailyDiamond;
    if (taskId >= 601 && taskId <= 700) return Family::DailyEnergy;
    return Family::None;
}

bool isChain(Family family) {
    return family == Family::PassLevel || family == Family::ThreeStars || family == Family::ItemLevel;
}

Row rowOf(int taskId) {
    const Family family = familyOf(taskId);
    if (isChain(family)) return chainRow(family);
    if (family == Family::DailyDiamond && taskId <= 505) return dailyDiamondRow(taskId);
    if (family == Family::DailyEnergy && taskId <= 603) return dailyEnergyRow(taskId);
    engine::logError("tasks: no task " + std::to_string(taskId));
    return {taskId, Family::None, State::InProgress, {}};
}

std::vector<Row> listRows() {
    std::vector<Row> rows;
    for (int chain : kChains) rows.push_back(rowOf(chain));
    std::vector<Row> daily;
    for (int id : kDailyOrder) daily.push_back(rowOf(id));
    // One pass per state keeps kDailyOrder inside each group: with 504 and 502 claimable and 501
    // in progress, the order is 504, 502, 501.
    for (State group : {State::Claimable, State::InProgress, State::Claimed})
        for (const Row& row : daily)
            if (row.state == group) rows.push_back(row);
    return rows;
}

int claimableCount() {
    int count = 0;
    for (int chain : kChains) count += rowOf(chain).state == State::Claimable;
    for (int id : kDailyOrder) count += rowOf(id).state == State::Claimable;
    return count;
}

namespace {

// Writes without opening a booking of its own, so it is to be called through claim.
ClaimResult claimUnbooked(int taskId) {
    const Family family = familyOf(taskId);
    if (isChain(family)) return claimChain(family);
    if (family == Family::DailyDiamond && taskId <= 505) return claimDailyDiamond(taskId);
    if (family == Family::DailyEnergy && taskId <= 603) return claimDailyEnergy(taskId);
    engine::logError("tasks: no task " + std::to_string(taskId) + " to claim");
    return {};
}

}  // namespace

ClaimResult claim(int taskId) {
    // The progress and the reward are one booking: a claim is never lost, and never paid twice.
    dataUser::Booking booking;
    ClaimResult result = claimUnbooked(taskId);
    // An unpaid result needs no commit, because the claim functions refuse before their first
    // write. A failed commit replaces the paid result, so the caller never sees amounts that were
    // not saved.
    if (!result.paid || booking.commit()) return result;
    return {false, 0, 0, dataUser::kNotSavedToast};
}

}  // namespace TaskRules
