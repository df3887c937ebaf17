#pragma once
// Frame animations by name ("burn", "hit", "toucheffect"), shared by everything that plays them.
#include <string>
#include <unordered_map>

#include "engine/Animation.h"

namespace engine {

class AnimationCache {
public:
    static AnimationCache& instance();
    // Forgets every animation.
    static void resetInstance();

    // A second animation under a name replaces the first.
    void addAnimation(AnimationPtr animation, const std::string& name);
    // Null when there is none of that name.
    AnimationPtr getAnimation(const std::string& name) const;
    bool hasAnimation(const std::string& name) const { return animations_.count(name) != 0; }
    void removeAnimation(const std::string& name);
    size_t size() const { return animations_.size(); }

private:
    std::unordered_map<std::string, AnimationPtr> animations_;
};

}  // namespace engine
