/*
 * Keeps a picture's pixels in memory and carries the device name a renderer makes from them. The
 * revision rises when the pixels or the smoothing change, which is how the renderer sees that its
 * upload is stale. Pixels read from a file can be dropped after upload, because getImage loads
 * them again by key.
 */
#include "engine/Texture.h"

#include <vector>

#include "engine/Log.h"

namespace engine {
namespace {

Texture::ReleaseHook g_releaseHook = nullptr;

}  // namespace

Texture::Texture(Image image, std::string key) : image_(std::move(image)), key_(std::move(key)) {}

Texture::~Texture() {
    if (device_.name != 0 && g_releaseHook) g_releaseHook(device_);
}

TexturePtr Texture::create(Image image, std::string key) {
    return std::make_shared<Texture>(std::move(image), std::move(key));
}

const Image& Texture::getImage() const {
    if (holdsPixels()) return image_;
    auto again = loadImageFile(key_);
    if (again && again->width == image_.width && again->height == image_.height) {
        image_ = std::move(*again);
    } else {
        logError("the picture " + key_ + " cannot be read again; its pixels are lost");
        image_ = Image(image_.width, image_.height);
    }
    return image_;
}

void Texture::releasePixels() const {
    if (!readFromKey_ || image_.empty()) return;
    // Swapping with an empty vector gives the memory back, which clear() need not do. Width and
    // height stay, and getImage checks the reloaded file against them.
    std::vector<uint8_t>().swap(image_.rgba);
}

void Texture::setImage(Image image) {
    image_ = std::move(image);
    readFromKey_ = false;  // the file no longer holds these pixels
    ++revision_;
}

void Texture::setSmooth(bool smooth) {
    if (smooth_ == smooth) return;
    smooth_ = smooth;
    ++revision_;
}

void Texture::setReleaseHook(ReleaseHook hook) { g_releaseHook = hook; }

}  // namespace engine
