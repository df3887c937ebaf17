/*
 * Parses table text by recursive descent in one pass: document reads a single table, table reads
 * key and value pairs, and value calls table again for a nested one. The methods share the cursor
 * pos_, and each leaves it just past what it read. The first error throws a ParseError placed at
 * pos_, which is why some checks move the cursor back before they fail.
 */
#include "tabletext/Parser.h"

#include <charconv>
#include <set>

#include "engine/Utf8.h"
#include "tabletext/Number.h"

namespace tabletext {
namespace {

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    Table document() {
        skipSpace();
        Table t = table();
        skipSpace();
        if (pos_ != text_.size()) fail("text after the end of the table");
        return t;
    }

private:
    static constexpr int kMaxDepth = 32;

    // A view, not a copy: the text must stay alive while the reader works.
    std::string_view text_;
    std::size_t pos_ = 0;
    int depth_ = 0;

    // Line and column are counted from the start of the text only when an error occurs. Columns
    // count bytes, so a tab is one column and a two-byte character is two.
    [[noreturn]] void fail(const std::string& what) const {
        std::size_t line = 1, column = 1;
        for (std::size_t i = 0; i < pos_ && i < text_.size(); ++i) {
            if (text_[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        throw ParseError("table text, line " + std::to_string(line) + ", column " + std::to_string(column) +
                         ": " + what);
    }

    bool atEnd() const { return pos_ >= text_.size(); }
    // The '\0' at the end matches no character the grammar looks for, so callers can compare
    // without testing for the end first.
    char peek() const { return atEnd() ? '\0' : text_[pos_]; }

    void skipSpace() {
        while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r')) ++pos_;
    }

    // Space is skipped before the character but not after it.
    void expect(char c, const char* what) {
        skipSpace();
        if (peek() != c) fail(std::string("expected ") + what);
        ++pos_;
    }

    Table table() {
        expect('{', "\"{\"");
        // Rows nest five levels deep; far deeper is damage, and would only exhaust the stack.
        if (++depth_ > kMaxDepth) fail("tables nested deeper than " + std::to_string(kMaxDepth) + " levels");
        Table t;
        std::set<Key> seen;
        for (;;) {
            skipSpace();
            if (atEnd()) fail("unterminated table");
            if (peek() == '}') {
                ++pos_;
                // Depth counts the tables open now, not the tables read, so siblings do not add
                // up. The failing paths need no such step, as the exception ends the parse.
                --depth_;
                return t;
            }
            std::size_t keyAt = pos_;
            Key k = key();
            expect('=', "\"=\" after a key");
            skipSpace();
            Value v = value();
            // The comma is required after the last value too: {a=1,} parses and {a=1} does not.
            expect(',', "\",\" after a value");
            // Keys are compared after parsing, so [1] and [01] count as the same key. The cursor
            // goes back so that the message points at the second key and not behind its value.
            if (!seen.insert(k).second) {
                pos_ = keyAt;
                fail("the key " + keyText(k) + " stands twice");
            }
            t.set(std::move(k), std::move(v));
        }
    }

    Key key() {
        if (peek() == '[') {
            ++pos_;
            std::size_t start = pos_;
            if (peek() == '-') ++pos_;
            while (!atEnd() && peek() >= '0' && peek() <= '9') ++pos_;
            std::int64_t n = 0;
            auto res = std::from_chars(text_.data() + start, text_.data() + pos_, n);
            // Catches "[]" and "[-]", which have no digits, and numbers too large for 64 bits.
            // Space inside the brackets is not accepted.
            if (res.ec != std::errc() || res.ptr != text_.data() + pos_) fail("expected a whole number key");
            if (peek() != ']') fail("expected \"]\"");
            ++pos_;
            return n;
        }
        if (!isNameStart(peek())) fail("expected a key");
        std::size_t start = pos_;
        while (!atEnd() && isNameChar(peek())) ++pos_;
        return std::string(text_.substr(start, pos_ - start));
    }

    Value value() {
        char c = peek();
        if (c == '{') return table();
        if (c == '"') return string();
        if (c == '-' || (c >= '0' && c <= '9')) return number();
        fail("expected a number, a string or a table");
    }

    Value number() {
        std::size_t start = pos_;
        if (peek() == '-') ++pos_;
        std::size_t digits = digitRun();
        if (peek() == '.') {
            ++pos_;
            if (digitRun() == 0) fail("expected digits after \".\"");
        }
        // "-.5" is refused here for want of a digit before the point. An exponent is never taken
        // into the token, so in "1e5" the number ends at 1 and the missing comma is reported.
        auto n = digits == 0 ? std::nullopt : parseNumber(text_.substr(start, pos_ - start));
        if (!n) {
            pos_ = start;
            fail("malformed number");
        }
        return *n;
    }

    std::size_t digitRun() {
        std::size_t start = pos_;
        while (!atEnd() && peek() >= '0' && peek() <= '9') ++pos_;
        return pos_ - start;
    }

    Value string() {
        std::size_t start = pos_++;
        std::string out;
        for (;;) {
            // A string must close on its own line; a line break inside one is written as \n. Going
            // back to the opening quote shows where the open string began.
            if (atEnd() || peek() == '\n') {
                pos_ = start;
                fail("unterminated string");
            }
            char c = text_[pos_++];
            if (c == '"') {
                if (const auto bad = engine::findInvalidUtf8(out)) {
                    pos_ = start + 1 + *bad;
                    fail("a string that is not UTF-8");
                }
                return out;
            }
            if (c != '\\') {
                out += c;
                continue;
            }
            // If the text ends right after the backslash, peek gives '\0' and this fails as an
            // unknown escape.
            char esc = peek();
            if (esc == 'n') out += '\n';
            else if (esc == '\\') out += '\\';
            else if (esc == '"') out += '"';
            else fail("unknown escape in a string");
            ++pos_;
        }
    }

    static bool isNameStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
    static bool isNameChar(char c) { return isNameStart(c) || (c >= '0' && c <= '9'); }
};

}  // namespace

Table parseTable(std::string_view text) { return Reader(text).document(); }

}  // namespace tabletext
