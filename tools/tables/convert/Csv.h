#pragma once
// The designers' flat tables are CSV files: UTF-8 (a leading byte-order mark is skipped), fields
// separated by commas, a field in double quotes may hold commas, line breaks and "" for a quote.
#include <string>
#include <string_view>
#include <vector>

namespace convert {

struct CsvLine {
    int number = 0;  // line of the file on which the record starts
    std::vector<std::string> fields;
};

// Rows of nothing but commas (as spreadsheets leave) are skipped. Stops the run, naming `file` and the line,
// on bytes that are not UTF-8, an unterminated quoted field or text after a closing quote; a last row without
// a line break is warned about, since a file cut short ends so.
std::vector<CsvLine> parseCsv(std::string_view text, const std::string& file);

}  // namespace convert
