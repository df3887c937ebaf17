#pragma once
// What a won battle books into the profile, apart from the screen that shows it: the drops rolled from the
// level's candidates, the stars from the hit points left, the star-diamonds picked up, the pass, the
// stamina, the first win of level 4, the day's win on the level and the daily task of the level's kind.
// The win screen calls bookWin once while it is built; tests call it without drawing anything.
#include <vector>

#include "app/scenes/BattleResult.h"
#include "app/tables/dataLevel.h"
#include "engine/Random.h"

namespace ResultLayer {

inline constexpr int kThreeStarHp = 80;  // from 80 % of the hit points left: three stars
inline constexpr int kTwoStarHp = 30;    // above 30 %: two stars

// 3 stars for 80 <= hp, 2 for 30 < hp < 80, 1 otherwise. hp above 100 counts as 100.
int starsFromHp(double hp);

// The goods a won level grants, in slot order. Each candidate is rolled on its own (won when its
// probability is above a draw in [0, 1)); equipment comes before the other goods, each group in list
// order; at most leaveLimit are taken, and those are ordered by quality, highest first. A candidate that
// names no goods (outside 1-66) is skipped and logged.
std::vector<int> rollDrops(const dataLevel::LevelInfoRow& level, engine::Random& random);

// Puts one drop into the depot without saving: materials and resources as they are, equipment at its first
// level and stat.
void grantDrop(int propID);

// The daily task a level's wins count toward: 51 normal, 52 elite, 53 boss.
int dailyTaskOf(int levelId);

struct WinBooking {
    int stars = 0;
    std::vector<int> drops;  // as granted, slot order
    bool paid = false;       // the picked-up star-diamonds were paid
    bool saved = true;       // false: the profile could not be written and nothing was booked
};

// Books the win in order: drops, star-diamonds (a three-star win pays only until the level's first
// three-star payment), the pass, the stamina, the first win of level 4, the day's win, the daily task.
// All of it is one booking, on disk when it returns, or (when the profile cannot be written) nothing at all,
// with no stars, drops or payment in the result. A result without a level books nothing (logged).
WinBooking bookWin(const BattleResult& result, engine::Random& random);

}  // namespace ResultLayer
