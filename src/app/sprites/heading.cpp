/*
 * Converts headings to vectors and back; x takes the sine and y the cosine, hence dx first in
 * atan2.
 */
#include "app/sprites/heading.h"

#include <cmath>

namespace heading {

engine::Vec2 unit(double degrees) {
    const double r = engine::degToRad(degrees);
    return {std::sin(r), std::cos(r)};
}

double towards(engine::Vec2 from, engine::Vec2 to) {
    const double dx = to.x - from.x, dy = to.y - from.y;
    if (dx == 0 && dy == 0) return 90;
    return std::atan2(dx, dy) * 180.0 / engine::kPi;
}

}  // namespace heading
