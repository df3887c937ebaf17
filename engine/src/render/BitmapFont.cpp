#include "engine/BitmapFont.h"

#include <charconv>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/TextureCache.h"
#include "render/LabelText.h"

namespace engine {
namespace {

using Values = std::unordered_map<std::string, std::string>;

std::unordered_map<std::string, BitmapFontPtr>& fontCache() {
    static std::unordered_map<std::string, BitmapFontPtr> cache;
    return cache;
}

// `tag key=value key="quoted value" ...`; false when a quote is left open.
bool splitLine(std::string_view line, std::string& tag, Values& values) {
    size_t i = 0;
    auto skipSpaces = [&] {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    };
    skipSpaces();
    const size_t tagStart = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    tag = line.substr(tagStart, i - tagStart);
    values.clear();
    while (true) {
        skipSpaces();
        if (i >= line.size()) return true;
        const size_t keyStart = i;
        while (i < line.size() && line[i] != '=' && line[i] != ' ' && line[i] != '\t') ++i;
        std::string key(line.substr(keyStart, i - keyStart));
        std::string value;
        if (i < line.size() && line[i] == '=') {
            ++i;
            if (i < line.size() && line[i] == '"') {
                const size_t close = line.find('"', i + 1);
                if (close == std::string_view::npos) return false;
                value = line.substr(i + 1, close - i - 1);
                i = close + 1;
            } else {
                const size_t valueStart = i;
                while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
                value = line.substr(valueStart, i - valueStart);
            }
        }
        values[std::move(key)] = std::move(value);
    }
}

std::optional<long long> number(const Values& values, const char* key) {
    auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    long long n = 0;
    const char* first = it->second.data();
    const char* last = first + it->second.size();
    auto [ptr, ec] = std::from_chars(first, last, n);
    if (ec != std::errc() || ptr != last) return std::nullopt;
    return n;
}

std::string directoryOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

uint64_t pairKey(char32_t first, char32_t second) { return (uint64_t(first) << 32) | second; }

}  // namespace

std::optional<BitmapFont> BitmapFont::parse(std::string_view text, const std::string& path) {
    BitmapFont font;
    font.path_ = path;
    std::string tag;
    Values values;
    size_t lineNo = 0;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNo;
        if (!splitLine(line, tag, values) || !font.readLine(tag, values))
            logError(path + ":" + std::to_string(lineNo) + ": malformed " + (tag.empty() ? "line" : tag) +
                     " line skipped");
    }
    if (!font.hasCommon_ || font.pages_.empty()) {
        logError(path + ": not a bitmap font (no common or page line)");
        return std::nullopt;
    }
    return font;
}

bool BitmapFont::readLine(std::string_view tag, const Values& v) {
    if (tag == "info") {
        if (auto it = v.find("face"); it != v.end()) face_ = it->second;
        size_ = static_cast<int>(number(v, "size").value_or(0));
        return true;
    }
    if (tag == "common") {
        auto lineHeight = number(v, "lineHeight");
        if (!lineHeight || *lineHeight <= 0) return false;
        lineHeight_ = double(*lineHeight);
        base_ = double(number(v, "base").value_or(*lineHeight));
        pageSize_ = {double(number(v, "scaleW").value_or(0)), double(number(v, "scaleH").value_or(0))};
        hasCommon_ = true;
        return true;
    }
    if (tag == "page") {
        auto id = number(v, "id");
        auto file = v.find("file");
        if (!id || file == v.end() || file->second.empty()) return false;
        pages_[static_cast<int>(*id)] = directoryOf(path_) + file->second;
        return true;
    }
    if (tag == "char") {
        auto id = number(v, "id"), x = number(v, "x"), y = number(v, "y"), w = number(v, "width"),
             h = number(v, "height");
        if (!id || !x || !y || !w || !h || *id < 0 || *id > 0x10FFFF || *w < 0 || *h < 0) return false;
        BitmapGlyph g;
        g.id = static_cast<char32_t>(*id);
        g.rect = Rect(double(*x), double(*y), double(*w), double(*h));
        g.xOffset = double(number(v, "xoffset").value_or(0));
        g.yOffset = double(number(v, "yoffset").value_or(0));
        g.xAdvance = double(number(v, "xadvance").value_or(*w));
        g.page = static_cast<int>(number(v, "page").value_or(0));
        glyphs_[g.id] = g;
        return true;
    }
    if (tag == "kerning") {
        auto first = number(v, "first"), second = number(v, "second"), amount = number(v, "amount");
        if (!first || !second || !amount || *first < 0 || *second < 0) return false;
        kerning_[pairKey(char32_t(*first), char32_t(*second))] = double(*amount);
        return true;
    }
    // "chars" and "kernings" only count what follows; blank lines and unknown tags carry nothing we use.
    return true;
}

BitmapFontPtr BitmapFont::load(const std::string& path) {
    auto& cache = fontCache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    auto text = FileUtils::instance().getStringFromFile(path);
    if (!text) {
        logError("bitmap font " + path + " cannot be read");
        return nullptr;
    }
    auto font = parse(*text, path);
    if (!font) return nullptr;
    auto shared = std::make_shared<const BitmapFont>(std::move(*font));
    cache[path] = shared;
    return shared;
}

void BitmapFont::clearCache() { fontCache().clear(); }

TexturePtr BitmapFont::getPageTexture(int page) const {
    auto it = pages_.find(page);
    if (it == pages_.end()) {
        logError(path_ + ": no page " + std::to_string(page));
        return nullptr;
    }
    return TextureCache::instance().addImage(it->second);
}

const BitmapGlyph* BitmapFont::getGlyph(char32_t c) const {
    if (auto it = glyphs_.find(c); it != glyphs_.end()) return &it->second;
    if (reportedMissing_.insert(c).second)
        logError(path_ + ": no glyph for \"" + text::encodeUtf8(std::u32string(1, c)) + "\"");
    return nullptr;
}

double BitmapFont::getKerning(char32_t first, char32_t second) const {
    auto it = kerning_.find(pairKey(first, second));
    return it == kerning_.end() ? 0 : it->second;
}

}  // namespace engine
