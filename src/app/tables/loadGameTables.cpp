/*
 * Fills the game's six data tables one after another, passing the visible size on to the enemy
 * table, which alone takes it.
 */
#include "app/tables/loadGameTables.h"

#include "app/tables/dataBoss.h"
#include "app/tables/dataEnemy.h"
#include "app/tables/dataLevel.h"
#include "app/tables/dataPlayer.h"
#include "app/tables/dataProp.h"
#include "app/tables/dataTask.h"

namespace tables {

void loadGameTables(engine::Size visible) {
    dataProp::load();
    dataPlayer::load();
    dataTask::load();
    dataLevel::load();
    dataEnemy::load(visible);
    dataBoss::load();
}

}  // namespace tables
