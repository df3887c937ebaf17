/*
 * Shows a label inside a widget box that either fits the text or keeps a set area. The setters
 * change the label first and then call refit(), which picks the box and places the label in it.
 */
#include "engine/ui/Text.h"

namespace engine::ui {

Text::Text() : label_(Label::create()) { addChild(label_, kRendererZ); }

TextPtr Text::create(std::string_view text, std::string_view font, double fontSize) {
    auto t = make<Text>();
    t->label_->setFont(font);
    t->label_->setFontSize(fontSize);
    t->setString(text);
    return t;
}

void Text::setString(std::string_view text) {
    label_->setString(text);
    refit();
}

void Text::setFontSize(double size) {
    label_->setFontSize(size);
    refit();
}

void Text::setFontName(std::string_view font) {
    label_->setFont(font);
    refit();
}

void Text::setTextAreaSize(Size size) {
    area_ = size;
    label_->setMaxLineWidth(size.width);
    refit();
}

void Text::setTextHorizontalAlignment(TextHAlignment alignment) {
    label_->setHorizontalAlignment(alignment);
    refit();
}

void Text::refit() {
    const bool hasArea = area_.width > 0 || area_.height > 0;
    setContentSize(hasArea ? area_ : label_->getContentSize());
    // Called directly because setContentSize() returns early on an unchanged size, although the
    // label's own size or alignment may have changed.
    onSizeChanged();
}

// The label hangs from the top of the box; across, it sits by its alignment.
void Text::onSizeChanged() {
    const Size box = getContentSize();
    const Size own = label_->getContentSize();
    // Positions refer to the label's centre: an 80 by 20 label in a 200 by 50 box gets x 40, 100
    // or 160 for left, centre or right, and y 40.
    double x = own.width / 2;
    if (label_->getHorizontalAlignment() == TextHAlignment::Center) x = box.width / 2;
    if (label_->getHorizontalAlignment() == TextHAlignment::Right) x = box.width - own.width / 2;
    label_->setAnchorPoint({0.5, 0.5});
    label_->setPosition(x, box.height - own.height / 2);
}

}  // namespace engine::ui
