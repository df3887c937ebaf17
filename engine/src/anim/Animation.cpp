/*
 * Holds an animation's frames, delay and loop count; the constructor and the setters here drop
 * null frames and raise a negative delay to 0.
 */
#include "engine/Animation.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"

namespace engine {

Animation::Animation(std::vector<SpriteFramePtr> frames, double delayPerFrame, unsigned loops)
    : frames_(std::move(frames)), delay_(std::max(0.0, delayPerFrame)), loops_(loops) {
    std::erase(frames_, nullptr);
}

AnimationPtr Animation::createWithFrameNames(const std::vector<std::string>& names, double delayPerFrame,
                                             unsigned loops) {
    std::vector<SpriteFramePtr> frames;
    frames.reserve(names.size());
    // An unknown name shortens the animation instead of leaving a gap: three names with one
    // missing give two frames. If none is found, the animation is still created, with no frames.
    for (const std::string& name : names) {
        if (auto frame = SpriteFrameCache::instance().getSpriteFrameByName(name))
            frames.push_back(std::move(frame));
        else
            logError("animation: no sprite frame named " + name + "; left out");
    }
    return create(std::move(frames), delayPerFrame, loops);
}

void Animation::addFrame(SpriteFramePtr frame) {
    if (frame) frames_.push_back(std::move(frame));
}

void Animation::setDelayPerFrame(double delay) { delay_ = std::max(0.0, delay); }

}  // namespace engine
