/*
 * Turns a texture name and frame count into an index in one shared registry, and turns that index
 * into sprite frames when they are asked for. intern builds the names; frames and burstFrames
 * search the cache only while they hold nothing and its size differs from that of the last try.
 * refresh empties entries the caches have since replaced, so the next request resolves them again.
 */
#include "app/sprites/BulletLooks.h"

#include <cmath>
#include <deque>

#include "engine/AnimationCache.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"

namespace BulletLooks {
namespace {

constexpr int kBurstPictures = 5;
constexpr double kBurstSeconds = 0.025;

struct Look {
    std::string texture;
    std::optional<int> quantity;
    std::vector<std::string> names;  // its frames' names, worked out once
    std::vector<engine::SpriteFramePtr> frames;
    size_t cacheSizeSeen = SIZE_MAX;  // frame-cache size at the last lookup; looked up again when it grows
    bool reported = false;
};

struct Registry {
    // A deque, because adding a look at the end leaves references to the earlier ones valid,
    // including the vectors handed out by frames().
    std::deque<Look> looks;
    std::vector<std::string> burstNames;
    std::vector<engine::SpriteFramePtr> burst;
    double burstSeconds = kBurstSeconds;
    // SIZE_MAX stands for "not tried yet": no real cache has that size, so the first request
    // always searches.
    size_t burstCacheSeen = SIZE_MAX;
    uint64_t cacheRevisionSeen = 0;  // the frame cache's revision the looks were last checked against
};

Registry& registry() {
    static Registry r;
    return r;
}

std::vector<engine::SpriteFramePtr> lookUp(const std::vector<std::string>& names) {
    std::vector<engine::SpriteFramePtr> found;
    for (const std::string& name : names) {
        // Missing names are skipped, so the result can be shorter than the list; burstFrames
        // compares the two sizes to notice.
        if (auto frame = engine::SpriteFrameCache::instance().getSpriteFrameByName(name)) found.push_back(frame);
    }
    return found;
}

// Fills the look's frames in the room made when it was interned, so neither a first draw nor a miss
// (tried again whenever more sheets are loaded) allocates; a miss is logged once.
void resolve(Look& look) {
    auto& cache = engine::SpriteFrameCache::instance();
    const size_t cacheSize = cache.size();
    if (!look.frames.empty() || look.cacheSizeSeen == cacheSize) return;
    // Noted before the search, so a failed try is not repeated on every draw, only once the cache
    // size has changed.
    look.cacheSizeSeen = cacheSize;
    for (const std::string& name : look.names) {
        auto frame = cache.getSpriteFrameByName(name);
        if (!frame) {
            // All or nothing: frames found before the gap are dropped, so an animation never plays
            // with pictures left out.
            look.frames.clear();
            if (!look.reported) engine::logError("bullet picture '" + look.texture + "' is missing frames");
            look.reported = true;
            return;
        }
        look.frames.push_back(std::move(frame));
    }
}

}  // namespace

// The id is the look's place in the registry, and looks are never removed or reordered, so it
// stays valid. A quantity of 3 for "a" gives a_1.png to a_3.png; a quantity of 0 gives no names,
// so that look stays empty without a log entry.
std::uint16_t intern(std::string_view texture, std::optional<int> quantity) {
    std::deque<Look>& looks = registry().looks;
    for (size_t i = 0; i < looks.size(); ++i) {
        if (looks[i].texture == texture && looks[i].quantity == quantity) return static_cast<std::uint16_t>(i);
    }
    Look look{std::string(texture), quantity, {}, {}};
    if (quantity) {
        for (int i = 1; i <= *quantity; ++i) look.names.push_back(look.texture + "_" + std::to_string(i) + ".png");
    } else {
        look.names.push_back(look.texture + ".png");
    }
    look.frames.reserve(look.names.size());
    looks.push_back(std::move(look));
    return static_cast<std::uint16_t>(looks.size() - 1);
}

const std::vector<engine::SpriteFramePtr>& frames(std::uint16_t id) {
    static const std::vector<engine::SpriteFramePtr> none;
    std::deque<Look>& looks = registry().looks;
    if (id >= looks.size()) return none;
    resolve(looks[id]);
    return looks[id].frames;
}

const std::vector<engine::SpriteFramePtr>& burstFrames() {
    Registry& r = registry();
    const size_t cacheSize = engine::SpriteFrameCache::instance().size();
    if (r.burst.empty() && r.burstCacheSeen != cacheSize) {
        r.burstCacheSeen = cacheSize;
        if (auto hit = engine::AnimationCache::instance().getAnimation("hit")) {
            r.burst = hit->getFrames();
            r.burstSeconds = hit->getDelayPerFrame();
        } else {
            if (r.burstNames.empty()) {
                for (int i = 1; i <= kBurstPictures; ++i) r.burstNames.push_back("hit" + std::to_string(i) + ".png");
            }
            r.burst = lookUp(r.burstNames);
            // A partial set counts as no burst at all; burstLengthFrames then falls back to
            // kBurstPictures.
            if (r.burst.size() != r.burstNames.size()) r.burst.clear();
        }
    }
    return r.burst;
}

void refresh() {
    Registry& r = registry();
    auto& cache = engine::SpriteFrameCache::instance();
    // The looks' frames are asked for again only once the frame cache changed.
    if (cache.getRevision() != r.cacheRevisionSeen) {
        r.cacheRevisionSeen = cache.getRevision();
        for (Look& look : r.looks) {
            // The first frame stands for the whole look: if the cache now gives another object for
            // its name, or none, all frames are dropped and the next request searches again.
            if (!look.frames.empty() && cache.getSpriteFrameByName(look.names.front()) != look.frames.front()) {
                look.frames.clear();
                look.cacheSizeSeen = SIZE_MAX;
            }
        }
    }
    if (!r.burst.empty()) {
        auto hit = engine::AnimationCache::instance().getAnimation("hit");
        // Checked on every call, outside the revision test, since the burst may come from the
        // animation cache instead. It is stale when "hit" now holds other frames, when "hit" is
        // gone and no single names were ever built, or when the first single frame was replaced.
        const bool stale = hit ? hit->getFrames() != r.burst
                               : r.burstNames.empty() || cache.getSpriteFrameByName(r.burstNames.front()) != r.burst.front();
        if (stale) {
            r.burst.clear();
            r.burstCacheSeen = SIZE_MAX;
        }
    }
}

double burstFrameSeconds() { return registry().burstSeconds; }

int burstLengthFrames() {
    // burstFrames() has to run before burstFrameSeconds() is read, because resolving the burst may
    // set its seconds. Five pictures at 0.025 s make 7.5 game frames, rounded up to 8; the 1e-9
    // keeps a whole result that rounding nudged upwards from gaining a frame.
    const size_t pictures = burstFrames().empty() ? kBurstPictures : burstFrames().size();
    // The burst ends on the first game frame at which its whole length has run.
    return static_cast<int>(std::ceil(pictures * burstFrameSeconds() * 60 - 1e-9));
}

void reset() {
    Registry& r = registry();
    for (Look& look : r.looks) {
        look.frames.clear();
        look.cacheSizeSeen = SIZE_MAX;
        // A look still missing after the reset is logged once more.
        look.reported = false;
    }
    r.burst.clear();
    r.burstSeconds = kBurstSeconds;
    r.burstCacheSeen = SIZE_MAX;
}

}  // namespace BulletLooks
