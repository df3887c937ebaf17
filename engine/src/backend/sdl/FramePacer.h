#pragma once
// Keeps the game at one fixed step per 1/60 s of real time, whatever the display's refresh. After each shown
// frame it says how long to wait for the next step. One step runs per frame, never more: a frame that comes
// late runs its step at once and the time it lost is dropped, so the game slows for a moment and never jumps
// ahead to make it up. A frame late by less than a step keeps the beat.
namespace engine {

class FramePacer {
public:
    struct Pace {
        double waitSeconds = 0;
    };

    explicit FramePacer(double stepSeconds) : step_(stepSeconds) {}

    // The first step runs at `now`.
    void start(double now) { nextDue_ = now + step_; }
    // A step was run and its frame shown; `now` is the time after showing it.
    Pace frameShown(double now);

private:
    double step_;
    double nextDue_ = 0;
};

}  // namespace engine
