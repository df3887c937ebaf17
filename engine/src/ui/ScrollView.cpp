/*
 * Scrolls an inner container behind a clipping view by moving the container, whose position is
 * clamped so that it covers the view. Touches arrive through the view's own listener or through
 * interceptTouch() from widgets inside it, and both routes meet in beginTracking, track and
 * endTracking. Once a touch has travelled far enough it becomes a drag, and its release may start
 * a glide. Glides and timed moves run as scheduled steps, and stopScrolling() ends both, so a new
 * touch, jump or move begins from rest.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/Director.h"

namespace engine::ui {
namespace {

const char* const kGlideKey = "ui.scroll.glide";
const char* const kMoveKey = "ui.scroll.move";

uint64_t frameNow() { return Director::instance().getTotalFrames(); }

}  // namespace

ScrollView::ScrollView() : inner_(Layout::create()) {
    setClippingEnabled(true);
    setTouchEnabled(true);
    addChild(inner_, 0);
}

ScrollView::~ScrollView() = default;

// --- The container ---

Rect ScrollView::getScrollBounds() const {
    // With a view 100 wide and an inner container 300 wide, x runs from -200 (right edges aligned)
    // to 0 (left edges aligned). Vertically the minimum shows the top and 0 the bottom.
    const Size view = getContentSize();
    const Size inner = inner_->getContentSize();
    return {view.width - inner.width, view.height - inner.height, inner.width - view.width,
            inner.height - view.height};
}

Vec2 ScrollView::clampToBounds(Vec2 p) const {
    // std::clamp needs minimum <= maximum, which holds while the container is at least as large as
    // the view; both resizing methods enforce that.
    const Rect b = getScrollBounds();
    return {std::clamp(p.x, b.minX(), b.maxX()), std::clamp(p.y, b.minY(), b.maxY())};
}

void ScrollView::setInnerContainerPosition(Vec2 position) { inner_->setPosition(clampToBounds(position)); }

void ScrollView::setInnerContainerSize(Size size) {
    const Size view = getContentSize();
    inner_->setContentSize({std::max(size.width, view.width), std::max(size.height, view.height)});
    jumpToTop();
    jumpToLeft();
}

// Keeps the distance scrolled from the top-left corner.
void ScrollView::resizeInner(Size size) {
    const Size view = getContentSize();
    const Size old = inner_->getContentSize();
    const Vec2 p = inner_->getPosition();
    // With an unchanged view of 100, growing the container from 300 to 500 at y -150 gives 50 down
    // from the top, so the new y is 100 - 500 + 50 = -350.
    const double downFromTop = p.y - (view.height - old.height);
    const Size now{std::max(size.width, view.width), std::max(size.height, view.height)};
    inner_->setContentSize(now);
    setInnerContainerPosition({p.x, view.height - now.height + downFromTop});
}

void ScrollView::onSizeChanged() {
    Layout::onSizeChanged();
    resizeInner(inner_->getContentSize());
}

void ScrollView::jumpToTop() {
    stopScrolling();
    setInnerContainerPosition({inner_->getPositionX(), getScrollBounds().minY()});
}

void ScrollView::jumpToBottom() {
    stopScrolling();
    setInnerContainerPosition({inner_->getPositionX(), getScrollBounds().maxY()});
}

void ScrollView::jumpToLeft() {
    stopScrolling();
    setInnerContainerPosition({getScrollBounds().maxX(), inner_->getPositionY()});
}

void ScrollView::jumpToRight() {
    stopScrolling();
    setInnerContainerPosition({getScrollBounds().minX(), inner_->getPositionY()});
}

void ScrollView::stopScrolling() {
    gliding_ = false;
    animating_ = false;
    // The callback is dropped without being called, so an interrupted move never reports
    // completion.
    moveDone_ = nullptr;
    unschedule(kGlideKey);
    unschedule(kMoveKey);
}

// --- Dragging: the view's own touches and those of the widgets inside it ---

void ScrollView::onTouchPressed(const Touch& touch) { beginTracking(touch); }
void ScrollView::onTouchDragged(const Touch& touch) { track(touch, nullptr); }
void ScrollView::onTouchReleased(const Touch&, bool) { endTracking(true); }
void ScrollView::onTouchTaken() { endTracking(false); }

void ScrollView::interceptTouch(TouchEventType phase, Widget* holder, const Touch& touch) {
    switch (phase) {
        case TouchEventType::Began: return beginTracking(touch);
        case TouchEventType::Moved: return track(touch, holder);
        case TouchEventType::Ended:
        case TouchEventType::Cancelled:
            // Cancelled ends like Ended here, so a cancelled touch on an inner widget can still
            // lead to a glide. The id check ignores fingers other than the tracked one.
            if (tracking_ && touch.id == trackedId_) endTracking(true);
            return;
    }
}

void ScrollView::beginTracking(const Touch& touch) {
    stopScrolling();
    tracking_ = true;
    dragging_ = false;
    trackedId_ = touch.id;
    start_ = last_ = touch.location;
    steps_.clear();
}

double ScrollView::travelAlongDirection(Vec2 move) const {
    switch (direction_) {
        case ScrollDirection::Vertical: return std::abs(move.y);
        case ScrollDirection::Horizontal: return std::abs(move.x);
        case ScrollDirection::Both: return move.length();
    }
    return 0;
}

// One touch can reach the view twice (its own listener and a widget inside that lets touches through);
// the delta since the last point seen makes the second visit a no-op.
void ScrollView::track(const Touch& touch, Widget* holder) {
    if (!tracking_ || touch.id != trackedId_) return;
    const Vec2 delta = touch.location - last_;
    // The last point advances even below the threshold, so the content does not leap when the drag
    // starts: were the threshold 10, moves from 0 to 6 to 12 would shift it by 6, not 12.
    last_ = touch.location;
    if (!dragging_) {
        // A touch another view already took is not ours to scroll.
        if (holder && holder->isTouchTaken()) return;
        if (travelAlongDirection(touch.location - start_) < kDragThreshold) return;
        dragging_ = true;
        // The holder's press is cancelled, but Widget::touchMoved() keeps offering its moves here,
        // which is what carries the drag on.
        if (holder) holder->cancelTouch();
    }
    const Vec2 along{direction_ == ScrollDirection::Vertical ? 0 : delta.x,
                     direction_ == ScrollDirection::Horizontal ? 0 : delta.y};
    setInnerContainerPosition(inner_->getPosition() + along);
    steps_.push_back({frameNow(), along});
}

void ScrollView::endTracking(bool released) {
    if (!tracking_) return;
    const bool wasDragging = dragging_;
    tracking_ = false;
    dragging_ = false;
    if (wasDragging && released) onDragReleased(releaseSpeed());
    steps_.clear();
}

// A move reported in frame f covers the frame before it, so the steps of frames now-3..now span 4 frames.
Vec2 ScrollView::releaseSpeed() const {
    const uint64_t now = frameNow();
    const uint64_t first = now >= kReleaseSpeedFrames - 1 ? now - (kReleaseSpeedFrames - 1) : 0;
    Vec2 travel;
    uint64_t oldest = now;
    for (const Step& s : steps_)
        if (s.frame >= first) {
            travel += s.delta;
            oldest = std::min(oldest, s.frame);
        }
    // Steps of 6 in frames 10 and 12, released in frame 12, give 12 / 3 = 4 per frame. With no
    // recent step the divisor is 1 and the speed zero.
    return travel * (1.0 / double(now - oldest + 1));
}

// --- Moving on its own ---

void ScrollView::onDragReleased(Vec2 speed) {
    if (inertia_) glide(speed);
}

void ScrollView::glide(Vec2 speed) {
    if (speed.length() < kGlideStopSpeed) return;
    gliding_ = true;
    glideSpeed_ = speed;
    schedule(kGlideKey, [this](double) { stepGlide(); }, 0);
}

void ScrollView::stepGlide() {
    const Vec2 wanted = inner_->getPosition() + glideSpeed_;
    const Vec2 got = clampToBounds(wanted);
    inner_->setPosition(got);
    // Reaching an edge ends the glide along that axis.
    if (got.x != wanted.x) glideSpeed_.x = 0;
    if (got.y != wanted.y) glideSpeed_.y = 0;
    glideSpeed_ = glideSpeed_ * kGlideFriction;
    if (glideSpeed_.length() < kGlideStopSpeed) {
        gliding_ = false;
        unschedule(kGlideKey);
    }
}

void ScrollView::moveInnerTo(Vec2 target, int frames, std::function<void()> done) {
    stopScrolling();
    target = clampToBounds(target);
    // With no frames to spend or no distance to cover, done runs before this method returns, so
    // callers must be ready for that.
    if (frames <= 0 || target == inner_->getPosition()) {
        inner_->setPosition(target);
        if (done) done();
        return;
    }
    animating_ = true;
    moveFrom_ = inner_->getPosition();
    moveTo_ = target;
    moveFrames_ = frames;
    moveFrame_ = 0;
    moveDone_ = std::move(done);
    schedule(kMoveKey, [this](double) { stepMove(); }, 0);
}

// Eases out: quick at first, settling exactly on the target on the last frame.
void ScrollView::stepMove() {
    ++moveFrame_;
    const double t = double(moveFrame_) / moveFrames_;
    // Halfway through, t = 0.5 gives 1 - 0.25 = 0.75 of the distance.
    const double eased = 1 - (1 - t) * (1 - t);
    inner_->setPosition(moveFrame_ >= moveFrames_ ? moveTo_ : moveFrom_ + (moveTo_ - moveFrom_) * eased);
    if (moveFrame_ < moveFrames_) return;
    animating_ = false;
    unschedule(kMoveKey);
    // Taken out of the member before the call: done may call moveInnerTo(), which clears moveDone_
    // and stores a new callback there.
    auto done = std::move(moveDone_);
    moveDone_ = nullptr;
    if (done) done();
}

}  // namespace engine::ui
