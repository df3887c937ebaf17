// Page views: which page a drag turns to, the page-turning callback after a drag or a scroll comes to rest,
// and turning from code.
#include "UiTestSupport.h"
#include "engine/ui/PageView.h"

namespace ui_test {
namespace {

// Three 640x400 pages at the bottom of the screen.
class Pages : public UiTest {
protected:
    Pages() {
        view = PageView::create();
        view->setContentSize({640, 400});
        for (const char* name : {"p0", "p1", "p2"}) view->addPage(panelBox(name, {}));
        view->onPageTurning([this](PageView* sender) {
            ++turnings;
            turnedTo = sender->getCurrentPageIndex();
        });
        show(view);
    }

    double shownX() const { return -view->getInnerContainerPosition().x; }

    PageViewPtr view;
    int turnings = 0;
    size_t turnedTo = 99;
};

TEST_F(Pages, PagesTakeTheViewsSizeSideBySide) {
    ASSERT_EQ(view->getPages().size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(view->getPage(i)->getContentSize(), (Size{640, 400}));
        EXPECT_EQ(view->getPage(i)->getPosition(), (Vec2{640.0 * double(i), 0}));
    }
    view->setContentSize({500, 300});
    EXPECT_EQ(view->getPage(2)->getContentSize(), (Size{500, 300}));
    EXPECT_EQ(view->getPage(2)->getPosition(), (Vec2{1000, 0}));
    EXPECT_EQ(view->getInnerContainerSize(), (Size{1500, 300}));
}

TEST_F(Pages, ADragTurnsAtMostOnePageAndTheCallbackComesWhenThePagesRest) {
    struct Case {
        const char* what;
        size_t from;
        double stepX;
        int steps;
        int rest;  // frames the finger rests before letting go
        size_t to;
        int turnings;
    };
    const Case cases[] = {
        {"a short slow drag settles back", 0, -20, 5, 5, 0, 1},
        {"a long slow drag turns", 0, -20, 10, 5, 1, 1},
        {"a quick flick turns", 0, -20, 3, 0, 1, 1},
        {"a long drag back turns back", 1, 20, 10, 5, 0, 1},
        {"a quick flick back turns back", 2, 30, 2, 0, 1, 1},
        {"nothing before the first page", 0, 40, 5, 5, 0, 1},
        {"nothing after the last page", 2, -40, 5, 5, 2, 1},
        {"a drag of two pages turns one", 0, -100, 13, 5, 1, 1},
        {"a tap turns nothing", 1, 0, 0, 0, 1, 0},
        {"a drag under the threshold turns nothing", 1, -3, 3, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        view->setCurrentPageIndex(c.from);
        turnings = 0;
        Vec2 at{320, 200};
        harness.touchBegan(at);
        for (int i = 0; i < c.steps; ++i) {
            harness.stepFrames(1);
            at.x += c.stepX;
            harness.touchMoved(at);
        }
        harness.stepFrames(c.rest);
        harness.touchEnded(at);
        EXPECT_EQ(view->getCurrentPageIndex(), c.to);
        // Pages that moved come to rest kTurnFrames later; pages held at an edge rest already.
        if (view->isScrolling()) {
            harness.stepFrames(PageView::kTurnFrames - 1);
            EXPECT_EQ(turnings, 0);
            harness.stepFrames(1);
        }
        EXPECT_EQ(turnings, c.turnings);
        if (c.turnings > 0) {
            EXPECT_EQ(turnedTo, c.to);
        }
        EXPECT_EQ(shownX(), 640.0 * double(c.to));
        EXPECT_FALSE(view->isScrolling());
    }
}

TEST_F(Pages, ScrollToPageTurnsOverTimeAndSetCurrentPageIndexAtOnce) {
    view->scrollToPage(2);
    EXPECT_EQ(view->getCurrentPageIndex(), 2u);  // the page it is turning to
    harness.stepFrames(1);
    EXPECT_GT(shownX(), 0);
    EXPECT_LT(shownX(), 1280);
    harness.stepFrames(PageView::kTurnFrames - 2);
    EXPECT_EQ(turnings, 0);
    harness.stepFrames(1);
    EXPECT_EQ(turnings, 1);
    EXPECT_EQ(shownX(), 1280);

    view->setCurrentPageIndex(1);
    EXPECT_EQ(view->getCurrentPageIndex(), 1u);
    EXPECT_EQ(shownX(), 640);
    harness.stepFrames(PageView::kTurnFrames * 2);
    EXPECT_EQ(turnings, 1);  // no callback for a page set from code

    // setCurrentPageIndex during a turn ends the turn without a callback.
    view->scrollToPage(0);
    harness.stepFrames(3);
    view->setCurrentPageIndex(2);
    harness.stepFrames(PageView::kTurnFrames * 2);
    EXPECT_EQ(turnings, 1);
    EXPECT_EQ(shownX(), 1280);

    // Indices past the end go to the last page; scrolling to the page shown calls back at once.
    view->scrollToPage(9);
    EXPECT_EQ(view->getCurrentPageIndex(), 2u);
    EXPECT_EQ(turnings, 2);
}

TEST_F(Pages, RemovingPagesKeepsTheIndexOnAPage) {
    view->setCurrentPageIndex(2);
    view->removePageAtIndex(2);
    EXPECT_EQ(view->getCurrentPageIndex(), 1u);
    EXPECT_EQ(shownX(), 640);
    view->removePage(view->getPage(0));
    EXPECT_EQ(view->getPages().size(), 1u);
    EXPECT_EQ(view->getPage(0)->getName(), "p1");
    EXPECT_EQ(view->getCurrentPageIndex(), 0u);
    EXPECT_EQ(shownX(), 0);
    view->removeAllPages();
    EXPECT_TRUE(view->getPages().empty());
    view->scrollToPage(3);  // nothing to turn to
    EXPECT_EQ(view->getCurrentPageIndex(), 0u);
}

}  // namespace
}  // namespace ui_test
