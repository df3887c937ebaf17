#pragma once
// makeDataLevel's tables: `level`, `levelInfo`, `levelLeave`, `leaveChild` and `specialWave`.
#include <string>
#include <utility>
#include <vector>

#include "convert/Data2.h"
#include "tabletext/Value.h"

namespace convert {

extern const std::vector<std::string> kLevelTables;  // the tables of data2/level

// The module's tables in their order, by name.
std::vector<std::pair<std::string, tabletext::Table>> buildLevelTables(const AuthoringRecord& level);

}  // namespace convert
