#pragma once
// Reads XML property lists (sprite sheets, particle files): a tree of dicts, arrays, strings, numbers and
// booleans. Rectangles, points and sizes are written in them as strings such as "{{0,0},{32,48}}".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

class PlistValue {
public:
    enum class Type { None, Bool, Integer, Real, String, Data, Date, Array, Dict };

    Type type() const { return type_; }
    bool isDict() const { return type_ == Type::Dict; }
    bool isArray() const { return type_ == Type::Array; }

    // The entry of a dict, or null (also when this is not a dict).
    const PlistValue* find(std::string_view key) const;
    // A dict's keys and values in file order, or an array's items.
    const std::vector<std::string>& keys() const { return keys_; }
    const std::vector<PlistValue>& items() const { return items_; }

    // Integer or real, or a string that holds a number; always finite.
    std::optional<double> number() const;
    // The text of a string, date or data element (empty otherwise).
    const std::string& text() const { return text_; }
    // <true/>, <false/>, a string "true"/"false" (or "YES"/"NO"), or a number (non-zero is true).
    std::optional<bool> boolean() const;

    static PlistValue make(Type type, std::string text = {});
    void append(PlistValue item) { items_.push_back(std::move(item)); }
    void insert(std::string key, PlistValue item);

private:
    Type type_ = Type::None;
    std::string text_;
    std::vector<std::string> keys_;
    std::vector<PlistValue> items_;
};

// The top value of the <plist> document; nullopt with `error` set when it is not a valid property list.
std::optional<PlistValue> parsePropertyList(std::string_view xml, std::string& error);

// "{x,y}", "{w,h}" and "{{x,y},{w,h}}"; nullopt for anything malformed.
std::optional<Vec2> parsePlistPoint(std::string_view text);
std::optional<Size> parsePlistSize(std::string_view text);
std::optional<Rect> parsePlistRect(std::string_view text);

}  // namespace engine
