#pragma once
// A text drawn with a TrueType font: UTF-8, lines broken at "\n" and, with a maximum line width, at spaces
// and between Chinese characters. The content size is the text's own size (the widest line by the lines'
// height); lines are aligned within the widest. The text is white, tinted by the node's displayed colour
// and opacity. It is drawn into a texture when it is first drawn after a change; headless runs never draw
// it but measure it with the same font, so layouts and hit boxes are the window's.
//
// A font name that is not a font file (a system font name such as "arial", or empty) means the default
// font, a CJK font, which the game's configuration may change.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Node.h"
#include "engine/Texture.h"

namespace engine {

enum class TextHAlignment { Left, Center, Right };

class Label;
using LabelPtr = std::shared_ptr<Label>;

class Label : public Node {
public:
    static constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    static void setDefaultFontPath(std::string path);
    static const std::string& getDefaultFontPath();

    Label();
    static LabelPtr create(std::string_view text = {}, double fontSize = 24, std::string_view font = {});

    void setString(std::string_view text);
    const std::string& getString() const { return text_; }
    void setFontSize(double size);
    double getFontSize() const { return fontSize_; }
    // A .ttf/.ttc/.otf file (through the search paths), or a name that stands for the default font.
    void setFont(std::string_view font);
    const std::string& getFont() const { return font_; }
    // 0: lines break only at "\n".
    void setMaxLineWidth(double width);
    double getMaxLineWidth() const { return maxLineWidth_; }
    void setHorizontalAlignment(TextHAlignment alignment);
    TextHAlignment getHorizontalAlignment() const { return alignment_; }

    // The lines as they are drawn, after breaking.
    const std::vector<std::string>& getLines() const { return lines_; }
    double getLineHeight() const { return lineHeight_; }
    // The texture drawn last; null before the first draw (and always headless).
    const TexturePtr& getTexture() const { return texture_; }

    void draw(Renderer& renderer, const AffineTransform& world) override;

private:
    void layout();
    void renderTexture();

    std::string text_;
    std::string font_;
    double fontSize_ = 24;
    double maxLineWidth_ = 0;
    TextHAlignment alignment_ = TextHAlignment::Left;

    std::vector<std::string> lines_;
    std::vector<double> lineWidths_;
    double lineHeight_ = 0;
    TexturePtr texture_;
    bool textureDirty_ = true;
};

}  // namespace engine
