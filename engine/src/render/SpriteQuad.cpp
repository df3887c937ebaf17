/*
 * Works out where a sprite frame is drawn and which texels each corner shows. spriteDrawnRect
 * scales and mirrors the trimmed part inside the content box, makeSpriteShape adds the texture
 * corners and the anchor, and makeSpriteQuad passes the result to makeQuad.
 */
#include "engine/SpriteQuad.h"

#include <utility>

namespace engine {
namespace {

Size boxOf(const SpriteFrame& frame, const SpriteLook& look) {
    const Size box = look.contentSize;
    return box.width > 0 || box.height > 0 ? box : frame.getOriginalSize();
}

}  // namespace

Rect spriteDrawnRect(const SpriteFrame& frame, const SpriteLook& look) {
    Rect r = frame.getTrimmedRectInSource();
    const Size original = frame.getOriginalSize();
    const Size box = boxOf(frame, look);
    // A 64 wide original in a 128 wide box scales by 2, so a trimmed part from 10 to 50 is drawn
    // from 20 to 100.
    const double sx = original.width > 0 ? box.width / original.width : 1;
    const double sy = original.height > 0 ? box.height / original.height : 1;
    r = {r.minX() * sx, r.minY() * sy, r.size.width * sx, r.size.height * sy};
    // Mirrors the margins as well: in that box, 20 to 100 becomes 28 to 108.
    if (look.flippedX) r.origin.x = box.width - r.maxX();
    if (look.flippedY) r.origin.y = box.height - r.maxY();
    return r;
}

SpriteShape makeSpriteShape(const SpriteFrame& frame, const SpriteLook& look) {
    QuadTexCoords tex = frame.texCoords();
    if (look.flippedX) {
        // Only the texture corners trade places, so the vertices keep their order.
        std::swap(tex.bl, tex.br);
        std::swap(tex.tl, tex.tr);
    }
    if (look.flippedY) {
        std::swap(tex.bl, tex.tl);
        std::swap(tex.br, tex.tr);
    }
    const Size box = boxOf(frame, look);
    Rect drawn = spriteDrawnRect(frame, look);
    drawn.origin -= Vec2{look.anchor.x * box.width, look.anchor.y * box.height};
    return {drawn, tex};
}

Quad makeSpriteQuad(const SpriteFrame& frame, const AffineTransform& world, const SpriteLook& look) {
    const SpriteShape shape = makeSpriteShape(frame, look);
    return makeQuad(world, shape.local, shape.tex, look.color);
}

}  // namespace engine
