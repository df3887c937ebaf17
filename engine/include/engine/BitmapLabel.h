#pragma once
// A text drawn from a bitmap font (.fnt and its page pictures): one quad per glyph, taken from the page.
// UTF-8 text, lines broken at "\n" and, with a maximum line width, at spaces and between Chinese characters.
// The content size comes from the glyph metrics (the widest line's advance by the lines' height), so it is
// the same headless. Lines are aligned within the widest. Glyphs are tinted by the displayed colour and
// opacity; the node's scale scales the text.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/BitmapFont.h"
#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/Renderer.h"

namespace engine {

class BitmapLabel;
using BitmapLabelPtr = std::shared_ptr<BitmapLabel>;

class BitmapLabel : public Node {
public:
    BitmapLabel();
    // A font that cannot be read leaves the label empty-looking (logged) but keeps its text.
    static BitmapLabelPtr create(std::string_view text, const std::string& fntFile, double maxLineWidth = 0,
                                 TextHAlignment alignment = TextHAlignment::Left);

    void setString(std::string_view text);
    const std::string& getString() const { return text_; }
    void setFntFile(const std::string& fntFile);
    const std::string& getFntFile() const { return fntFile_; }
    const BitmapFontPtr& getFont() const { return font_; }
    // 0: lines break only at "\n".
    void setMaxLineWidth(double width);
    double getMaxLineWidth() const { return maxLineWidth_; }
    void setAlignment(TextHAlignment alignment);
    TextHAlignment getAlignment() const { return alignment_; }

    // One placed glyph: where it is drawn in the label's space (y up) and what it shows.
    struct PlacedGlyph {
        Rect rect;
        const BitmapGlyph* glyph = nullptr;
    };
    const std::vector<PlacedGlyph>& getPlacedGlyphs() const { return placed_; }
    const std::vector<std::string>& getLines() const { return lines_; }
    void setBlendFunc(BlendFunc blend);

    void draw(Renderer& renderer, const AffineTransform& world) override;

private:
    void layout();
    void findPages();
    double measure(std::u32string_view run) const;

    std::string text_;
    std::string fntFile_;
    BitmapFontPtr font_;
    double maxLineWidth_ = 0;
    TextHAlignment alignment_ = TextHAlignment::Left;
    BlendFunc blend_;
    std::vector<std::string> lines_;
    std::vector<PlacedGlyph> placed_;
    std::vector<Quad> quads_;  // reused from frame to frame
    // The pages the placed glyphs use, in page order, held while the layout stands.
    std::vector<std::pair<int, TexturePtr>> pages_;
    bool pagesFound_ = false;
};

}  // namespace engine
