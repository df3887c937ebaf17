#include "app/sprites/BulletBatchNode.h"

#include <algorithm>
#include <cmath>

#include "app/sprites/BulletLooks.h"
#include "engine/SpriteQuad.h"

namespace {

constexpr int kGameFramesPerSecond = 60;

}  // namespace

BulletBatchNode::BulletBatchNode(size_t reserve) : bullets_(reserve) {}

void BulletBatchNode::onEnter() {
    Node::onEnter();
    scheduleUpdate([this](double) { tick(); });
}

void BulletBatchNode::tick() { bullets_.tickAnimations(BulletLooks::burstLengthFrames()); }

const engine::SpriteFrame* BulletBatchNode::frameOf(const Bullet& b) const {
    if (b.state == B_STATE_BURN) {
        const auto& burst = BulletLooks::burstFrames();
        if (burst.empty()) return nullptr;
        const double shown = b.burstFrames / double(kGameFramesPerSecond) / BulletLooks::burstFrameSeconds();
        const size_t i = std::min(burst.size() - 1, static_cast<size_t>(shown));
        return burst[i].get();
    }
    const auto& frames = BulletLooks::frames(b.look);
    if (frames.empty()) return nullptr;
    const int perPicture = static_cast<int>(std::lround(BulletLooks::kFrameSeconds * kGameFramesPerSecond));
    return frames[static_cast<size_t>(b.lookFrames / perPicture) % frames.size()].get();
}

void BulletBatchNode::addQuad(const Bullet& b, const engine::AffineTransform& world, unsigned char nodeOpacity) {
    const engine::SpriteFrame* frame = frameOf(b);
    if (!frame || !frame->getTexture()) return;
    // Bullets of a volley share their picture, turn and scale: what follows from those is worked out once
    // for a run of them, and each bullet only moves it to where it is.
    const engine::Size textureSize = frame->getTexture()->getContentSize();
    if (frame != memo_.frame || !(textureSize == memo_.textureSize)) {
        memo_.frame = frame;
        memo_.textureSize = textureSize;
        memo_.shape = engine::makeSpriteShape(*frame, {});
    }
    if (b.rotation != memo_.rotation || b.scaleX != memo_.scaleX || b.scaleY != memo_.scaleY) {
        engine::Placement place;
        place.rotationX = place.rotationY = memo_.rotation = b.rotation;
        place.scaleX = memo_.scaleX = b.scaleX;
        place.scaleY = memo_.scaleY = b.scaleY;
        memo_.turn = place.toTransform();
    }
    engine::AffineTransform placed = memo_.turn;
    placed.tx = b.position.x;
    placed.ty = b.position.y;
    const auto alpha = static_cast<unsigned char>(b.opacity * nodeOpacity / 255);
    quads_.push_back(engine::makeQuad(world.concat(placed), memo_.shape.local, memo_.shape.tex, {255, 255, 255, alpha}));
    textures_.push_back(frame->getTexture().get());
}

const std::vector<engine::Quad>& BulletBatchNode::buildQuads(const engine::AffineTransform& world) {
    BulletLooks::refresh();
    // Forgotten each frame: a frame the cache let go of may be replaced by another at the same address.
    memo_ = {};
    quads_.clear();
    textures_.clear();
    const unsigned char nodeOpacity = getDisplayedOpacity();
    // The flying and fading bullets in firing order, then the bursts over them: the bursts' own sheet
    // does not break the bullets' run into many draw calls.
    for (const Bullet& b : bullets_.bullets()) {
        if (b.state != B_STATE_INACTIVE && b.state != B_STATE_BURN) addQuad(b, world, nodeOpacity);
    }
    for (const Bullet& b : bullets_.bullets()) {
        if (b.state == B_STATE_BURN) addQuad(b, world, nodeOpacity);
    }
    return quads_;
}

void BulletBatchNode::draw(engine::Renderer& renderer, const engine::AffineTransform& world) {
    if (!renderer.isDrawing()) return;
    buildQuads(world);
    size_t from = 0;
    for (size_t i = 1; i <= quads_.size(); ++i) {
        if (i < quads_.size() && textures_[i] == textures_[from]) continue;
        renderer.drawQuads(*textures_[from], nullptr, engine::BlendFunc::normal(),
                           std::span<const engine::Quad>(quads_.data() + from, i - from));
        from = i;
    }
}
