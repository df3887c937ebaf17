#pragma once
// Sprite frames by name, read from sprite sheets: XML property lists ("format" 1, 2 or 3) that map frame
// names to rectangles of one texture. Frame names are one namespace across all sheets: a later sheet's frame
// replaces an earlier one of the same name.
//
// Clearing the unused frames only frees memory: the cache remembers which sheet each cleared frame came
// from and reads that sheet again when the frame is next asked for, so a screen (or a skeleton cached
// before the clearing) finds its pictures whatever the screens before it cleared.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/NameHash.h"
#include "engine/SpriteFrame.h"

namespace engine {

struct SpriteSheet;

class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();
    static void resetInstance();

    // Reads the sheet and adds its frames. The texture defaults to the sheet's metadata textureFileName,
    // looked up beside the sheet. False (logged) when the sheet or its texture cannot be read; a broken
    // frame entry is logged and skipped. A sheet already added is not read again, and asking for it costs
    // no copy of its path, so spawning sprites may ask each time.
    bool loadSheet(std::string_view plistPath, const std::string& texturePath = {});
    // Reads the sheet's frames onto a texture already loaded.
    bool loadSheet(std::string_view plistPath, TexturePtr texture);
    void addSpriteFrame(SpriteFramePtr frame, const std::string& name);
    bool isSheetLoaded(std::string_view plistPath) const;

    // Null when there is no frame of that name (not logged: callers use this to test for a frame). A frame
    // cleared as unused comes back with its sheet, read again.
    SpriteFramePtr getSpriteFrameByName(const std::string& name);
    // Whether the frame is in memory now; a cleared one is not, though asking for it brings it back.
    bool hasSpriteFrame(const std::string& name) const { return frames_.count(name) != 0; }
    size_t size() const { return frames_.size(); }
    // Moves on with every frame added, replaced or removed, and differs between any two caches: what was
    // looked up here holds while it stands.
    uint64_t getRevision() const { return revision_; }

    // Removes the frames the sheet added (and still owns: a frame replaced by a later sheet stays).
    void removeSpriteFramesFromFile(const std::string& plistPath);
    void removeSpriteFrameByName(const std::string& name);
    // Forgets the frames that nothing but the cache holds. A sheet that lost frames counts as not added,
    // so adding it again brings all its frames back; so does asking for one of the frames it lost.
    void dropUnusedFrames();
    void removeSpriteFrames();

private:
    // Where a sheet was read from, to read it again.
    struct SheetSource {
        std::string plist, texture;
    };

    // Where the sheet was found, or the path as given; a view to use at once (FileUtils::resolvedPath).
    std::string_view sheetKey(std::string_view plistPath) const;
    void addSheet(const std::string& key, SpriteSheet sheet, const TexturePtr& texture);
    void forgetCleared(std::string_view key);
    // The frame no longer counts as its sheet's.
    void disown(const std::string& name);

    static uint64_t nextRevision();
    void noteChange() { revision_ = nextRevision(); }

    uint64_t revision_ = nextRevision();
    std::unordered_map<std::string, SpriteFramePtr> frames_;
    // Which sheet added each frame name, and the names each sheet added (a sheet thinned by the clearing is
    // gone from sheets_, while its frames still in use keep their owner).
    std::unordered_map<std::string, std::string> owner_;
    NameMap<std::vector<std::string>> sheets_;
    // Frames cleared as unused, by name, with the sheet that holds them; and where each sheet came from.
    std::unordered_map<std::string, std::string> cleared_;
    NameMap<SheetSource> sources_;
};

}  // namespace engine
