#pragma once
// A 9-slice picture: the corners keep their size, the edges stretch along one axis and the centre along
// both, so a panel or button frame fits any size. The cap insets are the centre rectangle (x, y, w, h) in
// the source picture's pixels from its top left. A target smaller than the corners shrinks them in
// proportion. The content size is the preferred size (at first the picture's own size).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Renderer.h"
#include "engine/ShaderProgram.h"
#include "engine/SpriteFrame.h"

namespace engine {

class NineSliceSprite;
using NineSliceSpritePtr = std::shared_ptr<NineSliceSprite>;

class NineSliceSprite : public Node {
public:
    NineSliceSprite();
    NineSliceSprite(SpriteFramePtr frame, const Rect& capInsets);

    // An empty cap rectangle takes the middle third of each side. Unknown frames and unreadable files give
    // an empty 9-slice sprite (logged).
    static NineSliceSpritePtr createWithSpriteFrameName(const std::string& name, const Rect& capInsets = {});
    static NineSliceSpritePtr createWithSpriteFrame(SpriteFramePtr frame, const Rect& capInsets = {});
    // `rect`: texels of the file from its top left; an empty rect is the whole file.
    static NineSliceSpritePtr create(const std::string& file, const Rect& rect = {}, const Rect& capInsets = {});

    // Keeps the preferred size when one was set, else takes the new picture's size.
    void setSpriteFrame(SpriteFramePtr frame);
    bool setSpriteFrame(const std::string& frameName);
    const SpriteFramePtr& getSpriteFrame() const { return frame_; }
    void setCapInsets(const Rect& capInsets);
    Rect getCapInsets() const { return capInsets_; }
    // The centre rectangle actually used: the default for an empty one, clamped to the picture.
    Rect getEffectiveCapInsets() const;
    Size getOriginalSize() const { return frame_ ? frame_->getOriginalSize() : Size{}; }
    void setPreferredSize(Size size);
    Size getPreferredSize() const { return getContentSize(); }
    void setContentSize(Size size) override;

    void setBlendFunc(BlendFunc blend);
    BlendFunc getBlendFunc() const { return blend_; }
    void setProgram(ShaderProgramPtr program);
    const ShaderProgramPtr& getProgram() const { return program_; }

    // The pieces as drawn: rectangles in the node's space and the texture coordinates they show.
    // Pieces that come out empty (a trimmed-away corner, a centre squeezed to nothing) are left out.
    struct Piece {
        Rect local;
        QuadTexCoords tex;
    };
    std::vector<Piece> computePieces() const;

    void draw(Renderer& renderer, const AffineTransform& world) override;

private:
    struct Pieces {
        std::array<Piece, 9> piece;
        size_t count = 0;
    };
    // What the pieces were last worked out from.
    struct PiecesInput {
        const SpriteFrame* frame = nullptr;
        Size textureSize, target;
        Rect capInsets;
        bool operator==(const PiecesInput&) const = default;
    };
    void fillPieces(Pieces& pieces) const;
    const Pieces& currentPieces();

    Pieces pieces_;
    PiecesInput piecesFor_;
    SpriteFramePtr frame_;
    Rect capInsets_;
    bool sizeSet_ = false;
    BlendFunc blend_;
    ShaderProgramPtr program_;
};

}  // namespace engine
