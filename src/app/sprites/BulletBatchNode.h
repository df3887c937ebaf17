#pragma once
// Draws one side's bullets in one pass: every bullet's quad goes into a buffer that is kept from
// frame to frame, and the quads of bullets that share a texture are handed to the renderer
// together, the hit bursts last. A bullet's picture comes from its look and its age (its burst once it bursts). The
// node also advances the pictures once a frame, through pauses of the battle too. The array is
// the battle's; it must outlive the node.
#include <memory>
#include <vector>

#include "app/sprites/BulletArray.h"
#include "engine/Node.h"
#include "engine/Renderer.h"
#include "engine/SpriteFrame.h"

class BulletBatchNode : public engine::Node {
public:
    explicit BulletBatchNode(BulletArray& bullets);
    static std::shared_ptr<BulletBatchNode> create(BulletArray& bullets) {
        return engine::make<BulletBatchNode>(bullets);
    }

    // One frame of the bullets' animations and bursts (the node's per-frame update does this).
    void tick();

    // Fills the buffer with the bullets' quads under `world` and returns it (draw() sends it).
    const std::vector<engine::Quad>& buildQuads(const engine::AffineTransform& world);

    void onEnter() override;
    void draw(engine::Renderer& renderer, const engine::AffineTransform& world) override;

private:
    void addQuad(const Bullet& b, const engine::AffineTransform& world, unsigned char nodeOpacity);
    // The picture a bullet shows now; null when it has none.
    const engine::SpriteFrame* frameOf(const Bullet& b) const;

    BulletArray& bullets_;
    std::vector<engine::Quad> quads_;
    std::vector<const engine::Texture*> textures_;  // the texture of each quad
};
