// Lists and scroll views: rows stacked from the top, kept in order through inserts and removals, dragging
// within bounds, gliding after a quick release, and drags that begin on a row's button.
#include <numeric>

#include "UiTestSupport.h"
#include "engine/ui/ListView.h"

namespace ui_test {
namespace {

constexpr double kRowHeight = 100;
constexpr double kMargin = 10;

// A 300x400 list at (100, 100) on screen.
class Lists : public UiTest {
protected:
    Lists() {
        list = ListView::create();
        list->setPosition(100, 100);
        list->setContentSize({300, 400});
        list->setItemsMargin(kMargin);
        show(list);
    }

    static LayoutPtr row(const std::string& name, double height = kRowHeight) {
        return panelBox(name, {0, 0, 300, height});
    }

    void fill(int rows) {
        for (int i = 0; i < rows; ++i) list->pushBackCustomItem(row("row" + std::to_string(i)));
    }

    std::string names() const {
        std::string out;
        for (const auto& item : list->getItems()) out += (out.empty() ? "" : " ") + item->getName();
        return out;
    }

    // How far the content is scrolled down from its top.
    double scrolled() const {
        return list->getInnerContainerPosition().y - (400 - list->getInnerContainerSize().height);
    }

    // Finger moves of `step` each frame, `steps` times; then it rests `rest` frames and lets go.
    void drag(Vec2 from, Vec2 step, int steps, int rest) {
        harness.touchBegan(from);
        Vec2 at = from;
        for (int i = 0; i < steps; ++i) {
            harness.stepFrames(1);
            at += step;
            harness.touchMoved(at);
        }
        harness.stepFrames(rest);
        harness.touchEnded(at);
    }

    ListViewPtr list;
};

TEST_F(Lists, RowsStackFromTheTopAndKeepTheirOrderThroughChanges) {
    struct Case {
        const char* what;
        std::function<void(ListView&)> change;
        const char* order;
    };
    const Case cases[] = {
        {"pushed back", [](ListView&) {}, "a b c"},
        {"inserted at 1", [](ListView& l) { l.insertCustomItem(row("x"), 1); }, "a x b c"},
        {"inserted past the end", [](ListView& l) { l.insertCustomItem(row("x"), 9); }, "a b c x"},
        {"removed at 1", [](ListView& l) { l.removeItem(size_t{1}); }, "a c"},
        {"removed by pointer", [](ListView& l) { l.removeItem(l.getItem(0)); }, "b c"},
        {"removed out of range", [](ListView& l) { l.removeItem(size_t{3}); }, "a b c"},
        {"last removed", [](ListView& l) { l.removeLastItem(); }, "a b"},
        {"all removed", [](ListView& l) { l.removeAllItems(); }, ""},
        {"a taller row inserted", [](ListView& l) { l.insertCustomItem(row("tall", 250), 0); }, "tall a b c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        list->removeAllItems();
        for (const char* name : {"a", "b", "c"}) list->pushBackCustomItem(row(name));
        c.change(*list);
        EXPECT_EQ(names(), c.order);
        // Each row hangs kMargin below the one above it, the first from the container's top.
        const auto& items = list->getItems();
        double top = list->getInnerContainerSize().height;
        for (size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(items[i]->getPosition(), (Vec2{0, top - items[i]->getContentSize().height})) << i;
            EXPECT_EQ(list->getIndex(items[i].get()), long(i));
            top -= items[i]->getContentSize().height + kMargin;
        }
        const double content = std::accumulate(items.begin(), items.end(), 0.0, [](double h, const WidgetPtr& w) {
            return h + w->getContentSize().height;
        }) + (items.empty() ? 0 : kMargin * double(items.size() - 1));
        EXPECT_EQ(list->getInnerContainerSize().height, std::max(400.0, content));
        EXPECT_EQ(scrolled(), 0);  // still showing the top
    }
}

TEST_F(Lists, RemovingARowKeepsTheScrollFromTheTopWherePossible) {
    fill(10);  // 1090 high: scrolls 0..690
    list->setInnerContainerPosition({0, list->getInnerContainerPosition().y + 200});
    ASSERT_EQ(scrolled(), 200);
    list->removeItem(size_t{0});
    EXPECT_EQ(scrolled(), 200);
    EXPECT_EQ(names(), "row1 row2 row3 row4 row5 row6 row7 row8 row9");
    list->jumpToBottom();
    EXPECT_EQ(scrolled(), 980 - 400);
    list->removeItem(size_t{8});  // the range shrinks under the bottom
    EXPECT_EQ(scrolled(), 870 - 400);
    list->jumpToTop();
    EXPECT_EQ(scrolled(), 0);
}

TEST_F(Lists, DragsScrollWithinBounds) {
    struct Case {
        const char* what;
        Vec2 step;
        int steps;
        double scrolled;
    };
    const Case cases[] = {
        {"up 100", {0, 20}, 5, 100},
        {"down past the top", {0, -20}, 5, 0},
        {"up past the bottom", {0, 100}, 10, 690},
        {"sideways", {20, 0}, 5, 0},
        {"under the threshold", {0, 3}, 3, 0},
        // The first step that passes the threshold moves the content by that step alone.
        {"threshold then on", {0, 6}, 4, 18},
    };
    fill(10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        list->jumpToTop();
        drag({250, 300}, c.step, c.steps, 10);
        EXPECT_DOUBLE_EQ(scrolled(), c.scrolled);
        EXPECT_FALSE(list->isScrolling());
    }
}

TEST_F(Lists, LettingGoWhileMovingGlidesToAStopWithinBounds) {
    fill(10);
    drag({250, 150}, {0, 20}, 5, 0);  // 20 a frame at release
    const double atRelease = scrolled();
    ASSERT_EQ(atRelease, 100);
    EXPECT_TRUE(list->isScrolling());
    harness.stepFrames(1);
    EXPECT_DOUBLE_EQ(scrolled(), 120);  // the release speed, then slowing
    harness.stepSeconds(3);
    EXPECT_FALSE(list->isScrolling());
    // 20 + 20*0.92 + ...: about 240 in all, stopping once below half a pixel a frame.
    EXPECT_GT(scrolled(), 300);
    EXPECT_LT(scrolled(), 360);

    // Into the edge: it stops there.
    list->jumpToTop();
    drag({250, 150}, {0, 60}, 5, 0);
    harness.stepSeconds(3);
    EXPECT_EQ(scrolled(), 690);

    // A touch while it glides stops it where it is.
    list->jumpToTop();
    drag({250, 150}, {0, 20}, 5, 0);
    harness.stepFrames(3);
    harness.touchBegan({250, 300});
    const double stopped = scrolled();
    harness.stepFrames(10);
    EXPECT_EQ(scrolled(), stopped);
    EXPECT_FALSE(list->isScrolling());
    harness.touchEnded({250, 300});
}

TEST_F(Lists, ADragBeginningOnARowButtonBecomesAScrollAndCancelsTheButton) {
    struct Case {
        const char* what;
        Vec2 step;
        int steps;
        const char* heard;
        double scrolled;
    };
    const Case cases[] = {
        {"a tap", {0, 0}, 0, "Began Ended", 0},
        {"a wobble under the threshold", {0, 3}, 2, "Began Moved Moved Ended", 0},
        {"a drag along the list", {0, 20}, 5, "Began Cancelled", 100},
        {"a slow start, then a drag", {0, 4}, 5, "Began Moved Moved Cancelled", 12},
        {"a drag across the list", {5, 0}, 4, "Began Moved Moved Moved Moved Ended", 0},
    };
    fill(10);
    PhaseLog phases;
    for (const auto& item : list->getItems()) {
        auto button = touchBox("button", {20, 20, 260, 60});
        item->addChild(button);
        phases.attach(*button);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        list->jumpToTop();
        phases.heard.clear();
        drag({150, 450}, c.step, c.steps, 10);  // on the first row's button
        EXPECT_EQ(phases.of("button"), c.heard);
        EXPECT_DOUBLE_EQ(scrolled(), c.scrolled);
    }
}

TEST_F(Lists, RowsScrolledOutOfViewCannotBeTapped) {
    fill(10);
    PhaseLog phases;
    auto* last = list->getItems().back().get();
    auto button = touchBox("last", {0, 0, 300, 100});
    last->addChild(button);
    phases.attach(*button);
    // The last row lies below the view, where the view clips it.
    harness.tap(button->toWorld({150, 50}));
    EXPECT_EQ(phases.of("last"), "");
    list->jumpToBottom();
    harness.tap(button->toWorld({150, 50}));
    EXPECT_EQ(phases.of("last"), "Began Ended");
}

TEST_F(Lists, AScrollViewShowsTheTopOfItsContainerAfterAResize) {
    auto view = ScrollView::create();
    view->setContentSize({300, 400});
    show(view);
    EXPECT_EQ(view->getInnerContainerSize(), (Size{300, 400}));
    view->setInnerContainerSize({200, 1000});  // never narrower than the view
    EXPECT_EQ(view->getInnerContainerSize(), (Size{300, 1000}));
    EXPECT_EQ(view->getInnerContainerPosition(), (Vec2{0, -600}));
    // A row placed 50 from the content's top shows 50 below the view's top.
    auto rowAt = panelBox("row", {0, 1000 - 50 - 100, 300, 100});
    view->getInnerContainer()->addChild(rowAt);
    EXPECT_EQ(rowAt->toWorld({0, 100}).y, 400 - 50);
    view->jumpToBottom();
    view->setInnerContainerSize({300, 1500});
    EXPECT_EQ(view->getInnerContainerPosition(), (Vec2{0, -1100}));
    view->setInnerContainerSize({300, 100});
    EXPECT_EQ(view->getInnerContainerSize(), (Size{300, 400}));
    EXPECT_EQ(view->getInnerContainerPosition(), (Vec2{0, 0}));
}

}  // namespace
}  // namespace ui_test
