/*
 * Checks a parsed table against what the calling code asks of it and hands the values out as plain
 * C++ types. Reads by name go through take, which looks the key up, notes it in read_ and checks
 * the kind of the value; the list readers note the keys they visit themselves. finish compares the
 * table's entries with read_, so it has to come after the last read. A nested reader starts with
 * its own empty read_, so finishing the outer reader does not check the inner table.
 */
#include "tabletext/Binder.h"

#include <climits>
#include <cmath>

#include "tabletext/Number.h"

namespace tabletext {

// Only a pointer to the table is kept, so the table must outlive the reader.
RowReader::RowReader(const Table& table, std::string where) : table_(&table), where_(std::move(where)) {}

void RowReader::fail(const std::string& what) const { throw BindError(where_ + ": " + what); }

// A missing key gives null and leaves the decision to the caller, but a key that is present with
// the wrong kind fails, even for the opt readers.
const Value* RowReader::take(std::string_view key, std::string_view kind) {
    Key k{std::string(key)};
    const Value* v = table_->find(k);
    if (!v) return nullptr;
    read_.insert(k);
    if (v->kindName() != kind)
        fail("\"" + std::string(key) + "\" holds a " + std::string(v->kindName()) + " where a " + std::string(kind) +
             " belongs");
    return v;
}

const Value* RowReader::takeRequired(std::string_view key, std::string_view kind) {
    const Value* v = take(key, kind);
    if (!v) fail("the required key \"" + std::string(key) + "\" is missing");
    return v;
}

// 3.0 gives 3, while 2.5 fails because its floor is 2. The range test must come before the cast,
// since casting a double that int cannot hold is undefined.
int RowReader::wholeNumber(double v, const std::string& what) const {
    if (v != std::floor(v) || v < INT_MIN || v > INT_MAX)
        fail(what + " holds " + formatNumber(v) + " where a whole number belongs");
    return static_cast<int>(v);
}

double RowReader::number(std::string_view key) { return takeRequired(key, "number")->number(); }

int RowReader::integer(std::string_view key) { return wholeNumber(number(key), "\"" + std::string(key) + "\""); }

std::string RowReader::string(std::string_view key) { return takeRequired(key, "string")->string(); }

double RowReader::notBelowZero(double v, std::string_view key) const {
    if (v < 0) fail("\"" + std::string(key) + "\" holds " + formatNumber(v) + " where an amount of 0 or more belongs");
    return v;
}

double RowReader::amount(std::string_view key) { return notBelowZero(number(key), key); }

int RowReader::wholeAmount(std::string_view key) { return static_cast<int>(notBelowZero(integer(key), key)); }

// A missing key stays empty and skips the sign check; 0 passes and -1 fails.
std::optional<int> RowReader::optWholeAmount(std::string_view key) {
    auto n = optInteger(key);
    if (n) notBelowZero(*n, key);
    return n;
}

std::optional<double> RowReader::optNumber(std::string_view key) {
    const Value* v = take(key, "number");
    return v ? std::optional<double>(v->number()) : std::nullopt;
}

std::optional<int> RowReader::optInteger(std::string_view key) {
    auto n = optNumber(key);
    return n ? std::optional<int>(wholeNumber(*n, "\"" + std::string(key) + "\"")) : std::nullopt;
}

std::optional<std::string> RowReader::optString(std::string_view key) {
    const Value* v = take(key, "string");
    return v ? std::optional<std::string>(v->string()) : std::nullopt;
}

// This does not note the key in read_, so a key that is only tested here still makes finish fail.
bool RowReader::has(std::string_view key) const { return table_->find(Key{std::string(key)}) != nullptr; }

// The path grows with each level: key "a" in "table enemy, row 13203" gives "table enemy, row
// 13203, a".
RowReader RowReader::nested(std::string_view key) {
    return RowReader(takeRequired(key, "table")->table(), where_ + ", " + std::string(key));
}

std::optional<RowReader> RowReader::optNested(std::string_view key) {
    const Value* v = take(key, "table");
    if (!v) return std::nullopt;
    return RowReader(v->table(), where_ + ", " + std::string(key));
}

std::vector<const Value*> RowReader::numbered(std::string_view kind) {
    std::vector<const Value*> out;
    // Counts up from 1 and stops at the first key that is absent, so a table without the key 1
    // gives an empty list.
    for (std::int64_t i = 1;; ++i) {
        Key k{i};
        const Value* v = table_->find(k);
        if (!v) break;
        read_.insert(k);
        if (v->kindName() != kind)
            fail("[" + std::to_string(i) + "] holds a " + std::string(v->kindName()) + " where a " +
                 std::string(kind) + " belongs");
        out.push_back(v);
    }
    // Whole-number keys the count did not reach are refused: with the keys 1, 2 and 4 the list
    // ends at 2 and [4] fails, as would [0] or [-1]. Name keys are left for finish to judge.
    for (const Entry& e : table_->entries())
        if (const auto* n = std::get_if<std::int64_t>(&e.key); n && !read_.count(e.key))
            fail("[" + std::to_string(*n) + "] is not part of the numbered list 1.." + std::to_string(out.size()) +
                 " (a gap)");
    return out;
}

std::vector<RowReader> RowReader::numberedTables() {
    std::vector<RowReader> out;
    std::int64_t i = 1;
    for (const Value* v : numbered("table")) out.emplace_back(v->table(), where_ + ", [" + std::to_string(i++) + "]");
    return out;
}

std::vector<double> RowReader::numberedNumbers() {
    std::vector<double> out;
    for (const Value* v : numbered("number")) out.push_back(v->number());
    return out;
}

std::vector<int> RowReader::numberedIntegers() {
    std::vector<int> out;
    int i = 1;
    for (double v : numberedNumbers()) out.push_back(wholeNumber(v, "[" + std::to_string(i++) + "]"));
    return out;
}

std::vector<std::string> RowReader::numberedStrings() {
    std::vector<std::string> out;
    for (const Value* v : numbered("string")) out.push_back(v->string());
    return out;
}

std::vector<std::pair<int, int>> RowReader::keyedIntegers() {
    std::vector<std::pair<int, int>> out;
    for (const Entry& e : table_->entries()) {
        const auto* n = std::get_if<std::int64_t>(&e.key);
        if (!n) fail("the name key \"" + std::get<std::string>(e.key) + "\" stands where only ids belong");
        std::string what = keyText(e.key);
        if (!e.value.isNumber()) fail(what + " holds a " + std::string(e.value.kindName()) + " where a number belongs");
        read_.insert(e.key);
        // The id goes through the same check as its value, so an id outside the range of int fails
        // instead of being cut short.
        out.emplace_back(wholeNumber(static_cast<double>(*n), what), wholeNumber(e.value.number(), what));
    }
    return out;
}

void RowReader::finish() const {
    for (const Entry& e : table_->entries())
        if (!read_.count(e.key)) fail("unknown key " + keyText(e.key));
}

// Rows are handed over one at a time, so when a later row fails, `row` has already run for the
// earlier ones.
void forEachRow(const Table& table, std::string_view name, const std::function<void(int, RowReader)>& row) {
    std::string where = "table " + std::string(name);
    // This reader only words the failures about keys; it needs no finish, because the loop visits
    // each entry itself.
    RowReader top(table, where);
    for (const Entry& e : table.entries()) {
        const auto* n = std::get_if<std::int64_t>(&e.key);
        if (!n) top.fail("the name key \"" + std::get<std::string>(e.key) + "\" stands where only ids belong");
        if (*n < INT_MIN || *n > INT_MAX) top.fail("the id " + std::to_string(*n) + " is out of range");
        std::string rowWhere = where + ", row " + std::to_string(*n);
        if (!e.value.isTable()) throw BindError(rowWhere + ": the row is a " + std::string(e.value.kindName()) + ", not a table");
        row(static_cast<int>(*n), RowReader(e.value.table(), rowWhere));
    }
}

}  // namespace tabletext
