#pragma once
// Eases: a timed action run along a curve of its progress. Both ends are kept exact (progress 0 stays 0
// and the last frame passes exactly 1), so an eased action still lands on its end value; in between, the
// back and elastic curves overshoot. Each curve has a mirror that plays it backwards, so an ease's reverse is
// the mirrored ease around the reversed action: EaseIn <-> EaseOut, EaseSineIn <-> EaseSineOut, and so on
// (the in-out curves are their own mirrors).
//
//   EaseIn::create(MoveBy::create(0.3, {0, 30}), 2.0)
#include <memory>

#include "engine/Action.h"

namespace engine {

namespace easing {

// A curve maps progress 0..1 to eased progress. `param` is the rate (In, Out, InOut), the overshoot (Back)
// or the period (Elastic); curves without one ignore it.
struct In;
struct Out;
struct InOut;
struct SineIn;
struct SineOut;
struct SineInOut;
struct ExponentialIn;
struct ExponentialOut;
struct BackIn;
struct BackOut;
struct ElasticIn;
struct ElasticOut;
struct BounceIn;
struct BounceOut;

// What every curve declares: the curve that plays it backwards, and the default of its parameter (a curve
// whose default is 0 takes none).
template <class MirrorCurve, double DefaultParam = 0.0>
struct CurveTraits {
    using Mirror = MirrorCurve;
    static constexpr double kParam = DefaultParam;
    static constexpr bool kTakesParam = DefaultParam != 0;
};

// t to the power of the rate.
struct In : CurveTraits<Out, 2.0> { static double at(double t, double rate); };
// The mirror of In: 1 - (1 - t)^rate.
struct Out : CurveTraits<In, 2.0> { static double at(double t, double rate); };
// In over the first half, Out over the second.
struct InOut : CurveTraits<InOut, 2.0> { static double at(double t, double rate); };
struct SineIn : CurveTraits<SineOut> { static double at(double t, double); };
struct SineOut : CurveTraits<SineIn> { static double at(double t, double); };
struct SineInOut : CurveTraits<SineInOut> { static double at(double t, double); };
// (2^(10 t) - 1) / 1023, exactly 0 and 1 at the ends.
struct ExponentialIn : CurveTraits<ExponentialOut> { static double at(double t, double); };
struct ExponentialOut : CurveTraits<ExponentialIn> { static double at(double t, double); };
// Pulls back below 0 before it goes; the default overshoot pulls back by about a tenth.
struct BackIn : CurveTraits<BackOut, 1.70158> { static double at(double t, double overshoot); };
struct BackOut : CurveTraits<BackIn, 1.70158> { static double at(double t, double overshoot); };
// Springs about the start before it goes (In) or about the end on arrival (Out).
struct ElasticIn : CurveTraits<ElasticOut, 0.3> { static double at(double t, double period); };
struct ElasticOut : CurveTraits<ElasticIn, 0.3> { static double at(double t, double period); };
// Bounces on the start before it goes (In) or on the end on arrival (Out), four bounces.
struct BounceIn : CurveTraits<BounceOut> { static double at(double t, double); };
struct BounceOut : CurveTraits<BounceIn> { static double at(double t, double); };

}  // namespace easing

// Runs an inner action along a curve. It takes the inner action's duration; the inner action is driven by
// its progress only (its own clock is not used).
class ActionEase : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(double progress) override;
    const std::shared_ptr<ActionInterval>& getInner() const { return inner_; }

protected:
    explicit ActionEase(std::shared_ptr<ActionInterval> inner);
    virtual double curve(double progress) const = 0;
    std::shared_ptr<ActionInterval> inner_;
};

template <class Curve>
class Ease final : public ActionEase {
public:
    Ease(std::shared_ptr<ActionInterval> inner, double param) : ActionEase(std::move(inner)), param_(param) {}
    static std::shared_ptr<Ease> create(std::shared_ptr<ActionInterval> inner) {
        return make<Ease>(std::move(inner), Curve::kParam);
    }
    static std::shared_ptr<Ease> create(std::shared_ptr<ActionInterval> inner, double param)
        requires Curve::kTakesParam
    {
        return make<Ease>(std::move(inner), param);
    }
    double getParam() const { return param_; }

    ActionPtr clone() const override {
        return make<Ease>(inner_ ? std::static_pointer_cast<ActionInterval>(inner_->clone()) : nullptr, param_);
    }
    // The mirrored curve around the reversed inner action; none when the inner action has no reverse.
    FiniteActionPtr reverse() const override {
        auto back = inner_ ? std::dynamic_pointer_cast<ActionInterval>(inner_->reverse()) : nullptr;
        if (!back) return nullptr;
        return make<Ease<typename Curve::Mirror>>(std::move(back), param_);
    }

protected:
    double curve(double progress) const override { return Curve::at(progress, param_); }

private:
    double param_;
};

using EaseIn = Ease<easing::In>;
using EaseOut = Ease<easing::Out>;
using EaseInOut = Ease<easing::InOut>;
using EaseSineIn = Ease<easing::SineIn>;
using EaseSineOut = Ease<easing::SineOut>;
using EaseSineInOut = Ease<easing::SineInOut>;
using EaseExponentialIn = Ease<easing::ExponentialIn>;
using EaseExponentialOut = Ease<easing::ExponentialOut>;
using EaseBackIn = Ease<easing::BackIn>;
using EaseBackOut = Ease<easing::BackOut>;
using EaseElasticIn = Ease<easing::ElasticIn>;
using EaseElasticOut = Ease<easing::ElasticOut>;
using EaseBounceIn = Ease<easing::BounceIn>;
using EaseBounceOut = Ease<easing::BounceOut>;

}  // namespace engine
