#pragma once
// Reads table text back into a value tree: everything writeTable writes, and nothing looser.
// Keys are [whole number] or a plain name; values are plain decimal numbers, quoted strings
// (escapes \n, \\ and \" only, no raw line break) or nested tables; every entry ends with ",";
// a key may stand only once in a table.
#include <stdexcept>
#include <string_view>

#include "tabletext/Value.h"

namespace tabletext {

struct ParseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The text must hold exactly one table, with nothing but white space around it.
Table parseTable(std::string_view text);

}  // namespace tabletext
