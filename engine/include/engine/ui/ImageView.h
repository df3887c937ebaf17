#pragma once
// A picture from a file or a sheet's frame. Its size is the picture's own, unless it is 9-sliced, when the
// picture stretches to the size it is given (keeping its corners).
#include <memory>
#include <string>

#include "engine/ui/Widget.h"

namespace engine::ui {

namespace detail {
class Picture;
}

class ImageView;
using ImageViewPtr = std::shared_ptr<ImageView>;

class ImageView : public Widget {
public:
    ImageView();
    ~ImageView() override;
    static ImageViewPtr create();
    static ImageViewPtr create(const std::string& name, TextureResType type = TextureResType::Local);

    // An empty name shows nothing. False when the picture cannot be found (logged); the old one is gone.
    bool loadTexture(const std::string& name, TextureResType type = TextureResType::Local);
    const std::string& getTextureName() const;
    TextureResType getTextureResType() const;
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const;
    void setCapInsets(const Rect& capInsets);
    Rect getCapInsets() const;
    // Mirrors a plain picture (not a 9-sliced one).
    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }
    // The Sprite or NineSliceSprite drawing the picture; null when none is loaded.
    Node* getRenderer() const;

protected:
    void onSizeChanged() override;

private:
    void adaptSize();
    void applyFlips();

    std::unique_ptr<detail::Picture> picture_;
    bool flippedX_ = false, flippedY_ = false;
};

}  // namespace engine::ui
