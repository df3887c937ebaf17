#pragma once
// An explosion: the cached "burn" animation played once on the running scene at a point, scaled, after a
// delay, then gone. Enemies, boss parts and bosses leave them when they are destroyed.
#include "engine/Geometry.h"

inline constexpr int kExplosionZOrder = 10;

// At `at` (screen coordinates), at `scale`, `delay` seconds from now. Nothing without a running scene; a
// missing "burn" animation (the loading screen caches it) is logged and shows nothing.
void explode(engine::Vec2 at, double scale, double delay = 0);
