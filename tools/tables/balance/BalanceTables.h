#pragma once
// The game tables the balance report reads: the bound tables of the table modules, so that the
// report sees exactly what the game loads.
#include "app/tables/dataBoss.h"
#include "app/tables/dataEnemy.h"
#include "app/tables/dataLevel.h"
#include "app/tables/dataPlayer.h"
#include "app/tables/dataProp.h"
#include "app/tables/dataTask.h"

namespace balance {

struct BalanceTables {
    const dataProp::detail::Tables& prop;
    const dataPlayer::detail::Tables& player;
    const dataLevel::detail::Tables& level;
    const dataEnemy::detail::Tables& enemy;
    const dataBoss::detail::Tables& boss;
    const dataTask::detail::Tables& task;
};

// The tables the game ships.
BalanceTables shippedTables();

}  // namespace balance
