#include "engine/Sprite.h"

#include <utility>

#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

namespace engine {
namespace {

const TexturePtr kNoTexture;

std::string withoutHash(const std::string& name) { return !name.empty() && name[0] == '#' ? name.substr(1) : name; }

SpriteFramePtr wholeTexture(TexturePtr texture) {
    if (!texture) return nullptr;
    const Size size = texture->getContentSize();
    return SpriteFrame::create(std::move(texture), {0, 0, size.width, size.height});
}

}  // namespace

Sprite::Sprite() { setAnchorPoint({0.5, 0.5}); }

Sprite::Sprite(SpriteFramePtr frame) : Sprite() { setSpriteFrame(std::move(frame)); }

SpritePtr Sprite::create(const std::string& file) {
    auto sprite = make<Sprite>();
    sprite->setTexture(file);
    return sprite;
}

SpritePtr Sprite::create(const std::string& file, const Rect& rect) {
    auto sprite = make<Sprite>();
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
    setContentSize(frame_ ? frame_->getOriginalSize() : Size{});
}

bool Sprite::setSpriteFrame(const std::string& frameName) {
    auto frame = SpriteFrameCache::instance().getSpriteFrameByName(withoutHash(frameName));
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
    setSpriteFrame(SpriteFrame::create(texture, rect));
}

Rect Sprite::getTextureRect() const { return frame_ ? frame_->getRect() : Rect{}; }

std::string Sprite::getProgramName() const { return program_ ? program_->getName() : std::string{}; }

Rect Sprite::getDrawnRect() const {
    if (!frame_) return {};
    Rect r = frame_->getTrimmedRectInSource();
    // A content size set by hand stretches the picture.
    const Size original = frame_->getOriginalSize();
    const Size content = getContentSize();
    const double sx = original.width > 0 ? content.width / original.width : 1;
    const double sy = original.height > 0 ? content.height / original.height : 1;
    r = {r.minX() * sx, r.minY() * sy, r.size.width * sx, r.size.height * sy};
    if (flippedX_) r.origin.x = content.width - r.maxX();
    if (flippedY_) r.origin.y = content.height - r.maxY();
    return r;
}

Quad Sprite::computeQuad(const AffineTransform& world) const {
    if (!frame_) return {};
    QuadTexCoords tex = frame_->texCoords();
    if (flippedX_) {
        std::swap(tex.bl, tex.br);
        std::swap(tex.tl, tex.tr);
    }
    if (flippedY_) {
        std::swap(tex.bl, tex.tl);
        std::swap(tex.br, tex.tr);
    }
    const Color3B c = getDisplayedColor();
    return makeQuad(world, getDrawnRect(), tex, {c.r, c.g, c.b, getDisplayedOpacity()});
}

void Sprite::draw(Renderer& renderer, const AffineTransform& world) {
    if (!frame_ || !frame_->getTexture() || !renderer.isDrawing()) return;
    const Quad quad = computeQuad(world);
    renderer.drawQuads(*frame_->getTexture(), program_.get(), blend_, {&quad, 1});
}

}  // namespace engine
