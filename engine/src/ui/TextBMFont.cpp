/*
 * Shows a bitmap-font label in a widget whose size follows the label, measured again by refit()
 * after a change of text or font; the label's bottom-left anchor keeps the two boxes aligned.
 */
#include "engine/ui/TextBMFont.h"

namespace engine::ui {

TextBMFont::TextBMFont() : label_(make<BitmapLabel>()) {
    label_->setAnchorPoint({0, 0});
    addChild(label_, kRendererZ);
}

TextBMFontPtr TextBMFont::create(std::string_view text, const std::string& fntFile) {
    auto t = make<TextBMFont>();
    if (!fntFile.empty()) t->label_->setFntFile(fntFile);
    t->setString(text);
    return t;
}

void TextBMFont::setString(std::string_view text) {
    label_->setString(text);
    refit();
}

void TextBMFont::setFntFile(const std::string& fntFile) {
    label_->setFntFile(fntFile);
    refit();
}

void TextBMFont::refit() { setContentSize(label_->getContentSize()); }

}  // namespace engine::ui
