/*
 * Draws text with a TrueType font through one texture per label. A change of text, font, size or
 * line width runs layout at once, so lines and content size are current before anything is drawn;
 * the texture is only marked stale and rendered at the next draw. Alignment skips layout because
 * it moves lines within an unchanged size. The texture is white with the text in its alpha, and
 * draw supplies colour and opacity, so recolouring needs no new texture.
 */
#include "engine/Label.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "render/LabelFont.h"
#include "render/LabelText.h"

namespace engine {
namespace {

std::string& defaultFontPath() {
    static std::string path = Label::kDefaultFontPath;
    return path;
}

bool looksLikeFontFile(std::string_view name) {
    const size_t dot = name.find_last_of('.');
    if (dot == std::string_view::npos) return false;
    std::string ext(name.substr(dot + 1));
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return ext == "ttf" || ext == "ttc" || ext == "otf";
}

// The file a label's font name stands for. A font file that is missing is reported once and replaced by
// the default font, so the text still shows.
std::string fontFileFor(const std::string& name) {
    // A name without a font file extension, such as "Sans", isn't looked up and gets the default
    // font without a log line.
    if (!looksLikeFontFile(name)) return defaultFontPath();
    FileUtils& files = FileUtils::instance();
    if (files.hasFile(name)) return files.locate(name);
    static std::set<std::string> reported;
    if (reported.insert(name).second) logError("labels: font " + name + " not found; using the default font");
    return defaultFontPath();
}

// Without a font: Chinese characters are about a square of the font size, others about half as wide.
double estimateWidth(std::u32string_view text, double fontSize) {
    double w = 0;
    // Two Chinese characters and two Latin letters at size 20 come to 2 * 20 + 2 * 11 = 62.
    for (char32_t c : text) w += text::isCjk(c) ? fontSize : fontSize * 0.55;
    return w;
}

}  // namespace

// Existing labels aren't laid out again; they take up the new path at their next layout or texture
// rendering.
void Label::setDefaultFontPath(std::string path) { defaultFontPath() = std::move(path); }
const std::string& Label::getDefaultFontPath() { return defaultFontPath(); }

Label::Label() { setAnchorPoint({0.5, 0.5}); }

LabelPtr Label::create(std::string_view text, double fontSize, std::string_view font) {
    auto label = make<Label>();
    label->font_ = font;
    // A size of zero or less becomes 24 here, whereas setFontSize ignores it and keeps the current
    // size.
    label->fontSize_ = fontSize > 0 ? fontSize : 24;
    label->text_ = text;
    label->layout();
    return label;
}

void Label::setString(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    layout();
}

void Label::setFontSize(double size) {
    if (size <= 0 || size == fontSize_) return;
    fontSize_ = size;
    layout();
}

void Label::setFont(std::string_view font) {
    if (font == font_) return;
    font_ = font;
    layout();
}

void Label::setMaxLineWidth(double width) {
    width = std::max(0.0, width);
    if (width == maxLineWidth_) return;
    maxLineWidth_ = width;
    layout();
}

void Label::setHorizontalAlignment(TextHAlignment alignment) {
    if (alignment == alignment_) return;
    alignment_ = alignment;
    textureDirty_ = true;
    markDrawChanged();
}

void Label::layout() {
    // Fonts are opened at a whole pixel size of at least 1: 24.6 gives 25 and 0.3 gives 1.
    // renderTexture has to round the same way, or the widths measured here wouldn't fit the
    // rendered lines.
    const int pixelSize = std::max(1, static_cast<int>(std::lround(fontSize_)));
    const text::TtfFont* font = text::TtfFont::get(fontFileFor(font_), pixelSize);
    const double size = fontSize_;
    auto measure = [&](std::u32string_view run) { return font ? font->measure(run) : estimateWidth(run, size); };

    lines_.clear();
    lineWidths_.clear();
    double widest = 0;
    for (const std::u32string& line : text::breakLines(text::decodeUtf8(text_), maxLineWidth_, measure)) {
        lines_.push_back(text::encodeUtf8(line));
        lineWidths_.push_back(measure(line));
        widest = std::max(widest, lineWidths_.back());
    }
    // Without a font the line height is a quarter more than the font size, rounded up: size 18
    // gives 23.
    lineHeight_ = font ? font->lineHeight() : std::ceil(fontSize_ * 1.25);
    const bool empty = text_.empty();
    setContentSize(empty ? Size{} : Size{widest, lineHeight_ * double(lines_.size())});
    textureDirty_ = true;
    markDrawChanged();
}

void Label::renderTexture() {
    // Cleared before the checks, so a label that can't be rendered isn't tried again at each draw,
    // only after its next change.
    textureDirty_ = false;
    const Size size = getContentSize();
    // Rounded up so that a fractional last column or row isn't cut off.
    const int w = static_cast<int>(std::ceil(size.width)), h = static_cast<int>(std::ceil(size.height));
    const text::TtfFont* font =
        text::TtfFont::get(fontFileFor(font_), std::max(1, static_cast<int>(std::lround(fontSize_))));
    if (!font || w <= 0 || h <= 0) {
        texture_.reset();
        return;
    }
    // Starts as transparent white rather than black, so filtering at the glyph edges doesn't mix
    // in a dark fringe.
    Image image(w, h, Color4B{255, 255, 255, 0});
    for (size_t i = 0; i < lines_.size(); ++i) {
        auto line = font->render(text::decodeUtf8(lines_[i]));
        if (!line) continue;
        const double room = size.width - lineWidths_[i];
        const int x0 = alignment_ == TextHAlignment::Left     ? 0
                       : alignment_ == TextHAlignment::Center ? static_cast<int>(std::lround(room / 2))
                                                              : static_cast<int>(std::lround(room));
        const int y0 = static_cast<int>(std::lround(lineHeight_ * double(i)));
        // The bounds cut off whatever reaches past the right or bottom edge of the picture.
        for (int y = 0; y < line->height && y0 + y < h; ++y)
            for (int x = 0; x < line->width && x0 + x < w; ++x) {
                const uint8_t a = line->pixel(x, y).a;
                // Keeps the stronger alpha where two lines overlap, so the empty part of one line
                // doesn't erase a descender of the line above.
                if (a > image.pixel(x0 + x, y0 + y).a) image.setPixel(x0 + x, y0 + y, {255, 255, 255, a});
            }
    }
    if (texture_)
        texture_->setImage(std::move(image));
    else
        texture_ = Texture::create(std::move(image));
}

void Label::draw(Renderer& renderer, const AffineTransform& world) {
    if (!renderer.isDrawing() || text_.empty()) return;
    if (textureDirty_) renderTexture();
    if (!texture_) return;
    // The quad takes the texture's size, not the label's: a content width of 50.4 has a picture 51
    // wide, which would be squeezed if drawn at 50.4.
    const Size size = texture_->getContentSize();
    const Color3B c = getDisplayedColor();
    const Quad quad = makeQuad(world, Rect(0, 0, size.width, size.height),
                               texCoordsForRect(Rect(0, 0, size.width, size.height), size),
                               Color4B{c.r, c.g, c.b, getDisplayedOpacity()});
    renderer.drawQuads(*texture_, nullptr, BlendFunc::normal(), std::span<const Quad>(&quad, 1));
}

}  // namespace engine
