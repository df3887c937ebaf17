#pragma once
// The generated source of a table module: for the enemy module the head copied from data1, then
// one private constant per table holding its table text, the module record that names them,
// and one getter per table returning a copy of the row bound at load.
#include <string>
#include <utility>
#include <vector>

#include "tabletext/Value.h"

namespace convert {

struct Getter {
    std::string name;     // getPlayerEquip
    std::string type;     // PlayerEquipRow
    std::string source;   // loaded().playerEquip
    bool byId = true;     // false: the whole table, as getLottery
};

struct ModuleSource {
    std::string module;     // dataProp
    std::string converter;  // makeDataProp
    std::string record;     // prop: data2/prop
    std::string head;       // data1's lines, enemy module only
    std::vector<std::pair<std::string, tabletext::Table>> tables;
    std::string glue;       // code between the module record and the getters
    std::vector<Getter> getters;
};

// Stops the run when a table's text could end its raw string literal early.
std::string moduleSourceText(const ModuleSource& source);

// data1 as the head of the enemy module: its lines unchanged, each ended by a line break.
std::string headLines(const std::string& data1Text);

}  // namespace convert
