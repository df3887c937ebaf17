#include "engine/Texture.h"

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

void Texture::setImage(Image image) {
    image_ = std::move(image);
    ++revision_;
}

void Texture::setSmooth(bool smooth) {
    if (smooth_ == smooth) return;
    smooth_ = smooth;
    ++revision_;
}

void Texture::setReleaseHook(ReleaseHook hook) { g_releaseHook = hook; }

}  // namespace engine
