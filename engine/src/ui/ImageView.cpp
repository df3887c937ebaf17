/*
 * Shows one picture as a widget, plain or 9-sliced. Loading a picture or switching 9-slicing runs
 * the same steps in order: take the size the picture asks for, fit the picture to it, then set the
 * flips again.
 */
#include "engine/ui/ImageView.h"

#include "engine/Sprite.h"
#include "ui/Picture.h"

namespace engine::ui {

ImageView::ImageView() : picture_(std::make_unique<detail::Picture>(*this, kRendererZ)) {}

ImageView::~ImageView() = default;

ImageViewPtr ImageView::create() { return make<ImageView>(); }

ImageViewPtr ImageView::create(const std::string& name, TextureResType type) {
    auto image = make<ImageView>();
    image->loadTexture(name, type);
    return image;
}

bool ImageView::loadTexture(const std::string& name, TextureResType type) {
    const bool ok = picture_->load(name, type);
    adaptSize();
    picture_->fit(getContentSize());
    // The flips are kept in the view's own fields and written to whatever node the picture has
    // now, so they may be set before an image is loaded.
    applyFlips();
    return ok;
}

const std::string& ImageView::getTextureName() const { return picture_->getName(); }
TextureResType ImageView::getTextureResType() const { return picture_->getType(); }

void ImageView::setScale9Enabled(bool enabled) {
    picture_->setScale9(enabled);
    adaptSize();
    picture_->fit(getContentSize());
    applyFlips();
}

bool ImageView::isScale9Enabled() const { return picture_->isScale9(); }

void ImageView::setCapInsets(const Rect& capInsets) { picture_->setCapInsets(capInsets); }
Rect ImageView::getCapInsets() const { return picture_->getCapInsets(); }

void ImageView::adaptSize() { setContentSize(picture_->adaptedSize(getContentSize())); }

void ImageView::onSizeChanged() { picture_->fit(getContentSize()); }

void ImageView::setFlippedX(bool flipped) {
    flippedX_ = flipped;
    applyFlips();
}

void ImageView::setFlippedY(bool flipped) {
    flippedY_ = flipped;
    applyFlips();
}

void ImageView::applyFlips() {
    // Flips reach a Sprite node only; with another kind of node, or none, the wish is just
    // remembered.
    if (auto* sprite = dynamic_cast<Sprite*>(picture_->getNode())) {
        sprite->setFlippedX(flippedX_);
        sprite->setFlippedY(flippedY_);
    }
}

Node* ImageView::getRenderer() const { return picture_->getNode(); }

}  // namespace engine::ui
