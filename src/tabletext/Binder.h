#pragma once
// Strict reading of table text into typed rows. A RowReader walks one table and fails, naming
// the table and the row, on a key it was never asked for, a required key that is missing, a
// value of the wrong kind, a fraction where a whole number belongs, or a numbered list with a gap.
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tabletext/Value.h"

namespace tabletext {

struct BindError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class RowReader {
public:
    // `where` names the place for messages, such as "table enemy, row 13203".
    RowReader(const Table& table, std::string where);

    double number(std::string_view key);
    int integer(std::string_view key);
    std::string string(std::string_view key);
    std::optional<double> optNumber(std::string_view key);
    std::optional<int> optInteger(std::string_view key);
    std::optional<std::string> optString(std::string_view key);
    bool has(std::string_view key) const;
    // As number and integer, for prices, growths and counts: a value below 0 fails.
    double amount(std::string_view key);
    int wholeAmount(std::string_view key);
    std::optional<int> optWholeAmount(std::string_view key);

    RowReader nested(std::string_view key);                // a required table under a name
    std::optional<RowReader> optNested(std::string_view key);

    // The entries under the keys 1..n, in order; any other whole-number key is a gap.
    std::vector<RowReader> numberedTables();
    std::vector<double> numberedNumbers();
    std::vector<int> numberedIntegers();
    std::vector<std::string> numberedStrings();
    // Every entry of a table keyed by whole numbers that hold whole numbers, such as {[100001] = 811001}.
    std::vector<std::pair<int, int>> keyedIntegers();

    // Fails on any key that was not read.
    void finish() const;

    const std::string& where() const { return where_; }
    [[noreturn]] void fail(const std::string& what) const;

private:
    const Table* table_;
    std::string where_;
    std::set<Key> read_;

    const Value* take(std::string_view key, std::string_view kind);
    const Value* takeRequired(std::string_view key, std::string_view kind);
    std::vector<const Value*> numbered(std::string_view kind);
    int wholeNumber(double v, const std::string& what) const;
    double notBelowZero(double v, std::string_view key) const;
};

// Calls `row` for each entry of a top-level table keyed by whole numbers, with a reader for the
// row's table named "table <name>, row <key>". Like every reader, `row` finishes it.
void forEachRow(const Table& table, std::string_view name, const std::function<void(int, RowReader)>& row);

}  // namespace tabletext
