#pragma once
// The kinds of pickup an enemy can drop; the plane takes the fire-ups, the shield and the repair.
inline constexpr int R_STAR1 = 1;        // small star-diamond
inline constexpr int R_STAR2 = 2;        // medium star-diamond
inline constexpr int R_STAR3 = 3;        // large star-diamond
inline constexpr int R_WEAPON_UP1 = 4;   // fire level + 1
inline constexpr int R_WEAPON_UP2 = 5;   // fire level + 2
inline constexpr int R_PROTECT = 6;      // shield
inline constexpr int R_HP_UP = 7;        // hit points + 25 % of the maximum
