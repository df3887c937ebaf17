#pragma once
// Keeps the game at one fixed step per 1/60 s of real time. After each shown frame it says how long to wait
// for the next step, or, when the frame came late, how many steps to run at once to catch up (a few at the
// most: after a long stall the lost time is forgotten, so the game never runs ahead of real time and never
// races to make up a pause).
namespace engine {

class FramePacer {
public:
    struct Pace {
        double waitSeconds = 0;
        int catchUpSteps = 0;
    };

    FramePacer(double stepSeconds, int maxCatchUpSteps) : step_(stepSeconds), maxCatchUp_(maxCatchUpSteps) {}

    // The first step runs at `now`.
    void start(double now) { nextDue_ = now + step_; }
    // A step was run and its frame shown; `now` is the time after showing it.
    Pace frameShown(double now);

private:
    double step_;
    int maxCatchUp_;
    double nextDue_ = 0;
};

}  // namespace engine
