/*
 * Builds a dimmed text step: a bubble with a mascot on its corner, a hint and, in one form, a
 * plane preview beside the text. The constructor makes the fixed parts once and leaves the layer
 * hidden; both show methods fill and place them through showBubble, then lay out the text their
 * own way. While visible the layer claims touches, and a released touch hands control to the
 * callback. The layer does not remove itself, so that is left to the callback.
 */
#include "app/layers/guide/TextGuideLayer.h"

#include "config.h"
#include "engine/Armature.h"
#include "engine/Director.h"
#include "engine/Sprite.h"

namespace {

constexpr const char* kBubbleFrame = "guide_gongyongtishixiao.png";
constexpr engine::Rect kBubbleCaps{0, 80, 556, 1};
// The text is this much narrower than the width it is given.
constexpr double kTextMargin = 80;
constexpr double kTextLift = 5;
constexpr double kMascotScale = 1.5;
// The mascot stands on the bubble's top-left corner, sunk this far into it.
constexpr double kMascotDrop = 11;
constexpr engine::Vec2 kHintPosition{510, 40};
constexpr double kHintScale = 0.7;
constexpr engine::Color3B kHintColor{255, 0, 0};

// Beside the plane the text takes the centre of the bubble's right two thirds.
constexpr double kPlayerTextX = 370.67;
constexpr double kPreviewX = 139;
constexpr double kPreviewLift = 30;
constexpr double kPreviewScale = 1.3;
constexpr const char* kRingFrame = "hongsequan.png";
constexpr engine::Color3B kRingColor{255, 100, 0};
constexpr double kRingScale = 0.7;
constexpr double kRingDrop = 5;

// Above the bubble's other children.
constexpr int kTextZ = 10;

// One factory serves every overlay. As a function's static it is built on first use, so setting it
// does not depend on the initialization order of source files.
TextGuideLayer::PlanePreviewFactory& planePreviewFactory() {
    static TextGuideLayer::PlanePreviewFactory factory;
    return factory;
}

engine::NodePtr makeMascot() {
    // The armature is created by name, so the file that defines it is loaded first.
    engine::SkeletonCache::instance().addFile(TextGuideLayer::kMascotFile);
    engine::ArmaturePtr mascot = engine::Armature::create(TextGuideLayer::kMascotArmature);
    mascot->getAnimation().playWithIndex(0);
    mascot->setScale(kMascotScale);
    mascot->setAnchorPoint({0, 0});
    return mascot;
}

}  // namespace

TextGuideLayer::TextGuideLayer() : engine::ColorLayer(kDimColor) {
    // The dim is this layer's own black at 110; the bubble on it keeps its own colours at full strength.
    setCascadeOpacityEnabled(false);
    setCascadeColorEnabled(false);

    bubble_ = engine::NineSliceSprite::createWithSpriteFrameName(kBubbleFrame, kBubbleCaps);
    addChild(bubble_);
    text_ = engine::BitmapLabel::create("", kFont);
    bubble_->addChild(text_, kTextZ);
    mascot_ = makeMascot();
    bubble_->addChild(mascot_);
    hint_ = engine::BitmapLabel::create(GAME_GUIDE_TEXT::TEXT_10, kFont);
    hint_->setAnchorPoint({1, 0});
    hint_->setScale(kHintScale);
    hint_->setColor(kHintColor);
    bubble_->addChild(hint_);

    auto listener = engine::TouchListener::create();
    listener->swallowTouches = true;
    // While hidden it lets touches through; once shown it claims them wherever they land, so
    // nothing below reacts.
    listener->onTouchBegan = [this](engine::Touch&) { return isVisible(); };
    listener->onTouchEnded = [this](engine::Touch&) { onTouchEnded(); };
    engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, this);

    setVisible(false);
}

std::shared_ptr<TextGuideLayer> TextGuideLayer::create() { return engine::make<TextGuideLayer>(); }

void TextGuideLayer::setPlanePreviewFactory(PlanePreviewFactory factory) {
    planePreviewFactory() = std::move(factory);
}

// The given width limits only the text, since the bubble keeps its fixed width: 500 allows lines
// of up to 420. The height does size the bubble, so 220 puts the text's centre at 115.
void TextGuideLayer::showTextGuideLayer(std::string_view text, engine::Vec2 pos, engine::Size size,
                                        Callback callback) {
    showBubble(text, pos, size, std::move(callback));
    text_->setMaxLineWidth(size.width - kTextMargin);
    text_->setPosition(kBubbleWidth / 2, size.height / 2 + kTextLift);
}

// The text gets two thirds of the given width less the margin, about 253 for a width of 500. At a
// height of 300 it is centred at 150, while the preview stands at 180.
void TextGuideLayer::showTextGuideLayerWithPlayer(std::string_view text, engine::Vec2 pos, engine::Size size,
                                                  Callback callback) {
    showBubble(text, pos, size, std::move(callback));
    text_->setMaxLineWidth(size.width * 2 / 3 - kTextMargin);
    text_->setPosition(kPlayerTextX, size.height / 2);
    addPlanePreview(size.height);
}

void TextGuideLayer::showBubble(std::string_view text, engine::Vec2 pos, engine::Size size, Callback callback) {
    setVisible(true);
    bubble_->setPosition(toLocal(pos));
    bubble_->setPreferredSize({kBubbleWidth, size.height});
    text_->setString(text);
    mascot_->setPosition(0, size.height - kMascotDrop);
    hint_->setPosition(kHintPosition);
    // An empty callback keeps the one set earlier rather than clearing it.
    if (callback) callback_ = std::move(callback);
}

void TextGuideLayer::addPlanePreview(double bubbleHeight) {
    // Showing the step again replaces the old preview instead of stacking a second one.
    if (preview_) bubble_->removeChild(preview_.get());
    const PlanePreviewFactory& factory = planePreviewFactory();
    preview_ = factory ? factory() : nullptr;
    // With no factory set, or one that returns null, an empty node stands in so that the ring
    // still has a parent.
    if (!preview_) preview_ = engine::Node::create();
    preview_->setPosition(kPreviewX, bubbleHeight / 2 + kPreviewLift);
    preview_->setScale(kPreviewScale);
    // The ring lies under the plane, like the stand it is shown on.
    auto ring = engine::Sprite::createWithSpriteFrameName(kRingFrame);
    ring->setPosition(0, -kRingDrop);
    ring->setColor(kRingColor);
    ring->setScale(kRingScale);
    preview_->addChild(ring, -1);
    bubble_->addChild(preview_);
}

void TextGuideLayer::onTouchEnded() {
    // Before a callback is set, and after it has run, a tap is swallowed without effect.
    if (!callback_) return;
    // Forget it before the call: the callback usually removes this overlay.
    Callback callback = std::move(callback_);
    // A moved-from callback is not guaranteed to be empty, and the check above relies on
    // emptiness.
    callback_ = nullptr;
    // No member may be used after this call, since the overlay may be gone by then; the local
    // variable keeps the callback itself alive while it runs.
    callback();
}
