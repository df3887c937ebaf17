#pragma once
// Finding widgets in a tree built from a layout. Names repeat across a layout (every slot has its
// "Image_17"), so lookups are always scoped to a subtree: there is no global name table.
#include <string_view>

#include "engine/ui/Widget.h"

namespace engine::ui {

// The first widget named `name` in `root`'s subtree, depth-first in child order, `root` itself included;
// null when there is none. A scroll view's container is searched like any other child.
Widget* findWidget(Node* root, std::string_view name);
template <class T>
T* findWidget(Node* root, std::string_view name) {
    return dynamic_cast<T*>(findWidget(root, name));
}

// The widget at a path of direct-child names below `root`, such as "Panel_6/Label_21"; the children of a
// scroll view's container count as the view's own. Null when a step is missing.
Widget* child(Node* root, std::string_view path);
template <class T>
T* child(Node* root, std::string_view path) {
    return dynamic_cast<T*>(child(root, path));
}

}  // namespace engine::ui
