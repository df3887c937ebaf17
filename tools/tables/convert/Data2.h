#pragma once
// data2, the designers' flat tables: one folder per record (enemy, level, player, prop, task),
// one CSV file per table, a header row of column names with the id first, one row per id.
// An empty cell is an absent column.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tabletext/Value.h"

namespace convert {

class AuthoringRow {
public:
    AuthoringRow(std::string file, std::int64_t id, int line, std::map<std::string, std::string> cells);

    std::int64_t id() const { return id_; }
    std::string where() const;  // "data2/enemy/enemy.csv, line 5 (id 13203)"

    bool has(std::string_view column) const;
    // Numbers; a required one that is absent, or a cell that is no number, stops the run.
    double number(std::string_view column) const;
    std::optional<double> optNumber(std::string_view column) const;
    std::int64_t id(std::string_view column) const;  // a whole number naming another row
    std::string text(std::string_view column) const;
    std::optional<std::string> optText(std::string_view column) const;
    // The cell as a table value: a number where the whole cell reads as one, else a string.
    std::optional<tabletext::Value> value(std::string_view column) const;

    // Copies the cell into `to` under the same name where it is present.
    void copyNumber(tabletext::Table& to, std::string_view column) const;
    void copyText(tabletext::Table& to, std::string_view column) const;

    const std::map<std::string, std::string>& cells() const { return cells_; }

private:
    std::string file_;
    std::int64_t id_;
    int line_;
    std::map<std::string, std::string> cells_;
    const std::string* cell(std::string_view column) const;
};

// What a column of a table written through unchanged holds; a required one may not be empty.
struct ColumnSpec {
    enum class Kind { Text, Number, Whole };
    std::string name;
    Kind kind = Kind::Whole;
    bool required = true;
};

class AuthoringTable {
public:
    // Stops on a header without "id" first, a duplicate column or id, or an id that is no whole number.
    AuthoringTable(std::string file, std::string_view csvText);

    const std::string& file() const { return file_; }
    const std::vector<std::string>& columns() const { return columns_; }
    const std::vector<AuthoringRow>& rows() const { return rows_; }  // in file order
    const AuthoringRow* find(std::int64_t id) const;

    // The table as it stands: rows keyed by id in file order, each cell under its column name, once every
    // cell has been checked against `columns` (checkCells).
    tabletext::Table unchanged(const std::vector<ColumnSpec>& columns) const;
    tabletext::Table unchangedRow(const AuthoringRow& row) const;  // every cell of the row

private:
    std::string file_;
    std::vector<std::string> columns_;
    std::vector<AuthoringRow> rows_;
    std::map<std::int64_t, std::size_t> index_;
};

// A group of numbered columns such as weaponSet1ID, weaponSet1X, ...: `prefix` N `suffix`.
struct ColumnGroup {
    std::string prefix;
    std::vector<std::string> suffixes;
};

// Stops the run on a column that is neither one of `names` nor of one of the `groups`.
void checkColumns(const AuthoringTable& table, const std::vector<std::string>& names,
                  const std::vector<ColumnGroup>& groups);

// Stops the run, naming the file, line and id, on an empty required cell, a cell that is no finite number in
// a number column, or one that is no whole number within 32 bits in a whole column. Other columns are not
// checked (a table written through unchanged keeps them).
void checkCells(const AuthoringTable& table, const std::vector<ColumnSpec>& columns);

// The group numbers 1, 2, ... of a row, up to the first whose leading column is absent.
std::vector<int> groupNumbers(const AuthoringRow& row, const std::string& prefix, const std::string& leadingSuffix);
std::string groupColumn(const std::string& prefix, int n, const std::string& suffix);

class AuthoringRecord {
public:
    // Reads data2/<record>/<table>.csv for every named table; a missing file stops the run.
    static AuthoringRecord load(const std::filesystem::path& data2, const std::string& record,
                                const std::vector<std::string>& tables);
    // For tests: the tables' CSV texts by table name.
    static AuthoringRecord fromTexts(const std::string& record, const std::map<std::string, std::string>& csv);

    const AuthoringTable& table(const std::string& name) const;

private:
    std::map<std::string, AuthoringTable> tables_;
};

}  // namespace convert
