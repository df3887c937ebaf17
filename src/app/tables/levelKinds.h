#pragma once
// The level kinds, fixed in code: the boss levels and the elite levels; every other level is
// normal. The world map colours its nodes by kind, the loading screen preloads the boss art for
// them, a win counts toward the daily task of its kind, and the level table opens their last wave
// with their boss.
#include <algorithm>
#include <array>

inline constexpr std::array<int, 6> BOSS_LEVELS = {4, 11, 21, 31, 41, 51};
inline constexpr std::array<int, 9> ELITE_LEVELS = {8, 15, 18, 25, 28, 35, 38, 45, 48};

namespace levelKinds {

inline bool isBossLevel(int level) { return std::find(BOSS_LEVELS.begin(), BOSS_LEVELS.end(), level) != BOSS_LEVELS.end(); }
inline bool isEliteLevel(int level) { return std::find(ELITE_LEVELS.begin(), ELITE_LEVELS.end(), level) != ELITE_LEVELS.end(); }

}  // namespace levelKinds
