#pragma once
// What the node tree draws with. The window backend draws with OpenGL ES 2.0 and batches consecutive quads
// that share a texture, a shader program and a blend mode into one draw call; the headless renderer draws
// nothing. Everything is given in world coordinates: design pixels, origin bottom-left, y up.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "engine/Geometry.h"
#include "engine/Image.h"

namespace engine {

class Texture;
class ShaderProgram;

// How a drawn pixel mixes with what is below it: the OpenGL blend factors (pixels are not premultiplied).
struct BlendFunc {
    static constexpr unsigned kZero = 0, kOne = 1, kSrcAlpha = 0x0302, kOneMinusSrcAlpha = 0x0303;
    unsigned src = kSrcAlpha;
    unsigned dst = kOneMinusSrcAlpha;
    constexpr bool operator==(const BlendFunc&) const = default;
    static constexpr BlendFunc normal() { return {kSrcAlpha, kOneMinusSrcAlpha}; }
    // Adds light: glows, flames, beams.
    static constexpr BlendFunc additive() { return {kSrcAlpha, kOne}; }
    static constexpr BlendFunc premultiplied() { return {kOne, kOneMinusSrcAlpha}; }
    static constexpr BlendFunc opaque() { return {kOne, kZero}; }
};

// Texture coordinates: u to the right, v down from the top row of the texture, both 0..1.
struct TexCoord {
    float u = 0, v = 0;
    constexpr bool operator==(const TexCoord&) const = default;
};

struct QuadVertex {
    float x = 0, y = 0;  // world position
    Color4B color;       // multiplies the texel; straight alpha
    TexCoord tex;
};

// Four corners of a textured quad: bottom-left, bottom-right, top-left, top-right as seen on screen.
struct Quad {
    QuadVertex bl, br, tl, tr;
};

// The texture coordinates of a quad's four corners (they differ from a plain rectangle for rotated frames).
struct QuadTexCoords {
    TexCoord bl, br, tl, tr;
};

// The quad that shows `local` (a rectangle in the node's space) under `world`, with one colour.
Quad makeQuad(const AffineTransform& world, const Rect& local, const QuadTexCoords& tex, Color4B color);
// Plain texture coordinates of a rectangle of texels (origin top-left) in a texture of the given size.
QuadTexCoords texCoordsForRect(const Rect& texels, Size textureSize);

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void beginFrame(Size /*visibleSize*/) {}
    // Draws whatever is still batched.
    virtual void endFrame() {}
    // True for a renderer that really draws (has a GL context); the headless renderer answers false.
    virtual bool isDrawing() const { return false; }

    // A filled rectangle of `size` at the origin of `world`.
    virtual void drawSolidRect(const AffineTransform& /*world*/, Size /*size*/, Color4B /*color*/) {}
    // Textured quads in world coordinates. A null program is the default one (texel times vertex colour).
    virtual void drawQuads(const Texture& /*texture*/, const ShaderProgram* /*program*/, BlendFunc /*blend*/,
                           std::span<const Quad> /*quads*/) {}

    // Clipping, as a bracket around the drawing: beginClip(), draw the stencil, applyClip(), draw what is
    // clipped, endClip(). What the stencil covers (texels above alphaThreshold, when it is below 1) is where
    // the clipped drawing shows; inverted, it shows everywhere else. Clips nest.
    virtual void beginClip(bool /*inverted*/, float /*alphaThreshold*/) {}
    virtual void applyClip() {}
    virtual void endClip() {}
    // A clip to an upright rectangle of the screen (world coordinates), closed by endClip(): what is drawn
    // until then shows only inside it. The window's renderer cuts it with a scissor box, with no stencil to
    // draw or clear; by default it is a clip whose stencil is the rectangle.
    virtual void beginRectClip(const Rect& world) {
        beginClip(false, 1);
        drawSolidRect({1, 0, 0, 1, world.origin.x, world.origin.y}, world.size, {255, 255, 255, 255});
        applyClip();
    }

    // Waits until everything drawn so far has reached the frame buffer.
    virtual void finish() {}
    // The frame drawn last (before it is shown), in window pixels, top row first; nullopt when nothing draws.
    virtual std::optional<Image> readFramePixels() { return std::nullopt; }

    struct FrameStats {
        size_t quads = 0;
        size_t drawCalls = 0;
    };
    // Counts of the frame drawn last (the one in progress until endFrame()).
    virtual FrameStats getFrameStats() const { return {}; }
};

}  // namespace engine
