#pragma once
// Pages side by side, one shown at a time. Every page is a panel of the view's size. A horizontal drag
// moves the pages with the finger; let go, the view turns to the next or the previous page when the drag
// went more than a quarter of the page's width that way or let go faster than kTurnSpeed, and otherwise
// settles back on the page it was on. scrollToPage() turns to a page over kTurnFrames frames;
// setCurrentPageIndex() shows one at once. The page-turning callback is called when the pages come to rest
// after a drag or after scrollToPage() (also when they settle back on the same page), not after
// setCurrentPageIndex(). The current index is the page the view shows or is turning to.
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/ScrollView.h"

namespace engine::ui {

class PageView;
using PageViewPtr = std::shared_ptr<PageView>;

class PageView : public ScrollView {
public:
    using PageTurningCallback = std::function<void(PageView* sender)>;
    static constexpr int kTurnFrames = 18;
    static constexpr double kTurnSpeed = 12;  // design pixels a frame

    PageView();
    static PageViewPtr create() { return make<PageView>(); }

    void addPage(LayoutPtr page);
    // An index past the end adds at the end.
    void insertPage(LayoutPtr page, size_t index);
    void removePageAtIndex(size_t index);
    void removePage(Layout* page);
    void removeAllPages();
    const std::vector<LayoutPtr>& getPages() const { return pages_; }
    Layout* getPage(size_t index) const { return index < pages_.size() ? pages_[index].get() : nullptr; }

    // Out-of-range indices are brought to the nearest page.
    void scrollToPage(size_t index);
    void setCurrentPageIndex(size_t index);
    size_t getCurrentPageIndex() const { return current_; }
    void onPageTurning(PageTurningCallback callback) { turningCallback_ = std::move(callback); }

    void doLayout() override;

protected:
    void onDragReleased(Vec2 speed) override;

private:
    Vec2 positionOf(size_t index) const;
    size_t clampIndex(size_t index) const;
    void refreshPages();
    void turned();

    std::vector<LayoutPtr> pages_;
    size_t current_ = 0;
    PageTurningCallback turningCallback_;
};

}  // namespace engine::ui
