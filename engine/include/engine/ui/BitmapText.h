#pragma once
// A text drawn with a bitmap font (.fnt). Its size is the text's own size.
#include <memory>
#include <string>
#include <string_view>

#include "engine/BitmapLabel.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class BitmapText;
using BitmapTextPtr = std::shared_ptr<BitmapText>;

class BitmapText : public Widget {
public:
    BitmapText();
    static BitmapTextPtr create(std::string_view text = {}, const std::string& fntFile = {});

    void setString(std::string_view text);
    const std::string& getString() const { return label_->getString(); }
    void setFntFile(const std::string& fntFile);
    const std::string& getFntFile() const { return label_->getFntFile(); }
    BitmapLabel* getLabel() const { return label_.get(); }

private:
    void refit();

    BitmapLabelPtr label_;
};

}  // namespace engine::ui
