/*
 * Lays pages side by side in a horizontally scrolling container and shows one at a time. Each page
 * takes the size of the view, and current_ selects the container position through positionOf(). A
 * released drag picks a target and goes through scrollToPage(), which animates and then reports
 * the turn; setCurrentPageIndex() jumps there without a report.
 */
#include "engine/ui/PageView.h"

#include <algorithm>

#include "ui/ItemList.h"

namespace engine::ui {

PageView::PageView() {
    setDirection(ScrollDirection::Horizontal);
    setInertiaScrollEnabled(false);
}

void PageView::addPage(LayoutPtr page) { insertPage(std::move(page), pages_.size()); }

void PageView::insertPage(LayoutPtr page, size_t index) {
    if (!page) return;
    detail::insertItem(pages_, std::move(page), index, *getInnerContainer());
    refreshPages();
}

void PageView::removePageAtIndex(size_t index) {
    if (!detail::removeItemAt(pages_, index)) return;
    // The list has already shrunk, so current_ may point past its end: removing the last of three
    // pages while on index 2 moves it to 1.
    current_ = clampIndex(current_);
    refreshPages();
}

void PageView::removePage(Layout* page) {
    const long i = detail::indexOfItem(pages_, page);
    if (i >= 0) removePageAtIndex(static_cast<size_t>(i));
}

void PageView::removeAllPages() {
    detail::removeAllItems(pages_);
    current_ = 0;
    refreshPages();
}

size_t PageView::clampIndex(size_t index) const { return pages_.empty() ? 0 : std::min(index, pages_.size() - 1); }

// Showing a later page means shifting the container left: page 2 in a view 300 wide needs x =
// -600.
Vec2 PageView::positionOf(size_t index) const { return {-double(index) * getContentSize().width, 0}; }

void PageView::doLayout() { refreshPages(); }

void PageView::refreshPages() {
    const Size view = getContentSize();
    for (size_t i = 0; i < pages_.size(); ++i) {
        pages_[i]->setContentSize(view);
        pages_[i]->setPosition(double(i) * view.width, 0);
    }
    resizeInner({view.width * double(pages_.size()), view.height});
    // A move in progress is left alone here instead of being snapped to the current page.
    if (!isScrolling()) setInnerContainerPosition(positionOf(current_));
}

void PageView::scrollToPage(size_t index) {
    current_ = clampIndex(index);
    moveInnerTo(positionOf(current_), kTurnFrames, [this] { turned(); });
}

void PageView::setCurrentPageIndex(size_t index) {
    stopScrolling();
    current_ = clampIndex(index);
    setInnerContainerPosition(positionOf(current_));
}

// One page a drag: a quick flick decides by its direction, a slow drag by how far it went.
void PageView::onDragReleased(Vec2 speed) {
    const double width = getContentSize().width;
    // How far the container has moved from the current page, positive towards the next one. With
    // width 400, current_ 1 and the container at x -520 it is 120, above the quarter of 100, so a
    // slow drag turns forward.
    const double offset = -getInnerContainerPosition().x - double(current_) * width;
    int step = 0;
    if (speed.x < -kTurnSpeed) step = 1;
    else if (speed.x > kTurnSpeed) step = -1;
    else if (offset > width / 4) step = 1;
    else if (offset < -width / 4) step = -1;
    size_t target = current_;
    // At either end target stays current_, and scrollToPage() then brings the page back into
    // place. Comparing current_ + 1 also holds with no pages, where size() - 1 would wrap.
    if (step > 0 && current_ + 1 < pages_.size()) target = current_ + 1;
    if (step < 0 && current_ > 0) target = current_ - 1;
    scrollToPage(target);
}

void PageView::turned() {
    if (turningCallback_) turningCallback_(this);
}

}  // namespace engine::ui
