#pragma once
// The timed actions the screens and the battle run on their nodes: waits, moves, scales, fades, turns,
// skews, tints, blinks, jumps, and the instant ones (show, hide, place, remove, call).
//
// Every action lands exactly on its end value on its last frame: the end value is set as it is, never
// reached by summing steps. A "To" action goes from the value the node had when the action started to the
// given value. MoveBy and JumpBy are relative: on every frame they add only their own travel since their
// previous frame to wherever the node is now, so two of them on one node add up, and a node moved meanwhile
// (by code or another action) keeps that move. The other "By" actions end at their start value plus (or
// times) their amount. An action reads its start values when it starts: when it is run on its node (even
// one not yet on screen), or, inside a sequence, when its turn comes.
#include <functional>
#include <memory>

#include "engine/Action.h"

namespace engine {

namespace tween {

// Mixes a start and an end value at progress t; at t == 1 the result is the end value itself. Eases may
// overshoot (t outside 0..1): bytes are kept within 0..255.
double mix(double a, double b, double t);
Vec2 mix(Vec2 a, Vec2 b, double t);
unsigned char mix(unsigned char a, unsigned char b, double t);
Color3B mix(Color3B a, Color3B b, double t);

// How each look of a node that the actions change is read and written.
struct Position {
    using Value = Vec2;
    static Value read(const Node& n) { return n.getPosition(); }
    static void write(Node& n, Value v) { n.setPosition(v); }
};
struct Scale {
    using Value = Vec2;
    static Value read(const Node& n) { return {n.getScaleX(), n.getScaleY()}; }
    static void write(Node& n, Value v) { n.setScale(v.x, v.y); }
};
// The two rotation-skew angles (x, y); a plain rotation has them equal.
struct Rotation {
    using Value = Vec2;
    static Value read(const Node& n) { return {n.getRotationSkewX(), n.getRotationSkewY()}; }
    static void write(Node& n, Value v) {
        n.setRotationSkewX(v.x);
        n.setRotationSkewY(v.y);
    }
};
struct Skew {
    using Value = Vec2;
    static Value read(const Node& n) { return {n.getSkewX(), n.getSkewY()}; }
    static void write(Node& n, Value v) {
        n.setSkewX(v.x);
        n.setSkewY(v.y);
    }
};
struct Opacity {
    using Value = unsigned char;
    static Value read(const Node& n) { return n.getOpacity(); }
    static void write(Node& n, Value v) { n.setOpacity(v); }
};
struct Tint {
    using Value = Color3B;
    static Value read(const Node& n) { return n.getColor(); }
    static void write(Node& n, Value v) { n.setColor(v); }
};

}  // namespace tween

// The shape shared by the "To" and "By" actions of one look: the value at the start is read from the
// node, the end value follows from it, and every frame sets the mix of the two.
template <class Property>
class Tween : public ActionInterval {
public:
    using Value = typename Property::Value;
    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        from_ = Property::read(*target);
        to_ = endFrom(from_);
    }
    void update(double progress) override { Property::write(*target_, tween::mix(from_, to_, progress)); }

protected:
    explicit Tween(double duration) : ActionInterval(duration) {}
    virtual Value endFrom(const Value& start) const = 0;
    Value from_{};
    Value to_{};
};

// A tween to a fixed end value; Self is the action itself, so that its clone is one.
template <class Property, class Self>
class TweenTo : public Tween<Property> {
public:
    using Value = typename Property::Value;
    TweenTo(double duration, Value end) : Tween<Property>(duration), end_(end) {}
    ActionPtr clone() const override { return make<Self>(this->duration_, end_); }

protected:
    Value endFrom(const Value&) const override { return end_; }
    Value end_;
};

// A tween by an amount applied to the value at the start; Self says how it applies and reverses.
template <class Property, class Self, class Amount = typename Property::Value>
class TweenBy : public Tween<Property> {
public:
    TweenBy(double duration, Amount amount) : Tween<Property>(duration), amount_(amount) {}
    ActionPtr clone() const override { return make<Self>(this->duration_, amount_); }

protected:
    Amount amount_;
};

// Waits; in a sequence, the pause between two steps.
class Delay : public ActionInterval {
public:
    explicit Delay(double duration) : ActionInterval(duration) {}
    static std::shared_ptr<Delay> create(double duration) { return make<Delay>(duration); }
    ActionPtr clone() const override;
    FiniteActionPtr reverse() const override;
    void update(double) override {}
};

// --- Position ---

// Moves along a path given relative to the start, adding only its own travel of each frame to the node's
// current position (see the top of this file).
class RelativeMove : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void update(double progress) override;

protected:
    explicit RelativeMove(double duration) : ActionInterval(duration) {}
    // Where the path is at this progress, relative to the start; offsetAt(1) is the whole travel.
    virtual Vec2 offsetAt(double progress) const = 0;

private:
    Vec2 start_;
    Vec2 previous_;
};

class MoveBy : public RelativeMove {
public:
    MoveBy(double duration, Vec2 delta) : RelativeMove(duration), delta_(delta) {}
    static std::shared_ptr<MoveBy> create(double duration, Vec2 delta) { return make<MoveBy>(duration, delta); }
    ActionPtr clone() const override;
    FiniteActionPtr reverse() const override;

protected:
    Vec2 offsetAt(double progress) const override;

private:
    Vec2 delta_;
};

class MoveTo : public TweenTo<tween::Position, MoveTo> {
public:
    using TweenTo::TweenTo;
    static std::shared_ptr<MoveTo> create(double duration, Vec2 position) { return make<MoveTo>(duration, position); }
};

// `jumps` hops of the given height while travelling by delta; each hop is a parabola.
class JumpBy : public RelativeMove {
public:
    JumpBy(double duration, Vec2 delta, double height, unsigned jumps)
        : RelativeMove(duration), delta_(delta), height_(height), jumps_(jumps) {}
    static std::shared_ptr<JumpBy> create(double duration, Vec2 delta, double height, unsigned jumps) {
        return make<JumpBy>(duration, delta, height, jumps);
    }
    ActionPtr clone() const override;
    FiniteActionPtr reverse() const override;

protected:
    Vec2 offsetAt(double progress) const override;

private:
    Vec2 delta_;
    double height_;
    unsigned jumps_;
};

// Hops from the start position to an absolute one.
class JumpTo : public Tween<tween::Position> {
public:
    JumpTo(double duration, Vec2 position, double height, unsigned jumps)
        : Tween(duration), end_(position), height_(height), jumps_(jumps) {}
    static std::shared_ptr<JumpTo> create(double duration, Vec2 position, double height, unsigned jumps) {
        return make<JumpTo>(duration, position, height, jumps);
    }
    ActionPtr clone() const override;
    void update(double progress) override;

protected:
    Vec2 endFrom(const Vec2&) const override { return end_; }

private:
    Vec2 end_;
    double height_;
    unsigned jumps_;
};

// --- Scale ---

class ScaleTo : public TweenTo<tween::Scale, ScaleTo> {
public:
    using TweenTo::TweenTo;
    static std::shared_ptr<ScaleTo> create(double duration, double scale) {
        return make<ScaleTo>(duration, Vec2{scale, scale});
    }
    static std::shared_ptr<ScaleTo> create(double duration, double sx, double sy) {
        return make<ScaleTo>(duration, Vec2{sx, sy});
    }
};

// Multiplies the scale at the start by a factor. Its reverse divides (none for a factor of 0).
class ScaleBy : public TweenBy<tween::Scale, ScaleBy> {
public:
    using TweenBy::TweenBy;
    static std::shared_ptr<ScaleBy> create(double duration, double factor) {
        return make<ScaleBy>(duration, Vec2{factor, factor});
    }
    static std::shared_ptr<ScaleBy> create(double duration, double fx, double fy) {
        return make<ScaleBy>(duration, Vec2{fx, fy});
    }
    FiniteActionPtr reverse() const override;

protected:
    Vec2 endFrom(const Vec2& start) const override { return {start.x * amount_.x, start.y * amount_.y}; }
};

// --- Rotation (degrees, clockwise) ---
// One angle turns the whole node; a pair turns its two rotation-skew angles (x, y) each on its own.

// Turns to an absolute angle the short way: at most half a turn, clockwise when it is exactly half. On the way
// the angle runs on from the node's own (from 350 to 10 it runs 350 .. 370); the last frame sets the given
// angle itself (10, the same direction as 370). Each angle of a pair turns so.
class RotateTo : public TweenTo<tween::Rotation, RotateTo> {
public:
    using TweenTo::TweenTo;
    static std::shared_ptr<RotateTo> create(double duration, double angle) {
        return make<RotateTo>(duration, Vec2{angle, angle});
    }
    static std::shared_ptr<RotateTo> create(double duration, double angleX, double angleY) {
        return make<RotateTo>(duration, Vec2{angleX, angleY});
    }
    void update(double progress) override;

protected:
    Vec2 endFrom(const Vec2& start) const override;
};

class RotateBy : public TweenBy<tween::Rotation, RotateBy> {
public:
    using TweenBy::TweenBy;
    static std::shared_ptr<RotateBy> create(double duration, double angle) {
        return make<RotateBy>(duration, Vec2{angle, angle});
    }
    static std::shared_ptr<RotateBy> create(double duration, double angleX, double angleY) {
        return make<RotateBy>(duration, Vec2{angleX, angleY});
    }
    FiniteActionPtr reverse() const override;

protected:
    Vec2 endFrom(const Vec2& start) const override { return start + amount_; }
};

// --- Skew (degrees) ---

class SkewTo : public TweenTo<tween::Skew, SkewTo> {
public:
    using TweenTo::TweenTo;
    static std::shared_ptr<SkewTo> create(double duration, double sx, double sy) {
        return make<SkewTo>(duration, Vec2{sx, sy});
    }
};

class SkewBy : public TweenBy<tween::Skew, SkewBy> {
public:
    using TweenBy::TweenBy;
    static std::shared_ptr<SkewBy> create(double duration, double dx, double dy) {
        return make<SkewBy>(duration, Vec2{dx, dy});
    }
    FiniteActionPtr reverse() const override;

protected:
    Vec2 endFrom(const Vec2& start) const override { return start + amount_; }
};

// --- Opacity (0..255) ---

class FadeTo : public TweenTo<tween::Opacity, FadeTo> {
public:
    using TweenTo::TweenTo;
    static std::shared_ptr<FadeTo> create(double duration, unsigned char opacity) {
        return make<FadeTo>(duration, opacity);
    }
};

// From the opacity at the start to full; the reverse is FadeOut.
class FadeIn : public FadeTo {
public:
    explicit FadeIn(double duration) : FadeTo(duration, 255) {}
    static std::shared_ptr<FadeIn> create(double duration) { return make<FadeIn>(duration); }
    ActionPtr clone() const override;
    FiniteActionPtr reverse() const override;
};

// From the opacity at the start to none; the reverse is FadeIn.
class FadeOut : public FadeTo {
public:
    explicit FadeOut(double duration) : FadeTo(duration, 0) {}
    static std::shared_ptr<FadeOut> create(double duration) { return make<FadeOut>(duration); }
    ActionPtr clone() const override;
    FiniteActionPtr reverse() const override;
};

// --- Colour ---

class TintTo : public TweenTo<tween::Tint, TintTo> {
public:
    using TweenTo::TweenTo;
    static std::shared_ptr<TintTo> create(double duration, Color3B color) { return make<TintTo>(duration, color); }
};

// What TintBy adds to each channel; may be negative.
struct ColorDelta {
    int r = 0, g = 0, b = 0;
};

// Adds to each channel of the colour at the start; the sums are kept within 0..255.
class TintBy : public TweenBy<tween::Tint, TintBy, ColorDelta> {
public:
    using TweenBy::TweenBy;
    static std::shared_ptr<TintBy> create(double duration, int dr, int dg, int db) {
        return make<TintBy>(duration, ColorDelta{dr, dg, db});
    }
    FiniteActionPtr reverse() const override;

protected:
    Color3B endFrom(const Color3B& start) const override;
};

// --- Visibility ---

// `times` blinks over the duration, each hidden for its first half and shown for its second. When it ends
// or is stopped, the node's visibility is what it was at the start.
class Blink : public ActionInterval {
public:
    Blink(double duration, unsigned times) : ActionInterval(duration), times_(times) {}
    static std::shared_ptr<Blink> create(double duration, unsigned times) { return make<Blink>(duration, times); }
    ActionPtr clone() const override;
    FiniteActionPtr reverse() const override;
    void startWithTarget(Node* target) override;
    void update(double progress) override;
    void stop() override;

private:
    unsigned times_;
    bool wasVisible_ = true;
};

class Show : public ActionInstant {
public:
    static std::shared_ptr<Show> create() { return make<Show>(); }
    ActionPtr clone() const override;
    FiniteActionPtr reverse() const override;
    void execute() override;
};

class Hide : public ActionInstant {
public:
    static std::shared_ptr<Hide> create() { return make<Hide>(); }
    ActionPtr clone() const override;
    FiniteActionPtr reverse() const override;
    void execute() override;
};

class ToggleVisibility : public ActionInstant {
public:
    static std::shared_ptr<ToggleVisibility> create() { return make<ToggleVisibility>(); }
    ActionPtr clone() const override;
    FiniteActionPtr reverse() const override;
    void execute() override;
};

// --- Instant changes and calls ---

class Place : public ActionInstant {
public:
    explicit Place(Vec2 position) : position_(position) {}
    static std::shared_ptr<Place> create(Vec2 position) { return make<Place>(position); }
    ActionPtr clone() const override;
    void execute() override;

private:
    Vec2 position_;
};

// Takes the node out of its parent (with clean-up unless told otherwise). The node stays alive until the end
// of the frame, and the instant steps that follow at once in the same sequence still run (a call after the
// removal sees its node); nothing that takes time runs after it.
class RemoveSelf : public ActionInstant {
public:
    explicit RemoveSelf(bool cleanup = true) : cleanup_(cleanup) {}
    static std::shared_ptr<RemoveSelf> create(bool cleanup = true) { return make<RemoveSelf>(cleanup); }
    ActionPtr clone() const override;
    void execute() override;

private:
    bool cleanup_;
};

// A call has no direction: its reverse is the same call.
class Call : public ActionInstant {
public:
    explicit Call(std::function<void()> fn) : fn_(std::move(fn)) {}
    static std::shared_ptr<Call> create(std::function<void()> fn) { return make<Call>(std::move(fn)); }
    ActionPtr clone() const override;
    FiniteActionPtr reverse() const override;
    void execute() override;

private:
    std::function<void()> fn_;
};

// A call that is handed the node running it.
class CallWithNode : public ActionInstant {
public:
    explicit CallWithNode(std::function<void(Node*)> fn) : fn_(std::move(fn)) {}
    static std::shared_ptr<CallWithNode> create(std::function<void(Node*)> fn) {
        return make<CallWithNode>(std::move(fn));
    }
    ActionPtr clone() const override;
    FiniteActionPtr reverse() const override;
    void execute() override;

private:
    std::function<void(Node*)> fn_;
};

}  // namespace engine
