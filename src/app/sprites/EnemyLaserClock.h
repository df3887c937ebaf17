#pragma once
// The clock of an enemy beam: after a rest it warns for 120 frames, shines for `delay` frames, then rests
// `shootFrequence` frames before the next warning. From the warning to the end of its beam a shot holds its
// owner still through the owner's hold counter; a cancel (a touch on the plane, a ceasefire) ends the shot
// at once and gives its hold back, once. Pure: the beam node shows and hides its pictures from it.
#include "app/tables/firingMath.h"

struct EnemyBeamClock {
    enum class Change { None, Warn, Shine, End };

    EnemyBeamClock(int firstShootTime, int shootFrequence, int delay)
        : S(firstShootTime), F(shootFrequence), D(delay), c(shootFrequence) {}

    // One frame; `hold` is the owner's hold counter.
    Change update(int& hold);
    // Ends the present shot: the clock steps back and the hold, if still taken, is given back.
    void cancel(int& hold);

    bool warning() const { return warning_; }
    bool shining() const { return shining_; }
    bool holding() const { return holding_; }
    int clock() const { return c; }
    // Counts the warnings, so that a late hide of a cancelled shot spares a newer one.
    unsigned shot() const { return shot_; }

    static constexpr int kWarningFrames = firingMath::kEnemyBeamWarningFrames;

private:
    void release(int& hold);

    int S, F, D;
    int c;
    bool warning_ = false, shining_ = false, holding_ = false;
    unsigned shot_ = 0;
};
