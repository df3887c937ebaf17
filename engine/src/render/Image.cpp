/*
 * Holds pictures as RGBA bytes without row gaps, decodes them from memory or a file through
 * SDL_image, and saves them as PNG. Decoding first tries a direct pixel conversion and takes a
 * second SDL surface when that doesn't apply or fails. decodeImageBytes hands its error back as
 * text, and decodeImage adds the logging.
 */
#include "engine/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <mutex>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "render/ImageDecoder.h"

namespace engine {
namespace {

void initDecoders() {
    // SDL_image sets its decoders up lazily; doing it once here keeps worker threads from racing on it.
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

// Straight from the decoded surface into the picture's own pixels: a big sheet is not held a third time
// while it loads. Palettes and colour keys take the surface conversion, which turns a key into alpha.
std::optional<Image> convertedInPlace(SDL_Surface& loaded) {
    if (SDL_ISPIXELFORMAT_INDEXED(loaded.format->format) || SDL_HasColorKey(&loaded)) return std::nullopt;
    Image image(loaded.w, loaded.h);
    SDL_LockSurface(&loaded);
    const int failed = SDL_ConvertPixels(loaded.w, loaded.h, loaded.format->format, loaded.pixels, loaded.pitch,
                                         SDL_PIXELFORMAT_RGBA32, image.rgba.data(), loaded.w * 4);
    SDL_UnlockSurface(&loaded);
    // The error isn't reported here: an empty result sends decodeImageBytes on to the surface
    // route, which sets its own error.
    if (failed) return std::nullopt;
    return image;
}

std::optional<Image> convertedThroughSurface(SDL_Surface& loaded, std::string& error) {
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(&loaded, SDL_PIXELFORMAT_RGBA32, 0);
    if (!surface) {
        error = SDL_GetError();
        return std::nullopt;
    }
    Image image(surface->w, surface->h);
    SDL_LockSurface(surface);
    const auto* src = static_cast<const uint8_t*>(surface->pixels);
    const size_t row = size_t(surface->w) * 4;
    // Copied row by row because SDL may pad the rows of a surface, so its pitch can exceed width *
    // 4.
    for (int y = 0; y < surface->h; ++y) std::memcpy(&image.rgba[size_t(y) * row], src + size_t(y) * size_t(surface->pitch), row);
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return image;
}

}  // namespace

// The sides are widened to size_t before multiplying, since 32768 x 16384 pixels of 4 bytes
// already overflow an int. A negative side counts as 0 for the buffer.
Image::Image(int w, int h, Color4B fill) : width(w), height(h), rgba(size_t(w > 0 ? w : 0) * size_t(h > 0 ? h : 0) * 4) {
    for (size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = fill.r;
        rgba[i + 1] = fill.g;
        rgba[i + 2] = fill.b;
        rgba[i + 3] = fill.a;
    }
}

Color4B Image::pixel(int x, int y) const {
    // Reading outside the picture gives transparent black, and setPixel ignores such positions.
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    // In a picture 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const uint8_t* p = &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Image::setPixel(int x, int y, Color4B c) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    uint8_t* p = &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

std::optional<Image> decodeImageBytes(const std::string& bytes, std::string& error) {
    initDecoders();
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The stream reads from bytes without copying them. The 1 makes IMG_Load_RW close the stream,
    // also when decoding fails.
    SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!loaded) {
        error = IMG_GetError();
        return std::nullopt;
    }
    std::optional<Image> image = convertedInPlace(*loaded);
    if (!image) image = convertedThroughSurface(*loaded, error);
    // Neither conversion takes ownership of the loaded surface, so it is freed here after both
    // have had their turn.
    SDL_FreeSurface(loaded);
    return image;
}

void endDecoderThread() { SDL_TLSCleanup(); }

std::optional<Image> decodeImage(const std::string& bytes, const std::string& what) {
    std::string error;
    auto image = decodeImageBytes(bytes, error);
    if (!image) logError("cannot decode the picture " + what + ": " + error);
    return image;
}

std::optional<Image> loadImageFile(const std::string& path) {
    const auto bytes = FileUtils::instance().readText(path);
    if (!bytes) {
        logError("cannot load the picture " + path);
        return std::nullopt;
    }
    return decodeImage(*bytes, path);
}

bool saveImagePng(const Image& image, const std::string& path) {
    if (image.empty()) {
        logError("cannot save an empty picture to " + path);
        return false;
    }
    initDecoders();
    // The surface borrows the picture's pixels, hence the const_cast, and freeing it leaves them
    // in place.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width,
                                                              image.height, 32, image.width * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    const bool ok = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    // IMG_GetError is SDL's own error text, so it also covers a surface that couldn't be created.
    if (!ok) logError("cannot save the picture " + path + ": " + IMG_GetError());
    if (surface) SDL_FreeSurface(surface);
    return ok;
}

}  // namespace engine
