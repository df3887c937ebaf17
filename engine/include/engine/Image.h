#pragma once
// Decoded pixels: what a texture is made of and what a screenshot is saved from.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

// RGBA, 8 bits a channel, straight (not premultiplied) alpha, top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    Image() = default;
    Image(int w, int h, Color4B fill = {0, 0, 0, 0});
    bool empty() const { return width <= 0 || height <= 0; }
    // x from the left, y from the top.
    Color4B pixel(int x, int y) const;
    void setPixel(int x, int y, Color4B c);
};

// Decodes a PNG or JPEG file found through the file search paths; nullopt (logged) when it is missing or
// cannot be decoded. Safe to call from a worker thread.
std::optional<Image> loadImageFile(const std::string& path);
// Decodes a PNG or JPEG from memory; `what` names it in the log.
std::optional<Image> decodeImage(const std::string& bytes, const std::string& what);
// False (logged) when the file cannot be written.
bool saveImagePng(const Image& image, const std::string& path);

}  // namespace engine
