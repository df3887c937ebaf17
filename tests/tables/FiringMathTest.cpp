/*
 * Checks the arithmetic of firing and damage in firingMath against worked numbers. The gun clock
 * is run frame by frame through gunWith and shotFrames, and the closed formula for shots a second
 * is then held against what that clock does. Further tests cover bullets per formation, power
 * factors, damage per bullet and skills with plain input and output pairs. The last test applies
 * the rate formulas to the player's loaded sets and compares them with the bullet counts those
 * sets state.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "app/tables/dataPlayer.h"
#include "app/tables/firingMath.h"

namespace {

// Builds a gun with times in frames. An empty burst or rest means the gun has none, which differs
// from zero; holds of 1 asks the clock to hold the gun's owner during a burst.
tables::Weapon gunWith(int first, int frequency, std::optional<int> burst, std::optional<int> rest, int holds = 0) {
    tables::Weapon g;
    g.shootFirstTime = first;
    g.shootFrequence = frequency;
    g.time = frequency;  // as the tables start it
    g.shootQuantity = burst;
    g.shootResumeTime = rest;
    g.shootWait = holds;
    return g;
}

// Frames 1..frames on which the gun shoots, its clock advanced once a frame.
std::vector<int> shotFrames(tables::Weapon g, int frames, std::vector<int>* holds = nullptr) {
    // The gun is taken by value, so the clock's changes stay in this copy and the caller's gun can
    // be run again from its start.
    std::vector<int> shots;
    // Carried from frame to frame, because the clock changes it only at some shots.
    int hold = 0;
    for (int f = 1; f <= frames; ++f) {
        if (firingMath::advanceGunClock(g, hold)) shots.push_back(f);
        // Stores the value after the frame's step, so frame f is found at index f - 1.
        if (holds) holds->push_back(hold);
    }
    return shots;
}

}  // namespace

// A shot follows the last after shootFrequence + 1 frames, and a rest takes two frames more than
// its number. With 12 and 12 the shots fall on 2, 15 and 28, then 28 + 14 = 42 opens the next
// burst; with 18 and 480, 81 + 482 = 563.
TEST(FiringMath, GunClockShootsOnTheFramesItsRecordSays) {
    struct Case {
        const char* gun;
        tables::Weapon g;
        std::vector<int> first;
    } cases[] = {
        {"bursts of 3, rest 12", gunWith(0, 12, 3, 12), {2, 15, 28, 42, 55, 68, 82}},
        {"every frame once begun", gunWith(0, 0, std::nullopt, std::nullopt), {2, 3, 4, 5, 6}},
        {"first shot delayed 60", gunWith(60, 18, 2, 480), {62, 81, 563, 582}},
        {"a count without a rest never rests", gunWith(0, 5, 3, std::nullopt), {2, 8, 14, 20, 26}},
    };
    for (const Case& c : cases) {
        std::vector<int> shots = shotFrames(c.g, 600);
        // Compares only the opening shots. Taking the smaller size keeps a gun that fires too
        // seldom from being padded with zeros, so it fails by its length.
        shots.resize(std::min(shots.size(), c.first.size()));
        EXPECT_EQ(shots, c.first) << c.gun;
    }
}

TEST(FiringMath, GunClockHoldsItsOwnerThroughABurst) {
    std::vector<int> holds;
    // In 45 frames the shots fall on 2, 15, 28 and 42: one full burst of three and the start of
    // the next.
    std::vector<int> shots = shotFrames(gunWith(0, 12, 3, 12, 1), 45, &holds);
    ASSERT_GE(shots.size(), 4u);
    EXPECT_EQ(holds[shots[0] - 1], 1);      // raised on the first shot
    EXPECT_EQ(holds[shots[1] - 1], 1);
    EXPECT_EQ(holds[shots[2] - 1], 0);      // lowered on the last
    EXPECT_EQ(holds[shots[3] - 1], 1);      // and raised again by the next burst
    std::vector<int> single;
    shotFrames(gunWith(0, 12, 1, 12, 1), 100, &single);
    for (int h : single) EXPECT_EQ(h, 0) << "a burst of one shot never holds";
}

// The formula must match the long-run rate. A gun with 7 frames between shots, bursts of 3 and a
// rest of 12 has gaps of 8, 8 and 14, so three shots in 30 frames, or 6 a second.
TEST(FiringMath, ShotsASecondAreWhatTheClockFires) {
    const tables::Weapon guns[] = {gunWith(0, 12, 3, 12), gunWith(0, 7, 3, 12), gunWith(30, 60, std::nullopt, std::nullopt),
                                   gunWith(0, 0, std::nullopt, std::nullopt), gunWith(6, 9, 5, 48), gunWith(0, 5, 3, std::nullopt)};
    const int frames = 60 * 600;
    for (const tables::Weapon& g : guns) {
        std::vector<int> shots = shotFrames(g, frames);
        // Count over whole cycles after the first shot, where the steady rate holds.
        double steady = (shots.size() - 1) * 60.0 / (shots.back() - shots.front());
        // The rate comes from the gaps between the first and last shot, which leaves out the
        // opening delay. The run may end in the middle of a burst, hence the 1% margin.
        EXPECT_NEAR(firingMath::shotsPerSecond(g), steady, 0.01 * steady) << g.shootFrequence << "/" << g.shootQuantity.value_or(0);
    }
}

TEST(FiringMath, FormationsLayOutTheirBullets) {
    struct Case {
        int shape, quantity;
        double interval, radius;
        int bullets;
    } cases[] = {
        {1, 3, 16, 0, 3},  {2, 1, 0, 0, 1},   {4, 12, 0, 40, 12}, {5, 6, 0, 40, 6},
        {3, 2, 10, 10, 2}, {3, 3, 10, 30, 9}, {3, 4, 10, 15, 4},  // a fan: rays x whole part of radius / interval
        {3, 4, 10, 5, 0},  {3, 4, 0, 10, 0},  {6, 4, 0, 0, 0},    // radius short of the interval, no interval, no shape
    };
    // In a fan of 4 rays with radius 15 and interval 10, each ray holds one bullet, as 15 / 10 is
    // cut to 1. An interval of 0 must give no bullets instead of a division by zero.
    for (const Case& c : cases) {
        tables::BulletQueue q;
        q.shape = c.shape;
        q.quantity = c.quantity;
        q.interval = c.interval;
        q.radius = c.radius;
        EXPECT_EQ(firingMath::bulletsPerShot(q), c.bullets) << "shape " << c.shape << " of " << c.quantity;
    }
}

TEST(FiringMath, PowerAndDamageFactorsFollowThePlanesItems) {
    EXPECT_DOUBLE_EQ(firingMath::playerPower(240, 240, 240, 1600), 4000);
    struct Case {
        double power;
        std::optional<double> enemyPower;
        double factor;
    } cases[] = {{10000, 12000, 1 - 2.0 / 3}, {10000, 20000, 0.3}, {10000, 5000, 1.3}, {10000, std::nullopt, 1}, {10000, 10000, 1}};
    // Falling short by 2000 costs two thirds of the damage, yet falling short by 10000 still
    // leaves 0.3, so the loss does not grow in step with the gap. Equal powers and an absent enemy
    // power both give 1.
    for (const Case& c : cases)
        EXPECT_NEAR(firingMath::playerDamageFactor(c.power, c.enemyPower), c.factor, 1e-12) << c.enemyPower.value_or(0);
    // The two powers are passed the other way round here: the pair that cut the player's factor by
    // two thirds raises this one by as much.
    EXPECT_DOUBLE_EQ(firingMath::enemyPowerFactor(12000, 10000), 1 + 2.0 / 3);
    EXPECT_DOUBLE_EQ(firingMath::enemyPowerFactor(30000, 10000), 3);
    EXPECT_DOUBLE_EQ(firingMath::enemyPowerFactor(1500, 4000), 0.5);
    EXPECT_DOUBLE_EQ(firingMath::bombDamagePerFrame(4000), 200);
}

TEST(FiringMath, BulletDamageDividesTheItemsDamageBetweenItsBullets) {
    using firingMath::Slot;
    // Kept away from 1 so that the cases show where the power factor enters: the wingman's 30 at
    // levels 1 and 4 is expected without it, his damage at level 5 with it.
    const double pf = 0.8;
    struct Case {
        Slot slot;
        int fireLevel;
        double damage;
    } cases[] = {
        {Slot::Body, 1, 60 * pf}, {Slot::Body, 2, 69 * pf}, {Slot::Body, 4, 90 * pf}, {Slot::Body, 5, 180 * pf},
        {Slot::Wingman, 1, 30},   {Slot::Wingman, 4, 30},   {Slot::Wingman, 5, 90 * pf},  // each wingman: half
        {Slot::Weapon, 1, 60 * pf}, {Slot::Weapon, 5, 60 * pf},
    };
    // An item damage of 300 over 5 bullets is 60 each. The body's share grows with the fire level
    // to 69, 90 and 180, while the weapon slot stays at 60.
    for (const Case& c : cases)
        EXPECT_NEAR(firingMath::playerBulletDamage(c.slot, 300, 5, c.fireLevel, pf), c.damage, 1e-9)
            << static_cast<int>(c.slot) << " at fire level " << c.fireLevel;
}

TEST(FiringMath, SkillsRaiseTheExpectedDamage) {
    // Makes a skill row of level 1 with an empty description; the name decides which effect
    // applies, and p2 may be absent.
    auto skill = [](const char* name, double p1, std::optional<double> p2) {
        return std::optional<tables::SkillRow>(tables::SkillRow{name, 1, p1, p2, ""});
    };
    // A chance of 0.25 to do double damage averages 0.75 x 1 + 0.25 x 2 = 1.25.
    EXPECT_DOUBLE_EQ(firingMath::expectedBulletSkillFactor(skill("暴击", 0.25, 2)), 1.25);
    // Each hit has a 0.3 chance of another, and 1 + 0.3 + 0.09 and so on adds up to 1 / 0.7.
    EXPECT_DOUBLE_EQ(firingMath::expectedBulletSkillFactor(skill("弹射", 0.3, std::nullopt)), 1 / 0.7);
    // This skill counts for beams alone, so the same row leaves bullets at 1.
    EXPECT_DOUBLE_EQ(firingMath::expectedBulletSkillFactor(skill("锐利", 0.05, 0.25)), 1);
    EXPECT_DOUBLE_EQ(firingMath::expectedBeamSkillFactor(skill("锐利", 0.05, 0.25)), 1.125);
    EXPECT_DOUBLE_EQ(firingMath::expectedBeamSkillFactor(std::nullopt), 1);
    EXPECT_DOUBLE_EQ(firingMath::expectedBulletSkillFactor(std::nullopt), 1);
}

TEST(FiringMath, ShippedSetsFireNearlyWhatTheyState) {
    // The plane divides an item's damage by the set's stated bullets a second; the clock fires a
    // little fewer (a shot every shootFrequence + 1 frames), never more.
    for (const auto* rows : {&dataPlayer::detail::loaded().body, &dataPlayer::detail::loaded().wingman,
                             &dataPlayer::detail::loaded().weapons})
        for (const auto& [row, firing] : *rows)
            for (int k = 1; k <= 5; ++k) {
                const tables::WeaponSet& set = firing.set(k);
                // A beam counts as one bullet a frame, the same way the converter adds it to the
                // stated number.
                double clocked = firingMath::bulletsPerSecond(set) + (set.laser ? firingMath::kFramesPerSecond : 0);
                double stated = *set.bulletQuantity;
                EXPECT_LE(clocked, stated * 1.0001) << "row " << row << ", set " << k;
                // The extra frames explain the gap: a gun with 12 frames between shots, bursts of
                // 3 and a rest of 12 states 5 a second but fires 3 in 40 frames, or 4.5, which is
                // 0.9 of it.
                EXPECT_GE(clocked, stated * 0.85) << "row " << row << ", set " << k;
            }
}
