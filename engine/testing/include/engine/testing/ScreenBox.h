#pragma once
// Where a node's box stands on the screen, and whether one box lies inside another: for tests that check
// that a text or a picture keeps within its frame or the screen.
#include <algorithm>
#include <cmath>

#include "engine/Geometry.h"
#include "engine/Node.h"

namespace engine::test {

// The node's content box in world (screen) coordinates; for nodes that are scaled and moved, not turned.
inline Rect screenBox(const Node& node) {
    const Size size = node.getContentSize();
    const Vec2 a = node.toWorld({0, 0}), b = node.toWorld({size.width, size.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// The box with `inset` taken off each side.
inline Rect shrunk(const Rect& box, double insetX, double insetY) {
    return {box.minX() + insetX, box.minY() + insetY, box.size.width - 2 * insetX, box.size.height - 2 * insetY};
}

inline bool isInside(const Rect& inner, const Rect& outer) {
    return inner.minX() >= outer.minX() && inner.maxX() <= outer.maxX() && inner.minY() >= outer.minY() &&
           inner.maxY() <= outer.maxY();
}

}  // namespace engine::test
