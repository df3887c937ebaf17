#pragma once
// A bitmap font in the text .fnt format: lines of `tag key=value ...` that describe the font
// (info, common), its page pictures (page), its glyphs (char; ids are Unicode code points, so Chinese
// glyphs are found from UTF-8 text) and kerning pairs (kerning). Glyph rectangles are texels from the top
// left of their page; offsets are y down from the top of the line, as the format has them.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Texture.h"

namespace engine {

struct BitmapGlyph {
    char32_t id = 0;
    Rect rect;  // texels from the top left of the page
    double xOffset = 0, yOffset = 0, xAdvance = 0;
    int page = 0;
};

class BitmapFont;
using BitmapFontPtr = std::shared_ptr<const BitmapFont>;

class BitmapFont {
public:
    // Reads the text of a .fnt file (a leading byte-order mark is skipped). `path` names the file in the log,
    // and page files are taken beside it. Metrics may have fractions; glyph rectangles are rounded to whole
    // texels. A malformed line (a value that is no finite number, an id that is no whole number, bytes that
    // are not UTF-8) is logged and skipped, and a glyph or kerning count that differs from the one declared
    // is logged; nullopt (logged) without a `common` line or a page.
    static std::optional<BitmapFont> parse(std::string_view text, const std::string& path);
    // The font of a file, read once and kept; null (logged) when it is missing or unreadable.
    static BitmapFontPtr load(const std::string& path);
    static void clearCache();

    const std::string& getFace() const { return face_; }
    int getSize() const { return size_; }
    double getLineHeight() const { return lineHeight_; }
    double getBase() const { return base_; }
    // The page pictures' size, as the font declares it.
    Size getPageSize() const { return pageSize_; }
    // Page files by page id, as paths beside the .fnt file.
    const std::map<int, std::string>& getPageFiles() const { return pages_; }
    // The page's picture through the texture cache; null (logged) when it cannot be loaded.
    TexturePtr getPageTexture(int page) const;

    size_t getGlyphCount() const { return glyphs_.size(); }
    // Null for a character the font lacks; the first request for each such character is logged.
    const BitmapGlyph* getGlyph(char32_t c) const;
    bool hasGlyph(char32_t c) const { return glyphs_.count(c) != 0; }
    // Extra advance between two characters (usually negative); 0 without a kerning pair.
    double getKerning(char32_t first, char32_t second) const;

private:
    bool readLine(std::string_view tag, const std::unordered_map<std::string, std::string>& values);

    std::string path_;
    std::string face_;
    int size_ = 0;
    double lineHeight_ = 0, base_ = 0;
    Size pageSize_;
    bool hasCommon_ = false;
    std::map<int, std::string> pages_;
    std::unordered_map<char32_t, BitmapGlyph> glyphs_;
    std::unordered_map<uint64_t, double> kerning_;
    std::optional<long> declaredGlyphs_, declaredKernings_;  // the counts of the chars and kernings lines
    size_t glyphLines_ = 0, kerningLines_ = 0;
    mutable std::unordered_set<char32_t> reportedMissing_;
};

}  // namespace engine
