#include "convert/Csv.h"

#include "convert/Stop.h"

namespace convert {

std::vector<CsvLine> parseCsv(std::string_view text, const std::string& file) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    std::vector<CsvLine> lines;
    CsvLine current{1, {}};
    std::string field;
    int line = 1;
    std::size_t i = 0;
    auto endRecord = [&] {
        current.fields.push_back(std::move(field));
        field.clear();
        bool blank = current.fields.size() == 1 && current.fields[0].empty();
        if (!blank) lines.push_back(std::move(current));
        current = CsvLine{line, {}};
    };
    while (i < text.size()) {
        char c = text[i];
        if (c == '"' && field.empty()) {
            int startLine = line;
            ++i;
            for (;;) {
                if (i >= text.size()) stop(file + ", line " + std::to_string(startLine) + ": unterminated quoted field");
                if (text[i] == '"') {
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                if (text[i] == '\n') ++line;
                if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) field += text[i];
                ++i;
            }
            if (i < text.size() && text[i] != ',' && text[i] != '\n' && text[i] != '\r')
                stop(file + ", line " + std::to_string(line) + ": text after a closing quote");
            continue;
        }
        if (c == ',') {
            current.fields.push_back(std::move(field));
            field.clear();
        } else if (c == '\n') {
            ++line;
            endRecord();
        } else if (c != '\r') {
            field += c;
        }
        ++i;
    }
    if (!field.empty() || !current.fields.empty()) endRecord();
    return lines;
}

}  // namespace convert
