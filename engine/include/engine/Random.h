#pragma once
// The game's random numbers: xoshiro256** seeded through splitmix64, with our own integer and real draws, so
// a seed gives the same sequence on every compiler and standard library (the battle replays from its seed).
#include <array>
#include <cstdint>
#include <optional>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 0) { this->seed(seed); }

    // The four state words are the next four outputs of splitmix64 started at `seed`.
    void seed(std::uint64_t seed);
    // Seeds from the current time (the fixed time while engine::Clock is overridden); returns the seed.
    std::uint64_t seedFromTime();

    std::uint64_t nextU64();
    // Uniform in [lo, hi], both ends included, without modulo bias; lo and hi are swapped if given backwards.
    std::int64_t randInt(std::int64_t lo, std::int64_t hi);
    // Uniform in [0, 1) on a grid of 2^-53.
    double rand01();

private:
    std::array<std::uint64_t, 4> state_{};
};

// The process-wide generator; starts seeded with 0.
Random& globalRandom();

// The seed the run was given (--seed, a test harness), if any. A generator that would be seeded from the
// clock takes it instead, so a run given a seed replays whatever the clock says.
std::optional<std::uint64_t> givenSeed();
void setGivenSeed(std::optional<std::uint64_t> seed);

}  // namespace engine
