/*
 * Wraps a single bitmap-font label as a widget; setting the text or font ends in `refit`, which
 * gives the widget the label's new size.
 */
#include "engine/ui/BitmapText.h"

namespace engine::ui {

BitmapText::BitmapText() : label_(make<BitmapLabel>()) {
    label_->setAnchorPoint({0, 0});
    addChild(label_, kRendererZ);
}

BitmapTextPtr BitmapText::create(std::string_view text, const std::string& fntFile) {
    auto t = make<BitmapText>();
    // Set on the label directly, since the setString below refits.
    if (!fntFile.empty()) t->label_->setFntFile(fntFile);
    t->setString(text);
    return t;
}

void BitmapText::setString(std::string_view text) {
    label_->setString(text);
    refit();
}

void BitmapText::setFntFile(const std::string& fntFile) {
    label_->setFntFile(fntFile);
    refit();
}

void BitmapText::refit() { setContentSize(label_->getContentSize()); }

}  // namespace engine::ui
