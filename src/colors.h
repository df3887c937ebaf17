#pragma once
// The game's colour table: text colours and the colours of the five item qualities.
#include <array>

#include "engine/Geometry.h"

namespace FONT_COLOR {
inline constexpr engine::Color3B NORMAL_BLUE{24, 146, 215};
}  // namespace FONT_COLOR

// Quality 1 to 5 (green, blue, purple, orange, gold) at element quality - 1: the tint of an item's shadow
// and of its name. The quality frames, the jets and the treasure hunt's tier names use the same five.
inline constexpr std::array<engine::Color3B, 5> EQUIMENT_QUARITY_COLOR{{
    {2, 188, 33},
    {0, 88, 172},
    {162, 0, 172},
    {246, 129, 0},
    {252, 203, 0},
}};
