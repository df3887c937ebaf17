#pragma once
// A TrueType text (the default CJK font unless a font file is named). Its size is the text's own size;
// with a text area set, it is the area, the text wrapped to the area's width and hung from its top.
#include <memory>
#include <string>
#include <string_view>

#include "engine/Label.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class Text;
using TextPtr = std::shared_ptr<Text>;

class Text : public Widget {
public:
    Text();
    static TextPtr create(std::string_view text = {}, std::string_view font = {}, double fontSize = 24);

    void setString(std::string_view text);
    const std::string& getString() const { return label_->getString(); }
    void setFontSize(double size);
    double getFontSize() const { return label_->getFontSize(); }
    void setFontName(std::string_view font);
    const std::string& getFontName() const { return label_->getFont(); }
    // The text's own colour; the widget's colour (setColor) tints it further.
    void setTextColor(Color3B color) { label_->setColor(color); }
    Color3B getTextColor() const { return label_->getColor(); }
    // A zero size returns to the text's own size.
    void setTextAreaSize(Size size);
    Size getTextAreaSize() const { return area_; }
    void setTextHorizontalAlignment(TextHAlignment alignment);
    TextHAlignment getTextHorizontalAlignment() const { return label_->getHorizontalAlignment(); }
    Label* getLabel() const { return label_.get(); }

protected:
    void onSizeChanged() override;

private:
    void refit();

    LabelPtr label_;
    Size area_;
};

}  // namespace engine::ui
