/*
 * Bends the progress of an inner action through a curve. ActionEase passes start, stop and each
 * frame on to the inner action, with curve(progress) in place of the progress between the ends.
 * Several in and out pairs write out one formula and get the other from mirrored.
 */
#include "engine/Ease.h"

#include <cmath>

namespace engine {

// --- ActionEase ---

ActionEase::ActionEase(std::shared_ptr<ActionInterval> inner)
    : ActionInterval(inner ? inner->getDuration() : 0), inner_(std::move(inner)) {}

// Without an inner action the duration is 0 and each of these calls does nothing more.
void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (inner_) inner_->startWithTarget(target);
}

void ActionEase::stop() {
    if (inner_) inner_->stop();
}

void ActionEase::update(double progress) {
    if (!inner_) return;
    // The curves' own ends may miss by a rounding; the ends are passed as they are.
    if (progress <= 0.0 || progress >= 1.0)
        inner_->update(progress <= 0.0 ? 0.0 : 1.0);
    else
        inner_->update(curve(progress));
}

// --- Curves ---

namespace easing {
namespace {

// Plays a curve backwards: the mirror m of f has m(t) = 1 - f(1 - t).
template <class Fn>
double mirrored(Fn f, double t, double param) {
    // In::at with rate 2 at t = 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
    return 1 - f(1 - t, param);
}

}  // namespace

double In::at(double t, double rate) { return std::pow(t, rate); }
double Out::at(double t, double rate) { return mirrored(In::at, t, rate); }
// Each half is a full curve at half size: with rate 2, t = 0.25 gives 0.125 and t = 0.75 gives
// 0.875.
double InOut::at(double t, double rate) {
    return t < 0.5 ? In::at(2 * t, rate) / 2 : 0.5 + Out::at(2 * t - 1, rate) / 2;
}

double SineIn::at(double t, double) { return 1 - std::cos(t * kPi / 2); }
double SineOut::at(double t, double) { return std::sin(t * kPi / 2); }
double SineInOut::at(double t, double) { return (1 - std::cos(t * kPi)) / 2; }

// Subtracting 1 and dividing by 1023, which is 2^10 - 1, makes the curve run exactly from 0 to 1.
double ExponentialIn::at(double t, double) { return (std::exp2(10 * t) - 1) / 1023; }
double ExponentialOut::at(double t, double p) { return mirrored(ExponentialIn::at, t, p); }

// Dips below 0 early on when overshoot is positive: with overshoot 1, t = 0.25 gives -0.03125, so
// the inner action must accept progress outside 0 to 1.
double BackIn::at(double t, double overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }
double BackOut::at(double t, double overshoot) { return mirrored(BackIn::at, t, overshoot); }

double ElasticOut::at(double t, double period) {
    // A period of 0 would divide by zero below, so such values play as a straight line.
    if (period <= 0) return t;
    return std::exp2(-10 * t) * std::sin((t - period / 4) * 2 * kPi / period) + 1;
}
double ElasticIn::at(double t, double period) { return mirrored(ElasticOut::at, t, period); }

double BounceOut::at(double t, double) {
    // Four parabolas of falling height; the first reaches 1 at t = 1/2.75.
    constexpr double k = 7.5625, w = 2.75;
    if (t < 1 / w) return k * t * t;
    if (t < 2 / w) {
        // Measures t from the middle of this hop, where the curve is at its low of 0.75; at both
        // edges the square adds 0.25 and it meets 1.
        t -= 1.5 / w;
        return k * t * t + 0.75;
    }
    if (t < 2.5 / w) {
        t -= 2.25 / w;
        return k * t * t + 0.9375;
    }
    t -= 2.625 / w;
    return k * t * t + 0.984375;
}
double BounceIn::at(double t, double p) { return mirrored(BounceOut::at, t, p); }

}  // namespace easing
}  // namespace engine
