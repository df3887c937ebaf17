#include "backend/sdl/FramePacer.h"

namespace engine {

FramePacer::Pace FramePacer::frameShown(double now) {
    if (now < nextDue_) {
        const Pace pace{nextDue_ - now};
        nextDue_ += step_;
        return pace;
    }
    // Late: the step due runs now. A whole step or more behind, the lost time is dropped.
    nextDue_ = now - nextDue_ < step_ ? nextDue_ + step_ : now + step_;
    return {};
}

}  // namespace engine
