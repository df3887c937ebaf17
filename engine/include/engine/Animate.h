#pragma once
// Plays a frame animation on a sprite. The frame shown is picked from the time elapsed, so a delay shorter
// than a game frame skips frames rather than slowing down, and the animation lasts exactly its duration.
// When it is over the sprite keeps the last frame, or gets back the frame it had at the start when the
// animation asks for that. On a node that is not a sprite it only takes its time.
#include <memory>

#include "engine/Action.h"
#include "engine/Animation.h"

namespace engine {

class Animate : public ActionInterval {
public:
    explicit Animate(AnimationPtr animation);
    // Null animation: null action (logged).
    static std::shared_ptr<Animate> create(AnimationPtr animation);

    const AnimationPtr& getAnimation() const { return animation_; }
    // The index of the frame for a point in time: 0 at the start, the last frame at the end.
    size_t frameIndexAt(double progress) const;

    ActionPtr clone() const override;
    FiniteActionPtr reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(double progress) override;

private:
    AnimationPtr animation_;
    SpriteFramePtr originalFrame_;
    size_t shown_ = static_cast<size_t>(-1);
};

}  // namespace engine
