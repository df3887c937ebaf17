#include "app/sprites/BulletBatchNode.h"

#include <cmath>

#include "app/sprites/BulletLooks.h"

namespace {

constexpr int kGameFramesPerSecond = 60;

// Centre at `p`, turned clockwise by `degrees`, scaled; the picture's own box is centred on it.
engine::AffineTransform bulletTransform(const engine::AffineTransform& world, const Bullet& b) {
    const double r = -engine::degToRad(b.rotation);
    const double c = std::cos(r), s = std::sin(r);
    const engine::AffineTransform local{c * b.scaleX, s * b.scaleX, -s * b.scaleY, c * b.scaleY, b.position.x,
                                        b.position.y};
    return world.concat(local);
}

}  // namespace

BulletBatchNode::BulletBatchNode(BulletArray& bullets) : bullets_(bullets) {}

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

const std::vector<engine::Quad>& BulletBatchNode::buildQuads(const engine::AffineTransform& world) {
    quads_.clear();
    textures_.clear();
    const unsigned char nodeOpacity = getDisplayedOpacity();
    for (const Bullet& b : bullets_.bullets()) {
        if (b.state == B_STATE_INACTIVE) continue;
        const engine::SpriteFrame* frame = frameOf(b);
        if (!frame || !frame->getTexture()) continue;
        const engine::Size source = frame->getOriginalSize();
        engine::Rect drawn = frame->getTrimmedRectInSource();
        drawn.origin -= engine::Vec2{source.width / 2, source.height / 2};
        const auto alpha = static_cast<unsigned char>(b.opacity * nodeOpacity / 255);
        quads_.push_back(engine::makeQuad(bulletTransform(world, b), drawn, frame->texCoords(), {255, 255, 255, alpha}));
        textures_.push_back(frame->getTexture().get());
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
