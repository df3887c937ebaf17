/*
 * Runs one counter, c, through rest, warning and beam, testing for exact values as it rises by one
 * a frame. With S 60, F 100 and D 50 it warns at 160 and shines at 280, where c drops back to 160.
 * The beam ends at 210, where c drops to 60 for the rest.
 */
#include "app/sprites/EnemyLaserClock.h"

EnemyBeamClock::Change EnemyBeamClock::update(int& hold) {
    Change change = Change::None;
    if (warning_) {
        if (c == S + F + kWarningFrames) {
            shining_ = true;
            warning_ = false;
            c = S + F;
            change = Change::Shine;
        }
    } else if (shining_) {
        if (c == S + F + D) {
            shining_ = false;
            c = S;
            release(hold);
            change = Change::End;
        }
    } else if (c == S + F) {
        warning_ = true;
        holding_ = true;
        ++hold;
        ++shot_;
        change = Change::Warn;
    }
    ++c;
    return change;
}

void EnemyBeamClock::cancel(int& hold) {
    warning_ = false;
    shining_ = false;
    // With S 60, F 100 and D 50, a cancel at 200 leaves c at 50; one at 140 would give -10, so c
    // becomes S.
    c = c - F - D;
    if (c < 0) c = S;
    release(hold);
}

void EnemyBeamClock::release(int& hold) {
    // End and cancel both come here; holding_ lets a shot return its hold just once.
    if (!holding_) return;
    holding_ = false;
    if (hold > 0) --hold;
}
