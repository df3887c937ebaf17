#pragma once
// The base of every widget: a node that can take touches and report them to one callback, with the states
// the screens switch (enabled, bright, highlighted) and the parameters its parent panel places it by.
//
// Touches. A touch-enabled widget listens through the event dispatcher, bound to its node, so widgets
// hear touches topmost first (a child before its parent, a later sibling before an earlier one). A touch
// that begins on it is taken and swallowed: nothing below hears it, so a full-screen touch-enabled panel
// blocks the screen under a dialog. A widget takes a touch that begins inside its content box only when it
// is enabled, it and all its ancestors are visible, and the point lies inside every clipping panel it sits
// in. Phases: Began on the press; Moved on every move (inside or outside); Ended when released inside,
// Cancelled when released outside, cancelled, or taken over by a scrolling view it sits in. A widget that
// is disabled while held hears nothing more of that touch.
//
// Looks. Subclasses show their pressed look while a touch holds them down inside, or while they are
// highlighted from code (a selected tab keeps its look through taps); a dimmed (not bright) widget shows
// its disabled look. Being disabled does not change the look.
#include <functional>
#include <memory>

#include "engine/Event.h"
#include "engine/Node.h"
#include "engine/ui/LayoutParameter.h"
#include "engine/ui/WidgetTypes.h"

namespace engine::ui {

class Widget;
using WidgetPtr = std::shared_ptr<Widget>;

class Widget : public Node {
public:
    using TouchCallback = std::function<void(Widget* sender, TouchEventType type)>;
    // Pictures and captions that belong to a widget are drawn at this z, under every child the game adds.
    static constexpr int kRendererZ = -10000;

    Widget();
    ~Widget() override;
    static WidgetPtr create() { return make<Widget>(); }

    // --- States ---
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    void setBright(bool bright);
    bool isBright() const { return bright_; }
    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return highlighted_; }
    // True while a touch holds the widget down inside its content box.
    bool isPressed() const { return pressed_; }

    // --- Touches ---
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    // On by default.
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return swallow_; }
    // One callback; a new one replaces the old.
    void addTouchEventListener(TouchCallback callback) { touchCallback_ = std::move(callback); }
    // Whether a touch beginning at this screen point would be taken by the widget.
    bool isTouchableAt(Vec2 worldPoint) const;
    // Inside the content box (edges included).
    virtual bool hitTest(Vec2 worldPoint) const;
    // Inside every clipping panel and clipping node among the ancestors.
    bool isShownAt(Vec2 worldPoint) const;
    Vec2 getTouchBeganPosition() const { return touchBegan_; }
    Vec2 getTouchMovePosition() const { return touchMoved_; }
    Vec2 getTouchEndPosition() const { return touchEnded_; }
    // Ends the touch holding the widget as Cancelled; the widget hears nothing more of it. Scrolling views
    // call this when a drag that began on the widget becomes a scroll.
    void cancelTouch();
    bool isTouchTaken() const { return taken_; }

    // --- Placement by the parent panel ---
    void setLayoutParameter(const LayoutParameter& parameter);
    const LayoutParameter& getLayoutParameter() const { return layoutParameter_; }
    void setContentSize(Size size) override;
    // The content size times the scale: the room the widget takes in its parent.
    Size getScaledSize() const { return {getContentSize().width * getScaleX(), getContentSize().height * getScaleY()}; }

    void onEnter() override;
    void onExit() override;

protected:
    // The size changed: fit pictures and captions to it.
    virtual void onSizeChanged() {}
    // Enabled, bright, highlighted or pressed changed: show the right look.
    virtual void onLooksChanged() {}
    bool showsPressedLook() const { return pressed_ || highlighted_; }

    // Hooks around the widget's own touch, called before the callback hears of it.
    virtual void onTouchPressed(const Touch&) {}
    virtual void onTouchDragged(const Touch&) {}
    virtual void onTouchReleased(const Touch&, bool /*inside*/) {}
    // The touch was cancelled by cancelTouch() or ended by disabling the widget.
    virtual void onTouchTaken() {}

    // A touch held by a widget inside this one, offered to each ancestor widget (nearest first) before the
    // holder acts on it. Scrolling views use it to scroll when a drag begins on one of their rows.
    virtual void interceptTouch(TouchEventType /*phase*/, Widget* /*holder*/, const Touch& /*touch*/) {}
    // True while the widget scrolls with its touch; ancestors further out are then not offered the touch.
    virtual bool isScrollingTouch() const { return false; }

    // Asks the parent panel to place its widgets again.
    void notifyParentLayout();

private:
    bool touchBegan(Touch& touch);
    void touchMoved(Touch& touch);
    void touchEnded(Touch& touch, bool cancelled);
    void offerToAncestors(TouchEventType phase, const Touch& touch);
    void emit(TouchEventType type);
    void setPressed(bool pressed);
    void listen();
    void stopListening();
    // Ends a held touch without a word to the callback.
    void dropTouch();
    // Forgets a held touch whose end will not come (the listener goes away).
    void releaseHold();

    bool enabled_ = true;
    bool bright_ = true;
    bool highlighted_ = false;
    bool pressed_ = false;
    bool touchEnabled_ = false;
    bool swallow_ = true;
    bool taken_ = false;
    bool holding_ = false;
    int touchId_ = 0;
    Vec2 touchBegan_, touchMoved_, touchEnded_;
    TouchCallback touchCallback_;
    std::shared_ptr<TouchListener> listener_;
    LayoutParameter layoutParameter_;
};

}  // namespace engine::ui
