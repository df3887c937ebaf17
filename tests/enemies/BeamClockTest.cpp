// The enemy beam's clock: warning, beam and rest, the hold it keeps on its owner, and cancels by a touch
// or a ceasefire, which end the shot at once and give the hold back exactly once.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/sprites/EnemyLaserClock.h"

namespace {

using Change = EnemyBeamClock::Change;

struct Trace {
    std::vector<int> warnings, shines, ends;
    std::vector<int> heldFrames;  // frames whose end leaves the owner held
};

// Runs `frames` frames; `cancelOn(frame)` says whether the battle cancels before that frame's update.
template <class Cancel>
Trace play(EnemyBeamClock& clock, int& hold, int frames, Cancel cancelOn) {
    Trace t;
    for (int frame = 1; frame <= frames; ++frame) {
        // The cancel comes before the update of the same frame, so what is recorded for a frame is
        // the state after both.
        if (cancelOn(frame)) clock.cancel(hold);
        switch (clock.update(hold)) {
            case Change::Warn: t.warnings.push_back(frame); break;
            case Change::Shine: t.shines.push_back(frame); break;
            case Change::End: t.ends.push_back(frame); break;
            case Change::None: break;
        }
        // Giving one hold back twice would push the count below zero, and this catches it in the
        // very frame it happens.
        EXPECT_GE(hold, 0) << "frame " << frame;
        if (hold > 0) t.heldFrames.push_back(frame);
    }
    return t;
}

std::vector<int> range(int first, int last) {
    std::vector<int> out;
    for (int f = first; f <= last; ++f) out.push_back(f);
    return out;
}

TEST(EnemyBeamClock, WarnsShinesAndRestsHoldingItsOwnerFromWarningToTheBeamsEnd) {
    struct Case {
        // S is the wait before the first warning, F the rest after a beam and D how long it
        // shines. The warning comes at S + 1, the beam 120 frames later, the end D after that and
        // the next warning F later: for 60/180/90 that is 61, 181, 271 and 451.
        int S, F, D;
        std::vector<int> warnings, shines, ends;
    };
    const std::vector<Case> cases{
        {60, 180, 90, {61, 451}, {181, 571}, {271}},
        {0, 1, 1, {1, 123, 245}, {121, 243}, {122, 244}},
        {10, 30, 20, {11, 181}, {131}, {151}},
    };
    for (const Case& c : cases) {
        EnemyBeamClock clock(c.S, c.F, c.D);
        int hold = 0;
        // Runs just to the latest event listed, because the lists must match exactly. The first
        // case stops at 571, before its second beam would end at 661.
        const int last = std::max({c.warnings.back(), c.shines.back(), c.ends.back()});
        const Trace t = play(clock, hold, last, [](int) { return false; });
        EXPECT_EQ(t.warnings, c.warnings) << c.S << "/" << c.F << "/" << c.D;
        EXPECT_EQ(t.shines, c.shines) << c.S << "/" << c.F << "/" << c.D;
        EXPECT_EQ(t.ends, c.ends) << c.S << "/" << c.F << "/" << c.D;
    }
    EnemyBeamClock clock(60, 180, 90);
    int hold = 0;
    // Stops one frame before the second warning at 451, so a single shot is measured. Frame 271 is
    // already free, since the hold is returned in the update that ends the beam.
    const Trace t = play(clock, hold, 450, [](int) { return false; });
    EXPECT_EQ(t.heldFrames, range(61, 270)) << "the owner stands still from frame 61 to 270";
}

TEST(EnemyBeamClock, ATouchCancelEndsTheShotAtOnceAndFreesTheOwner) {
    EnemyBeamClock clock(60, 180, 90);
    int hold = 0;
    // The beam starts at frame 181, so at 200 the cancel falls in the middle of it.
    play(clock, hold, 200, [](int) { return false; });
    ASSERT_TRUE(clock.shining());
    ASSERT_EQ(hold, 1);
    clock.cancel(hold);
    EXPECT_FALSE(clock.shining());
    EXPECT_FALSE(clock.warning());
    EXPECT_EQ(hold, 0) << "free to move on this very frame";
    clock.cancel(hold);
    EXPECT_EQ(hold, 0) << "a shot gives its hold back only once";
}

TEST(EnemyBeamClock, ASecondOfCeasefireGivesEachHoldBackOnceAndTheBeamFiresAgain) {
    // Short rests used to leave a beam dead or its owner frozen when the cancel's picture hide came late.
    struct Case {
        int S, F, D, ceasefireFrom;
    };
    // The first two cases are cancelled during the warning, which starts at 61, and the last two
    // during the beam, which starts at 181. In the third the rest of 10 is much shorter than the
    // ceasefire.
    for (const Case& c : {Case{60, 30, 90, 100}, Case{60, 30, 20, 70}, Case{60, 10, 20, 185}, Case{60, 180, 90, 200}}) {
        EnemyBeamClock clock(c.S, c.F, c.D);
        int hold = 0;
        const int ceasefireTo = c.ceasefireFrom + 59;
        // After the ceasefire there is room for one whole round (120 + D + F) and two further
        // rests and beams, so a beam that still works has time to warn again. The lambda cancels
        // on each of the 60 frames, not just the first.
        const Trace t = play(clock, hold, ceasefireTo + 120 + c.D + c.F + 2 * (c.F + c.D) + 10,
                             [&](int f) { return f >= c.ceasefireFrom && f <= ceasefireTo; });
        std::vector<int> after;
        for (int w : t.warnings)
            if (w > ceasefireTo) after.push_back(w);
        EXPECT_FALSE(after.empty()) << c.F << "/" << c.D << ": the beam warns again after the ceasefire";
        // A warning that began between two cancels would leave its owner held at the end of that
        // frame and be reported here.
        for (int f : t.heldFrames)
            if (f >= c.ceasefireFrom && f <= ceasefireTo) ADD_FAILURE() << "held during the ceasefire, frame " << f;
        EXPECT_LE(hold, 1);
    }
}

TEST(EnemyBeamClock, TwoBeamsOnOneOwnerEachTakeAndReturnTheirOwnHold) {
    EnemyBeamClock a(0, 0, 30), b(20, 0, 30);
    int hold = 0;
    // The first beam warns at frame 1 and the second at 21, so after 25 frames both are in their
    // warning and each has added one to the shared count.
    for (int frame = 1; frame <= 25; ++frame) {
        a.update(hold);
        b.update(hold);
    }
    EXPECT_EQ(hold, 2);
    a.cancel(hold);
    EXPECT_EQ(hold, 1);
    // The clock has to remember whether it still holds its owner. Simply subtracting one on each
    // cancel would take the other beam's hold and leave 0.
    a.cancel(hold);
    EXPECT_EQ(hold, 1) << "the second cancel of one shot leaves the other beam's hold";
    b.cancel(hold);
    EXPECT_EQ(hold, 0);
}

}  // namespace
