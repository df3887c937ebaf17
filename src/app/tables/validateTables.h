#pragma once
// The invariants the game relies on across its tables, checked over bound tables: ids that rows
// name exist, spawn points lie in 1..24, boss levels end with their boss, drop plans can always
// be drawn, gun clocks and formations are sound. The tests run it over the shipped tables.
#include <string>
#include <vector>

#include "app/tables/dataBoss.h"
#include "app/tables/dataEnemy.h"
#include "app/tables/dataLevel.h"
#include "app/tables/dataPlayer.h"
#include "app/tables/dataProp.h"

namespace tables {

struct GameTables {
    const dataProp::detail::Tables& prop;
    const dataPlayer::detail::Tables& player;
    const dataLevel::detail::Tables& level;
    const dataEnemy::detail::Tables& enemy;
    const dataEnemy::ScreenTables& screen;
    const dataBoss::detail::Tables& boss;
};

// Every broken invariant, one line each naming the table and row; empty when all hold.
std::vector<std::string> validateTables(const GameTables& t);

// Whether makeDropPlan always finds a fresh ordinal for a leaveChild row over a wave list of
// `total` spawn entries, whatever it draws (every batch at `min`, the most entries it can need).
bool dropPlanFeasible(int total, const dataLevel::LeaveChildRow& row);

}  // namespace tables
