/*
 * Reads a text bitmap font description into glyph metrics, kerning pairs and page picture paths,
 * and caches loaded fonts by path. Parsing goes line by line: splitLine cuts a line into a tag and
 * its values, and readLine turns these into numbers through Numbers and stores them. A line that
 * fails is logged and skipped; only a font left without a common or page line is refused. Page
 * textures are fetched through the texture cache when asked for, not at load.
 */
#include "engine/BitmapFont.h"

#include <charconv>
#include <cmath>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/TextureCache.h"
#include "engine/Utf8.h"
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
    // The caller reuses one map for all lines, so values of the line before must not carry over.
    values.clear();
    while (true) {
        skipSpaces();
        if (i >= line.size()) return true;
        const size_t keyStart = i;
        while (i < line.size() && line[i] != '=' && line[i] != ' ' && line[i] != '\t') ++i;
        std::string key(line.substr(keyStart, i - keyStart));
        std::string value;
        // A key without '=' is kept with an empty value, which Numbers rejects as malformed if
        // that key is read.
        if (i < line.size() && line[i] == '=') {
            ++i;
            if (i < line.size() && line[i] == '"') {
                // The search runs straight to the next quote, so a quoted value may hold spaces
                // and '=' but has no way to escape a quote.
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
        // A key given twice on a line keeps its last value.
        values[std::move(key)] = std::move(value);
    }
}

// The numbers of one line. Font writers give metrics with fractions (lineHeight=38.41): they are read as
// they are, and texel positions are rounded to whole texels. A value that is there but no finite number in
// range spoils the line, so it is never read as a default.
class Numbers {
public:
    explicit Numbers(const Values& values) : values_(values) {}

    std::optional<double> get(const char* key) {
        auto it = values_.find(key);
        if (it == values_.end()) return std::nullopt;
        double n = 0;
        std::string_view text = it->second;
        // from_chars accepts no leading plus sign, so it is dropped here. A lone "+" stays and is
        // then rejected.
        if (text.size() > 1 && text.front() == '+') text.remove_prefix(1);
        auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
        // The whole text must be used up, so "12px" fails. The comparison is negated to catch NaN
        // as well, for which every ordering test is false.
        if (ec != std::errc() || ptr != text.data() + text.size() || !(std::fabs(n) <= kLargest)) {
            bad_ = true;
            return std::nullopt;
        }
        return n;
    }
    // The fallback also stands in for a malformed value, so a caller has to check bad() before it
    // relies on the result.
    double get(const char* key, double fallback) { return get(key).value_or(fallback); }
    // A whole number within lo..hi (an id, a page).
    std::optional<long> whole(const char* key, long lo, long hi) {
        const auto n = get(key);
        if (!n) return std::nullopt;
        if (*n != std::trunc(*n) || *n < double(lo) || *n > double(hi)) {
            bad_ = true;
            return std::nullopt;
        }
        return static_cast<long>(*n);
    }
    // Halves round away from zero, so 12.5 becomes 13.
    std::optional<double> texel(const char* key) {
        const auto n = get(key);
        return n ? std::optional<double>(std::round(*n)) : std::nullopt;
    }
    bool bad() const { return bad_; }

private:
    static constexpr double kLargest = 1.0e6;
    // Refers to the caller's map, which must outlive this object.
    const Values& values_;
    bool bad_ = false;
};

constexpr long kLastCodePoint = 0x10FFFF;

// A line as the log quotes it.
std::string shortened(std::string_view line) {
    constexpr size_t kMost = 100;
    return std::string(line.substr(0, kMost)) + (line.size() > kMost ? "..." : "");
}

// The first code point takes the high 32 bits, so a pair and its reverse have different keys: (1,
// 2) gives 0x100000002 and (2, 1) gives 0x200000001.
uint64_t pairKey(char32_t first, char32_t second) { return (uint64_t(first) << 32) | second; }

}  // namespace

std::optional<BitmapFont> BitmapFont::parse(std::string_view text, const std::string& path) {
    BitmapFont font;
    font.path_ = path;
    // Drops a UTF-8 byte order mark, which would otherwise become part of the first line's tag.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::string tag;
    Values values;
    size_t lineNo = 0;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNo;
        const std::string at = path + ":" + std::to_string(lineNo) + ": ";
        if (findInvalidUtf8(line)) {
            // Works on a copy and replaces one bad position at a time until the check passes, so
            // that the log quotes valid text.
            std::string shown(line);
            while (const auto bad = findInvalidUtf8(shown)) shown[*bad] = '?';
            logError(at + "not UTF-8; line skipped: " + shortened(shown));
            continue;
        }
        if (!splitLine(line, tag, values) || !font.readLine(tag, values))
            logError(at + "malformed " + (tag.empty() ? "line" : tag) + " line skipped: " + shortened(line));
    }
    if (!font.hasCommon_ || font.pages_.empty()) {
        logError(path + ": not a bitmap font (no common or page line)");
        return std::nullopt;
    }
    if (font.glyphs_.empty()) logError(path + ": holds no glyph; its labels stay empty");
    if (!text.ends_with('\n'))
        logWarning(path + ": the last line has no line break, so the file may be cut short: " +
                   shortened(text.substr(text.rfind('\n') + 1)));
    // The counts the writer put down tell a file cut short.
    auto checkCount = [&](std::optional<long> declared, size_t found, const char* what) {
        if (declared && *declared != static_cast<long>(found))
            logError(path + ": declares " + std::to_string(*declared) + " " + what + " but holds " +
                     std::to_string(found) + "; the file may be cut short");
    };
    checkCount(font.declaredGlyphs_, font.glyphLines_, "glyphs");
    checkCount(font.declaredKernings_, font.kerningLines_, "kerning pairs");
    return font;
}

// Returns false for a malformed line. Common, page, char and kerning lines are checked in full
// before they are stored, so a rejected one leaves the font as it was; a rejected info line still
// leaves its face, with a size of 0.
bool BitmapFont::readLine(std::string_view tag, const Values& v) {
    Numbers n(v);
    if (tag == "info") {
        if (auto it = v.find("face"); it != v.end()) face_ = it->second;
        size_ = static_cast<int>(std::lround(n.get("size", 0)));
        return !n.bad();
    }
    if (tag == "common") {
        const auto lineHeight = n.get("lineHeight");
        // A missing base falls back to the line height. A missing line height gives 0 here, but
        // the check below then refuses the line.
        const double base = n.get("base", lineHeight.value_or(0));
        const Size page{n.get("scaleW", 0), n.get("scaleH", 0)};
        if (n.bad() || !lineHeight || *lineHeight <= 0) return false;
        lineHeight_ = *lineHeight;
        base_ = base;
        pageSize_ = page;
        hasCommon_ = true;
        return true;
    }
    if (tag == "page") {
        const auto id = n.whole("id", 0, 1 << 16);
        auto file = v.find("file");
        if (!id || file == v.end() || file->second.empty()) return false;
        pages_[static_cast<int>(*id)] = directoryOf(path_) + file->second;
        return true;
    }
    if (tag == "char") {
        const auto id = n.whole("id", 0, kLastCodePoint);
        const auto x = n.texel("x"), y = n.texel("y"), w = n.texel("width"), h = n.texel("height");
        BitmapGlyph g;
        g.xOffset = n.get("xoffset", 0);
        g.yOffset = n.get("yoffset", 0);
        // A missing page means page 0. A malformed one yields 0 too, but it also sets bad(), which
        // rejects the line below.
        g.page = static_cast<int>(n.whole("page", 0, 1 << 16).value_or(0));
        const auto advance = n.get("xadvance");
        if (n.bad() || !id || !x || !y || !w || !h || *x < 0 || *y < 0 || *w < 0 || *h < 0) return false;
        g.id = static_cast<char32_t>(*id);
        g.rect = Rect(*x, *y, *w, *h);
        // Without an xadvance the pen moves on by the glyph's width.
        g.xAdvance = advance.value_or(*w);
        glyphs_[g.id] = g;
        // Counts lines rather than map entries: a repeated id replaces the earlier glyph but still
        // counts towards the number the file declares.
        ++glyphLines_;
        return true;
    }
    if (tag == "kerning") {
        const auto first = n.whole("first", 0, kLastCodePoint), second = n.whole("second", 0, kLastCodePoint);
        const auto amount = n.get("amount");
        if (n.bad() || !first || !second || !amount) return false;
        kerning_[pairKey(char32_t(*first), char32_t(*second))] = *amount;
        ++kerningLines_;
        return true;
    }
    if (tag == "chars" || tag == "kernings") {
        const auto count = n.whole("count", 0, kLastCodePoint);
        (tag == "chars" ? declaredGlyphs_ : declaredKernings_) = count;
        return !n.bad();
    }
    // Blank lines and unknown tags carry nothing we use.
    return true;
}

// Failures aren't cached, so a font that is missing or refused is read and logged again on the
// next call. A cached font is returned without looking at the file, so a changed file shows only
// after clearCache.
BitmapFontPtr BitmapFont::load(const std::string& path) {
    auto& cache = fontCache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    auto text = FileUtils::instance().readText(path);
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

// Drops only the cache's own references; a font that a label still holds stays alive.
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
    // insert tells whether the character is new, so a missing glyph is logged once per font object
    // and not at each layout that meets it.
    if (reportedMissing_.insert(c).second)
        logError(path_ + ": no glyph for \"" + text::encodeUtf8(std::u32string(1, c)) + "\"");
    return nullptr;
}

double BitmapFont::getKerning(char32_t first, char32_t second) const {
    auto it = kerning_.find(pairKey(first, second));
    return it == kerning_.end() ? 0 : it->second;
}

}  // namespace engine
