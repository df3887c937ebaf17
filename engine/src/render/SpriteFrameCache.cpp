/*
 * Keeps sprite frames by name and remembers which sheet each came from. loadSheet reads a sheet,
 * gets its texture and lets addSheet enter the frames; sheets_ lists the names under a sheet's
 * key, and owner_ leads from a name back to that key. dropUnusedFrames lets go of frames that
 * nobody else holds but notes their sheet in cleared_. getSpriteFrameByName uses that note
 * together with sources_ to read the sheet again when such a frame is wanted.
 */
#include "engine/SpriteFrameCache.h"

#include <algorithm>
#include <memory>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/TextureCache.h"
#include "render/SpriteSheet.h"

namespace engine {
namespace {

std::unique_ptr<SpriteFrameCache>& slot() {
    static std::unique_ptr<SpriteFrameCache> cache;
    return cache;
}

std::string withExtension(const std::string& path, const std::string& extension) {
    const auto dot = path.find_last_of('.');
    const auto slash = path.find_last_of('/');
    // A dot before the last slash belongs to a directory: "v1.2/hero" becomes "v1.2/hero.png",
    // while "ui/hero.plist" becomes "ui/hero.png".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path + extension;
    return path.substr(0, dot) + extension;
}

std::optional<SpriteSheet> readSheet(const std::string& plistPath) {
    const auto xml = FileUtils::instance().readText(plistPath);
    if (!xml) {
        logError("cannot read the sprite sheet " + plistPath);
        return std::nullopt;
    }
    return parseSpriteSheet(*xml, plistPath);
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::instance() {
    if (!slot()) slot() = std::make_unique<SpriteFrameCache>();
    return *slot();
}

void SpriteFrameCache::resetInstance() { slot().reset(); }

// Falls back to the path as given when it resolves to nothing. The result is a view into storage
// of FileUtils or of the caller, so copy it if it must last longer.
std::string_view SpriteFrameCache::sheetKey(std::string_view plistPath) const {
    const std::string_view full = FileUtils::instance().resolvedPath(plistPath);
    return full.empty() ? plistPath : full;
}

bool SpriteFrameCache::isSheetLoaded(std::string_view plistPath) const { return sheets_.contains(sheetKey(plistPath)); }

bool SpriteFrameCache::loadSheet(std::string_view plistView, const std::string& texturePath) {
    // A loaded sheet is left as it is, even if another texture path is given now.
    if (sheets_.contains(sheetKey(plistView))) return true;
    // Both are copied because the reading below calls into FileUtils again, while the key is still
    // needed at the end.
    const std::string plistPath(plistView), key(sheetKey(plistView));
    auto sheet = readSheet(plistPath);
    if (!sheet) return false;
    // The metadata names the texture beside the sheet; without one, the sheet's own name as a PNG.
    std::string texture = texturePath;
    if (texture.empty()) {
        texture = sheet->textureFileName.empty() ? withExtension(plistPath, ".png")
                                                 : directoryOf(plistPath) + sheet->textureFileName;
    }
    // Loaded before anything is recorded, so a missing texture leaves the cache unchanged.
    TexturePtr loaded = TextureCache::instance().addImage(texture);
    if (!loaded) {
        logError("the sprite sheet " + plistPath + " has no texture: cannot load " + texture);
        return false;
    }
    // Kept so that getSpriteFrameByName can repeat this load, with the same texture, after frames
    // were dropped.
    sources_[key] = {plistPath, texture};
    addSheet(key, std::move(*sheet), loaded);
    return true;
}

bool SpriteFrameCache::loadSheet(std::string_view plistView, TexturePtr texture) {
    if (!texture) {
        logError("the sprite sheet " + std::string(plistView) + " was given no texture");
        return false;
    }
    if (sheets_.contains(sheetKey(plistView))) return true;
    const std::string plistPath(plistView), key(sheetKey(plistView));
    auto sheet = readSheet(plistPath);
    if (!sheet) return false;
    // A texture made in code has no file to read again.
    if (!texture->getKey().empty()) sources_[key] = {plistPath, texture->getKey()};
    addSheet(key, std::move(*sheet), texture);
    return true;
}

// The counter is shared by all instances, so a cache made after resetInstance continues the
// numbers and does not repeat old ones.
uint64_t SpriteFrameCache::nextRevision() {
    static uint64_t last = 0;
    return ++last;
}

void SpriteFrameCache::addSheet(const std::string& key, SpriteSheet sheet, const TexturePtr& texture) {
    noteChange();
    // Also takes the frames out of `sheet`, so it must run before the loop below enters them.
    for (const std::string& name : dropFramesOutside(sheet, texture->getContentSize()))
        logError("sprite sheet " + key + ": the frame " + name + " reaches past its texture; left out");
    std::vector<std::string>& names = sheets_[key];
    for (const SheetFrame& f : sheet.frames) {
        // Replaces any frame of that name in the cache; whoever holds the old one keeps it.
        frames_[f.name] = SpriteFrame::create(texture, f.rect, f.rotated, f.offset, f.sourceSize);
        // A frame another sheet added before now belongs to this one.
        if (auto previous = owner_.find(f.name); previous != owner_.end() && previous->second != key) disown(f.name);
        owner_[f.name] = key;
        cleared_.erase(f.name);
        names.push_back(f.name);
    }
}

// A frame added alone has no owner. Disowning the name matters when a sheet had it before:
// removing that sheet later would otherwise take this frame along.
void SpriteFrameCache::addSpriteFrame(SpriteFramePtr frame, const std::string& name) {
    if (!frame) return;
    noteChange();
    frames_[name] = std::move(frame);
    cleared_.erase(name);
    disown(name);
}

SpriteFramePtr SpriteFrameCache::getSpriteFrameByName(const std::string& name) {
    if (auto it = frames_.find(name); it != frames_.end()) return it->second;
    auto cleared = cleared_.find(name);
    if (cleared == cleared_.end()) return nullptr;
    const auto source = sources_.find(cleared->second);
    // Asked once: a sheet that cannot be read again (logged) is not tried on every later request.
    cleared_.erase(cleared);
    if (source == sources_.end()) return nullptr;
    // A copy, because loadSheet assigns to this same entry of sources_ while its arguments are in
    // use.
    const SheetSource from = source->second;
    loadSheet(from.plist, from.texture);
    // The outcome of the load shows here: if it failed, or the sheet no longer has the frame, the
    // answer is null.
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second;
}

void SpriteFrameCache::forgetCleared(std::string_view key) {
    std::erase_if(cleared_, [&key](const auto& entry) { return entry.second == key; });
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plistPath) {
    const std::string_view key = sheetKey(plistPath);
    // Removed on purpose: none of its frames comes back unless the sheet is added again.
    forgetCleared(key);
    auto sheet = sheets_.find(key);
    if (sheet == sheets_.end()) return;
    noteChange();
    for (const std::string& name : sheet->second) {
        // Erased directly and not through disown, which would edit the very list this loop walks.
        frames_.erase(name);
        owner_.erase(name);
    }
    sheets_.erase(sheet);
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    if (frames_.erase(name) > 0) noteChange();
    // Also forgets a dropped frame, so that asking for the name does not bring its sheet back.
    cleared_.erase(name);
    disown(name);
}

// Unties a name from its sheet on both sides and leaves frames_ alone. The sheet may already be
// gone from sheets_, as after dropUnusedFrames. `name` must not refer into the sheet's own list,
// which is shifted while being compared with it.
void SpriteFrameCache::disown(const std::string& name) {
    auto owner = owner_.find(name);
    if (owner == owner_.end()) return;
    if (auto sheet = sheets_.find(owner->second); sheet != sheets_.end()) {
        auto& names = sheet->second;
        names.erase(std::remove(names.begin(), names.end(), name), names.end());
    }
    owner_.erase(owner);
}

void SpriteFrameCache::dropUnusedFrames() {
    std::vector<std::pair<std::string, std::string>> unused;  // name, its sheet (empty when added alone)
    for (const auto& [name, frame] : frames_) {
        // A count of 1 means that only frames_ holds the frame; the loop binds by reference so as
        // not to add to it.
        if (frame.use_count() != 1) continue;
        const auto owner = owner_.find(name);
        // Collected first and removed afterwards, since erasing from frames_ inside the loop would
        // invalidate its iterator.
        unused.emplace_back(name, owner == owner_.end() ? std::string{} : owner->second);
    }
    for (const auto& [name, key] : unused) {
        removeSpriteFrameByName(name);
        // Must come after the removal, which erases the name from cleared_.
        if (!key.empty()) cleared_[name] = key;
    }
    // A sheet that lost any frame is read again in full when it is next added, so nobody finds half a
    // sheet; its frames still in use stay, still known as its own, until they are unused too.
    for (const auto& [name, key] : unused) sheets_.erase(key);
    // Sheets whose names were all removed or taken over go too; otherwise loadSheet would take
    // them for loaded and add nothing.
    std::erase_if(sheets_, [](const auto& entry) { return entry.second.empty(); });
}

void SpriteFrameCache::removeSpriteFrames() {
    noteChange();
    frames_.clear();
    owner_.clear();
    sheets_.clear();
    cleared_.clear();
}

}  // namespace engine
