#pragma once
// A picture inside a texture: the rectangle of a sprite sheet it occupies, whether the sheet stores it
// turned a quarter clockwise, and where its trimmed pixels sit inside the original (source) picture.
#include <memory>

#include "engine/Geometry.h"
#include "engine/Renderer.h"
#include "engine/Texture.h"

namespace engine {

class SpriteFrame;
using SpriteFramePtr = std::shared_ptr<SpriteFrame>;

class SpriteFrame {
public:
    // rect: texels from the top left of the texture, with the picture's own (unturned) width and height;
    // a rotated picture covers rect.height x rect.width texels there. offset: the trimmed picture's centre
    // relative to the source picture's centre, y up. originalSize: the source picture's size.
    SpriteFrame(TexturePtr texture, Rect rect, bool rotated, Vec2 offset, Size originalSize);
    // The whole rectangle as it stands, not trimmed, not rotated.
    SpriteFrame(TexturePtr texture, Rect rect);
    static SpriteFramePtr create(TexturePtr texture, Rect rect, bool rotated, Vec2 offset, Size originalSize) {
        return std::make_shared<SpriteFrame>(std::move(texture), rect, rotated, offset, originalSize);
    }
    static SpriteFramePtr create(TexturePtr texture, Rect rect) {
        return std::make_shared<SpriteFrame>(std::move(texture), rect);
    }

    const TexturePtr& getTexture() const { return texture_; }
    Rect getRect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    Vec2 getOffset() const { return offset_; }
    Size getOriginalSize() const { return originalSize_; }

    // Where the trimmed picture lies in the source picture, origin bottom-left, y up (as drawn).
    Rect getTrimmedRectInSource() const;
    // Texture coordinates of a part of the trimmed picture, given in its own pixels from its top left.
    QuadTexCoords texCoordsFor(const Rect& partFromTopLeft) const;
    QuadTexCoords texCoords() const { return texCoordsFor({0, 0, rect_.size.width, rect_.size.height}); }

private:
    TexturePtr texture_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
};

}  // namespace engine
