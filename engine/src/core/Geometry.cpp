#include "engine/Geometry.h"

namespace engine {

AffineTransform Placement::toTransform() const {
    // Clockwise on a y-up screen is a negative angle. Most things (bullets) are not turned, or turned whole:
    // no sines then, or one pair.
    double cosX = 1, sinX = 0, cosY = 1, sinY = 0;
    if (rotationX != 0 || rotationY != 0) {
        cosX = std::cos(-degToRad(rotationX));
        sinX = std::sin(-degToRad(rotationX));
        cosY = rotationY == rotationX ? cosX : std::cos(-degToRad(rotationY));
        sinY = rotationY == rotationX ? sinX : std::sin(-degToRad(rotationY));
    }
    // The columns are where the horizontal and the vertical axis go.
    AffineTransform m{cosY, sinY, -sinX, cosX, position.x, position.y};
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
