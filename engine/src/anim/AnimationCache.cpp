/*
 * Keeps shared animations by name in one cache, built on first use; after resetInstance the next
 * instance() call builds a new one, so a reference kept from before must not be used.
 */
#include "engine/AnimationCache.h"

#include <memory>

namespace engine {
namespace {

std::unique_ptr<AnimationCache>& slot() {
    static std::unique_ptr<AnimationCache> cache;
    return cache;
}

}  // namespace

AnimationCache& AnimationCache::instance() {
    if (!slot()) slot() = std::make_unique<AnimationCache>();
    return *slot();
}

void AnimationCache::resetInstance() { slot().reset(); }

void AnimationCache::addAnimation(AnimationPtr animation, const std::string& name) {
    // Adding null removes the name, so a null from getAnimation means that nothing is stored under
    // it.
    if (!animation) {
        animations_.erase(name);
        return;
    }
    animations_[name] = std::move(animation);
}

AnimationPtr AnimationCache::getAnimation(const std::string& name) const {
    auto it = animations_.find(name);
    return it == animations_.end() ? nullptr : it->second;
}

void AnimationCache::removeAnimation(const std::string& name) { animations_.erase(name); }

}  // namespace engine
