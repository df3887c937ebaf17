#pragma once
// What a subtree sent the renderer, kept so the subtree can send it again while nothing in it changed: the
// quads as they were (world coordinates), in runs of one texture, program and blend, and every other call in
// its place. Recording passes each call on to the renderer below as it comes, so the frame that records
// draws as any other. A tape records only the calls of drawing it may keep: a node whose drawing depends on
// more than the tree is told spoils every tape being recorded around it.
#include <cstdint>
#include <vector>

#include "engine/Renderer.h"

namespace engine {

class DrawTape : public Renderer {
public:
    // Starts recording over `target`, under the parent transform the subtree is drawn with.
    void record(Renderer& target, const AffineTransform& parent);
    // Ends the recording begun last; the tape keeps it unless it was spoiled.
    void stop();
    void clear();
    bool holds() const { return state_ == State::Kept; }
    bool spoiled() const { return state_ == State::Spoiled; }

    // Sends the kept calls to `target`; false (nothing sent) when the parent transform is not the recorded
    // one or a texture was changed since.
    bool replay(Renderer& target, const AffineTransform& parent) const;

    // True while some tape records.
    static bool recording() { return innermost_ != nullptr; }
    // Every tape recording now loses what it recorded and keeps nothing until it is cleared.
    static void spoilRecording();

    bool isDrawing() const override { return target_ && target_->isDrawing(); }
    void drawSolidRect(const AffineTransform& world, Size size, Color4B color) override;
    void drawQuads(const Texture& texture, const ShaderProgram* program, BlendFunc blend,
                   std::span<const Quad> quads) override;
    void beginClip(bool inverted, float alphaThreshold) override;
    void applyClip() override;
    void endClip() override;
    void beginRectClip(const Rect& world) override;
    FrameStats getFrameStats() const override { return target_ ? target_->getFrameStats() : FrameStats{}; }
    // A frame begun, ended or read inside a subtree's drawing is nothing a tape can keep.
    void beginFrame(Size visibleSize) override;
    void endFrame() override;
    void finish() override;
    std::optional<Image> readFramePixels() override;

private:
    enum class State { Empty, Recording, Kept, Spoiled };
    enum class Kind : uint8_t { Quads, SolidRect, BeginClip, ApplyClip, EndClip, BeginRectClip };
    struct Call {
        Kind kind = Kind::Quads;
        // Quads: where the run's quads are in quads_, their texture (and its revision), program and blend.
        size_t first = 0, count = 0;
        const Texture* texture = nullptr;
        uint64_t textureRevision = 0;
        const ShaderProgram* program = nullptr;
        BlendFunc blend;
        // SolidRect and BeginRectClip.
        AffineTransform world;
        Rect rect;
        Color4B color;
        // BeginClip.
        bool inverted = false;
        float alphaThreshold = 1;
    };
    void add(const Call& call);
    void send(Renderer& target, const Call& call) const;

    State state_ = State::Empty;
    AffineTransform parent_;
    std::vector<Call> calls_;
    std::vector<Quad> quads_;
    Renderer* target_ = nullptr;
    DrawTape* outer_ = nullptr;
    static DrawTape* innermost_;
};

}  // namespace engine
