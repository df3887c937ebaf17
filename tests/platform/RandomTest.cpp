/*
 * Holds the random generator to exact sequences and to the properties its callers can rely on.
 * Pinned values catch a change in the algorithm, the seeding or the way raw 64-bit draws become
 * integers and reals. Other tests draw many values and check ranges, evenness and precision. The
 * generators get fixed seeds or a fixed clock, so a result is the same from run to run.
 */
#include <gtest/gtest.h>

#include "engine/Clock.h"
#include "engine/Random.h"

#include <limits>
#include <set>

using engine::Random;

namespace {

// xoshiro256** seeded through splitmix64: a change of algorithm or seeding would change every battle.
TEST(Random, PinnedSequencesOfTheAlgorithm) {
    struct Case {
        std::uint64_t seed;
        std::array<std::uint64_t, 3> first;
    };
    const std::vector<Case> cases = {
        {0, {0x99ec5f36cb75f2b4ULL, 0xbf6e1f784956452aULL, 0x1a5f849d4933e6e0ULL}},
        {42, {0x15780b2e0c2ec716ULL, 0x6104d9866d113a7eULL, 0xae17533239e499a1ULL}},
        {20240131, {0xb377b45c2aee422fULL, 0x836a7e7a722db7a1ULL, 0x90e2d72e6d970ad3ULL}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        Random random(c.seed);
        for (std::uint64_t expected : c.first) EXPECT_EQ(random.nextU64(), expected);
        random.seed(c.seed);
        EXPECT_EQ(random.nextU64(), c.first[0]) << "reseeding restarts the sequence";
        // The shared generator must follow the same sequence as a local one with the same seed.
        engine::globalRandom().seed(c.seed);
        EXPECT_EQ(engine::globalRandom().nextU64(), c.first[0]);
    }
}

TEST(Random, PinnedDraws) {
    Random dice(42);
    std::vector<std::int64_t> rolls;
    for (int i = 0; i < 8; ++i) rolls.push_back(dice.randInt(1, 6));
    // Pins the mapping from raw draws to a range, which could change while the raw sequence stays
    // the same.
    EXPECT_EQ(rolls, (std::vector<std::int64_t>{1, 1, 6, 6, 5, 1, 5, 4}));

    Random reals(7);
    // The divisor is 2^53, so the numerator is the 53-bit whole number behind the draw.
    EXPECT_EQ(reals.rand01(), 6310231968177966.0 / 9007199254740992.0);
    EXPECT_EQ(reals.rand01(), 2510767866374405.0 / 9007199254740992.0);
}

TEST(Random, RandIntStaysWithinBothEndsAndReachesThem) {
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    struct Case {
        std::int64_t lo, hi;
    };
    const std::vector<Case> cases = {
        {0, 0}, {5, 5}, {-9, -9}, {1, 6}, {-3, 3}, {-10, -7}, {0, 1},
        {kMax - 2, kMax}, {kMin, kMin + 2}, {kMin, kMax}, {-1, kMax}, {kMin, 0},
    };
    Random random(99);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lo) + ".." + std::to_string(c.hi));
        std::set<std::int64_t> seen;
        for (int i = 0; i < 2000; ++i) {
            const std::int64_t v = random.randInt(c.lo, c.hi);
            ASSERT_GE(v, c.lo);
            ASSERT_LE(v, c.hi);
            seen.insert(v);
        }
        // Subtracting as unsigned avoids signed overflow: kMin..kMax gives 2^64 - 1, and -3..3
        // gives 6.
        const auto span = static_cast<std::uint64_t>(c.hi) - static_cast<std::uint64_t>(c.lo);
        // Full coverage is asked only of ranges with at most 8 values, where 2000 draws leave
        // practically no chance of missing one; 1..6 must yield 6 distinct values.
        if (span < 8) {
            EXPECT_EQ(seen.size(), span + 1) << "every value, both ends included, comes up";
        }
    }
}

// Equal seeds must give equal results at every step, so swapped bounds also have to consume the
// same number of raw draws.
TEST(Random, RandIntWithBoundsGivenBackwards) {
    Random forwards(5), backwards(5);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(backwards.randInt(6, 1), forwards.randInt(1, 6));
}

// A range of 3 * 2^62 values: a plain modulo of 64-bit draws would give its lowest quarter half of the results.
TEST(Random, RandIntHasNoModuloBias) {
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t kQuarter = std::int64_t{1} << 62;
    Random random(2024);
    int low = 0;
    constexpr int kDraws = 6000;
    // Counts results in the lowest 2^62 values, a third of the range. With a modulo, the 2^64 raw
    // values would cover the three blocks once and the lowest a second time, giving it 2 of 4.
    for (int i = 0; i < kDraws; ++i) low += random.randInt(kMin, kQuarter - 1) < kMin + kQuarter;
    const double share = static_cast<double>(low) / kDraws;
    // The standard deviation of the share is about 0.006 at 6000 draws, so 0.03 leaves room for
    // chance yet stays far from 0.5.
    EXPECT_NEAR(share, 1.0 / 3.0, 0.03);
}

TEST(Random, Rand01IsInTheHalfOpenUnitIntervalOn53Bits) {
    Random random(11);
    for (int i = 0; i < 10000; ++i) {
        const double v = random.rand01();
        ASSERT_GE(v, 0.0);
        ASSERT_LT(v, 1.0);
        // Scaling by 2^53 is exact in a double, so a fraction left over would mean the value is
        // off the 53-bit grid.
        const double scaled = v * 9007199254740992.0;
        ASSERT_EQ(scaled, static_cast<double>(static_cast<std::uint64_t>(scaled)));
    }
}

TEST(Random, SeedFromTimeIsReproducibleUnderAFixedClock) {
    // Without a fixed clock the two seeds could fall on either side of a second.
    engine::Clock::setFixed({2024, 3, 1, 10, 0, 0});
    Random a, b;
    const std::uint64_t seedA = a.seedFromTime();
    const std::uint64_t seedB = b.seedFromTime();
    EXPECT_EQ(seedA, seedB);
    EXPECT_EQ(a.nextU64(), b.nextU64());
    EXPECT_EQ(seedA, static_cast<std::uint64_t>(engine::Clock::nowSeconds()));
    // No fixture resets the clock here, so the test must do it itself.
    engine::Clock::clearOverride();
}

}  // namespace
