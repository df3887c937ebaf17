/*
 * Finds widgets by name, either anywhere in a subtree, root included, or along a slash-separated
 * path of direct children.
 */
#include "engine/ui/WidgetLookup.h"

#include "engine/ui/ScrollView.h"

namespace engine::ui {
namespace {

Node* directChild(Node* parent, std::string_view name) {
    if (name.empty()) return nullptr;
    if (Node* n = parent->getChildByName(name)) return n;
    // A scroll view's content hangs under its inner container, so paths may leave that node out.
    if (auto* view = dynamic_cast<ScrollView*>(parent)) return view->getInnerContainer()->getChildByName(name);
    return nullptr;
}

}  // namespace

Widget* findWidget(Node* root, std::string_view name) {
    if (!root) return nullptr;
    if (auto* w = dynamic_cast<Widget*>(root); w && w->getName() == name) return w;
    for (const auto& c : root->getChildren())
        if (Widget* hit = findWidget(c.get(), name)) return hit;
    return nullptr;
}

Widget* child(Node* root, std::string_view path) {
    Node* at = root;
    while (at) {
        const size_t slash = path.find('/');
        // For "panel/ok" the first pass looks up "panel" and the second "ok", as substr with npos
        // takes the rest. An empty part, as in "panel/", finds nothing.
        at = directChild(at, path.substr(0, slash));
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return dynamic_cast<Widget*>(at);
}

}  // namespace engine::ui
