#include "app/layers/guide/GuidLayer.h"

#include <algorithm>

#include "engine/Actions.h"
#include "engine/BitmapLabel.h"
#include "engine/Director.h"

namespace {

constexpr const char* kHoleFrame = "guide_yingDaoRect.png";
constexpr engine::Rect kHoleCaps{2, 2, 6, 6};
constexpr const char* kRingFrame = "guide_yindaoicon2.png";
constexpr engine::Rect kRingCaps{40, 30, 10, 10};
constexpr const char* kArrowFrame = "guide_yindaoicon1.png";
constexpr double kArrowScale = 0.8;
// Where the arrow waits before the first showing: inside the frame, near its top.
constexpr double kArrowRestDrop = 60;
constexpr const char* kTipFrame = "guide_gongyongtishixiao.png";
constexpr engine::Rect kTipCaps{0, 80, 556, 1};
// The tip's text is centred a little above the bubble's middle; the bubble is this much taller than it.
constexpr double kTipPadding = 80;
constexpr double kTipTextLift = 5;
// A tip keeps at least this far inside the screen's edges.
constexpr double kTipScreenMargin = 8;

engine::Vec2 tipAnchor(GuideTipDir dir) {
    switch (dir) {
        case GuideTipDir::Right: return {0, 0.5};
        case GuideTipDir::Left: return {1, 0.5};
        case GuideTipDir::Top: return {0.5, 0};
        case GuideTipDir::Bottom: return {0.5, 1};
    }
    return {0.5, 0.5};
}

// The bubble's anchor stands `offset` pixels off the hole's edge on the tip's side.
engine::Vec2 tipPosition(engine::Vec2 pos, engine::Size hole, const GuideTip& tip) {
    switch (tip.dir) {
        case GuideTipDir::Right: return {pos.x + hole.width / 2 + tip.offset, pos.y};
        case GuideTipDir::Left: return {pos.x - hole.width / 2 - tip.offset, pos.y};
        case GuideTipDir::Top: return {pos.x, pos.y + hole.height / 2 + tip.offset};
        case GuideTipDir::Bottom: return {pos.x, pos.y - hole.height / 2 - tip.offset};
    }
    return pos;
}

// How far a box must move to lie inside [low, high] along one axis (it keeps its low edge when too large).
double pullInside(double boxLow, double boxHigh, double low, double high) {
    if (boxLow < low) return low - boxLow;
    if (boxHigh > high) return std::max(high - boxHigh, low - boxLow);
    return 0;
}

}  // namespace

GuideLayer::GuideLayer() {
    stencil_ = engine::NineSliceSprite::createWithSpriteFrameName(kHoleFrame, kHoleCaps);
    clipper_ = engine::ClippingNode::create(stencil_);
    clipper_->setInverted(true);
    addChild(clipper_);
    clipper_->addChild(engine::ColorLayer::create(kDimColor));

    // The frame lies inside the clipping node, so it too shows only around the hole.
    kuangSprite_ = engine::NineSliceSprite::createWithSpriteFrameName(kRingFrame, kRingCaps);
    clipper_->addChild(kuangSprite_);

    arrowSprite_ = engine::Sprite::createWithSpriteFrameName(kArrowFrame);
    arrowSprite_->setAnchorPoint({0.5, 0});
    arrowSprite_->setScale(kArrowScale);
    kuangSprite_->addChild(arrowSprite_);
    const engine::Size frame = kuangSprite_->getContentSize();
    arrowSprite_->setPosition(frame.width / 2, frame.height - kArrowRestDrop);
    startArrowBob();

    auto listener = engine::TouchListener::create();
    listener->swallowTouches = true;
    listener->onTouchBegan = [this](engine::Touch& touch) { return onTouchBegan(touch); };
    engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, this);

    setVisible(false);
}

std::shared_ptr<GuideLayer> GuideLayer::create() { return engine::make<GuideLayer>(); }

bool GuideLayer::onTouchBegan(engine::Touch& touch) {
    if (!isVisible()) return true;
    const engine::Vec2 p = clipper_->toLocal(touch.location);
    // Edges belong to the hole: a tap on the control's border still reaches it.
    return !stencil_->getBoundingBox().containsPoint(p);
}

void GuideLayer::showGuideLayer(engine::Vec2 pos, engine::Size size, const std::optional<GuideTip>& tip) {
    setVisible(true);
    const engine::Vec2 at = clipper_->toLocal(pos);
    stencil_->setPosition(at);
    stencil_->setPreferredSize(size);

    kuangSprite_->setPosition(at);
    const engine::Size frame{size.width + kFrameExtraWidth, size.height + kFrameExtraHeight};
    kuangSprite_->setPreferredSize(frame);

    // The bob restarts from the new place, so it always swings between the top edge and 30 px above it.
    arrowSprite_->setPosition(frame.width / 2, frame.height);
    startArrowBob();

    if (tip) addTip(toLocal(pos), size, *tip);
}

void GuideLayer::startArrowBob() {
    arrowSprite_->stopAllActions();
    arrowSprite_->runAction(engine::Forever::create(
        engine::Sequence::create(engine::MoveBy::create(kArrowBobSeconds, {0, kArrowBobPixels}),
                                 engine::MoveBy::create(kArrowBobSeconds, {0, -kArrowBobPixels}))));
}

void GuideLayer::addTip(engine::Vec2 pos, engine::Size hole, const GuideTip& tip) {
    auto bubble = engine::NineSliceSprite::createWithSpriteFrameName(kTipFrame, kTipCaps);
    auto label = engine::BitmapLabel::create(tip.text, kTipFont, kTipTextWidth);
    const double height = label->getContentSize().height + kTipPadding;
    bubble->setPreferredSize({kTipWidth, height});
    label->setPosition(kTipWidth / 2, height / 2 + kTipTextLift);
    bubble->addChild(label, 1);
    bubble->setAnchorPoint(tipAnchor(tip.dir));
    bubble->setPosition(tipPosition(pos, hole, tip));
    keepOnScreen(*bubble, tip.dir);
    addChild(bubble, 1);
    tips_.push_back(std::move(bubble));
}

// A control near the screen's edge would push its tip partly off the screen: the tip slides along the
// hole's side it stands on (a tip above slides sideways, one beside slides up or down) until it is whole,
// so it never covers the hole.
void GuideLayer::keepOnScreen(engine::Node& bubble, GuideTipDir dir) const {
    const engine::Size screen = engine::Director::instance().getVisibleSize();
    const engine::Vec2 low = toLocal({kTipScreenMargin, kTipScreenMargin});
    const engine::Vec2 high = toLocal({screen.width - kTipScreenMargin, screen.height - kTipScreenMargin});
    const engine::Rect box = bubble.getBoundingBox();
    const bool sideways = dir == GuideTipDir::Top || dir == GuideTipDir::Bottom;
    bubble.setPosition(bubble.getPosition() +
                       (sideways ? engine::Vec2{pullInside(box.minX(), box.maxX(), low.x, high.x), 0}
                                 : engine::Vec2{0, pullInside(box.minY(), box.maxY(), low.y, high.y)}));
}
