#pragma once
// Draws one side's bullets in one pass: every bullet's quad goes into a buffer that is kept from
// frame to frame, and the quads of bullets that share a texture are handed to the renderer
// together, the hit bursts last. A bullet's picture comes from its look and its age (its burst once it bursts). The
// node also advances the pictures once a frame, through pauses of the battle too. The node owns
// the array it draws, so the scene graph keeping the node keeps the bullets; the battle fires and moves
// them through bullets().
#include <memory>
#include <vector>

#include "app/sprites/BulletArray.h"
#include "engine/Node.h"
#include "engine/Renderer.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteQuad.h"

class BulletBatchNode : public engine::Node {
public:
    // Room for `reserve` bullets is made at once, so a battle's volleys do not grow the array.
    explicit BulletBatchNode(size_t reserve = 0);
    static std::shared_ptr<BulletBatchNode> create(size_t reserve = 0) { return engine::make<BulletBatchNode>(reserve); }

    BulletArray& bullets() { return bullets_; }
    const BulletArray& bullets() const { return bullets_; }

    // One frame of the bullets' animations and bursts (the node's per-frame update does this).
    void tick();

    // Fills the buffer with the bullets' quads under `world` and returns it (draw() sends it).
    const std::vector<engine::Quad>& buildQuads(const engine::AffineTransform& world);

    void onEnter() override;
    void draw(engine::Renderer& renderer, const engine::AffineTransform& world) override;
    // The bullets are records that move every step, not nodes that tell the tree.
    bool drawIsKept() const override { return false; }

private:
    void addQuad(const Bullet& b, const engine::AffineTransform& world, unsigned char nodeOpacity);
    // The picture a bullet shows now; null when it has none.
    const engine::SpriteFrame* frameOf(const Bullet& b) const;

    // What the last quad's picture, turn and scale gave, this frame.
    struct Memo {
        const engine::SpriteFrame* frame = nullptr;
        engine::Size textureSize;
        engine::SpriteShape shape;
        double rotation = 0, scaleX = 1, scaleY = 1;
        engine::AffineTransform turn;
    };

    BulletArray bullets_;
    Memo memo_;
    std::vector<engine::Quad> quads_;
    std::vector<const engine::Texture*> textures_;  // the texture of each quad
};
