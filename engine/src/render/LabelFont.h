#pragma once
// TrueType fonts through SDL_ttf, opened once per file and size. SDL_ttf needs no display, so labels are
// measured the same way headless as in the window. A font that cannot be opened is reported once; the
// labels that wanted it then estimate their size from the font size.
#include <SDL_ttf.h>

#include <optional>
#include <string>
#include <string_view>

#include "engine/Image.h"

namespace engine::text {

class TtfFont {
public:
    // Null when the file cannot be opened (logged once per file).
    static TtfFont* get(const std::string& file, int pixelSize);

    explicit TtfFont(TTF_Font* font) : font_(font) {}
    ~TtfFont() { TTF_CloseFont(font_); }
    TtfFont(const TtfFont&) = delete;
    TtfFont& operator=(const TtfFont&) = delete;

    double measure(std::u32string_view text) const;
    double lineHeight() const { return TTF_FontLineSkip(font_); }
    // White text on transparent pixels, straight alpha; the colour comes from the label's tint.
    std::optional<Image> render(std::u32string_view text) const;

private:
    TTF_Font* font_;
};

}  // namespace engine::text
