#pragma once
// A clipped window onto an inner container that can be larger than the view. A drag moves the container
// along the view's direction, kept within bounds (the container's edges never come inside the view's);
// let go while moving, it glides on and slows to a stop. A drag that begins on a touch-enabled widget
// inside the view becomes a scroll once it has moved kDragThreshold design pixels along the direction: the
// widget then reports Cancelled and the view takes the touch. A touch that begins while the view glides
// stops it.
//
// Widgets go into getInnerContainer(). Positions there are from the container's lower-left corner, so a
// row `fromTop` pixels below the top of the content sits at y = innerHeight - fromTop. The container is at
// least as large as the view; setting its size shows its top (and left) edge. Time is counted in frames.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/Layout.h"

namespace engine::ui {

enum class ScrollDirection { Vertical, Horizontal, Both };

class ScrollView;
using ScrollViewPtr = std::shared_ptr<ScrollView>;

class ScrollView : public Layout {
public:
    static constexpr double kDragThreshold = 10;
    // Each frame of a glide keeps this share of the speed of the frame before.
    static constexpr double kGlideFriction = 0.92;
    // A glide ends below this speed (design pixels a frame).
    static constexpr double kGlideStopSpeed = 0.5;
    // The speed a drag lets go with: its travel over the last frames of the drag.
    static constexpr int kReleaseSpeedFrames = 4;

    ScrollView();
    ~ScrollView() override;
    static ScrollViewPtr create() { return make<ScrollView>(); }

    void setDirection(ScrollDirection direction) { direction_ = direction; }
    ScrollDirection getDirection() const { return direction_; }
    Layout* getInnerContainer() const { return inner_.get(); }
    void setInnerContainerSize(Size size);
    Size getInnerContainerSize() const { return inner_->getContentSize(); }
    Vec2 getInnerContainerPosition() const { return inner_->getPosition(); }
    // Kept within bounds.
    void setInnerContainerPosition(Vec2 position);
    // The container's lowest and highest positions (the lowest shows its top and right edges).
    Rect getScrollBounds() const;

    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    void setInertiaScrollEnabled(bool enabled) { inertia_ = enabled; }
    bool isInertiaScrollEnabled() const { return inertia_; }
    // Dragging, gliding or moving on its own.
    bool isScrolling() const { return dragging_ || gliding_ || animating_; }
    void stopScrolling();

protected:
    void onSizeChanged() override;
    void onTouchPressed(const Touch& touch) override;
    void onTouchDragged(const Touch& touch) override;
    void onTouchReleased(const Touch& touch, bool inside) override;
    void onTouchTaken() override;
    void interceptTouch(TouchEventType phase, Widget* holder, const Touch& touch) override;
    bool isScrollingTouch() const override { return dragging_; }
    // The container is the view's to size and place.
    void onChildLayoutChanged() override {}

    // A drag let go at `speed` (design pixels a frame). The view glides; a page view picks a page.
    virtual void onDragReleased(Vec2 speed);
    // Moves the container to `target` over `frames` frames (slowing towards the end), then calls done.
    void moveInnerTo(Vec2 target, int frames, std::function<void()> done = {});
    // Sets the container's size as it is, keeping what is shown as far as the new size allows.
    void resizeInner(Size size);
    Vec2 clampToBounds(Vec2 position) const;

private:
    void beginTracking(const Touch& touch);
    void track(const Touch& touch, Widget* holder);
    void endTracking(bool released);
    double travelAlongDirection(Vec2 move) const;
    Vec2 releaseSpeed() const;
    void glide(Vec2 speed);
    void stepGlide();
    void stepMove();

    LayoutPtr inner_;
    ScrollDirection direction_ = ScrollDirection::Vertical;
    bool inertia_ = true;

    bool tracking_ = false;
    bool dragging_ = false;
    int trackedId_ = 0;
    Vec2 start_, last_;
    struct Step {
        uint64_t frame;
        Vec2 delta;
    };
    std::vector<Step> steps_;

    bool gliding_ = false;
    Vec2 glideSpeed_;

    bool animating_ = false;
    Vec2 moveFrom_, moveTo_;
    int moveFrames_ = 0, moveFrame_ = 0;
    std::function<void()> moveDone_;
};

}  // namespace engine::ui
