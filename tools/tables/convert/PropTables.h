#pragma once
// makeDataProp's and makeDataTask's tables: written as the designers keep them, but for the
// treasure hunt's `lottery`, which is regrouped by quality.
#include <string>
#include <utility>
#include <vector>

#include "convert/Data2.h"
#include "tabletext/Value.h"

namespace convert {

extern const std::vector<std::string> kPropTables;  // the tables of data2/prop
extern const std::vector<std::string> kTaskTables;  // the tables of data2/task

// {quality: [{id, probability}, ...]} in the order of the designers' rows.
tabletext::Table regroupLottery(const AuthoringTable& lottery);

std::vector<std::pair<std::string, tabletext::Table>> buildPropTables(const AuthoringRecord& prop);
std::vector<std::pair<std::string, tabletext::Table>> buildTaskTables(const AuthoringRecord& task);

}  // namespace convert
