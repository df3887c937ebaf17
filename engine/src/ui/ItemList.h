#pragma once
// The rows of a list view and the pages of a page view: widgets kept in order in a vector and, as children,
// in the view's container.
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/Node.h"

namespace engine::ui::detail {

// An index past the end adds at the end.
template <class T>
void insertItem(std::vector<std::shared_ptr<T>>& items, std::shared_ptr<T> item, size_t index, Node& container) {
    if (item->getParent()) item->removeFromParent(false);
    index = std::min(index, items.size());
    items.insert(items.begin() + static_cast<long>(index), item);
    container.addChild(std::move(item));
}

// False for an index out of range.
template <class T>
bool removeItemAt(std::vector<std::shared_ptr<T>>& items, size_t index) {
    if (index >= items.size()) return false;
    std::shared_ptr<T> item = items[index];
    items.erase(items.begin() + static_cast<long>(index));
    item->removeFromParent(true);
    return true;
}

template <class T>
void removeAllItems(std::vector<std::shared_ptr<T>>& items) {
    for (auto& item : items) item->removeFromParent(true);
    items.clear();
}

// -1 when the item is not there.
template <class T>
long indexOfItem(const std::vector<std::shared_ptr<T>>& items, const Node* item) {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].get() == item) return static_cast<long>(i);
    return -1;
}

}  // namespace engine::ui::detail
