#pragma once
// The game tables the balance report reads: the bound tables of the table modules, so that the
// report sees exactly what the game loads.
#include "app/tables/validateTables.h"

namespace balance {

using BalanceTables = tables::GameTables;

// The tables the game ships, the screen sized to the design resolution.
BalanceTables shippedTables();

}  // namespace balance
