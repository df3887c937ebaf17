// The gun clock as fire() runs it: on which calls a gun shoots, its bursts and rests, and the hold
// it puts on its owner.
#include <gtest/gtest.h>

#include <vector>

#include "FiringFixtures.h"
#include "app/sprites/fire.h"

namespace {

// Runs fire() call by call on a gun set and records on which calls bullets come out and how the
// set's fields change. The clocks live in the set, so the same set has to be passed through a
// whole run. The ClockCase rows turn table values into a list of shooting calls, and holdTrace()
// does the like for the owner's hold. The bullet count that fire() returns tells a shot from a
// quiet call.
struct ClockCase {
    friend std::ostream& operator<<(std::ostream& os, const ClockCase& c) { return os << c.name; }
    const char* name;
    int firstTime, frequency;
    std::optional<int> burst, rest;
    std::vector<int> shots;  // the first calls (1-based) that shoot
};

class GunClock : public ::testing::TestWithParam<ClockCase> {};

TEST_P(GunClock, ShootsOnTheExpectedCalls) {
    const ClockCase& c = GetParam();
    tables::Weapon g = firingtest::gun(c.firstTime, c.frequency);
    g.shootQuantity = c.burst;
    g.shootResumeTime = c.rest;
    tables::WeaponSet set = firingtest::setOf(g);
    BulletArray out;
    engine::Random rng(1);
    std::vector<int> shots;
    // The limit of 1000 calls turns a gun that stops shooting into a failed comparison instead of
    // an endless loop.
    for (int call = 1; shots.size() < c.shots.size() && call < 1000; ++call) {
        if (fire(set, 0, 0, std::nullopt, out, rng) > 0) shots.push_back(call);
    }
    EXPECT_EQ(shots, c.shots);
}

// The first shot comes on call first time + 2, so 5 gives 7. Within a burst, shots are frequency +
// 1 calls apart, and a rest puts rest + 2 calls before the next burst: with 12 and 12 that is 2,
// 15, 28, then 28 + 14 = 42. Without a rest time the burst size changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Clocks, GunClock,
    ::testing::Values(
        ClockCase{"BurstsOfThreeRestingTwelve", 0, 12, 3, 12, {2, 15, 28, 42, 55, 68, 82}},
        ClockCase{"FrequencyZeroShootsEveryCall", 0, 0, std::nullopt, std::nullopt, {2, 3, 4, 5, 6, 7}},
        ClockCase{"FirstTimeDelaysOnlyTheFirstShot", 5, 3, std::nullopt, std::nullopt, {7, 11, 15, 19}},
        ClockCase{"BurstWithoutRestNeverRests", 0, 2, 3, std::nullopt, {2, 5, 8, 11, 14}},
        ClockCase{"OneShotBursts", 0, 4, 1, 6, {2, 10, 18}}),
    [](const auto& info) { return std::string(info.param.name); });

// The hold a `shootWait` gun puts on its owner after each call, for bursts of `burst` shots.
std::vector<int> holdTrace(int burst, int calls) {
    tables::Weapon g = firingtest::gun(0, 1);
    g.shootQuantity = burst;
    g.shootResumeTime = 3;
    g.shootWait = 1;
    tables::WeaponSet set = firingtest::setOf(g);
    BulletArray out;
    engine::Random rng(1);
    std::vector<int> trace;
    for (int i = 0; i < calls; ++i) {
        fire(set, 0, 0, std::nullopt, out, rng);
        // The hold is read from the set, where fire() leaves it; the gun's own shootWait just asks
        // for it.
        trace.push_back(set.shootWait);
    }
    return trace;
}

TEST(GunHold, ABurstHoldsItsOwnerFromItsFirstToItsLastShot) {
    // Shots on calls 2, 4, 6, then a rest; the next burst starts on call 11.
    EXPECT_EQ(holdTrace(3, 12), (std::vector<int>{0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 1, 1}));
}

// The first and the last shot are the same one here, so the hold reads 0 even right after a shot.
TEST(GunHold, AOneShotBurstNeverHolds) {
    EXPECT_EQ(holdTrace(1, 12), std::vector<int>(12, 0));
}

TEST(GunClock, AFrameWithoutShotsReturnsNothingYetTheClocksMove) {
    tables::WeaponSet set = firingtest::setOf(firingtest::gun(3, 12));
    BulletArray out;
    engine::Random rng(1);
    EXPECT_EQ(fire(set, 0, 0, std::nullopt, out, rng), 0u);
    EXPECT_TRUE(out.empty());
    // The clock starts at the frequency, 12, and moves on by one even while the first time is
    // still running.
    EXPECT_EQ(set.guns[0].time, 13);
}

TEST(GunClock, AnUnknownShapeFiresNothingButKeepsTime) {
    tables::Weapon g = firingtest::gun(0, 0);
    g.bulletQueue.shape = 7;
    tables::WeaponSet set = firingtest::setOf(g);
    BulletArray out;
    engine::Random rng(1);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(fire(set, 0, 0, std::nullopt, out, rng), 0u);
    EXPECT_EQ(set.guns[0].state, 1);  // shooting, on its empty formation
}

// The first call is quiet. The second adds one bullet per gun, in the order of guns, at owner plus
// offset: 100 - 20 = 80 and 100 + 30 = 130.
TEST(GunClock, GunsFireInListOrderFromTheirOffsets) {
    tables::Weapon left = firingtest::gun(), right = firingtest::gun();
    left.x = -20;
    right.x = 30;
    right.y = 5;
    tables::WeaponSet set;
    set.guns = {left, right};
    BulletArray out;
    engine::Random rng(1);
    fire(set, 100, 200, std::nullopt, out, rng);
    ASSERT_EQ(fire(set, 100, 200, std::nullopt, out, rng), 2u);
    EXPECT_EQ(out[0].position, engine::Vec2(80, 200));
    EXPECT_EQ(out[1].position, engine::Vec2(130, 205));
}

}  // namespace
