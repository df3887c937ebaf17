// Prints the balance report of the game tables compiled into it (tools/tables/regenerate.sh
// rebuilds it after the converters and writes its output to tools/tables/balance/report.txt).
#include <iostream>

#include "balance/BalanceReport.h"

int main() {
    try {
        std::cout << balance::balanceReport(balance::shippedTables());
    } catch (const std::exception& e) {
        std::cerr << "balanceReport: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
