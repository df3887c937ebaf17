#pragma once
// Headings of the battle: degrees, 0 straight up (+y), growing clockwise; heading a moves along
// (sin a, cos a). Guns and bullets aim with the same rule.
#include "engine/Geometry.h"

namespace heading {

// The unit step along heading `degrees`.
engine::Vec2 unit(double degrees);

// The heading from `from` towards `to`: atan2(dx, dy) in degrees, in (-180, 180]. A point on top
// of `from` gives 90, the value the guns have always used for it.
double towards(engine::Vec2 from, engine::Vec2 to);

}  // namespace heading
