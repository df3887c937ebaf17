#pragma once
// makeDataEnemy's table: one record per row of the designers' `enemy` table.
#include <string>
#include <vector>

#include "convert/Data2.h"
#include "tabletext/Value.h"

namespace convert {

extern const std::vector<std::string> kEnemyTables;  // the tables of data2/enemy

tabletext::Table buildEnemyTable(const AuthoringRecord& enemy);

}  // namespace convert
