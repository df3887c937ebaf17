#pragma once
// What a battle works out before its first frame: its wave list, its random seed and the enemies' strength.
#include <cstdint>
#include <optional>
#include <vector>

#include "app/tables/dataLevel.h"
#include "engine/Random.h"

// The level's waves with the special waves put in: a real r and a position pos from 2 to the number of
// waves are drawn (always both); when r is below the row's probability2 the special waves are played,
// in their order, right before the wave that was pos-th.
std::vector<dataLevel::Wave> buildBattleWaves(const std::vector<dataLevel::Wave>& levelWaves,
                                              const std::optional<dataLevel::SpecialWaveRow>& special,
                                              engine::Random& random);

// The spawn entries over all waves.
int countSpawnEntries(const std::vector<dataLevel::Wave>& waves);

// The battle's seed from the time: the decimal digits of the seconds read backwards, the first six of
// them (leading zeros of the reversed string fall away).
std::uint64_t battleSeed(std::int64_t epochSeconds);
