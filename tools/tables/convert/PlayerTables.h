#pragma once
// makeDataPlayer's tables: the firing rows `body`, `wingman`, `weapons` and the `skill` list.
#include <string>
#include <utility>
#include <vector>

#include "convert/Data2.h"
#include "tabletext/Value.h"

namespace convert {

extern const std::vector<std::string> kPlayerTables;  // the tables of data2/player

std::vector<std::pair<std::string, tabletext::Table>> buildPlayerTables(const AuthoringRecord& player);

}  // namespace convert
