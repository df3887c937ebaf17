#include "engine/Geometry.h"

namespace engine {

AffineTransform Placement::toTransform() const {
    // Clockwise on a y-up screen is a negative angle.
    const double rx = -degToRad(rotationX), ry = -degToRad(rotationY);
    // The columns are where the horizontal and the vertical axis go.
    AffineTransform m{std::cos(ry), std::sin(ry), -std::sin(rx), std::cos(rx), position.x, position.y};
    if (skewX != 0 || skewY != 0) m = m.concat({1, std::tan(degToRad(skewY)), std::tan(degToRad(skewX)), 1, 0, 0});
    m.a *= scaleX;
    m.b *= scaleX;
    m.c *= scaleY;
    m.d *= scaleY;
    if (anchor.x != 0 || anchor.y != 0) {
        m.tx -= m.a * anchor.x + m.c * anchor.y;
        m.ty -= m.b * anchor.x + m.d * anchor.y;
    }
    return m;
}

}  // namespace engine
