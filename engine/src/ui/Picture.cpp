/*
 * Keeps at most one sprite node as a child of the owner and replaces it when the name, type or
 * 9-slice mode changes. The settings live in the Picture, not in the node, so rebuild() can apply
 * visibility, cap insets and box to each new node.
 */
#include "ui/Picture.h"

#include "engine/NineSliceSprite.h"
#include "engine/Sprite.h"

namespace engine::ui::detail {
namespace {

NodePtr makeSprite(const std::string& name, TextureResType type, Size& originalSize) {
    auto sprite = type == TextureResType::Plist ? Sprite::createWithSpriteFrameName(name) : Sprite::create(name);
    // A sprite without a frame counts as not found. originalSize is left untouched, so it stays at
    // the zero size set by rebuild().
    if (!sprite->getSpriteFrame()) return nullptr;
    originalSize = sprite->getContentSize();
    return sprite;
}

NodePtr makeScale9(const std::string& name, TextureResType type, const Rect& capInsets, Size& originalSize) {
    auto sprite = type == TextureResType::Plist ? NineSliceSprite::createWithSpriteFrameName(name, capInsets)
                                                : NineSliceSprite::create(name, {}, capInsets);
    if (!sprite->getSpriteFrame()) return nullptr;
    originalSize = sprite->getOriginalSize();
    return sprite;
}

}  // namespace

bool Picture::load(const std::string& name, TextureResType type) {
    name_ = name;
    type_ = type;
    rebuild();
    return loaded_ || name_.empty();
}

void Picture::setScale9(bool enabled) {
    if (scale9_ == enabled) return;
    scale9_ = enabled;
    rebuild();
}

void Picture::setCapInsets(const Rect& capInsets) {
    capInsets_ = capInsets;
    // A plain sprite or a missing node takes no insets; the stored value is used when a 9-slice
    // node is next built.
    if (auto* s9 = dynamic_cast<NineSliceSprite*>(node_.get())) {
        s9->setCapInsets(capInsets);
        fit(box_);
    }
}

void Picture::rebuild() {
    // The old node leaves the owner while node_ still points to it; after the reset there would be
    // nothing to pass to removeChild().
    if (node_) owner_.removeChild(node_.get());
    node_.reset();
    loaded_ = false;
    originalSize_ = {};
    if (name_.empty()) return;
    node_ = scale9_ ? makeScale9(name_, type_, capInsets_, originalSize_) : makeSprite(name_, type_, originalSize_);
    if (!node_) return;
    loaded_ = true;
    node_->setVisible(visible_);
    owner_.addChild(node_, z_);
    fit(box_);
}

void Picture::fit(Size box) {
    // Remembered even without a node, because rebuild() fits the next one to this box.
    box_ = box;
    if (!node_) return;
    node_->setAnchorPoint({0.5, 0.5});
    node_->setPosition(box.width / 2, box.height / 2);
    if (scale9_) node_->setContentSize(box);
}

void Picture::setVisible(bool visible) {
    visible_ = visible;
    if (node_) node_->setVisible(visible);
}

}  // namespace engine::ui::detail
