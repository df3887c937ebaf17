/*
 * Lays text out with a bitmap font and draws it as textured quads. A change of text, font, width
 * or alignment runs layout, which breaks the text into lines, places the glyphs in the node's own
 * coordinates and sets the content size. Drawing reuses these placements: the first draw after a
 * layout looks up the page textures, and each draw submits one batch per page.
 */
#include "engine/BitmapLabel.h"

#include <algorithm>

#include "render/LabelText.h"

namespace engine {

BitmapLabel::BitmapLabel() { setAnchorPoint({0.5, 0.5}); }

BitmapLabelPtr BitmapLabel::create(std::string_view text, const std::string& fntFile, double maxLineWidth,
                                   TextHAlignment alignment) {
    auto label = make<BitmapLabel>();
    label->text_ = text;
    label->fntFile_ = fntFile;
    label->font_ = BitmapFont::load(fntFile);
    label->maxLineWidth_ = std::max(0.0, maxLineWidth);
    label->alignment_ = alignment;
    label->layout();
    return label;
}

void BitmapLabel::setString(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    layout();
}

void BitmapLabel::setFntFile(const std::string& fntFile) {
    // An unchanged path returns early, so setting the same file again doesn't retry a font that
    // failed to load.
    if (fntFile == fntFile_) return;
    fntFile_ = fntFile;
    // placed_ still points at glyphs of the old font, so layout has to follow at once to replace
    // them.
    font_ = BitmapFont::load(fntFile);
    layout();
}

void BitmapLabel::setMaxLineWidth(double width) {
    width = std::max(0.0, width);
    if (width == maxLineWidth_) return;
    maxLineWidth_ = width;
    layout();
}

void BitmapLabel::setAlignment(TextHAlignment alignment) {
    if (alignment == alignment_) return;
    alignment_ = alignment;
    layout();
}

// Must advance the pen just as layout does, or alignment would be off: characters without a glyph
// are skipped, and kerning applies between the glyphs that remain. Advances of 10 and 12 with a
// kerning of -1 give 21. Needs a loaded font, which layout checks first.
double BitmapLabel::measure(std::u32string_view run) const {
    double pen = 0;
    char32_t previous = 0;
    for (char32_t c : run) {
        if (!font_->hasGlyph(c)) continue;
        if (previous) pen += font_->getKerning(previous, c);
        pen += font_->getGlyph(c)->xAdvance;
        previous = c;
    }
    return pen;
}

void BitmapLabel::setBlendFunc(BlendFunc blend) {
    blend_ = blend;
    markDrawChanged();
}

void BitmapLabel::layout() {
    lines_.clear();
    placed_.clear();
    pagesFound_ = false;
    markDrawChanged();
    if (!font_) {
        // Without a font the text is kept as one unbroken line, the label has no size, and draw
        // does nothing.
        lines_.push_back(text_);
        setContentSize({});
        return;
    }
    const auto lines = text::breakLines(text::decodeUtf8(text_), maxLineWidth_,
                                        [this](std::u32string_view run) { return measure(run); });
    std::vector<double> widths;
    double widest = 0;
    for (const auto& line : lines) {
        lines_.push_back(text::encodeUtf8(line));
        widths.push_back(measure(line));
        widest = std::max(widest, widths.back());
    }
    const double lineHeight = font_->getLineHeight();
    const double height = text_.empty() ? 0 : lineHeight * double(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        // With line widths of 100 and 60, the second line has 40 to spare and starts at 20 when
        // centred or at 40 when right-aligned.
        const double room = widest - widths[i];
        double pen = alignment_ == TextHAlignment::Left ? 0 : alignment_ == TextHAlignment::Center ? room / 2 : room;
        // The y axis points up, so the first line hangs from the full height: two lines of height
        // 20 have their tops at 40 and 20.
        const double top = height - lineHeight * double(i);
        char32_t previous = 0;
        for (char32_t c : lines[i]) {
            const BitmapGlyph* g = font_->getGlyph(c);
            if (!g) continue;
            if (previous) pen += font_->getKerning(previous, c);
            previous = c;
            // A glyph without area, such as a space, gets no quad but still moves the pen.
            if (g->rect.size.width > 0 && g->rect.size.height > 0)
                placed_.push_back({Rect(pen + g->xOffset, top - g->yOffset - g->rect.size.height, g->rect.size.width,
                                        g->rect.size.height),
                                   g});
            pen += g->xAdvance;
        }
    }
    setContentSize(text_.empty() ? Size{} : Size{widest, height});
}

// Resolved once a layout: a page is found through the texture cache by path, which costs a look-up.
void BitmapLabel::findPages() {
    pages_.clear();
    for (const PlacedGlyph& p : placed_) {
        const int page = p.glyph->page;
        if (std::none_of(pages_.begin(), pages_.end(), [page](const auto& known) { return known.first == page; }))
            pages_.emplace_back(page, font_->getPageTexture(page));
    }
    // A fixed page order keeps the batch order independent of which glyph comes first in the text.
    std::sort(pages_.begin(), pages_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    pagesFound_ = true;
}

void BitmapLabel::draw(Renderer& renderer, const AffineTransform& world) {
    if (!renderer.isDrawing() || !font_ || placed_.empty()) return;
    if (!pagesFound_) findPages();
    const Color3B c = getDisplayedColor();
    const Color4B color{c.r, c.g, c.b, getDisplayedOpacity()};
    // Glyphs of one page go in one batch.
    for (const auto& [page, texture] : pages_) {
        if (!texture) continue;
        quads_.clear();
        const Size texSize = texture->getContentSize();
        for (const PlacedGlyph& p : placed_)
            if (p.glyph->page == page)
                quads_.push_back(makeQuad(world, p.rect, texCoordsForRect(p.glyph->rect, texSize), color));
        renderer.drawQuads(*texture, nullptr, blend_, quads_);
    }
}

}  // namespace engine
