#pragma once
// The value tree of table text: a value is a number, a string or a table; a table holds entries
// under whole-number keys ([3] = ...) or name keys (hp = ...), in the order they were added.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tabletext {

using Key = std::variant<std::int64_t, std::string>;

std::string keyText(const Key& key);  // "[3]" or "hp", for messages

class Value;
struct Entry;

class Table {
public:
    Table();
    Table(const Table&);
    Table(Table&&) noexcept;
    Table& operator=(const Table&);
    Table& operator=(Table&&) noexcept;
    ~Table();

    // Appends an entry; a key that is already present is replaced in place.
    Table& set(Key key, Value value);
    const Value* find(const Key& key) const;
    bool empty() const;
    std::size_t size() const;
    const std::vector<Entry>& entries() const;
    bool operator==(const Table& other) const;  // same entries in the same order

private:
    std::vector<Entry> entries_;
};

class Value {
public:
    Value(double number) : v_(number) {}
    Value(int number) : v_(static_cast<double>(number)) {}
    Value(std::int64_t number) : v_(static_cast<double>(number)) {}
    Value(std::string text) : v_(std::move(text)) {}
    Value(const char* text) : v_(std::string(text)) {}
    Value(Table table) : v_(std::move(table)) {}

    bool isNumber() const { return std::holds_alternative<double>(v_); }
    bool isString() const { return std::holds_alternative<std::string>(v_); }
    bool isTable() const { return std::holds_alternative<Table>(v_); }
    double number() const { return std::get<double>(v_); }
    const std::string& string() const { return std::get<std::string>(v_); }
    const Table& table() const { return std::get<Table>(v_); }
    Table& table() { return std::get<Table>(v_); }
    std::string_view kindName() const;  // "number", "string" or "table"
    bool operator==(const Value& other) const { return v_ == other.v_; }

private:
    std::variant<double, std::string, Table> v_;
};

struct Entry {
    Key key;
    Value value;
    bool operator==(const Entry& other) const = default;
};

}  // namespace tabletext
