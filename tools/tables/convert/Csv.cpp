/*
 * Splits CSV text into numbered records in one pass over its bytes, once the whole text has passed
 * the UTF-8 check. `field` gathers the open cell and `current` the open record, and endRecord
 * files both. Going byte by byte works because commas, quotes and line breaks never occur inside a
 * multi-byte UTF-8 character.
 */
#include "convert/Csv.h"

#include "convert/Stop.h"

#include <algorithm>
#include <iostream>

#include "engine/Utf8.h"

namespace convert {

namespace {

int lineOf(std::string_view text, std::size_t offset) {
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

// A row of nothing but commas, as spreadsheets leave below the table.
bool isBlank(const CsvLine& line) {
    return std::all_of(line.fields.begin(), line.fields.end(), [](const std::string& f) { return f.empty(); });
}

}  // namespace

std::vector<CsvLine> parseCsv(std::string_view text, const std::string& file) {
    // Left in place, the mark would become part of the first column name, and AuthoringTable would
    // not find its id column.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    if (const auto bad = engine::findInvalidUtf8(text))
        stop(file + ", line " + std::to_string(lineOf(text, *bad)) + ": bytes that are not UTF-8 (save the table as UTF-8)");
    std::vector<CsvLine> lines;
    CsvLine current{1, {}};
    std::string field;
    int line = 1;
    std::size_t i = 0;
    auto endRecord = [&] {
        current.fields.push_back(std::move(field));
        field.clear();
        if (!isBlank(current)) lines.push_back(std::move(current));
        current = CsvLine{line, {}};
    };
    while (i < text.size()) {
        char c = text[i];
        // A quote further into an unquoted field is an ordinary character: ab"c stays as it is.
        if (c == '"' && field.empty()) {
            int startLine = line;
            ++i;
            for (;;) {
                if (i >= text.size()) stop(file + ", line " + std::to_string(startLine) + ": unterminated quoted field");
                if (text[i] == '"') {
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                if (text[i] == '\n') ++line;
                // A CR LF inside quotes is stored as LF and a lone CR is kept; outside quotes CRs
                // are dropped.
                if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) field += text[i];
                ++i;
            }
            if (i < text.size() && text[i] != ',' && text[i] != '\n' && text[i] != '\r')
                stop(file + ", line " + std::to_string(line) + ": text after a closing quote");
            // `i` already stands on the comma or line break, which the next round must see, so the
            // ++i below is skipped.
            continue;
        }
        if (c == ',') {
            current.fields.push_back(std::move(field));
            field.clear();
        } else if (c == '\n') {
            ++line;
            endRecord();
        } else if (c != '\r') {
            field += c;
        }
        ++i;
    }
    if (!field.empty() || !current.fields.empty()) {
        // A last row of nothing but commas adds no record; without this count the warning would
        // name an earlier row or read from an empty list.
        const std::size_t before = lines.size();
        endRecord();
        if (lines.size() > before)
            std::cerr << "warning: " << file << ", line " << lines.back().number << ": the last row (id "
                      << lines.back().fields.front()
                      << ") has no line break; if the file was cut short, that row is incomplete\n";
    }
    return lines;
}

}  // namespace convert
