#include "engine/ui/ProgressBar.h"

#include <algorithm>

#include "engine/Renderer.h"
#include "ui/Picture.h"

namespace engine::ui {

ProgressBar::ProgressBar() : picture_(std::make_unique<detail::Picture>(*this, kRendererZ)) {}

ProgressBar::~ProgressBar() = default;

ProgressBarPtr ProgressBar::create() { return make<ProgressBar>(); }

ProgressBarPtr ProgressBar::create(const std::string& name, TextureResType type, double percent) {
    auto bar = make<ProgressBar>();
    bar->loadTexture(name, type);
    bar->setPercent(percent);
    return bar;
}

bool ProgressBar::loadTexture(const std::string& name, TextureResType type) {
    const bool ok = picture_->load(name, type);
    setContentSize(picture_->adaptedSize(getContentSize()));
    picture_->fit(getContentSize());
    return ok;
}

const std::string& ProgressBar::getTextureName() const { return picture_->getName(); }

void ProgressBar::setScale9Enabled(bool enabled) {
    picture_->setScale9(enabled);
    setContentSize(picture_->adaptedSize(getContentSize()));
    picture_->fit(getContentSize());
}

void ProgressBar::setCapInsets(const Rect& capInsets) { picture_->setCapInsets(capInsets); }

void ProgressBar::setPercent(double percent) {
    const double clamped = std::clamp(percent, 0.0, 100.0);
    if (clamped == percent_) return;
    percent_ = clamped;
    markDrawChanged();
}

void ProgressBar::setDirection(Direction direction) {
    direction_ = direction;
    markDrawChanged();
}

void ProgressBar::onSizeChanged() { picture_->fit(getContentSize()); }

Rect ProgressBar::getFillRect() const {
    const Size box = getContentSize();
    const double width = box.width * percent_ / 100;
    const double x = direction_ == Direction::Left ? 0 : box.width - width;
    return {x, 0, width, box.height};
}

// The picture is cut to the width of the fill, so sheet frames of any kind (turned, trimmed, 9-sliced) are
// cut the same way: by a screen rectangle while the bar stands upright (every bar of the game), by a stencil
// when it is turned or skewed.
void ProgressBar::visit(Renderer& renderer, const AffineTransform& parentTransform) {
    if (!isVisible()) return;
    const Rect fill = getFillRect();
    const AffineTransform world = parentTransform.concat(getNodeToParentTransform());
    if (world.b == 0 && world.c == 0) {
        renderer.beginRectClip(world.applyToRect(fill));
    } else {
        renderer.beginClip(false, 1);
        renderer.drawSolidRect(world.concat({1, 0, 0, 1, fill.origin.x, fill.origin.y}), fill.size, {255, 255, 255, 255});
        renderer.applyClip();
    }
    Widget::visit(renderer, parentTransform);
    renderer.endClip();
}

}  // namespace engine::ui
