#pragma once
// The invariants the game relies on across its tables, checked over bound tables: ids that rows
// name exist, spawn points lie in 1..24, boss levels end with their boss, drop plans can always
// be drawn, gun clocks and formations are sound, stories fit their panels; and that nothing the
// game looks up is missing. The tests run it over the shipped tables.
#include <string>
#include <vector>

#include "app/tables/dataBoss.h"
#include "app/tables/dataEnemy.h"
#include "app/tables/dataLevel.h"
#include "app/tables/dataPlayer.h"
#include "app/tables/dataProp.h"
#include "app/tables/dataTask.h"

namespace tables {

struct GameTables {
    const dataProp::detail::Tables& prop;
    const dataPlayer::detail::Tables& player;
    const dataLevel::detail::Tables& level;
    const dataEnemy::detail::Tables& enemy;
    const dataEnemy::ScreenTables& screen;
    const dataBoss::detail::Tables& boss;
    const dataTask::detail::Tables& task;
};

// Whether rows may be missing: the shipped tables are complete (all 51 levels, the firing rows of
// every item at every fire level, the records of every boss stage and part the boss table names);
// a partial set of tables only has to hold together.
enum class Completeness { Required, Partial };

// Every broken invariant, one line each naming the table and row; empty when all hold.
std::vector<std::string> validateTables(const GameTables& t, Completeness completeness = Completeness::Required);

// Whether makeDropPlan always finds a fresh ordinal for a leaveChild row over a wave list of
// `total` spawn entries, whatever it draws (every batch at `min`, the most entries it can need).
bool dropPlanFeasible(int total, const dataLevel::LeaveChildRow& row);

}  // namespace tables
