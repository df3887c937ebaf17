/*
 * Finds a named table among a module's texts and parses it, the first match deciding; a parse
 * error is rethrown as a BindError with the module and table put before its message.
 */
#include "app/tables/TableModule.h"

#include <string>

#include "tabletext/Parser.h"

namespace tables {

tabletext::Table parseModuleTable(std::span<const TableText> record, std::string_view module, std::string_view name) {
    for (const TableText& t : record) {
        if (t.name != name) continue;
        try {
            return tabletext::parseTable(t.text);
        } catch (const tabletext::ParseError& e) {
            throw tabletext::BindError(std::string(module) + ", table " + std::string(name) + ": " + e.what());
        }
    }
    throw tabletext::BindError(std::string(module) + ": the table " + std::string(name) + " is missing");
}

}  // namespace tables
