#include "engine/Actions.h"

#include <algorithm>
#include <cmath>

namespace engine {

// --- Mixing ---

namespace tween {
namespace {

unsigned char toByte(double v) { return static_cast<unsigned char>(std::lround(std::clamp(v, 0.0, 255.0))); }

}  // namespace

// The end is returned as it stands on the last frame, so no rounding of a + (b - a) can miss it.
double mix(double a, double b, double t) { return t == 1.0 ? b : a + (b - a) * t; }

Vec2 mix(Vec2 a, Vec2 b, double t) { return {mix(a.x, b.x, t), mix(a.y, b.y, t)}; }

unsigned char mix(unsigned char a, unsigned char b, double t) { return toByte(mix(double(a), double(b), t)); }

Color3B mix(Color3B a, Color3B b, double t) { return {mix(a.r, b.r, t), mix(a.g, b.g, t), mix(a.b, b.b, t)}; }

}  // namespace tween

namespace {

// Height above the straight path of `jumps` equal parabolic hops; 0 at the start, between hops and at the end.
double hopHeight(double progress, double height, unsigned jumps) {
    if (jumps == 0) return 0;
    const double phase = std::fmod(progress * jumps, 1.0);
    return height * 4 * phase * (1 - phase);
}

// The turn from one angle to another the short way, in (-180, 180].
double shortestTurn(double from, double to) {
    double d = std::fmod(to - from, 360.0);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

unsigned char addChannel(unsigned char c, int delta) {
    return static_cast<unsigned char>(std::clamp(int(c) + delta, 0, 255));
}

}  // namespace

// --- Delay ---

ActionPtr Delay::clone() const { return create(duration_); }
FiniteActionPtr Delay::reverse() const { return create(duration_); }

// --- Position ---

void RelativeMove::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
    previous_ = start_;
}

void RelativeMove::update(double progress) {
    // What moved the node since our last frame moves our path with it. When nothing did, the difference is
    // exactly zero and the last frame lands on start + travel itself.
    start_ += target_->getPosition() - previous_;
    previous_ = start_ + offsetAt(progress);
    target_->setPosition(previous_);
}

Vec2 MoveBy::offsetAt(double progress) const { return delta_ * progress; }
ActionPtr MoveBy::clone() const { return create(duration_, delta_); }
FiniteActionPtr MoveBy::reverse() const { return create(duration_, delta_ * -1.0); }

Vec2 JumpBy::offsetAt(double progress) const {
    return {delta_.x * progress, delta_.y * progress + hopHeight(progress, height_, jumps_)};
}
ActionPtr JumpBy::clone() const { return create(duration_, delta_, height_, jumps_); }
FiniteActionPtr JumpBy::reverse() const { return create(duration_, delta_ * -1.0, height_, jumps_); }

ActionPtr JumpTo::clone() const { return create(duration_, end_, height_, jumps_); }

void JumpTo::update(double progress) {
    target_->setPosition(tween::mix(from_, to_, progress) + Vec2{0, hopHeight(progress, height_, jumps_)});
}

// --- Scale ---

FiniteActionPtr ScaleBy::reverse() const {
    if (amount_.x == 0 || amount_.y == 0) return nullptr;
    return create(duration_, 1 / amount_.x, 1 / amount_.y);
}

// --- Rotation ---

Vec2 RotateTo::endFrom(const Vec2& start) const {
    return {start.x + shortestTurn(start.x, end_.x), start.y + shortestTurn(start.y, end_.y)};
}

void RotateTo::update(double progress) {
    if (progress == 1.0)
        tween::Rotation::write(*target_, end_);
    else
        Tween::update(progress);
}

FiniteActionPtr RotateBy::reverse() const { return create(duration_, -amount_.x, -amount_.y); }

// --- Skew ---

FiniteActionPtr SkewBy::reverse() const { return create(duration_, -amount_.x, -amount_.y); }

// --- Opacity ---

ActionPtr FadeIn::clone() const { return create(duration_); }
FiniteActionPtr FadeIn::reverse() const { return FadeOut::create(duration_); }

ActionPtr FadeOut::clone() const { return create(duration_); }
FiniteActionPtr FadeOut::reverse() const { return FadeIn::create(duration_); }

// --- Colour ---

Color3B TintBy::endFrom(const Color3B& start) const {
    return {addChannel(start.r, amount_.r), addChannel(start.g, amount_.g), addChannel(start.b, amount_.b)};
}
FiniteActionPtr TintBy::reverse() const { return create(duration_, -amount_.r, -amount_.g, -amount_.b); }

// --- Visibility ---

ActionPtr Blink::clone() const { return create(duration_, times_); }
FiniteActionPtr Blink::reverse() const { return create(duration_, times_); }

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    wasVisible_ = target->isVisible();
}

void Blink::update(double progress) {
    if (progress >= 1.0 || times_ == 0) {
        target_->setVisible(wasVisible_);
        return;
    }
    // Blink k covers the progress (k, k + 1] in blinks, so a blink ends shown on its own last frame; the
    // slack keeps the rounding of the summed frame times from moving a frame across a blink's end.
    const double phase = progress * times_;
    const double into = phase - (std::ceil(phase - kActionTimeSlack) - 1);
    target_->setVisible(into > 0.5);
}

void Blink::stop() {
    if (target_) target_->setVisible(wasVisible_);
}

ActionPtr Show::clone() const { return create(); }
FiniteActionPtr Show::reverse() const { return Hide::create(); }
void Show::execute() { target_->setVisible(true); }

ActionPtr Hide::clone() const { return create(); }
FiniteActionPtr Hide::reverse() const { return Show::create(); }
void Hide::execute() { target_->setVisible(false); }

ActionPtr ToggleVisibility::clone() const { return create(); }
FiniteActionPtr ToggleVisibility::reverse() const { return create(); }
void ToggleVisibility::execute() { target_->setVisible(!target_->isVisible()); }

// --- Instant changes and calls ---

ActionPtr Place::clone() const { return create(position_); }
void Place::execute() { target_->setPosition(position_); }

ActionPtr RemoveSelf::clone() const { return create(cleanup_); }
void RemoveSelf::execute() { target_->removeFromParent(cleanup_); }

ActionPtr Call::clone() const { return create(fn_); }
FiniteActionPtr Call::reverse() const { return create(fn_); }
void Call::execute() {
    if (fn_) fn_();
}

ActionPtr CallWithNode::clone() const { return create(fn_); }
FiniteActionPtr CallWithNode::reverse() const { return create(fn_); }
void CallWithNode::execute() {
    if (fn_) fn_(target_);
}

}  // namespace engine
