#pragma once
// A picture the renderer can draw from. The pixels stay in memory, so a texture knows its size without a GL
// context (headless layout and hit tests behave as in the window); the window's renderer uploads them on
// first use, and again after setImage().
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Geometry.h"
#include "engine/Image.h"

namespace engine {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

class Texture {
public:
    // `key` is the path the texture was loaded from (empty for one made in code).
    explicit Texture(Image image, std::string key = {});
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    static TexturePtr create(Image image, std::string key = {});

    int getPixelsWide() const { return image_.width; }
    int getPixelsHigh() const { return image_.height; }
    // One texel is one design pixel.
    Size getContentSize() const { return {double(image_.width), double(image_.height)}; }
    const std::string& getKey() const { return key_; }
    const Image& getImage() const { return image_; }

    // Replaces the pixels (a label whose text changed); the renderer uploads them again.
    void setImage(Image image);
    // Linear filtering (the default) or nearest-texel filtering for pixel-exact pictures.
    void setSmooth(bool smooth);
    bool isSmooth() const { return smooth_; }

    // --- For renderers only. ---
    // Bumped by every change a renderer must upload again.
    uint64_t getRevision() const { return revision_; }
    // The renderer's object for this texture: which device made it, its name there, the revision uploaded.
    struct DeviceObject {
        uint64_t device = 0;
        unsigned name = 0;
        uint64_t revision = 0;
    };
    DeviceObject& deviceObject() const { return device_; }
    // Called when a texture with a device object dies, so the renderer can free it; set by the renderer.
    using ReleaseHook = void (*)(const DeviceObject&);
    static void setReleaseHook(ReleaseHook hook);

private:
    Image image_;
    std::string key_;
    bool smooth_ = true;
    uint64_t revision_ = 1;
    mutable DeviceObject device_;
};

}  // namespace engine
