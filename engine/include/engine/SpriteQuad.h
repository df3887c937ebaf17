#pragma once
// The quad of a sprite frame, for anything that draws frames: a Sprite draws one, a batching node draws many
// records with it in one call. The frame's trimmed pixels land where they sat in the source picture, a
// frame stored turned in its sheet comes out upright, and flips mirror the picture inside its box.
#include "engine/Geometry.h"
#include "engine/Renderer.h"
#include "engine/SpriteFrame.h"

namespace engine {

struct SpriteLook {
    // The share of the box that sits at the transform's origin: (0.5, 0.5) centres the picture there.
    Vec2 anchor{0.5, 0.5};
    // The box the picture fills; empty: the frame's original size. Another size stretches the picture.
    Size contentSize;
    bool flippedX = false, flippedY = false;
    // Multiplies the texels; straight alpha.
    Color4B color;
};

// Where the frame's pixels are drawn inside its box (origin bottom-left, y up), trimmed margins left out.
Rect spriteDrawnRect(const SpriteFrame& frame, const SpriteLook& look);
// What of the quad does not move with the transform: the drawn rectangle around the anchor and the
// texture coordinates (the look's colour is not in it).
struct SpriteShape {
    Rect local;
    QuadTexCoords tex;
};
SpriteShape makeSpriteShape(const SpriteFrame& frame, const SpriteLook& look);
// The quad that shows the frame under `world`; world's origin is the look's anchor point.
Quad makeSpriteQuad(const SpriteFrame& frame, const AffineTransform& world, const SpriteLook& look);

}  // namespace engine
