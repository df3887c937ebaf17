/*
 * Keeps a table's entries in a vector in insertion order and finds keys by a linear search, so
 * set() is what keeps a key from standing twice. Keys compare as whole variants: the number 3 and
 * the name "3" are different keys.
 */
#include "tabletext/Value.h"

namespace tabletext {

std::string keyText(const Key& key) {
    if (const auto* n = std::get_if<std::int64_t>(&key)) return "[" + std::to_string(*n) + "]";
    return std::get<std::string>(key);
}

// Defaulted here and not in the header because std::vector<Entry> needs Entry complete to copy or
// destroy it, and Entry holds a Value that itself can hold a Table.
Table::Table() = default;
Table::Table(const Table&) = default;
Table::Table(Table&&) noexcept = default;
Table& Table::operator=(const Table&) = default;
Table& Table::operator=(Table&&) noexcept = default;
Table::~Table() = default;

Table& Table::set(Key key, Value value) {
    for (Entry& e : entries_) {
        if (e.key == key) {
            e.value = std::move(value);
            return *this;
        }
    }
    // Appending may reallocate, which leaves pointers from find() dangling.
    entries_.push_back(Entry{std::move(key), std::move(value)});
    return *this;
}

const Value* Table::find(const Key& key) const {
    for (const Entry& e : entries_)
        if (e.key == key) return &e.value;
    return nullptr;
}

bool Table::empty() const { return entries_.empty(); }
std::size_t Table::size() const { return entries_.size(); }
const std::vector<Entry>& Table::entries() const { return entries_; }
bool Table::operator==(const Table& other) const { return entries_ == other.entries_; }

std::string_view Value::kindName() const {
    if (isNumber()) return "number";
    if (isString()) return "string";
    return "table";
}

}  // namespace tabletext
