#pragma once
// A picture the renderer can draw from. It always knows its size, so headless layout and hit tests behave as
// in the window; the window's renderer uploads the pixels on first use, and again after setImage(). The
// pixels of a picture read from a file are let go once they are on the GPU, where nothing reads them back;
// asking for them again reads the file again.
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
    // The pixels; read from the file again after the renderer let them go (empty, logged, if it cannot be).
    const Image& getImage() const;
    // A texture the cache read from the file its key names, so its pixels can be let go and read again.
    void setReadFromKey(bool fromKey) { readFromKey_ = fromKey; }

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
    // Called by a renderer once the pixels are uploaded: a texture read from its file frees them.
    void releasePixels() const;
    bool holdsPixels() const { return !image_.rgba.empty() || image_.empty(); }
    // Called when a texture with a device object dies, so the renderer can free it; set by the renderer.
    using ReleaseHook = void (*)(const DeviceObject&);
    static void setReleaseHook(ReleaseHook hook);

private:
    mutable Image image_;
    std::string key_;
    bool readFromKey_ = false;
    bool smooth_ = true;
    uint64_t revision_ = 1;
    mutable DeviceObject device_;
};

}  // namespace engine
