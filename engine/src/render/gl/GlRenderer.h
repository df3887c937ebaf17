#pragma once
// The OpenGL ES 2.0 renderer. It collects the quads of a frame in draw order, in runs of quads that share
// texture, shader program and blend mode, and sends them when the frame (or a clip) needs them drawn: all
// their vertices in one upload, then one draw call a run. It needs a current GL context for its whole
// life; textures and programs are uploaded and compiled the first time they are drawn.
#include <GLES2/gl2.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Renderer.h"
#include "engine/ShaderProgram.h"
#include "engine/Texture.h"

namespace engine {

class GlRenderer : public Renderer {
public:
    GlRenderer();
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Builds the default programs and buffers; false with `error` set when the context cannot.
    bool init(std::string& error);
    // The frame buffer's size in pixels.
    void setDrawableSize(int width, int height);

    void beginFrame(Size visibleSize) override;
    void endFrame() override;
    bool isDrawing() const override { return true; }
    void drawSolidRect(const AffineTransform& world, Size size, Color4B color) override;
    void drawQuads(const Texture& texture, const ShaderProgram* program, BlendFunc blend,
                   std::span<const Quad> quads) override;
    void beginClip(bool inverted, float alphaThreshold) override;
    void applyClip() override;
    void endClip() override;
    void beginRectClip(const Rect& world) override;
    void finish() override;
    std::optional<Image> readFramePixels() override;
    FrameStats getFrameStats() const override { return stats_; }

private:
    struct Program {
        GLuint name = 0;
        GLint mvp = -1;
        GLint texture = -1;
        GLint alphaThreshold = -1;
        uint64_t mvpFrame = 0;  // the frame whose projection was last set
    };
    // A box of frame-buffer pixels, origin bottom-left.
    struct PixelBox {
        GLint x = 0, y = 0;
        GLsizei width = 0, height = 0;
        bool operator==(const PixelBox&) const = default;
    };
    // The scissor test: off, or on with a box.
    struct Scissor {
        bool on = false;
        PixelBox box;
        bool operator==(const Scissor&) const = default;
    };
    struct State {
        GLuint texture = 0;
        Program* program = nullptr;
        BlendFunc blend;
        float alphaThreshold = 1;
        // Rectangle clips are the scissor each run is drawn with, so opening and closing them does not
        // send what waits.
        Scissor scissor;
        bool operator==(const State&) const = default;
    };
    // Quads of one state waiting in vertices_: the draw indexes them from `base` (the quad the vertex
    // attributes start at), `first` quads on.
    struct Run {
        State state;
        size_t base = 0, first = 0, count = 0;
    };
    struct Clip {
        bool scissor = false;  // a rectangle cut by the scissor box, which owns no stencil bit
        bool inverted = false;
        float alphaThreshold = 1;
        GLuint bit = 0;        // a stencil clip's bit
        PixelBox box;          // a scissor clip's box, inside every enclosing one
        // World bounds of what a stencil clip wrote, erased again when it ends.
        float minX = 0, minY = 0, maxX = 0, maxY = 0;
        bool drewAny = false;
    };

    Program* build(const std::string& what, const std::string& vertex, const std::string& fragment);
    Program* programFor(const ShaderProgram* program);
    GLuint textureName(const Texture& texture);
    void addRun(const State& state);
    void flush();
    void applyState(const State& state);
    void pointAttributesAt(size_t base);
    void setStencilTest();
    Scissor currentScissor() const;
    void setScissor(const Scissor& scissor);
    PixelBox pixelBox(const Rect& world) const;
    const Clip* innermostScissor() const;
    void noteStencilDrawn(std::span<const Quad> quads);
    void eraseStencil(const Clip& clip);

    static void releaseTexture(const Texture::DeviceObject& object);
    static void releaseProgram(const ShaderProgram::DeviceObject& object);

    uint64_t device_;
    uint64_t frame_ = 0;
    int drawableWidth_ = 1, drawableHeight_ = 1;
    float mvp_[16] = {};
    GLuint vertexBuffer_ = 0, indexBuffer_ = 0;
    std::unordered_map<GLuint, Program> programs_;
    Program* defaultProgram_ = nullptr;
    Program* alphaTestProgram_ = nullptr;
    TexturePtr white_;

    std::vector<QuadVertex> vertices_;  // the waiting quads' corners, in draw order
    std::vector<Run> runs_;
    size_t base_ = 0;            // where the attributes of the next run start, in quads
    size_t attributesAt_ = 0;    // the quad the context's attribute pointers start at
    State applied_;              // what the context is set to
    bool stateKnown_ = false;
    Scissor scissorSet_;         // the context's scissor test, known from the frame's start
    std::vector<Clip> clips_;
    size_t stencilClips_ = 0;
    Size visible_{1, 1};
    bool writingStencil_ = false;
    size_t clipOverflow_ = 0;  // clips nested deeper than the stencil has bits, which clip nothing
    std::vector<GLuint> deadTextures_, deadPrograms_;
    FrameStats stats_;
};

}  // namespace engine
