#include "balance/BalanceTables.h"

namespace balance {

BalanceTables shippedTables() {
    return {dataProp::detail::loaded(), dataPlayer::detail::loaded(), dataLevel::detail::loaded(),
            dataEnemy::detail::loaded(), dataBoss::detail::loaded(), dataTask::detail::loaded()};
}

}  // namespace balance
