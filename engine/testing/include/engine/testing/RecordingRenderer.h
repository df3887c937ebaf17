#pragma once
// A renderer that draws nothing and remembers what the node tree asked of it, so draw code runs in headless
// tests: the draws and calls of the frame drawn last, and its quads and draw calls counted as the window's
// renderer counts them (consecutive quads of one texture, program and blend share a call; a clip bracket or
// a change of state starts a new one). Counting alone keeps nothing and allocates nothing per frame.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/Renderer.h"

namespace engine::test {

class RecordingRenderer : public Renderer {
public:
    enum class Keep { DrawsAndCalls, CountsOnly };
    struct Draw {
        const Texture* texture = nullptr;
        const ShaderProgram* program = nullptr;
        BlendFunc blend;
        std::vector<Quad> quads;
    };

    explicit RecordingRenderer(Keep keep = Keep::DrawsAndCalls) : keep_(keep) {}

    bool isDrawing() const override { return true; }
    void beginFrame(Size visibleSize) override;
    void endFrame() override { ++framesDrawn_; }
    void drawSolidRect(const AffineTransform& world, Size size, Color4B color) override;
    void drawQuads(const Texture& texture, const ShaderProgram* program, BlendFunc blend,
                   std::span<const Quad> quads) override;
    void beginClip(bool inverted, float alphaThreshold) override;
    void applyClip() override;
    void endClip() override;
    FrameStats getFrameStats() const override { return stats_; }

    // The frame drawn last (or the one in progress): every drawQuads call with its quads, and every call by
    // name ("quads", "rect", "beginClip", "beginClip inverted", "applyClip", "endClip").
    std::vector<Draw> draws;
    std::vector<std::string> calls;
    // Quads sent this frame, solid rectangles included.
    size_t quads() const { return stats_.quads; }
    size_t drawCalls() const { return stats_.drawCalls; }
    size_t framesDrawn() const { return framesDrawn_; }
    Size visibleSize() const { return visible_; }

private:
    // What one draw call of the window's renderer shares; a solid rectangle has no texture of ours.
    struct Batch {
        const void* texture = nullptr;
        const ShaderProgram* program = nullptr;
        BlendFunc blend;
        bool operator==(const Batch&) const = default;
    };
    void count(Batch batch, size_t quads);
    void call(const char* name);

    Keep keep_;
    FrameStats stats_;
    Batch batch_;
    bool batchOpen_ = false;
    size_t framesDrawn_ = 0;
    Size visible_;
};

}  // namespace engine::test
