/*
 * Draws one sprite frame as a textured quad. Whether the picture comes from a file, a frame name,
 * a texture or a rectangle, it ends up in the setSpriteFrame that takes a pointer, which also
 * resets the content size. draw gets its vertices from currentQuad, which caches in two stages:
 * the shape, rebuilt when the frame, a size or a flip changes, and the placed quad, rebuilt when
 * the shape, transform or colour changes. A sprite may have no frame; it then draws nothing.
 */
#include "engine/Sprite.h"

#include <utility>

#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"
#include "engine/SpriteQuad.h"
#include "engine/TextureCache.h"

namespace engine {
namespace {

// getTexture returns a reference, so the null it gives without a frame needs an object that
// outlives the call.
const TexturePtr kNoTexture;

// Takes off one leading hash, so "#hero.png" and "hero.png" ask for the same frame.
std::string withoutHash(const std::string& name) { return !name.empty() && name[0] == '#' ? name.substr(1) : name; }

SpriteFramePtr wholeTexture(TexturePtr texture) {
    if (!texture) return nullptr;
    // Read before the texture is moved away in the next statement.
    const Size size = texture->getContentSize();
    return SpriteFrame::create(std::move(texture), {0, 0, size.width, size.height});
}

}  // namespace

Sprite::Sprite() { setAnchorPoint({0.5, 0.5}); }

Sprite::Sprite(SpriteFramePtr frame) : Sprite() { setSpriteFrame(std::move(frame)); }

SpritePtr Sprite::create(const std::string& file) {
    auto sprite = make<Sprite>();
    // The result is not checked: if the file cannot be loaded, the caller gets a sprite without a
    // frame, not null.
    sprite->setTexture(file);
    return sprite;
}

SpritePtr Sprite::create(const std::string& file, const Rect& rect) {
    auto sprite = make<Sprite>();
    // Skipped on failure, since setTextureRect would only log a second error for the same missing
    // texture.
    if (sprite->setTexture(file)) sprite->setTextureRect(rect);
    return sprite;
}

SpritePtr Sprite::createWithSpriteFrameName(const std::string& name) {
    auto sprite = make<Sprite>();
    sprite->setSpriteFrame(name);
    return sprite;
}

SpritePtr Sprite::createWithSpriteFrame(SpriteFramePtr frame) { return make<Sprite>(std::move(frame)); }

SpritePtr Sprite::createWithTexture(TexturePtr texture) { return make<Sprite>(wholeTexture(std::move(texture))); }

void Sprite::setSpriteFrame(SpriteFramePtr frame) {
    frame_ = std::move(frame);
    shapeFor_.frame = nullptr;  // a new frame may live where the old one did
    markDrawChanged();
    // Replaces any content size set before, so a caller who wants a stretched sprite must set the
    // size after the frame.
    setContentSize(frame_ ? frame_->getOriginalSize() : Size{});
}

bool Sprite::setSpriteFrame(const std::string& frameName) {
    auto frame = SpriteFrameCache::instance().getSpriteFrameByName(withoutHash(frameName));
    // The old frame stays in place when the name is unknown.
    if (!frame) {
        logError("no sprite frame named " + frameName);
        return false;
    }
    setSpriteFrame(std::move(frame));
    return true;
}

void Sprite::setTexture(TexturePtr texture) { setSpriteFrame(wholeTexture(std::move(texture))); }

bool Sprite::setTexture(const std::string& path) {
    auto texture = TextureCache::instance().addImage(path);
    if (!texture) return false;
    setTexture(std::move(texture));
    return true;
}

const TexturePtr& Sprite::getTexture() const { return frame_ ? frame_->getTexture() : kNoTexture; }

void Sprite::setTextureRect(const Rect& rect) {
    const TexturePtr& texture = getTexture();
    if (!texture) {
        logError("setTextureRect on a sprite without a texture");
        return;
    }
    // The new frame is complete before setSpriteFrame lets go of the old one, through which
    // `texture` was reached. Content size follows the new rectangle.
    setSpriteFrame(SpriteFrame::create(texture, rect));
}

Rect Sprite::getTextureRect() const { return frame_ ? frame_->getRect() : Rect{}; }

void Sprite::setFlippedX(bool flipped) {
    if (flipped == flippedX_) return;
    // The cached shape needs no reset here, because currentQuad compares the flips itself.
    flippedX_ = flipped;
    markDrawChanged();
}

void Sprite::setFlippedY(bool flipped) {
    if (flipped == flippedY_) return;
    flippedY_ = flipped;
    markDrawChanged();
}

void Sprite::setBlendFunc(BlendFunc blend) {
    blend_ = blend;
    markDrawChanged();
}

void Sprite::setProgram(ShaderProgramPtr program) {
    program_ = std::move(program);
    markDrawChanged();
}

std::string Sprite::getProgramName() const { return program_ ? program_->getName() : std::string{}; }

SpriteLook Sprite::look() const {
    const Color3B c = getDisplayedColor();
    // The node's transform has placed the anchor already: the box starts at its origin.
    return {{0, 0}, getContentSize(), flippedX_, flippedY_, {c.r, c.g, c.b, getDisplayedOpacity()}};
}

Rect Sprite::getDrawnRect() const { return frame_ ? spriteDrawnRect(*frame_, look()) : Rect{}; }

Quad Sprite::computeQuad(const AffineTransform& world) const { return frame_ ? makeSpriteQuad(*frame_, world, look()) : Quad{}; }

// Needs a frame with a texture, which draw has checked. The result refers to quad_ and is
// overwritten by a later call.
const Quad& Sprite::currentQuad(const AffineTransform& world) {
    // The frame is compared by address only, which is why setSpriteFrame clears it. The texture's
    // size belongs in the key because texture coordinates are fractions of it.
    const ShapeInput shapeInput{frame_.get(), frame_->getTexture()->getContentSize(), getContentSize(), flippedX_, flippedY_};
    const bool reshaped = !(shapeInput == shapeFor_);
    if (reshaped) {
        shape_ = makeSpriteShape(*frame_, look());
        shapeFor_ = shapeInput;
    }
    const Color3B c = getDisplayedColor();
    const QuadInput input{world, {c.r, c.g, c.b, getDisplayedOpacity()}};
    // A sprite that only moves gets here with its shape intact, so just makeQuad runs again; one
    // that has not changed at all reuses quad_.
    if (reshaped || !(input == quadFor_)) {
        quad_ = makeQuad(world, shape_.local, shape_.tex, input.color);
        quadFor_ = input;
    }
    return quad_;
}

void Sprite::draw(Renderer& renderer, const AffineTransform& world) {
    if (!frame_ || !frame_->getTexture() || !renderer.isDrawing()) return;
    renderer.drawQuads(*frame_->getTexture(), program_.get(), blend_, {&currentQuad(world), 1});
}

}  // namespace engine
