#include "engine/SpriteFrame.h"

namespace engine {

SpriteFrame::SpriteFrame(TexturePtr texture, Rect rect, bool rotated, Vec2 offset, Size originalSize)
    : texture_(std::move(texture)), rect_(rect), rotated_(rotated), offset_(offset), originalSize_(originalSize) {}

SpriteFrame::SpriteFrame(TexturePtr texture, Rect rect) : SpriteFrame(std::move(texture), rect, false, {}, rect.size) {}

Rect SpriteFrame::getTrimmedRectInSource() const {
    const Size trimmed = rect_.size;
    return {(originalSize_.width - trimmed.width) / 2 + offset_.x, (originalSize_.height - trimmed.height) / 2 + offset_.y,
            trimmed.width, trimmed.height};
}

QuadTexCoords SpriteFrame::texCoordsFor(const Rect& part) const {
    if (!texture_) return {};
    const Size texSize = texture_->getContentSize();
    if (!rotated_) {
        return texCoordsForRect({rect_.minX() + part.minX(), rect_.minY() + part.minY(), part.size.width, part.size.height},
                                texSize);
    }
    // The sheet stores the picture turned a quarter clockwise: its pixel (x, y) from the top left sits at
    // (height - y, x) from the top left of the rectangle it covers.
    const double h = rect_.size.height;
    auto at = [&](double x, double y) {
        return TexCoord{static_cast<float>((rect_.minX() + h - y) / texSize.width),
                        static_cast<float>((rect_.minY() + x) / texSize.height)};
    };
    return {at(part.minX(), part.maxY()), at(part.maxX(), part.maxY()), at(part.minX(), part.minY()),
            at(part.maxX(), part.minY())};
}

}  // namespace engine
