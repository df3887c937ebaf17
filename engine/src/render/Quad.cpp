/*
 * Builds the vertices and texture coordinates of a quad, with corners in the order bottom left,
 * bottom right, top left, top right.
 */
#include "engine/Renderer.h"

namespace engine {

Quad makeQuad(const AffineTransform& world, const Rect& local, const QuadTexCoords& tex, Color4B color) {
    auto corner = [&](double x, double y, TexCoord t) {
        const Vec2 p = world.apply({x, y});
        return QuadVertex{static_cast<float>(p.x), static_cast<float>(p.y), color, t};
    };
    return {corner(local.minX(), local.minY(), tex.bl), corner(local.maxX(), local.minY(), tex.br),
            corner(local.minX(), local.maxY(), tex.tl), corner(local.maxX(), local.maxY(), tex.tr)};
}

QuadTexCoords texCoordsForRect(const Rect& texels, Size textureSize) {
    // Guards the divisions below; a texture without a size gives default coordinates.
    if (textureSize.width <= 0 || textureSize.height <= 0) return {};
    const auto left = static_cast<float>(texels.minX() / textureSize.width);
    const auto right = static_cast<float>(texels.maxX() / textureSize.width);
    // Texel rows count downwards, so minY is the top: rows 32 to 64 of a 128 high texture give top
    // 0.25 and bottom 0.5.
    const auto top = static_cast<float>(texels.minY() / textureSize.height);
    const auto bottom = static_cast<float>(texels.maxY() / textureSize.height);
    return {{left, bottom}, {right, bottom}, {left, top}, {right, top}};
}

}  // namespace engine
