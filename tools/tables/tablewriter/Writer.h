#pragma once
// writeTable: the table text that the converters write into the generated table modules.
// "{", then every entry as `[n] = ` or `name = ` and its value followed by ", "; a nested table
// is written inline at the next depth, and at depth 1 each table-valued entry starts its own
// line with "\n\t"; the outermost table ends with "\n}\n\n", deeper ones with "}, ".
// Strings are quoted, with \n, \\ and \" escaped; every other byte is written as it stands.
#include <ostream>
#include <string>

#include "tabletext/Value.h"

namespace tabletext {

void writeTable(std::ostream& out, const Table& table);
std::string tableText(const Table& table);

std::string quoteString(const std::string& text);  // with its escapes and quotes

}  // namespace tabletext
