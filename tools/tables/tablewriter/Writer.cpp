/*
 * Renders a value tree as table text by recursion, appending to a stream in entry order. The depth
 * passed down decides the line breaks and the closing text, and keys and strings are checked or
 * escaped on the way. A key that cannot be written throws midway, so the stream may already hold
 * part of the table.
 */
#include "tablewriter/Writer.h"

#include <sstream>
#include <stdexcept>

#include "tabletext/Number.h"

namespace tabletext {
namespace {

bool isPlainName(const std::string& name) {
    // A leading digit is refused, so task1 passes but 1task does not.
    if (name.empty() || (name[0] >= '0' && name[0] <= '9')) return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

void writeKey(std::ostream& out, const Key& key) {
    if (const auto* n = std::get_if<std::int64_t>(&key)) {
        out << '[' << std::to_string(*n) << "] = ";
        return;
    }
    const std::string& name = std::get<std::string>(key);
    if (!isPlainName(name)) throw std::invalid_argument("table text cannot hold the key \"" + name + "\"");
    out << name << " = ";
}

void writeAtDepth(std::ostream& out, const Table& table, int depth) {
    out << '{';
    for (const Entry& e : table.entries()) {
        if (e.value.isTable()) {
            // Only tables directly inside the outermost one start a line; plain values there
            // continue the current one.
            if (depth == 1) out << "\n\t";
            writeKey(out, e.key);
            writeAtDepth(out, e.value.table(), depth + 1);
            continue;
        }
        writeKey(out, e.key);
        if (e.value.isNumber())
            out << formatNumber(e.value.number());
        else
            out << quoteString(e.value.string());
        out << ", ";
    }
    // A nested table brings its own comma, which is why the branch above skips the separator. For
    // example, a holding {[1] = 5} gives "{\n\ta = {[1] = 5, }, \n}\n\n".
    out << (depth == 1 ? "\n}\n\n" : "}, ");
}

}  // namespace

std::string quoteString(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
            case '\n': out += "\\n"; break;
            case '\\': out += "\\\\"; break;
            case '"': out += "\\\""; break;
            default: out += c;
        }
    }
    return out + '"';
}

void writeTable(std::ostream& out, const Table& table) { writeAtDepth(out, table, 1); }

std::string tableText(const Table& table) {
    std::ostringstream out;
    writeTable(out, table);
    return out.str();
}

}  // namespace tabletext
