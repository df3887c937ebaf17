/*
 * Parses JSON text into a document and notes on the way which keys were repeated and which numbers
 * shrank to zero. readJson hands a Builder to the library's event parser; each event places a
 * value in the innermost open container, and one that returns false ends the parse. The Builder
 * writes its findings straight into the result, but the document is handed over only after a
 * complete parse.
 */
#include "engine/JsonReader.h"

#include <utility>

namespace engine {
namespace {

using nlohmann::json;

// "line L, column C" of a byte offset.
std::string placeOf(std::string_view text, std::size_t offset) {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The library's message without its "[json.exception.x.n] " tag.
std::string plainMessage(const char* what) {
    std::string message = what;
    if (message.starts_with("[json.exception.")) {
        const std::size_t close = message.find("] ");
        if (close != std::string::npos) message.erase(0, close + 2);
    }
    return message;
}

// A digit other than 0 before the exponent: the literal names a number that is not zero.
bool writtenAsNonZero(const std::string& literal) {
    // The exponent is cut off because its digits do not make a number non-zero: "0e5" is zero,
    // "1e-400" is not.
    const std::string_view mantissa = std::string_view(literal).substr(0, literal.find_first_of("eE"));
    return mantissa.find_first_of("123456789") != std::string_view::npos;
}

// Builds the document from the parser's events, refusing to nest deeper than the limit.
class Builder {
public:
    Builder(std::string_view text, int maxDepth, JsonReadResult& out) : text_(text), maxDepth_(maxDepth), out_(out) {}

    bool null() { return value(nullptr); }
    bool boolean(bool v) { return value(v); }
    bool number_integer(json::number_integer_t v) { return value(v); }
    bool number_unsigned(json::number_unsigned_t v) { return value(v); }
    bool number_float(json::number_float_t v, const json::string_t& literal) {
        // A literal such as 1e-400 is too small for a double and arrives as 0. It is still stored
        // as 0, but its path is recorded, before value() adds it and shifts the list index.
        if (v == 0 && writtenAsNonZero(literal)) out_.underflows.push_back(pathOfValue());
        return value(v);
    }
    bool string(json::string_t& v) { return value(std::move(v)); }
    bool binary(json::binary_t&) { return fail("binary values are not JSON text"); }

    bool start_object(std::size_t) { return open(json::object()); }
    bool start_array(std::size_t) { return open(json::array()); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }

    bool key(json::string_t& k) {
        // A repeated key is recorded, and the later value then overwrites the earlier:
        // {"a":1,"a":2} reports "a" and keeps 2.
        if (open_.back()->contains(k)) out_.duplicates.push_back(pathTo(k));
        key_ = std::move(k);
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) {
        // The parser's position counts the bytes read, so the last byte read lies one before it.
        const std::size_t at = position > 0 ? position - 1 : 0;
        return fail(placeOf(text_, at) + ": " + plainMessage(e.what()));
    }

    json takeRoot() { return std::move(root_); }

private:
    bool fail(std::string why) {
        out_.error = std::move(why);
        return false;
    }

    // Returns where the value now lives, which open() needs for nested values. Only the innermost
    // container grows, so the addresses of the open containers above it stay valid.
    json* put(json v) {
        if (open_.empty()) {
            root_ = std::move(v);
            return &root_;
        }
        json& parent = *open_.back();
        if (parent.is_array()) {
            parent.push_back(std::move(v));
            return &parent.back();
        }
        json& slot = parent[key_];
        slot = std::move(v);
        return &slot;
    }
    bool value(json v) {
        put(std::move(v));
        return true;
    }

    bool open(json container) {
        // Checked before anything is placed: with a limit of 2, [[1]] passes and [[[1]]] is
        // refused.
        if (static_cast<int>(open_.size()) >= maxDepth_)
            return fail("nested deeper than " + std::to_string(maxDepth_) + " levels");
        json* placed = put(std::move(container));
        // Has to run before the new container is pushed, while open_.back() is still its parent.
        // The value is already in the list here, hence size() - 1; the root gets no name.
        if (!open_.empty()) names_.push_back(open_.back()->is_array() ? std::to_string(open_.back()->size() - 1) : key_);
        open_.push_back(placed);
        return true;
    }

    bool close() {
        open_.pop_back();
        if (!names_.empty() && !open_.empty()) names_.pop_back();
        return true;
    }

    // The path of the value about to be put: its key in an object, its index in a list.
    std::string pathOfValue() const {
        // Here the value is not yet in the list, so its index is the current size.
        const bool inList = !open_.empty() && open_.back()->is_array();
        return pathTo(inList ? std::to_string(open_.back()->size()) : key_);
    }

    // For a repeated b in {"a":[{"b":1,"b":2}]}, names_ holds "a" and "0", which gives "a.0.b".
    std::string pathTo(const std::string& k) const {
        std::string path;
        for (const std::string& name : names_) path += name + ".";
        return path + k;
    }

    std::string_view text_;
    int maxDepth_;
    JsonReadResult& out_;
    json root_;
    // Pointers into root_, outermost first; empty before the root container opens and after it
    // closes.
    std::vector<json*> open_;
    std::vector<std::string> names_;  // the keys or indices of the open containers below the root
    std::string key_;
};

}  // namespace

JsonReadResult readJson(std::string_view text, int maxDepth) {
    JsonReadResult out;
    Builder builder(text, maxDepth, out);
    if (json::sax_parse(text.begin(), text.end(), &builder)) out.value = builder.takeRoot();
    else if (out.error.empty()) out.error = "not valid JSON";
    return out;
}

}  // namespace engine
