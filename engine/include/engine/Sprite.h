#pragma once
// A picture on screen: a sprite frame (from a sheet), a whole texture file, or a rectangle of a texture.
// Its content size is the frame's original (source) size; a trimmed frame is drawn where its pixels sat in
// the source picture. Colour and opacity come from the node's displayed looks. An empty sprite (no frame)
// draws nothing until an animation or the game gives it one.
#include <memory>
#include <string>

#include "engine/Node.h"
#include "engine/Renderer.h"
#include "engine/ShaderProgram.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteQuad.h"

namespace engine {

class Sprite;
using SpritePtr = std::shared_ptr<Sprite>;

class Sprite : public Node {
public:
    Sprite();
    explicit Sprite(SpriteFramePtr frame);

    static SpritePtr create() { return make<Sprite>(); }
    // A whole picture file; a file that cannot be loaded gives an empty sprite (logged).
    static SpritePtr create(const std::string& file);
    // A rectangle (texels from the top left) of a picture file.
    static SpritePtr create(const std::string& file, const Rect& rect);
    // A frame of a loaded sheet; a leading '#' is allowed. An unknown name gives an empty sprite (logged).
    static SpritePtr createWithSpriteFrameName(const std::string& name);
    static SpritePtr createWithSpriteFrame(SpriteFramePtr frame);
    static SpritePtr createWithTexture(TexturePtr texture);

    // --- What is shown. The content size follows the frame. ---
    void setSpriteFrame(SpriteFramePtr frame);
    // False (logged, frame unchanged) for an unknown name.
    bool setSpriteFrame(const std::string& frameName);
    const SpriteFramePtr& getSpriteFrame() const { return frame_; }
    bool isFrameDisplayed(const SpriteFrame* frame) const { return frame_.get() == frame; }
    // The whole texture; a path goes through the texture cache (false, logged, if it cannot be loaded).
    void setTexture(TexturePtr texture);
    bool setTexture(const std::string& path);
    const TexturePtr& getTexture() const;
    // Shows a rectangle of the current texture, texels from its top left; the content size becomes the
    // rectangle's size.
    void setTextureRect(const Rect& rect);
    void setTextureRect(double x, double y, double w, double h) { setTextureRect({x, y, w, h}); }
    // The texels shown (the frame's rectangle).
    Rect getTextureRect() const;

    // --- Looks. ---
    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }
    void setBlendFunc(BlendFunc blend);
    BlendFunc getBlendFunc() const { return blend_; }
    // The program stays through later frame and texture changes; null returns to the default program.
    void setProgram(ShaderProgramPtr program);
    const ShaderProgramPtr& getProgram() const { return program_; }
    // The program's name, or empty for the default program.
    std::string getProgramName() const;

    // The quad as it would be drawn under `world` (what draw() sends the renderer).
    Quad computeQuad(const AffineTransform& world) const;
    // Where the frame's pixels are drawn in the node's space (the content box, less the trimmed margins).
    Rect getDrawnRect() const;

    void draw(Renderer& renderer, const AffineTransform& world) override;

private:
    SpriteLook look() const;
    // The quad to draw under `world`: the one of the last frame while nothing it depends on has changed.
    const Quad& currentQuad(const AffineTransform& world);

    // What the kept shape was made from: a sprite that moves keeps its rectangle and texture coordinates.
    struct ShapeInput {
        const SpriteFrame* frame = nullptr;
        Size textureSize, contentSize;
        bool flippedX = false, flippedY = false;
        bool operator==(const ShapeInput&) const = default;
    };
    // What the kept quad was placed and coloured by; a sprite that stands still is drawn from it without
    // any arithmetic.
    struct QuadInput {
        AffineTransform world;
        Color4B color;
        bool operator==(const QuadInput&) const = default;
    };
    ShapeInput shapeFor_;
    SpriteShape shape_;
    QuadInput quadFor_;
    Quad quad_;

    SpriteFramePtr frame_;
    ShaderProgramPtr program_;
    BlendFunc blend_;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

}  // namespace engine
