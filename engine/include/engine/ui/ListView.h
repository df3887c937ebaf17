#pragma once
// A vertical list: items stacked from the top of a scroll view's container in order, `itemsMargin` apart,
// placed across by the gravity. The container grows and shrinks with the items; adding or removing items
// keeps the distance scrolled from the top where the new height allows it, and the order of the rest.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/ui/ScrollView.h"

namespace engine::ui {

enum class ListViewGravity { Left, Right, CenterHorizontal };

class ListView;
using ListViewPtr = std::shared_ptr<ListView>;

class ListView : public ScrollView {
public:
    ListView();
    static ListViewPtr create() { return make<ListView>(); }

    void pushBackCustomItem(WidgetPtr item);
    // An index past the end adds at the end.
    void insertCustomItem(WidgetPtr item, size_t index);
    // Out-of-range indices and items that are not in the list are ignored.
    void removeItem(size_t index);
    void removeItem(Widget* item);
    void removeLastItem();
    void removeAllItems();
    const std::vector<WidgetPtr>& getItems() const { return items_; }
    Widget* getItem(size_t index) const { return index < items_.size() ? items_[index].get() : nullptr; }
    // -1 when the item is not in the list.
    long getIndex(const Widget* item) const;

    void setItemsMargin(double margin);
    double getItemsMargin() const { return margin_; }
    void setGravity(ListViewGravity gravity);
    ListViewGravity getGravity() const { return gravity_; }

    // Places the items and sizes the container (done after every change; call it after resizing an item).
    void refreshView();
    void doLayout() override;

private:
    std::vector<WidgetPtr> items_;
    double margin_ = 0;
    ListViewGravity gravity_ = ListViewGravity::CenterHorizontal;
};

}  // namespace engine::ui
