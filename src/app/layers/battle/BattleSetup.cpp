/*
 * Prepares a battle's wave list, entry count and random seed from the arguments alone, keeping no
 * state of its own.
 */
#include "app/layers/battle/BattleSetup.h"

#include <algorithm>
#include <string>

std::vector<dataLevel::Wave> buildBattleWaves(const std::vector<dataLevel::Wave>& levelWaves,
                                              const std::optional<dataLevel::SpecialWaveRow>& special,
                                              engine::Random& random) {
    std::vector<dataLevel::Wave> waves = levelWaves;
    if (!special) return waves;
    const double r = random.rand01();
    const auto pos = random.randInt(2, static_cast<std::int64_t>(waves.size()));
    if (r < special->probability2) {
        // pos counts from 1, so pos 3 inserts at index 2, before the third wave; the clamp keeps
        // the iterator inside short lists.
        const auto at = std::clamp<std::int64_t>(pos - 1, 0, static_cast<std::int64_t>(waves.size()));
        waves.insert(waves.begin() + at, special->wave.begin(), special->wave.end());
    }
    return waves;
}

int countSpawnEntries(const std::vector<dataLevel::Wave>& waves) {
    size_t total = 0;
    for (const auto& wave : waves) total += wave.entries.size();
    return static_cast<int>(total);
}

std::uint64_t battleSeed(std::int64_t epochSeconds) {
    std::string digits = std::to_string(epochSeconds < 0 ? -epochSeconds : epochSeconds);
    std::reverse(digits.begin(), digits.end());
    // 1700000123 reads backwards as 3210000071 and gives 321000, so the fastest-changing digit
    // weighs most.
    return std::stoull(digits.substr(0, 6));
}
