#pragma once
// The balance report: per level the recommended power, the hit points to destroy, the time a
// plane of that power needs, the enemies' fire and what a win pays; its summary; the player's
// firing rows as their clocks fire them; and the hangar road. tools/tables/regenerate.sh writes
// it to tools/tables/balance/report.txt.
#include <string>

#include "balance/BalanceTables.h"

namespace balance {

std::string balanceReport(const BalanceTables& t);

}  // namespace balance
