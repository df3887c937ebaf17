/*
 * Draws a sprite frame stretched to any size while its corners keep their shape. The cap insets
 * mark the middle cell of the source picture; fillPieces() cuts the picture into up to nine pieces
 * around it and maps them onto the content size. draw() takes the pieces from currentPieces(),
 * which recomputes them when their inputs have changed, and applies the world transform and colour
 * to them. Until a size is set explicitly, the sprite takes the size of its frame.
 */
#include "engine/NineSliceSprite.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

namespace engine {
namespace {

// Where the three bands of one axis start and end on the target: the caps keep their length unless the
// target is too short for both, then both shrink in proportion and the middle band vanishes.
std::array<double, 4> targetBands(double length, double firstCap, double lastCap) {
    const double caps = firstCap + lastCap;
    if (length >= caps) return {0, firstCap, length - lastCap, length};
    // Caps of 20 and 40 on a length of 30 are halved to 10 and 20, giving the bands 0, 10, 10, 30.
    // The test for zero avoids a division by zero when the length is negative and there are no
    // caps.
    const double scale = caps > 0 ? length / caps : 0;
    return {0, firstCap * scale, firstCap * scale, length};
}

}  // namespace

NineSliceSprite::NineSliceSprite() { setAnchorPoint({0.5, 0.5}); }

NineSliceSprite::NineSliceSprite(SpriteFramePtr frame, const Rect& capInsets) : NineSliceSprite() {
    capInsets_ = capInsets;
    setSpriteFrame(std::move(frame));
}

// An unknown name is logged and leaves the sprite without a frame: the caller still gets a sprite,
// which draws nothing.
NineSliceSpritePtr NineSliceSprite::createWithSpriteFrameName(const std::string& name, const Rect& capInsets) {
    auto sprite = make<NineSliceSprite>();
    sprite->setCapInsets(capInsets);
    sprite->setSpriteFrame(name);
    return sprite;
}

NineSliceSpritePtr NineSliceSprite::createWithSpriteFrame(SpriteFramePtr frame, const Rect& capInsets) {
    return make<NineSliceSprite>(std::move(frame), capInsets);
}

NineSliceSpritePtr NineSliceSprite::create(const std::string& file, const Rect& rect, const Rect& capInsets) {
    auto sprite = make<NineSliceSprite>();
    sprite->setCapInsets(capInsets);
    if (auto texture = TextureCache::instance().addImage(file)) {
        // This has to be read before the texture is moved into the frame below. A rect without a
        // positive width and height stands for the whole texture.
        const Rect whole{0, 0, texture->getContentSize().width, texture->getContentSize().height};
        const bool hasRect = rect.size.width > 0 && rect.size.height > 0;
        sprite->setSpriteFrame(SpriteFrame::create(std::move(texture), hasRect ? rect : whole));
    }
    return sprite;
}

void NineSliceSprite::setSpriteFrame(SpriteFramePtr frame) {
    frame_ = std::move(frame);
    piecesFor_ = {};  // a new frame may live where the old one did
    markDrawChanged();
    // The base class is called directly because this class's own setContentSize() would set
    // sizeSet_, and later frames would then no longer bring their size along.
    if (!sizeSet_) Node::setContentSize(getOriginalSize());
}

void NineSliceSprite::setCapInsets(const Rect& capInsets) {
    capInsets_ = capInsets;
    markDrawChanged();
}

void NineSliceSprite::setBlendFunc(BlendFunc blend) {
    blend_ = blend;
    markDrawChanged();
}

void NineSliceSprite::setProgram(ShaderProgramPtr program) {
    program_ = std::move(program);
    markDrawChanged();
}

// A leading '#' is dropped before the lookup. On failure the current frame stays in place.
bool NineSliceSprite::setSpriteFrame(const std::string& frameName) {
    const std::string name = !frameName.empty() && frameName[0] == '#' ? frameName.substr(1) : frameName;
    auto frame = SpriteFrameCache::instance().getSpriteFrameByName(name);
    if (!frame) {
        logError("no sprite frame named " + frameName + " for a 9-slice sprite");
        return false;
    }
    setSpriteFrame(std::move(frame));
    return true;
}

void NineSliceSprite::setPreferredSize(Size size) { setContentSize(size); }

// From here on the size is the caller's, and setting another frame no longer changes it.
void NineSliceSprite::setContentSize(Size size) {
    sizeSet_ = true;
    Node::setContentSize(size);
}

// Gives the middle cell as it is really used, inside the picture. Insets that are all zero mean
// equal thirds, so a width of 30 has its middle at 10..20. Others are clamped: a middle starting
// at 20 and 20 wide ends at 30, which leaves no right cap.
Rect NineSliceSprite::getEffectiveCapInsets() const {
    const Size original = getOriginalSize();
    Rect caps = capInsets_;
    if (caps.size.width <= 0 && caps.size.height <= 0 && caps.origin.x == 0 && caps.origin.y == 0)
        caps = {original.width / 3, original.height / 3, original.width / 3, original.height / 3};
    const double x0 = std::clamp(caps.minX(), 0.0, original.width);
    const double y0 = std::clamp(caps.minY(), 0.0, original.height);
    const double x1 = std::clamp(caps.maxX(), x0, original.width);
    const double y1 = std::clamp(caps.maxY(), y0, original.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

// Works the pieces out afresh, without reading or filling the cache that draw() uses.
std::vector<NineSliceSprite::Piece> NineSliceSprite::computePieces() const {
    Pieces pieces;
    fillPieces(pieces);
    return {pieces.piece.begin(), pieces.piece.begin() + std::ptrdiff_t(pieces.count)};
}

// Works in the untrimmed source picture, since the insets refer to that, and brings in the trimmed
// rectangle only to find which part of a cell has pixels. Without a frame or texture the count
// stays 0.
void NineSliceSprite::fillPieces(Pieces& pieces) const {
    pieces.count = 0;
    if (!frame_ || !frame_->getTexture()) return;
    const Size original = frame_->getOriginalSize();
    const Size target = getContentSize();
    const Rect caps = getEffectiveCapInsets();
    // Bands in source pixels (from the top left) and on the target (from the top left, flipped below).
    const std::array<double, 4> srcX{0, caps.minX(), caps.maxX(), original.width};
    const std::array<double, 4> srcY{0, caps.minY(), caps.maxY(), original.height};
    const auto dstX = targetBands(target.width, caps.minX(), original.width - caps.maxX());
    const auto dstY = targetBands(target.height, caps.minY(), original.height - caps.maxY());
    // The trimmed picture's place in the source, from the top left.
    const Rect trimmedUp = frame_->getTrimmedRectInSource();
    // The frame gives this rectangle with y upwards; the bands count from the top, so y is
    // flipped.
    const Rect trimmed{trimmedUp.minX(), original.height - trimmedUp.maxY(), trimmedUp.size.width, trimmedUp.size.height};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const double sx0 = std::max(srcX[col], trimmed.minX()), sx1 = std::min(srcX[col + 1], trimmed.maxX());
            const double sy0 = std::max(srcY[row], trimmed.minY()), sy1 = std::min(srcY[row + 1], trimmed.maxY());
            const double cellW = srcX[col + 1] - srcX[col], cellH = srcY[row + 1] - srcY[row];
            // Cells lying wholly in the trimmed margin, and empty cells, are skipped; this also
            // keeps the divisions below away from zero.
            if (sx1 <= sx0 || sy1 <= sy0 || cellW <= 0 || cellH <= 0) continue;
            const double kx = (dstX[col + 1] - dstX[col]) / cellW, ky = (dstY[row + 1] - dstY[row]) / cellH;
            // The margin that was trimmed off stretches with its cell. If source 10..20 maps to
            // target 10..90, the scale is 8, and a picture starting at 12 is placed at 10 + 2 x 8
            // = 26.
            const double dx0 = dstX[col] + (sx0 - srcX[col]) * kx, dx1 = dstX[col] + (sx1 - srcX[col]) * kx;
            const double dy0 = dstY[row] + (sy0 - srcY[row]) * ky, dy1 = dstY[row] + (sy1 - srcY[row]) * ky;
            // Happens for the middle band when the target is too short for both caps.
            if (dx1 <= dx0 || dy1 <= dy0) continue;
            Piece piece;
            // Back to y upwards: on a target 60 high, a piece spanning 0..10 from the top gets its
            // lower edge at 50.
            piece.local = {dx0, target.height - dy1, dx1 - dx0, dy1 - dy0};
            piece.tex = frame_->texCoordsFor({sx0 - trimmed.minX(), sy0 - trimmed.minY(), sx1 - sx0, sy1 - sy0});
            pieces.piece[pieces.count++] = piece;
        }
    }
}

// The pieces depend on the frame, its texture's size, the target size and the insets, and on nothing else.
const NineSliceSprite::Pieces& NineSliceSprite::currentPieces() {
    const Texture* texture = frame_ ? frame_->getTexture().get() : nullptr;
    const PiecesInput input{frame_.get(), texture ? texture->getContentSize() : Size{}, getContentSize(), capInsets_};
    // Anything new that fillPieces() comes to read must also go into PiecesInput, or a stale
    // layout would be drawn.
    if (!(input == piecesFor_)) {
        fillPieces(pieces_);
        piecesFor_ = input;
    }
    return pieces_;
}

void NineSliceSprite::draw(Renderer& renderer, const AffineTransform& world) {
    if (!frame_ || !frame_->getTexture() || !renderer.isDrawing()) return;
    const Color3B c = getDisplayedColor();
    const Color4B color{c.r, c.g, c.b, getDisplayedOpacity()};
    const Pieces& pieces = currentPieces();
    Quad quads[9];
    // The transform and the colour are applied here rather than stored in the pieces, so moving or
    // tinting the sprite does not recompute them.
    for (size_t i = 0; i < pieces.count; ++i) quads[i] = makeQuad(world, pieces.piece[i].local, pieces.piece[i].tex, color);
    renderer.drawQuads(*frame_->getTexture(), program_.get(), blend_, {quads, pieces.count});
}

}  // namespace engine
