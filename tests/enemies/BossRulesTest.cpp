// Boss arithmetic: what an id says, the aim of a turning part, its muzzle, the HUD percentage and the
// explosions of a final death.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/sprites/BossRules.h"

namespace {

// Checks boss arithmetic on plain values, with no boss node or scene behind it. The angle and
// muzzle checks share one convention: 0 points straight down the screen and a negative turn swings
// the part toward the right. The blasts around a final death are random, so they are held to
// ranges, while their delays are exact.
TEST(BossRules, AnIdNamesTheArtTheStagesTheEntryAndTheFirstForm) {
    struct Case {
        int id, number;
        bool twoStage;
        int entry, form;
    };
    // 310002 ends in 2 yet expects entry 0 and form 1, as a two-stage boss starts in its first
    // form; the one-stage 100002 goes straight to form 2.
    for (const Case& c : {Case{100001, 1, false, 0, 1}, Case{100002, 1, false, 1, 2}, Case{110001, 1, true, 0, 1},
                          Case{110101, 1, true, 0, 1}, Case{310002, 3, true, 0, 1}, Case{500002, 5, false, 1, 2}}) {
        const BossId b = bossId(c.id);
        EXPECT_EQ(b.number, c.number) << c.id;
        EXPECT_EQ(b.twoStage(), c.twoStage) << c.id;
        EXPECT_EQ(b.entryMovement(), c.entry) << c.id;
        EXPECT_EQ(b.firstForm(), c.form) << c.id;
    }
    EXPECT_EQ(formOfMovement("b1"), 1);
    EXPECT_EQ(formOfMovement("entry_b2"), 2);
    EXPECT_EQ(formOfMovement("stand1"), 0);
    EXPECT_EQ(formOfMovement(nullptr), 0);
}

TEST(BossRules, ALockedPartTurnsAtMostFourTenthsOfADegreeAFrameTowardThePlane) {
    const engine::Vec2 part{320, 700};
    EXPECT_EQ(partAimAngle(part, {320, 200}, 5), 0) << "straight below";
    EXPECT_NEAR(partAimAngle(part, {820, 200}, 0), -45, 1e-9) << "below and to the right: turned anticlockwise";
    EXPECT_EQ(partAimAngle(part, part, 12), 12) << "a plane on the part keeps the turn";

    double s = 0;
    for (int frame = 1; frame <= 10; ++frame) {
        s = turnToward(s, -45);
        EXPECT_NEAR(s, -0.4 * frame, 1e-9);
    }
    EXPECT_EQ(turnToward(-44.7, -45), -44.7) << "within 0.4 degrees it stays";
    EXPECT_NEAR(turnToward(10, 20), 10.4, 1e-12);

    const engine::Vec2 straight = partMuzzle(part, 64, 0);
    EXPECT_EQ(straight, engine::Vec2(320, 668)) << "half the picture below the centre";
    // At -90 the 32 px below the centre swing out to the right: x is 320 + 32 = 352 and y stays
    // 700.
    const engine::Vec2 turned = partMuzzle(part, 64, -90);
    EXPECT_NEAR(turned.x, 352, 1e-9);
    EXPECT_NEAR(turned.y, 700, 1e-9);
}

TEST(BossRules, TheHudPercentageIsFlooredAndMayGoBelowZero) {
    EXPECT_EQ(bossHpPercent(1000, 1000), 100);
    EXPECT_EQ(bossHpPercent(999, 1000), 99);
    EXPECT_EQ(bossHpPercent(-30, 1000), -3);
    EXPECT_EQ(bossHpPercent(0, 0), 0) << "a preview without hit points";
}

TEST(BossRules, AFinalDeathIsOneBigExplosionAfterFiveSecondsAndTwentyFiveAroundIt) {
    engine::Random random(3);
    const auto blasts = bossDeathExplosions(random);
    EXPECT_EQ(blasts[0].scale, 5);
    EXPECT_EQ(blasts[0].delay, 5);
    EXPECT_EQ(blasts[0].offset, engine::Vec2());
    // Delays step by 0.2 s from 0, so blast 25 starts at 4.8 s, just ahead of the big one at 5 s.
    for (int i = 1; i < kBossDeathExplosions; ++i) {
        const auto& b = blasts[static_cast<size_t>(i)];
        EXPECT_NEAR(b.delay, 0.2 * (i - 1), 1e-12);
        EXPECT_GE(b.scale, 2);
        EXPECT_LE(b.scale, 5);
        EXPECT_EQ(b.scale, std::floor(b.scale));
        EXPECT_GE(b.offset.x, -299);
        EXPECT_LE(b.offset.x, 300);
        EXPECT_GE(b.offset.y, -299);
        EXPECT_LE(b.offset.y, 300);
    }
}

}  // namespace
