/*
 * Opens TrueType fonts through SDL_ttf when they are first asked for, keeps them in one
 * process-wide table, and uses them to size and rasterise text. get() starts the library if needed
 * and hands out pointers that the table owns, so callers must not delete them. measure() and
 * render() then work on that open font, turning the code points into UTF-8 first.
 */
#include "render/LabelFont.h"

#include <map>
#include <memory>
#include <set>
#include <utility>

#include "engine/Log.h"
#include "render/LabelText.h"

namespace engine::text {
namespace {

struct Fonts {
    bool initialised = false;
    std::map<std::pair<std::string, int>, std::unique_ptr<TtfFont>> open;
    std::set<std::string> failed;
    ~Fonts() {
        // The fonts have to close before TTF_Quit(); left to itself, the map would be destroyed
        // after this body has run.
        open.clear();
        if (initialised) TTF_Quit();
    }
};

Fonts& fonts() {
    static Fonts f;
    return f;
}

}  // namespace

TtfFont* TtfFont::get(const std::string& file, int pixelSize) {
    Fonts& f = fonts();
    if (f.failed.count(file)) return nullptr;
    const auto key = std::make_pair(file, pixelSize);
    if (auto it = f.open.find(key); it != f.open.end()) return it->second.get();
    if (!f.initialised) {
        if (TTF_Init() != 0) {
            logError(std::string("labels: the font renderer cannot start: ") + TTF_GetError());
            f.failed.insert(file);
            return nullptr;
        }
        f.initialised = true;
    }
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
    if (!font) {
        logError("labels: cannot open the font " + file + " (" + TTF_GetError() + "); text sizes are estimated");
        f.failed.insert(file);
        return nullptr;
    }
    return f.open.emplace(key, std::make_unique<TtfFont>(font)).first->second.get();
}

double TtfFont::measure(std::u32string_view text) const {
    if (text.empty()) return 0;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font_, encodeUtf8(text).c_str(), &w, &h) != 0) return 0;
    return w;
}

std::optional<Image> TtfFont::render(std::u32string_view text) const {
    if (text.empty()) return std::nullopt;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font_, encodeUtf8(text).c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return std::nullopt;
    // RGBA32 puts the bytes in r, g, b, a order whatever the machine's endianness, which the plain
    // byte copy below relies on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba) return std::nullopt;
    Image image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // The pitch may include padding after the pixels, so rows are copied one at a time: 10
        // pixels give 40 bytes, whatever the pitch.
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        std::copy(row, row + rgba->w * 4, image.rgba.begin() + size_t(y) * rgba->w * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace engine::text
