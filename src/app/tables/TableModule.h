#pragma once
// What the game's table modules share: the table texts that a generated module names, the
// parse of one of them at load, and the copy-out of a row.
#include <map>
#include <optional>
#include <span>
#include <string_view>

#include "tabletext/Binder.h"
#include "tabletext/Value.h"

namespace tables {

struct TableText {
    std::string_view name;
    std::string_view text;
};

// Parses the table `name` of a module's record; a missing table or bad text throws
// tabletext::BindError naming the module and the table.
tabletext::Table parseModuleTable(std::span<const TableText> record, std::string_view module, std::string_view name);

// Binds every row of the table `name` with `bind(RowReader)`, which finishes the reader, keyed by the row's id.
template <class Row, class Bind>
std::map<int, Row> bindRows(const tabletext::Table& table, std::string_view name, Bind bind) {
    std::map<int, Row> out;
    tabletext::forEachRow(table, name, [&](int id, tabletext::RowReader r) { out.emplace(id, bind(std::move(r))); });
    return out;
}

// The getters' deep copy: rows hold no pointers, so the copy of the value is the deep copy.
template <class Row>
std::optional<Row> rowOf(const std::map<int, Row>& table, int id) {
    auto it = table.find(id);
    if (it == table.end()) return std::nullopt;
    return it->second;
}

}  // namespace tables
