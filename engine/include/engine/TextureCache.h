#pragma once
// Textures by path, loaded once. A synchronous load returns at once; an asynchronous load decodes on a worker
// thread and calls back on the main thread in a later frame (through the director's completion stage) with
// the texture, or with null when the file is missing or cannot be decoded (logged). It never hangs.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/NameHash.h"
#include "engine/Texture.h"

namespace engine {

class TextureCache {
public:
    using LoadCallback = std::function<void(TexturePtr)>;

    // The process-wide cache; resetInstance() drops every texture and forgets pending loads.
    static TextureCache& instance();
    static void resetInstance();

    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The cached texture for `path`, loaded now if needed; null (logged) when it cannot be loaded.
    TexturePtr addImage(const std::string& path);
    // Calls `done` in a later frame, also when the texture is cached already.
    void addImageInBackground(const std::string& path, LoadCallback done);
    // Blocks until the worker has decoded every file asked for so far; their callbacks still wait for the
    // director's next frame. For tests and loading screens that must not show a half-loaded screen.
    void waitForAsyncLoads();
    // Headless runs and tests: every asynchronous load calls back on the frame after it was asked for,
    // waiting there for the decoder if it is not through, so the same steps reach the same state on any
    // machine. Off (in a window), a load calls back on the first frame after the decoder is done.
    static void setDeterministicLoads(bool on);
    static bool deterministicLoads();
    // Caches a texture made in code under `key`, replacing any texture of that key.
    void addTexture(const std::string& key, TexturePtr texture);

    TexturePtr getTextureForKey(const std::string& path) const;
    bool hasTexture(const std::string& path) const { return static_cast<bool>(getTextureForKey(path)); }
    size_t size() const { return textures_.size(); }

    // Drawables that hold a removed texture keep it alive; only the cache forgets it.
    void removeTexture(const Texture* texture);
    void removeTextureForKey(const std::string& path);
    // Forgets the textures that nothing but the cache holds.
    void removeUnusedTextures();
    void removeAllTextures();

private:
    struct Loader;
    struct AsyncJob;
    void finishAsync(AsyncJob& job);

    NameMap<TexturePtr> textures_;
    std::unique_ptr<Loader> loader_;
};

}  // namespace engine
