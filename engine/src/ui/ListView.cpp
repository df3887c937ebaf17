/*
 * Stacks items from top to bottom inside a scroll view's inner container and sizes that container
 * to hold them. items_ keeps the order, and changes to the list, margin or gravity lead to
 * refreshView(), which recomputes the total height and every position from scratch.
 */
#include "engine/ui/ListView.h"

#include "ui/ItemList.h"

namespace engine::ui {

ListView::ListView() { setDirection(ScrollDirection::Vertical); }

void ListView::pushBackCustomItem(WidgetPtr item) { insertCustomItem(std::move(item), items_.size()); }

void ListView::insertCustomItem(WidgetPtr item, size_t index) {
    if (!item) return;
    detail::insertItem(items_, std::move(item), index, *getInnerContainer());
    refreshView();
}

void ListView::removeItem(size_t index) {
    if (detail::removeItemAt(items_, index)) refreshView();
}

void ListView::removeItem(Widget* item) {
    const long i = getIndex(item);
    // Tested before the cast, because a negative index would turn into a huge size_t.
    if (i >= 0) removeItem(static_cast<size_t>(i));
}

void ListView::removeLastItem() {
    if (!items_.empty()) removeItem(items_.size() - 1);
}

void ListView::removeAllItems() {
    detail::removeAllItems(items_);
    refreshView();
}

long ListView::getIndex(const Widget* item) const { return detail::indexOfItem(items_, item); }

void ListView::setItemsMargin(double margin) {
    margin_ = margin;
    refreshView();
}

void ListView::setGravity(ListViewGravity gravity) {
    gravity_ = gravity;
    refreshView();
}

void ListView::doLayout() { refreshView(); }

void ListView::refreshView() {
    double height = 0;
    for (const auto& item : items_) height += item->getScaledSize().height;
    // n items have n - 1 gaps; without the guard an empty list would wrap size() - 1 around.
    if (!items_.empty()) height += margin_ * double(items_.size() - 1);
    resizeInner({getContentSize().width, height});

    // Read back after resizeInner(), so items are placed by the size the container really has.
    const double width = getInnerContainer()->getContentSize().width;
    double top = getInnerContainer()->getContentSize().height;
    for (const auto& item : items_) {
        const Size s = item->getScaledSize();
        const Vec2 a = item->getAnchorPoint();
        double x = a.x * s.width;
        if (gravity_ == ListViewGravity::Right) x = width - (1 - a.x) * s.width;
        if (gravity_ == ListViewGravity::CenterHorizontal) x = width / 2 + (a.x - 0.5) * s.width;
        // Positions refer to the anchor and y grows upwards. With top 100, height 20, anchor 0.5
        // and margin 5, the item sits at y 90 and the next top is 75.
        item->setPosition(x, top - (1 - a.y) * s.height);
        top -= s.height + margin_;
    }
}

}  // namespace engine::ui
