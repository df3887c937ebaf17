#include "backend/sdl/FramePacer.h"

#include <cmath>

namespace engine {

FramePacer::Pace FramePacer::frameShown(double now) {
    if (now < nextDue_) {
        Pace pace{nextDue_ - now, 0};
        nextDue_ += step_;
        return pace;
    }
    // The step due at nextDue_ runs now; every whole step missed beyond it is owed as well.
    const auto missed = static_cast<long long>(std::floor((now - nextDue_) / step_));
    if (missed > maxCatchUp_) {
        nextDue_ = now + step_;
        return {0, maxCatchUp_};
    }
    nextDue_ += step_ * double(1 + missed);
    return {0, static_cast<int>(missed)};
}

}  // namespace engine
