/*
 * Shows an animation on a sprite as an interval action. startWithTarget remembers the picture the
 * sprite had, update turns the progress into a frame index and swaps the picture when that index
 * changes, and stop puts the remembered picture back if the animation asks for it. A target that
 * is not a Sprite is left untouched.
 */
#include "engine/Animate.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/Sprite.h"

namespace engine {
namespace {

// Elapsed time is a sum of 1/60 s frames; a frame boundary counts as reached within this slack.
constexpr double kFrameSlack = 1e-9;

}  // namespace

Animate::Animate(AnimationPtr animation)
    : ActionInterval(animation ? animation->getDuration() : 0), animation_(std::move(animation)) {}

std::shared_ptr<Animate> Animate::create(AnimationPtr animation) {
    if (!animation) {
        logError("Animate without an animation");
        return nullptr;
    }
    return std::make_shared<Animate>(std::move(animation));
}

size_t Animate::frameIndexAt(double progress) const {
    const size_t n = animation_ ? animation_->getFrames().size() : 0;
    if (n == 0) return 0;
    // At the very end the remainder below would wrap round to frame 0; the last frame has to stay
    // instead.
    if (progress >= 1) return n - 1;
    // Progress spans all loops together. With 4 frames and 2 loops, progress 0.625 gives 5 units,
    // and 5 % 4 is frame 1 of the second loop.
    const double units = progress * double(n) * double(animation_->getLoops());
    return static_cast<size_t>(std::floor(units + kFrameSlack)) % n;
}

// The animation is data: copies of the action share it.
ActionPtr Animate::clone() const { return std::make_shared<Animate>(animation_); }

FiniteActionPtr Animate::reverse() const {
    // The reversed frames go into a new Animation, because other actions may share this one.
    std::vector<SpriteFramePtr> frames(animation_->getFrames().rbegin(), animation_->getFrames().rend());
    auto reversed = std::make_shared<Animation>(std::move(frames), animation_->getDelayPerFrame(),
                                                animation_->getLoops());
    reversed->setRestoreOriginalFrame(animation_->getRestoreOriginalFrame());
    return std::make_shared<Animate>(std::move(reversed));
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    auto* sprite = dynamic_cast<Sprite*>(target);
    originalFrame_ = sprite ? sprite->getSpriteFrame() : nullptr;
    // Matches no frame index, so the first update sets a picture even when it is frame 0.
    shown_ = static_cast<size_t>(-1);
}

void Animate::stop() {
    auto* sprite = dynamic_cast<Sprite*>(getTarget());
    if (sprite && animation_->getRestoreOriginalFrame()) sprite->setSpriteFrame(originalFrame_);
    ActionInterval::stop();
}

void Animate::update(double progress) {
    auto* sprite = dynamic_cast<Sprite*>(getTarget());
    if (!sprite || animation_->getFrames().empty()) return;
    const size_t index = frameIndexAt(progress);
    if (index == shown_) return;
    shown_ = index;
    sprite->setSpriteFrame(animation_->getFrames()[index]);
}

}  // namespace engine
