/*
 * Reads the designers' CSV files into rows of text cells and gives typed, checked access to them.
 * An AuthoringRecord holds one AuthoringTable per file, whose constructor parses the text, checks
 * header and ids and fills the rows. Empty cells are not stored, so an empty cell and a missing
 * column look alike to the getters. Cells stay text until a getter parses them, which is why a bad
 * number stops the run on reading or in checkCells, not on loading.
 */
#include "convert/Data2.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <cmath>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

#include "convert/Csv.h"
#include "convert/Stop.h"
#include "tabletext/Number.h"

namespace convert {

namespace {

// Ids key the tables' rows and are written as numbers, so they are whole numbers a double holds exactly;
// anything larger (64 bits and beyond among them) stops the run rather than be rounded or wrapped.
std::int64_t wholeId(double n, const std::string& text, const std::string& at) {
    constexpr double kLargest = 9007199254740992.0;  // 2^53
    if (n != std::floor(n)) stop(at + " holds " + text + ", not a whole id");
    // Infinity equals its own floor and gets past the test above, so this one catches it. It must
    // also come before the cast, which is undefined for a double outside the 64-bit range.
    if (std::fabs(n) > kLargest) stop(at + " holds " + text + ", too large for an id");
    return static_cast<std::int64_t>(n);
}

}  // namespace

AuthoringRow::AuthoringRow(std::string file, std::int64_t id, int line, std::map<std::string, std::string> cells)
    : file_(std::move(file)), id_(id), line_(line), cells_(std::move(cells)) {}

std::string AuthoringRow::where() const {
    return file_ + ", line " + std::to_string(line_) + " (id " + std::to_string(id_) + ")";
}

// A misspelt column name gives null just as an empty cell does, so it shows up as an absent value;
// checkColumns is what compares names with the header. The pointer leads into the row's own map.
const std::string* AuthoringRow::cell(std::string_view column) const {
    auto it = cells_.find(std::string(column));
    return it == cells_.end() ? nullptr : &it->second;
}

bool AuthoringRow::has(std::string_view column) const { return cell(column) != nullptr; }

// Absent and wrong are kept apart: an empty cell gives nothing, but text that is no number stops
// the run and so cannot pass for an empty cell.
std::optional<double> AuthoringRow::optNumber(std::string_view column) const {
    const std::string* c = cell(column);
    if (!c) return std::nullopt;
    auto n = tabletext::parseNumber(*c);
    if (!n) stop(where() + ": column " + std::string(column) + " holds \"" + *c + "\", not a number");
    return n;
}

double AuthoringRow::number(std::string_view column) const {
    auto n = optNumber(column);
    if (!n) stop(where() + ": the column " + std::string(column) + " is empty");
    return *n;
}

std::int64_t AuthoringRow::id(std::string_view column) const {
    return wholeId(number(column), *cell(column), where() + ": column " + std::string(column));
}

std::optional<std::string> AuthoringRow::optText(std::string_view column) const {
    const std::string* c = cell(column);
    return c ? std::optional<std::string>(*c) : std::nullopt;
}

std::string AuthoringRow::text(std::string_view column) const {
    auto t = optText(column);
    if (!t) stop(where() + ": the column " + std::string(column) + " is empty");
    return *t;
}

std::optional<tabletext::Value> AuthoringRow::value(std::string_view column) const {
    const std::string* c = cell(column);
    if (!c) return std::nullopt;
    // Built in place: moving a finished value out trips a false uninitialised warning in GCC 12.
    if (auto n = tabletext::parseNumber(*c)) return std::optional<tabletext::Value>(std::in_place, *n);
    return std::optional<tabletext::Value>(std::in_place, *c);
}

void AuthoringRow::copyNumber(tabletext::Table& to, std::string_view column) const {
    if (auto n = optNumber(column)) to.set(std::string(column), *n);
}

void AuthoringRow::copyText(tabletext::Table& to, std::string_view column) const {
    if (auto t = optText(column)) to.set(std::string(column), *t);
}

AuthoringTable::AuthoringTable(std::string file, std::string_view csvText) : file_(std::move(file)) {
    std::vector<CsvLine> lines = parseCsv(csvText, file_);
    // parseCsv has dropped blank rows, so the header is the first row that holds anything, even if
    // empty lines stand above it.
    if (lines.empty() || lines[0].fields.empty() || lines[0].fields[0] != "id")
        stop(file_ + ": the header row must start with the column id");
    std::set<std::string> seen;
    for (const std::string& c : lines[0].fields) {
        if (c.empty()) stop(file_ + ": the header row has an empty column name");
        if (!seen.insert(c).second) stop(file_ + ": the column " + c + " stands twice");
    }
    columns_ = lines[0].fields;
    rows_.reserve(lines.size());
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const CsvLine& l = lines[i];
        std::string at = file_ + ", line " + std::to_string(l.number);
        // A shorter row is fine, its missing cells count as empty. With three columns, "7,a" is
        // accepted, while "7,a,b," stops because the last comma opens a fourth cell, even though
        // that cell is empty.
        if (l.fields.size() > columns_.size()) stop(at + ": more cells than columns");
        auto id = tabletext::parseNumber(l.fields[0]);
        if (!id) stop(at + ": the id \"" + l.fields[0] + "\" is not a whole number");
        const std::int64_t key = wholeId(*id, l.fields[0], at + ": the id column");
        // The index takes the position the row is about to get, so this must run before the row is
        // appended below. Positions, unlike pointers, also stay right when the vector grows or the
        // table is moved.
        if (!index_.emplace(key, rows_.size()).second) stop(at + ": the id " + l.fields[0] + " stands twice");
        // The id is left out of the cells: has("id") is false, and the key is read through id()
        // without arguments.
        std::map<std::string, std::string> cells;
        for (std::size_t c = 1; c < l.fields.size(); ++c)
            if (!l.fields[c].empty()) cells.emplace(columns_[c], l.fields[c]);
        rows_.emplace_back(file_, key, l.number, std::move(cells));
    }
}

const AuthoringRow* AuthoringTable::find(std::int64_t id) const {
    auto it = index_.find(id);
    return it == index_.end() ? nullptr : &rows_[it->second];
}

// Walks the header and not cells(), because that map is sorted by name and would lose the column
// order of the file.
tabletext::Table AuthoringTable::unchangedRow(const AuthoringRow& row) const {
    tabletext::Table out;
    for (std::size_t c = 1; c < columns_.size(); ++c)
        if (auto v = row.value(columns_[c])) out.set(columns_[c], *v);
    return out;
}

tabletext::Table AuthoringTable::unchanged(const std::vector<ColumnSpec>& columns) const {
    // Runs before any row is built, so what follows can count on required cells being filled and
    // number columns holding numbers.
    checkCells(*this, columns);
    auto isText = [&](const std::string& name) {
        return std::any_of(columns.begin(), columns.end(),
                           [&](const ColumnSpec& c) { return c.name == name && c.kind == ColumnSpec::Kind::Text; });
    };
    tabletext::Table out;
    for (const AuthoringRow& r : rows_) {
        tabletext::Table row = unchangedRow(r);
        // A text that reads as a number (an item named "2048") stays a text.
        const tabletext::Table asRead = row;
        // Loops over the copy because row.set changes the table itself. The text is fetched from
        // the cell again instead of being made from the number, so its spelling survives. The keys
        // are strings here since unchangedRow sets them from column names.
        for (const tabletext::Entry& e : asRead.entries())
            if (e.value.isNumber() && isText(std::get<std::string>(e.key))) row.set(e.key, *r.optText(std::get<std::string>(e.key)));
        out.set(r.id(), std::move(row));
    }
    return out;
}

void checkCells(const AuthoringTable& table, const std::vector<ColumnSpec>& columns) {
    for (const AuthoringRow& r : table.rows()) {
        for (const ColumnSpec& c : columns) {
            if (!r.has(c.name)) {
                if (c.required) stop(r.where() + ": the column " + c.name + " is empty");
                continue;
            }
            if (c.kind == ColumnSpec::Kind::Text) continue;
            // For a column of kind Number this call is the whole check: number() stops the run
            // itself on a cell that does not parse.
            const double n = r.number(c.name);
            // 2147483647 passes; 2147483648 and 1.5 stop.
            if (c.kind == ColumnSpec::Kind::Whole &&
                (n != std::floor(n) || n < std::numeric_limits<std::int32_t>::min() ||
                 n > std::numeric_limits<std::int32_t>::max()))
                stop(r.where() + ": column " + c.name + " holds " + *r.optText(c.name) + ", not a whole number the game can hold");
        }
    }
}

std::string groupColumn(const std::string& prefix, int n, const std::string& suffix) {
    return prefix + std::to_string(n) + suffix;
}

namespace {

// Tells whether a column is prefix, number and one of the suffixes: with prefix weaponSet,
// weaponSet12ID splits into the digits 12 and the rest ID. The rest must match a suffix in full,
// so weaponSet1IDs is not taken for ID.
bool inGroup(const std::string& column, const ColumnGroup& g) {
    if (column.compare(0, g.prefix.size(), g.prefix) != 0) return false;
    std::size_t i = g.prefix.size(), digits = 0;
    while (i + digits < column.size() && std::isdigit(static_cast<unsigned char>(column[i + digits]))) ++digits;
    // groupColumn writes numbers without leading zeros, so a column such as weaponSet01ID would
    // never be looked up. Refusing it here lets checkColumns report it as unknown.
    if (digits == 0 || column[i] == '0') return false;
    std::string rest = column.substr(i + digits);
    for (const std::string& s : g.suffixes)
        if (rest == s) return true;
    return false;
}

}  // namespace

// Looks at the header and not at the rows, so an unknown column stops the run even if its cells
// are all empty. The id, first in any AuthoringTable, is skipped.
void checkColumns(const AuthoringTable& table, const std::vector<std::string>& names,
                  const std::vector<ColumnGroup>& groups) {
    for (std::size_t c = 1; c < table.columns().size(); ++c) {
        const std::string& col = table.columns()[c];
        bool known = false;
        for (const std::string& n : names) known = known || n == col;
        for (const ColumnGroup& g : groups) known = known || inGroup(col, g);
        if (!known) stop(table.file() + ": unknown column " + col);
    }
}

// With groups 1, 2 and 4 present the result is 1 and 2; `n` ends at 3, the first missing number,
// and the loop below warns about 4.
std::vector<int> groupNumbers(const AuthoringRow& row, const std::string& prefix, const std::string& leadingSuffix) {
    std::vector<int> out;
    int n = 1;
    while (row.has(groupColumn(prefix, n, leadingSuffix))) out.push_back(n++);
    // Groups after a gap are not read; say so, since it is rarely what the designer meant.
    for (const auto& [column, text] : row.cells()) {
        if (!inGroup(column, ColumnGroup{prefix, {leadingSuffix}})) continue;
        // inGroup has confirmed the shape of the name, so what remains between prefix and suffix
        // is digits alone.
        const std::string digits = column.substr(prefix.size(), column.size() - prefix.size() - leadingSuffix.size());
        // Without leading zeros, more digits mean a larger number. Comparing lengths first also
        // keeps std::stoi from throwing on a number too long for an int.
        if (digits.size() > std::to_string(n).size() || std::stoi(digits) > n)
            std::cerr << "warning: " << row.where() << ": " << column << " comes after the gap at "
                      << groupColumn(prefix, n, leadingSuffix) << " and is not read\n";
    }
    return out;
}

AuthoringRecord AuthoringRecord::load(const std::filesystem::path& data2, const std::string& record,
                                      const std::vector<std::string>& tables) {
    AuthoringRecord out;
    for (const std::string& t : tables) {
        std::filesystem::path file = data2 / record / (t + ".csv");
        // Messages use this short path, so they read the same wherever the data folder lies; the
        // real path is added just when the file cannot be opened.
        std::string shown = "data2/" + record + "/" + t + ".csv";
        // Binary mode hands parseCsv the bytes as they are, without the line break translation of
        // Windows text mode.
        std::ifstream in(file, std::ios::binary);
        if (!in) stop(shown + ": the table file is missing (" + file.string() + ")");
        std::ostringstream text;
        text << in.rdbuf();
        out.tables_.emplace(t, AuthoringTable(shown, text.str()));
    }
    return out;
}

// The tables get the same data2/... names as in load, so error messages have the same form for
// both.
AuthoringRecord AuthoringRecord::fromTexts(const std::string& record, const std::map<std::string, std::string>& csv) {
    AuthoringRecord out;
    for (const auto& [name, text] : csv) out.tables_.emplace(name, AuthoringTable("data2/" + record + "/" + name + ".csv", text));
    return out;
}

// Finds just the tables named to load or fromTexts; a CSV file that lies in the folder but was not
// named counts as missing. The reference is valid as long as the record lives.
const AuthoringTable& AuthoringRecord::table(const std::string& name) const {
    auto it = tables_.find(name);
    if (it == tables_.end()) stop("data2: the table " + name + " is missing");
    return it->second;
}

}  // namespace convert
