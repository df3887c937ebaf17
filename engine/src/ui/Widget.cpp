/*
 * Turns raw touches into pressed looks, hooks and callback events for one widget, and tells a
 * parent Layout when its size or layout parameter changes. The listener is kept while the widget
 * is running and touch-enabled. One touch is held at a time, from touchBegan to touchEnded, and
 * its phases are also offered to ancestor widgets, which may take it over through cancelTouch(). A
 * taken touch stays held, so its moves still reach the ancestors while the widget itself stays
 * silent.
 */
#include "engine/ui/Widget.h"

#include "engine/ClippingNode.h"
#include "engine/Director.h"
#include "engine/ui/Layout.h"

namespace engine::ui {

Widget::Widget() { setAnchorPoint({0.5, 0.5}); }

Widget::~Widget() = default;

// --- States ---

void Widget::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Ends the press without a Cancelled event; the touch itself stays held until it ends.
    if (!enabled_) dropTouch();
    onLooksChanged();
}

void Widget::setBright(bool bright) {
    if (bright_ == bright) return;
    bright_ = bright;
    onLooksChanged();
}

void Widget::setHighlighted(bool highlighted) {
    if (highlighted_ == highlighted) return;
    highlighted_ = highlighted;
    onLooksChanged();
}

void Widget::setPressed(bool pressed) {
    if (pressed_ == pressed) return;
    pressed_ = pressed;
    onLooksChanged();
}

// --- Listening ---

void Widget::setTouchEnabled(bool enabled) {
    if (touchEnabled_ == enabled) return;
    touchEnabled_ = enabled;
    if (!enabled) {
        // The hold goes first, since no end of the touch will arrive once the listener is gone.
        releaseHold();
        stopListening();
    } else if (isRunning()) {
        listen();
    }
}

void Widget::setSwallowTouches(bool swallow) {
    swallow_ = swallow;
    if (listener_) listener_->swallowTouches = swallow;
}

// A fresh listener each time: the dispatcher may have dropped the old one with a cleanup or a reset.
void Widget::listen() {
    stopListening();
    listener_ = TouchListener::create();
    listener_->swallowTouches = swallow_;
    listener_->onTouchBegan = [this](Touch& t) { return touchBegan(t); };
    listener_->onTouchMoved = [this](Touch& t) { touchMoved(t); };
    listener_->onTouchEnded = [this](Touch& t) { touchEnded(t, false); };
    listener_->onTouchCancelled = [this](Touch& t) { touchEnded(t, true); };
    Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener_, this);
}

void Widget::stopListening() {
    if (!listener_) return;
    // current() may be null during teardown, and then there is no dispatcher left to unregister
    // from.
    if (Director* d = Director::current()) d->getEventDispatcher().removeEventListener(listener_.get());
    listener_.reset();
}

void Widget::onEnter() {
    Node::onEnter();
    if (touchEnabled_) listen();
    notifyParentLayout();
}

void Widget::onExit() {
    releaseHold();
    stopListening();
    Node::onExit();
}

// --- Hit tests ---

bool Widget::hitTest(Vec2 worldPoint) const {
    const Size size = getContentSize();
    return Rect{0, 0, size.width, size.height}.containsPoint(toLocal(worldPoint));
}

bool Widget::isShownAt(Vec2 worldPoint) const {
    // Only ancestors can clip the widget, so the walk starts at the parent, and every clipping one
    // must show the point.
    for (const Node* p = getParent(); p; p = p->getParent()) {
        if (const auto* panel = dynamic_cast<const Layout*>(p);
            panel && panel->isClippingEnabled() && !panel->getWorldRect().containsPoint(worldPoint))
            return false;
        if (const auto* clip = dynamic_cast<const ClippingNode*>(p); clip && !clip->isPointShown(worldPoint))
            return false;
    }
    return true;
}

bool Widget::isTouchableAt(Vec2 worldPoint) const {
    return touchEnabled_ && enabled_ && isVisibleInTree() && hitTest(worldPoint) && isShownAt(worldPoint);
}

// --- The touch ---

bool Widget::touchBegan(Touch& touch) {
    if (holding_ || !isTouchableAt(touch.location)) return false;
    holding_ = true;
    taken_ = false;
    touchId_ = touch.id;
    touchBegan_ = touchMoved_ = touch.location;
    setPressed(true);
    onTouchPressed(touch);
    offerToAncestors(TouchEventType::Began, touch);
    // The hook or an ancestor may have taken or released the touch by now; Began is then skipped.
    if (holding_ && !taken_) emit(TouchEventType::Began);
    return true;
}

void Widget::touchMoved(Touch& touch) {
    if (!holding_ || touch.id != touchId_) return;
    touchMoved_ = touch.location;
    // Offered even when already taken, because a scroll view that took the touch is driven by
    // these moves. A widget that scrolls the touch itself keeps it from its ancestors.
    if (!isScrollingTouch()) offerToAncestors(TouchEventType::Moved, touch);
    if (taken_) return;
    setPressed(hitTest(touch.location));
    onTouchDragged(touch);
    if (!taken_) emit(TouchEventType::Moved);
}

void Widget::touchEnded(Touch& touch, bool cancelled) {
    if (!holding_ || touch.id != touchId_) return;
    holding_ = false;
    touchEnded_ = touch.location;
    offerToAncestors(cancelled ? TouchEventType::Cancelled : TouchEventType::Ended, touch);
    // cancelTouch() has already emitted Cancelled and dropTouch() ends silently, so nothing more
    // is emitted here.
    if (taken_) {
        taken_ = false;
        return;
    }
    const bool inside = !cancelled && hitTest(touch.location);
    setPressed(false);
    onTouchReleased(touch, inside);
    // Lifting the finger outside the box counts as Cancelled, so callers can treat Ended as a
    // click.
    emit(inside ? TouchEventType::Ended : TouchEventType::Cancelled);
}

void Widget::offerToAncestors(TouchEventType phase, const Touch& touch) {
    for (Node* p = getParent(); p; p = p->getParent()) {
        auto* w = dynamic_cast<Widget*>(p);
        if (!w) continue;
        w->interceptTouch(phase, this, touch);
        // The nearest scrolling ancestor keeps a move to itself; the other phases go all the way
        // up so that each ancestor can start and stop tracking.
        if (phase == TouchEventType::Moved && w->isScrollingTouch()) break;
    }
}

void Widget::cancelTouch() {
    if (!holding_ || taken_) return;
    taken_ = true;
    setPressed(false);
    onTouchTaken();
    emit(TouchEventType::Cancelled);
}

void Widget::dropTouch() {
    if (!holding_ || taken_) return;
    taken_ = true;
    setPressed(false);
    onTouchTaken();
}

void Widget::releaseHold() {
    // Unlike dropTouch() alone, this also frees the widget for a new touch.
    dropTouch();
    holding_ = false;
    taken_ = false;
}

void Widget::emit(TouchEventType type) {
    if (touchCallback_) touchCallback_(this, type);
}

// --- Placement ---

void Widget::setLayoutParameter(const LayoutParameter& parameter) {
    layoutParameter_ = parameter;
    notifyParentLayout();
}

void Widget::setContentSize(Size size) {
    // An unchanged size stops here, which lets a layout set the same size again without another
    // round of notifications.
    if (size == getContentSize()) return;
    Node::setContentSize(size);
    onSizeChanged();
    notifyParentLayout();
}

void Widget::notifyParentLayout() {
    if (auto* panel = dynamic_cast<Layout*>(getParent())) panel->onChildLayoutChanged();
}

}  // namespace engine::ui
