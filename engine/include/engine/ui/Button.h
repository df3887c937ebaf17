#pragma once
// A button: a normal, a pressed and a disabled look (files or sheet frames) and an optional title drawn
// over them in a TrueType or a bitmap font. It shows the pressed look while held down inside or while
// highlighted, the disabled look while dimmed (not bright), and the normal look otherwise; a look that was
// not given falls back to the normal one. Its size is the normal look's size, unless its looks are 9-sliced,
// when they stretch to whatever size it is given. Touch-enabled from the start. Captions that a layout puts
// inside a button are ordinary children, drawn over the looks and the title.
#include <memory>
#include <string>
#include <string_view>

#include "engine/Geometry.h"
#include "engine/Label.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

namespace detail {
class Picture;
}

class Button;
using ButtonPtr = std::shared_ptr<Button>;

class Button : public Widget {
public:
    enum class Look { Normal, Pressed, Disabled };

    Button();
    ~Button() override;
    static ButtonPtr create();
    static ButtonPtr create(const std::string& normal, const std::string& pressed = {},
                            const std::string& disabled = {}, TextureResType type = TextureResType::Local);

    // Empty names leave that look out. False when a named picture cannot be found (logged).
    bool loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                      TextureResType type = TextureResType::Local);
    bool loadTextureNormal(const std::string& name, TextureResType type = TextureResType::Local);
    bool loadTexturePressed(const std::string& name, TextureResType type = TextureResType::Local);
    bool loadTextureDisabled(const std::string& name, TextureResType type = TextureResType::Local);
    const std::string& getTextureName(Look look) const;

    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return scale9_; }
    void setCapInsets(const Rect& capInsets);

    // --- Title ---
    void setTitleText(std::string_view text);
    std::string getTitleText() const;
    void setTitleColor(Color3B color);
    Color3B getTitleColor() const { return titleColor_; }
    void setTitleFontSize(double size);
    double getTitleFontSize() const { return titleFontSize_; }
    void setTitleFontName(std::string_view font);
    // Draws the title with this bitmap font from now on.
    void setTitleBMFont(const std::string& fntFile);
    // The Label or BitmapLabel that draws the title; null before a title is set.
    Node* getTitleRenderer() const { return title_.get(); }

    // The look shown now.
    Look getShownLook() const;
    Node* getLookRenderer(Look look) const;

protected:
    void onSizeChanged() override;
    void onLooksChanged() override;

private:
    detail::Picture& picture(Look look) const;
    bool loadLook(Look look, const std::string& name, TextureResType type);
    void adaptSize();
    void makeTitle();
    void placeTitle();

    std::unique_ptr<detail::Picture> normal_, pressed_, disabled_;
    bool scale9_ = false;
    NodePtr title_;
    std::string titleText_;
    std::string titleFont_;
    std::string titleBMFont_;
    double titleFontSize_ = 24;
    Color3B titleColor_ = Color3B::white();
};

}  // namespace engine::ui
