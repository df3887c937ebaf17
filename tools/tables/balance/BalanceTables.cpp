/*
 * Gathers the loaded tables of the table modules into one aggregate; the screen tables are built
 * on the first call only.
 */
#include "balance/BalanceTables.h"

namespace balance {

BalanceTables shippedTables() {
    static const dataEnemy::ScreenTables screen = dataEnemy::screenTables({640, 960});
    return {dataProp::detail::loaded(), dataPlayer::detail::loaded(), dataLevel::detail::loaded(),
            dataEnemy::detail::loaded(), screen, dataBoss::detail::loaded(), dataTask::detail::loaded()};
}

}  // namespace balance
