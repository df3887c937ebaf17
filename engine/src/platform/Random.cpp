/*
 * Generates repeatable pseudo-random numbers from a 64-bit seed: splitmix64 spreads the seed over
 * the state words, nextU64 advances them, and the integer and fraction draws are derived from its
 * output. The optional given seed is only stored here; setting it doesn't seed the shared
 * generator.
 */
#include "engine/Random.h"

#include "engine/Clock.h"

#include <chrono>
#include <limits>
#include <utility>

namespace engine {
namespace {

std::uint64_t splitmix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

constexpr std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

void Random::seed(std::uint64_t seed) {
    // splitmix64 advances its argument by reference, so the words differ from each other even for
    // seed 0. An all-zero state, from which nextU64 would return only zeros, can't arise.
    for (std::uint64_t& word : state_) word = splitmix64(seed);
}

std::uint64_t Random::seedFromTime() {
    // A fixed clock gives a fixed seed, so a test that fixes the time replays the same battle.
    const std::uint64_t s =
        Clock::isOverridden()
            ? static_cast<std::uint64_t>(Clock::nowSeconds())
            : static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    seed(s);
    return s;
}

std::uint64_t Random::nextU64() {
    const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 45);
    return result;
}

std::int64_t Random::randInt(std::int64_t lo, std::int64_t hi) {
    if (hi < lo) std::swap(lo, hi);
    // Unsigned subtraction can't overflow: -5..5 gives a span of 10, and the full int64 range
    // gives the maximum, whose count of 2^64 wouldn't fit and is handled apart.
    const std::uint64_t span = static_cast<std::uint64_t>(hi) - static_cast<std::uint64_t>(lo);
    if (span == std::numeric_limits<std::uint64_t>::max()) return static_cast<std::int64_t>(nextU64());
    const std::uint64_t count = span + 1;
    // Draws below 2^64 mod count would make the low results more likely; they are drawn again.
    const std::uint64_t rejectBelow = (0 - count) % count;
    // With a count of 10, 2^64 mod 10 is 6, so draws 0 to 5 are repeated.
    std::uint64_t draw = nextU64();
    while (draw < rejectBelow) draw = nextU64();
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(lo) + draw % count);
}

// Keeps the top 53 bits, which a double holds exactly, so the result lies in [0, 1) and never
// rounds up to 1.
double Random::rand01() { return static_cast<double>(nextU64() >> 11) * 0x1.0p-53; }

Random& globalRandom() {
    static Random random;
    return random;
}

namespace {
std::optional<std::uint64_t>& givenSeedSlot() {
    static std::optional<std::uint64_t> seed;
    return seed;
}
}  // namespace

std::optional<std::uint64_t> givenSeed() { return givenSeedSlot(); }

void setGivenSeed(std::optional<std::uint64_t> seed) { givenSeedSlot() = seed; }

}  // namespace engine
