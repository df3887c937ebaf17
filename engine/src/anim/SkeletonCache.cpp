/*
 * Loads armature files once and hands out their armatures by name. A file is keyed by its path
 * without the extension, and its record lists the sheets and armature names it brought in, which
 * removeFile uses to undo the load. Armature data is held by shared pointer, so a user can keep it
 * after its file is removed.
 */
#include <memory>

#include "anim/ArmatureData.h"
#include "engine/Armature.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"

namespace engine {
namespace {

std::unique_ptr<SkeletonCache>& slot() {
    static std::unique_ptr<SkeletonCache> cache;
    return cache;
}

// "res/animation/loading" and "res/animation/loading.json" are one file.
std::string withoutJson(const std::string& path) {
    constexpr std::string_view ext = ".json";
    // The strict comparison leaves a path that is nothing but ".json" unchanged instead of giving
    // an empty key.
    if (path.size() > ext.size() && path.compare(path.size() - ext.size(), ext.size(), ext) == 0)
        return path.substr(0, path.size() - ext.size());
    return path;
}

}  // namespace

SkeletonCache& SkeletonCache::instance() {
    if (!slot()) slot() = std::make_unique<SkeletonCache>();
    return *slot();
}

// References from an earlier instance() call dangle after this; the next call builds an empty
// cache.
void SkeletonCache::resetInstance() { slot().reset(); }

SkeletonCache::SkeletonCache() = default;
SkeletonCache::~SkeletonCache() = default;

bool SkeletonCache::addFile(const std::string& path) {
    const std::string key = withoutJson(path);
    if (auto known = files_.find(key); known != files_.end()) {
        // Its data is kept, but its frames may have been cleared since: they are read again now rather
        // than when the first armature asks for them.
        for (const std::string& sheet : known->second.sheets) SpriteFrameCache::instance().loadSheet(sheet);
        return true;
    }
    const std::string file = key + ".json";
    auto text = FileUtils::instance().readText(file);
    if (!text) {
        logError("armature file " + file + " cannot be read");
        return false;
    }
    auto parsed = armature::parseArmatureFile(*text, file);
    if (!parsed) return false;
    Loaded loaded;
    // Only sheets that loaded are recorded, so one that failed is neither reloaded nor removed
    // later; the armatures are kept either way.
    for (const std::string& sheet : parsed->sheets)
        if (SpriteFrameCache::instance().loadSheet(sheet)) loaded.sheets.push_back(sheet);
    for (auto& a : parsed->armatures) {
        // The name is taken before the data is moved away.
        const std::string name = a.name;
        loaded.armatures.push_back(name);
        // A name already present is replaced, while holders of the earlier data keep it alive.
        armatures_[name] = std::make_shared<const armature::ArmatureData>(std::move(a));
    }
    // Recorded last: a file that could not be read or parsed leaves no entry, so a later call
    // tries it again.
    files_[key] = std::move(loaded);
    return true;
}

void SkeletonCache::removeFile(const std::string& path) {
    auto it = files_.find(withoutJson(path));
    if (it == files_.end()) return;
    for (const std::string& name : it->second.armatures) armatures_.erase(name);
    for (const std::string& sheet : it->second.sheets) SpriteFrameCache::instance().removeSpriteFramesFromFile(sheet);
    files_.erase(it);
}

std::shared_ptr<const armature::ArmatureData> SkeletonCache::getArmatureData(const std::string& name) const {
    auto it = armatures_.find(name);
    return it == armatures_.end() ? nullptr : it->second;
}

}  // namespace engine
