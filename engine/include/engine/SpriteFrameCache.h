#pragma once
// Sprite frames by name, read from sprite sheets: XML property lists ("format" 1, 2 or 3) that map frame
// names to rectangles of one texture. Frame names are one namespace across all sheets: a later sheet's frame
// replaces an earlier one of the same name.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/SpriteFrame.h"

namespace engine {

struct SpriteSheet;

class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();
    static void resetInstance();

    // Reads the sheet and adds its frames. The texture defaults to the sheet's metadata textureFileName,
    // looked up beside the sheet. False (logged) when the sheet or its texture cannot be read; a broken
    // frame entry is logged and skipped. A sheet already added is not read again.
    bool addSpriteFramesWithFile(const std::string& plistPath, const std::string& texturePath = {});
    // Reads the sheet's frames onto a texture already loaded.
    bool addSpriteFramesWithFile(const std::string& plistPath, TexturePtr texture);
    void addSpriteFrame(SpriteFramePtr frame, const std::string& name);
    bool isSheetLoaded(const std::string& plistPath) const;

    // Null when there is no frame of that name (not logged: callers use this to test for a frame).
    SpriteFramePtr getSpriteFrameByName(const std::string& name) const;
    bool hasSpriteFrame(const std::string& name) const { return frames_.count(name) != 0; }
    size_t size() const { return frames_.size(); }

    // Removes the frames the sheet added (and still owns: a frame replaced by a later sheet stays).
    void removeSpriteFramesFromFile(const std::string& plistPath);
    void removeSpriteFrameByName(const std::string& name);
    // Forgets the frames that nothing but the cache holds. A sheet that lost frames counts as not added,
    // so adding it again brings all its frames back.
    void removeUnusedSpriteFrames();
    void removeSpriteFrames();

private:
    std::string sheetKey(const std::string& plistPath) const;
    void addSheet(const std::string& key, SpriteSheet sheet, const TexturePtr& texture);

    std::unordered_map<std::string, SpriteFramePtr> frames_;
    // Which sheet added each frame name, and the names each sheet added.
    std::unordered_map<std::string, std::string> owner_;
    std::unordered_map<std::string, std::vector<std::string>> sheets_;
};

}  // namespace engine
