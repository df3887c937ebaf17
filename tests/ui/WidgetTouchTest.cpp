// Which widget a touch reaches and what it hears: hit tests through hidden, clipped and scaled ancestors,
// the phases of a touch, disabled widgets, and the order in which stacked widgets take a touch.
#include <functional>

#include "UiTestSupport.h"

namespace ui_test {
namespace {

// outer (whole screen) > inner (100..400 on screen) > target (200..300 on screen).
struct Tree {
    LayoutPtr outer, inner;
    WidgetPtr target;
    // The target's listener holds a pointer to this log, so a Tree must stay at one address for as
    // long as its target can be touched.
    PhaseLog phases;
};

class WidgetTouch : public UiTest {
protected:
    // A fresh tree in place of the last one.
    Tree& rebuild() {
        // The old widgets leave the scene before their Tree is freed on the next line; otherwise a
        // touch could reach a listener whose log is gone. References returned by an earlier call
        // are invalid from then on.
        harness.scene()->removeAllChildren();
        tree = std::make_unique<Tree>();
        tree->outer = show(panelBox("outer", {0, 0, 640, 960}));
        tree->inner = panelBox("inner", {100, 100, 300, 300});
        tree->outer->addChild(tree->inner);
        // Positions are in the parent's space: 100 within inner, which itself starts at 100, gives
        // 200 on screen.
        tree->target = touchBox("target", {100, 100, 100, 100});
        tree->inner->addChild(tree->target);
        tree->phases.attach(*tree->target);
        return *tree;
    }

    std::unique_ptr<Tree> tree;
};

TEST_F(WidgetTouch, HitTestFollowsBoundsVisibilityEnabledAndClipping) {
    struct Case {
        const char* what;
        std::function<void(Tree&)> setup;
        Vec2 point;
        bool taken;
    };
    auto nothing = [](Tree&) {};
    auto pokeOut = [](Tree& t) { t.target->setPositionX(280); };  // 330..430 on screen; inner ends at 400
    // With clipping on, only the part of the target within inner counts: x = 390 is taken, while
    // 410 is still on the target but past inner's edge at 400.
    auto pokeOutClipped = [](Tree& t) {
        t.target->setPositionX(280);
        t.inner->setClippingEnabled(true);
    };
    // The edge itself belongs to the widget: 200 is taken and 199 is not. With inner scaled by 2
    // the target starts at 100 + 2 * 100 = 300 and ends at 500, so 450 hits it and its old place
    // at 250 does not.
    const Case cases[] = {
        {"inside", nothing, {250, 250}, true},
        {"on the edge", nothing, {200, 200}, true},
        {"just outside", nothing, {199, 250}, false},
        {"widget hidden", [](Tree& t) { t.target->setVisible(false); }, {250, 250}, false},
        {"parent hidden", [](Tree& t) { t.inner->setVisible(false); }, {250, 250}, false},
        {"grandparent hidden", [](Tree& t) { t.outer->setVisible(false); }, {250, 250}, false},
        {"disabled", [](Tree& t) { t.target->setEnabled(false); }, {250, 250}, false},
        {"touch not enabled", [](Tree& t) { t.target->setTouchEnabled(false); }, {250, 250}, false},
        {"beyond an unclipped parent", pokeOut, {410, 250}, true},
        {"beyond a clipping parent", pokeOutClipped, {410, 250}, false},
        {"within a clipping parent", pokeOutClipped, {390, 250}, true},
        {"scaled parent", [](Tree& t) { t.inner->setScale(2); }, {450, 450}, true},
        {"scaled parent, old place", [](Tree& t) { t.inner->setScale(2); }, {250, 250}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tree& t = rebuild();
        c.setup(t);
        harness.tap(c.point);
        EXPECT_EQ(t.phases.of("target"), c.taken ? "Began Ended" : "");
        // The direct question must give the same answer as the real tap, so that the two ways of
        // hit testing cannot drift apart.
        EXPECT_EQ(t.target->isTouchableAt(c.point), c.taken);
    }
}

TEST_F(WidgetTouch, PhasesOfATouch) {
    enum class Step { Began, Moved, Ended, Cancelled };
    // One step of a touch. The id tells fingers apart; rows with a single finger leave it at 0.
    struct Send {
        Step step;
        Vec2 point;
        int id = 0;
    };
    struct Case {
        const char* what;
        std::vector<Send> sends;
        const char* heard;
    };
    // `in` and `in2` are both on the target; `out` is 50 past its right edge at 300.
    const Vec2 in{250, 250}, in2{270, 260}, out{350, 250};
    // The place of release decides the last phase: Ended inside, Cancelled outside, even if the
    // finger was out in between. Moves outside are still heard once the touch is taken, but a
    // touch that began outside is never picked up. A second finger is ignored and its release does
    // not end the first one's touch.
    const Case cases[] = {
        {"tap", {{Step::Began, in}, {Step::Ended, in}}, "Began Ended"},
        {"drag inside", {{Step::Began, in}, {Step::Moved, in2}, {Step::Ended, in2}}, "Began Moved Ended"},
        {"released outside", {{Step::Began, in}, {Step::Moved, out}, {Step::Ended, out}}, "Began Moved Cancelled"},
        {"out and back in",
         {{Step::Began, in}, {Step::Moved, out}, {Step::Moved, in2}, {Step::Ended, in2}},
         "Began Moved Moved Ended"},
        {"cancelled by the system", {{Step::Began, in}, {Step::Cancelled, in}}, "Began Cancelled"},
        {"begins outside", {{Step::Began, out}, {Step::Moved, in}, {Step::Ended, in}}, ""},
        {"a second finger is not taken",
         {{Step::Began, in, 0}, {Step::Began, in2, 1}, {Step::Ended, in2, 1}, {Step::Ended, in, 0}},
         "Began Ended"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tree& t = rebuild();
        for (const Send& s : c.sends) {
            switch (s.step) {
                case Step::Began: harness.touchBegan(s.point, s.id); break;
                case Step::Moved: harness.touchMoved(s.point, s.id); break;
                case Step::Ended: harness.touchEnded(s.point, s.id); break;
                case Step::Cancelled: harness.touchCancelled(s.point, s.id); break;
            }
        }
        EXPECT_EQ(t.phases.of("target"), c.heard);
        // However the touch ended, or if it was never taken, the target must not be left pressed.
        EXPECT_FALSE(t.target->isPressed());
    }
}

TEST_F(WidgetTouch, PressedOnlyWhileHeldInside) {
    Tree& t = rebuild();
    harness.touchBegan({250, 250});
    EXPECT_TRUE(t.target->isPressed());
    // Off the target the press is dropped but the touch is still followed, which is why moving
    // back in presses it again.
    harness.touchMoved({350, 250});
    EXPECT_FALSE(t.target->isPressed());
    harness.touchMoved({260, 250});
    EXPECT_TRUE(t.target->isPressed());
    // The start stays where the finger went down, while the move position follows it.
    EXPECT_EQ(t.target->getTouchBeganPosition(), (Vec2{250, 250}));
    EXPECT_EQ(t.target->getTouchMovePosition(), (Vec2{260, 250}));
    harness.touchEnded({260, 250});
    EXPECT_FALSE(t.target->isPressed());
    EXPECT_EQ(t.target->getTouchEndPosition(), (Vec2{260, 250}));
}

TEST_F(WidgetTouch, ADisabledWidgetHearsNothingAndLetsTheTouchThrough) {
    Tree& t = rebuild();
    auto below = touchBox("below", {0, 0, 640, 960});
    // The z of -1 puts it under inner although it is added later; on top, it would take the tap
    // whether or not the target was disabled.
    t.outer->addChild(below, -1);
    t.phases.attach(*below);
    t.target->setEnabled(false);
    harness.tap({250, 250});
    EXPECT_EQ(t.phases.of("target"), "");
    EXPECT_EQ(t.phases.of("below"), "Began Ended");
}

TEST_F(WidgetTouch, AWidgetDisabledWhileHeldHearsNoMoreOfThatTouch) {
    Tree& t = rebuild();
    // Lets only the first event disable the widget; without it the second tap would be cut short
    // at Began as well.
    bool first = true;
    // This listener takes the place of the one rebuild() attached, since the log shows each phase
    // once. It writes a space after every phase, hence the trailing spaces expected below.
    t.target->addTouchEventListener([&](Widget* sender, TouchEventType type) {
        t.phases.heard["target"] += std::string(phaseName(type)) + " ";
        if (type == TouchEventType::Began && first) sender->setEnabled(false);
        first = false;
    });
    harness.touchBegan({250, 250});
    harness.touchMoved({260, 250});
    harness.touchEnded({260, 250});
    EXPECT_EQ(t.phases.of("target"), "Began ");
    // The release was never heard, so disabling the widget has to clear the press by itself.
    EXPECT_FALSE(t.target->isPressed());
    // Enabled again, it takes the next touch.
    t.target->setEnabled(true);
    // The log is not cleared in between: the lone "Began " of the first touch is followed by the
    // full "Began Ended " of this one.
    harness.tap({250, 250});
    EXPECT_EQ(t.phases.of("target"), "Began Began Ended ");
}

// Who hears a tap when touch-enabled widgets are stacked: the topmost first, and a swallowing one ends it.
TEST_F(WidgetTouch, StackedWidgetsTakeTouchesTopmostFirst) {
    struct Case {
        const char* what;
        std::function<void(Layout& screen)> build;
        Vec2 point;
        std::map<std::string, std::string> heard;
    };
    // On screen the icon covers 20..80 x 220..280 within the row's 0..640 x 200..300. So (50, 250)
    // is on both and (300, 250) on the row alone.
    auto rowWithIcon = [](Layout& s) {
        auto row = touchBox("row", {0, 200, 640, 100});
        row->addChild(touchBox("icon", {20, 20, 60, 60}));
        s.addChild(row);
    };
    auto dialogOverButton = [](Layout& s) {
        s.addChild(touchBox("button", {100, 100, 100, 100}));
        auto modal = panelBox("modal", {0, 0, 640, 960});
        // The panel blocks the button because it takes touches itself, so it is switched on here
        // explicitly.
        modal->setTouchEnabled(true);
        modal->addChild(touchBox("ok", {300, 300, 100, 60}));
        s.addChild(modal);
    };
    const Case cases[] = {
        {"a tappable child before its tappable row",
         rowWithIcon,
         {50, 250},
         {{"icon", "Began Ended"}}},
        {"the row beside its child",
         rowWithIcon,
         {300, 250},
         {{"row", "Began Ended"}}},
        {"a full-screen panel over a button blocks it",
         dialogOverButton,
         {150, 150},
         {{"modal", "Began Ended"}}},
        {"the dialog's own button still answers",
         dialogOverButton,
         {350, 330},
         {{"ok", "Began Ended"}}},
        {"the later of two siblings",
         [](Layout& s) {
             // The two overlap in 150..200 both ways, and (175, 175) lies in that part. With equal
             // z the one added later is on top.
             s.addChild(touchBox("first", {100, 100, 100, 100}));
             s.addChild(touchBox("second", {150, 150, 100, 100}));
         },
         {175, 175},
         {{"second", "Began Ended"}}},
        {"the higher z over a later sibling",
         [](Layout& s) {
             // A z of 5 outranks the order of adding, so this one wins although the other comes
             // later.
             s.addChild(touchBox("raised", {100, 100, 100, 100}), 5);
             s.addChild(touchBox("later", {150, 150, 100, 100}));
         },
         {175, 175},
         {{"raised", "Began Ended"}}},
        {"a widget that lets touches through",
         [](Layout& s) {
             s.addChild(touchBox("under", {100, 100, 100, 100}));
             auto over = touchBox("over", {100, 100, 100, 100});
             // `over` still takes the touch first but does not end it there, so `under` hears the
             // whole tap too. The log is kept by name and does not show which of them heard it
             // first.
             over->setSwallowTouches(false);
             s.addChild(over);
         },
         {150, 150},
         {{"over", "Began Ended"}, {"under", "Began Ended"}}},
        {"a hidden panel's children do not block",
         [](Layout& s) {
             s.addChild(touchBox("button", {100, 100, 100, 100}));
             auto hidden = panelBox("hidden", {0, 0, 640, 960});
             // The cover itself stays visible; only its parent is hidden, and that has to be
             // enough to let the tap reach the button.
             hidden->addChild(touchBox("cover", {0, 0, 640, 960}));
             hidden->setVisible(false);
             s.addChild(hidden);
         },
         {150, 150},
         {{"button", "Began Ended"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        harness.scene()->removeAllChildren();
        auto screen = show(panelBox("screen", {0, 0, 640, 960}));
        c.build(*screen);
        // The listeners point to this log, which ends with the row, while the widgets stay in the
        // scene until the next row clears them; no touch may be sent in between.
        PhaseLog phases;
        // Names a row did not build are not found and are skipped. A new row's widgets must be
        // added to this list, or what they hear goes unnoticed.
        for (const char* name : {"row", "icon", "button", "modal", "ok", "first", "second", "raised", "later",
                                 "under", "over", "cover"})
            if (auto* w = dynamic_cast<Widget*>(harness.findByName(name))) phases.attach(*w);
        harness.tap(c.point);
        // The whole map is compared, so a widget that heard the tap unexpectedly fails the row as
        // well; one that heard nothing has no entry.
        EXPECT_EQ(phases.heard, c.heard);
    }
}

}  // namespace
}  // namespace ui_test
