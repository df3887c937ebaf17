/*
 * Turns the text of an XML property list into a tree of PlistValue nodes, and reads numbers out of
 * brace strings. parsePropertyList checks the bytes, lets pugixml build a document and hands the
 * first element inside plist to readValue, which recurses through arrays directly and through
 * dicts by way of readDict. Failure travels up as false with `error` filled where the problem was
 * found, so the first problem ends the whole read. Numbers stay in the nodes as text and are
 * converted by toNumber each time they are asked for.
 */
#include "render/PropertyList.h"

#include <pugixml.hpp>

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/Utf8.h"

namespace engine {
namespace {

// Sheets nest four levels; particle files two.
constexpr int kMaxDepth = 64;

// Unlike std::isspace this does not depend on the locale, and it takes bytes above 127 even where
// char is signed.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

// A finite decimal number, with an optional sign ("+2" as some writers give it).
std::optional<double> toNumber(std::string_view text) {
    text = trimmed(text);
    // from_chars refuses a leading plus, so it is taken off first. "+-2" keeps its plus and
    // therefore fails instead of being read as -2.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing text such as "12px"; isfinite is needed because from_chars
    // also accepts "inf" and "nan".
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// An <integer> holds digits with an optional sign, nothing else.
bool isWholeNumberText(std::string_view text) {
    text = trimmed(text);
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// Declared ahead because readDict and readValue call each other.
bool readValue(const pugi::xml_node& node, PlistValue& out, std::string& error, int depth);

bool readDict(const pugi::xml_node& node, PlistValue& out, std::string& error, int depth) {
    out = PlistValue::make(PlistValue::Type::Dict);
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        if (std::string_view(child.name()) != "key") {
            error = std::string("a dict holds <") + child.name() + "> where a <key> belongs";
            return false;
        }
        // Comments and other non-element nodes may stand between a key and its value.
        pugi::xml_node valueNode = child.next_sibling();
        while (valueNode && valueNode.type() != pugi::node_element) valueNode = valueNode.next_sibling();
        if (!valueNode) {
            error = std::string("the key ") + child.text().get() + " has no value";
            return false;
        }
        PlistValue value;
        if (!readValue(valueNode, value, error, depth + 1)) return false;
        // Looked up before the insert, because PlistValue::insert would silently replace the
        // earlier value.
        if (out.find(child.text().get())) {
            error = std::string("the key ") + child.text().get() + " stands twice in one dict";
            return false;
        }
        out.insert(child.text().get(), std::move(value));
        // Steps onto the value, so the loop's next_sibling lands on the following key. Without
        // this the value itself would be taken for a key and refused.
        child = valueNode;
    }
    return true;
}

bool readValue(const pugi::xml_node& node, PlistValue& out, std::string& error, int depth) {
    const std::string_view name = node.name();
    using T = PlistValue::Type;
    // The top value has depth 1 and each dict or array adds one, so 64 levels pass and the 65th is
    // refused. This bounds the recursion, and with it the stack that a deeply nested document can
    // use.
    if (depth > kMaxDepth) {
        error = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
        return false;
    }
    if (name == "dict") return readDict(node, out, error, depth);
    if (name == "array") {
        out = PlistValue::make(T::Array);
        for (pugi::xml_node child : node.children()) {
            if (child.type() != pugi::node_element) continue;
            PlistValue item;
            if (!readValue(child, item, error, depth + 1)) return false;
            out.append(std::move(item));
        }
        return true;
    }
    // Texts are stored as written, blanks included; an element without text gives an empty string.
    if (name == "string") out = PlistValue::make(T::String, node.text().get());
    else if (name == "integer") out = PlistValue::make(T::Integer, node.text().get());
    else if (name == "real") out = PlistValue::make(T::Real, node.text().get());
    else if (name == "true") out = PlistValue::make(T::Bool, "1");
    else if (name == "false") out = PlistValue::make(T::Bool, "0");
    else if (name == "data") out = PlistValue::make(T::Data, node.text().get());
    else if (name == "date") out = PlistValue::make(T::Date, node.text().get());
    else {
        error = "unknown element <" + std::string(name) + ">";
        return false;
    }
    // Goes through toNumber, so blanks around the digits are accepted while an empty element is an
    // error.
    if ((name == "integer" || name == "real") && !out.number()) {
        error = "<" + std::string(name) + "> holds no finite number: " + node.text().get();
        return false;
    }
    // number() has accepted the text by now, but it also takes "1.5" and "1e3", which may stand in
    // a real and not in an integer.
    if (name == "integer" && !isWholeNumberText(node.text().get())) {
        error = "<integer> holds no whole number: " + std::string(node.text().get());
        return false;
    }
    return true;
}

// The numbers of a brace string, in order: "{{1,2},{3,4}}" gives 1 2 3 4. Blanks may stand around a
// number, not inside one: "{{3 2,0},{1,1}}" is malformed, not x = 32.
std::optional<std::vector<double>> braceNumbers(std::string_view text, size_t count) {
    std::vector<double> numbers;
    std::string current;
    bool ended = false;  // a blank came after the current number
    int depth = 0;
    // Ends the number being collected, if there is one. Having none is no error here, since the
    // comma and the last brace in "{{1,2},{3,4}}" follow a brace that has already ended its
    // number; the count at the end shows whether enough numbers came.
    auto flush = [&]() -> bool {
        ended = false;
        if (current.empty()) return true;
        auto n = toNumber(current);
        current.clear();
        if (!n) return false;
        numbers.push_back(*n);
        return true;
    };
    for (char c : text) {
        if (c == '{') {
            // A brace straight after digits is malformed, and so is a third level of nesting.
            if (!current.empty() || ++depth > 2) return std::nullopt;
        } else if (c == '}' || c == ',') {
            if (!flush()) return std::nullopt;
            if (c == '}' && --depth < 0) return std::nullopt;
        } else if (isSpace(c)) {
            // Blanks ahead of a number leave this false; blanks after one set it. In "{3 2,0}" the
            // 3 is collected, the blank sets `ended`, and the 2 is then refused.
            ended = !current.empty();
        } else {
            // Text outside the braces is refused as well, so "1,2" fails at its first character.
            if (depth == 0 || ended) return std::nullopt;
            current += c;
        }
    }
    // An unclosed "{1,2" leaves depth at 1 and fails here, as does a point given where a
    // rectangle's four numbers are wanted.
    if (!flush() || depth != 0 || numbers.size() != count) return std::nullopt;
    return numbers;
}

}  // namespace

// Scans the keys in order, relying on keys_[i] and items_[i] being the same entry. The pointer
// leads into items_, so it holds only until this dict is changed or destroyed.
const PlistValue* PlistValue::find(std::string_view key) const {
    if (type_ != Type::Dict) return nullptr;
    for (size_t i = 0; i < keys_.size(); ++i)
        if (keys_[i] == key) return &items_[i];
    return nullptr;
}

// Bools answer too, since readValue stores them as "1" and "0". Data, dates and containers give
// nothing, even if their text looks like a number.
std::optional<double> PlistValue::number() const {
    if (type_ == Type::Integer || type_ == Type::Real || type_ == Type::String || type_ == Type::Bool) return toNumber(text_);
    return std::nullopt;
}

std::optional<bool> PlistValue::boolean() const {
    // Some writers give a flag as <string>true</string>.
    if (type_ == Type::String) {
        const std::string_view t = trimmed(text_);
        if (t == "true" || t == "YES") return true;
        if (t == "false" || t == "NO") return false;
    }
    // A string that is none of the four words gets here too, so "1" is true and "0" false, while
    // "maybe" gives nullopt.
    auto n = number();
    if (!n) return std::nullopt;
    return *n != 0;
}

PlistValue PlistValue::make(Type type, std::string text) {
    PlistValue v;
    v.type_ = type;
    v.text_ = std::move(text);
    return v;
}

// A known key keeps its place in the order and only gets a new value. For a new key both vectors
// must grow together, or find would pair keys with the wrong items.
void PlistValue::insert(std::string key, PlistValue item) {
    for (size_t i = 0; i < keys_.size(); ++i) {
        if (keys_[i] == key) {
            items_[i] = std::move(item);
            return;
        }
    }
    keys_.push_back(std::move(key));
    items_.push_back(std::move(item));
}

std::optional<PlistValue> parsePropertyList(std::string_view xml, std::string& error) {
    // Tested first, so that a binary file gets this message and not a complaint about its
    // encoding.
    if (xml.starts_with("bplist")) {
        error = "a binary property list; only XML property lists are read (convert it with a plist editor)";
        return std::nullopt;
    }
    if (const auto bad = findInvalidUtf8(xml)) {
        error = "not UTF-8 at byte " + std::to_string(*bad);
        return std::nullopt;
    }
    pugi::xml_document doc;
    // pugixml works on its own copy of the buffer and readValue copies the texts out of the
    // document, so the returned tree depends on neither `xml` nor `doc`.
    const pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        error = std::string("not well-formed XML: ") + parsed.description() + " at byte " + std::to_string(parsed.offset);
        return std::nullopt;
    }
    const pugi::xml_node root = doc.child("plist");
    if (!root) {
        error = "no <plist> element";
        return std::nullopt;
    }
    // Only the first element counts; anything after it inside plist is not looked at.
    pugi::xml_node top = root.first_child();
    while (top && top.type() != pugi::node_element) top = top.next_sibling();
    if (!top) {
        error = "the <plist> element is empty";
        return std::nullopt;
    }
    PlistValue value;
    if (!readValue(top, value, error, 1)) return std::nullopt;
    return value;
}

std::optional<Vec2> parsePlistPoint(std::string_view text) {
    auto n = braceNumbers(text, 2);
    if (!n) return std::nullopt;
    return Vec2{(*n)[0], (*n)[1]};
}

std::optional<Size> parsePlistSize(std::string_view text) {
    auto n = braceNumbers(text, 2);
    if (!n) return std::nullopt;
    return Size{(*n)[0], (*n)[1]};
}

std::optional<Rect> parsePlistRect(std::string_view text) {
    auto n = braceNumbers(text, 4);
    if (!n) return std::nullopt;
    return Rect{(*n)[0], (*n)[1], (*n)[2], (*n)[3]};
}

}  // namespace engine
