// Finding widgets by name within a subtree and by path, where names repeat across parents.
#include "UiTestSupport.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WidgetLookup.h"

namespace ui_test {
namespace {

// root > slotA > {Image_17, caption > Label_31}, slotB > {Image_17, caption > Label_31}, list (scroll view)
// > container > row > Label_31; and a plain node named "Label_31" under root, which is no widget.
class Lookup : public UiTest {
protected:
    Lookup() {
        root = panelBox("root", {0, 0, 640, 960});
        for (const char* slot : {"slotA", "slotB"}) {
            auto s = panelBox(slot, {});
            s->addChild(panelBox("Image_17", {}));
            auto caption = panelBox("caption", {});
            caption->addChild(panelBox("Label_31", {}));
            s->addChild(caption);
            root->addChild(s);
        }
        auto list = ScrollView::create();
        list->setName("list");
        auto row = panelBox("row", {});
        row->addChild(panelBox("Label_31", {}));
        list->getInnerContainer()->addChild(row);
        root->addChild(list);
    }

    Node* at(const std::string& path) const {
        Node* n = root.get();
        size_t from = 0;
        while (n && from <= path.size()) {
            const size_t slash = path.find('/', from);
            const std::string step = path.substr(from, slash - from);
            n = step == "*" ? static_cast<ScrollView*>(n)->getInnerContainer() : n->getChildByName(step);
            if (slash == std::string::npos) break;
            from = slash + 1;
        }
        return n;
    }

    LayoutPtr root;
};

TEST_F(Lookup, SeekFindsTheFirstMatchDepthFirstWithinTheGivenSubtree) {
    struct Case {
        const char* scope;  // path below root; "" is root itself
        const char* name;
        const char* found;  // path of the widget expected ("*": a scroll view's container; ".": root), or ""
    };
    const Case cases[] = {
        {"", "Image_17", "slotA/Image_17"},
        {"slotB", "Image_17", "slotB/Image_17"},
        {"slotB", "Label_31", "slotB/caption/Label_31"},
        {"list", "Label_31", "list/*/row/Label_31"},
        {"slotA/caption", "Image_17", ""},
        {"", "root", "."},  // the root itself counts
        {"", "nothing", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scope) + " : " + c.name);
        Node* scope = *c.scope ? at(c.scope) : root.get();
        ASSERT_NE(scope, nullptr);
        Widget* got = findWidget(scope, c.name);
        Node* want = std::string(c.found) == "." ? root.get() : *c.found ? at(c.found) : nullptr;
        EXPECT_EQ(got, want);
    }
}

TEST_F(Lookup, PathsFollowDirectChildrenOnly) {
    struct Case {
        const char* path;
        const char* found;
    };
    const Case cases[] = {
        {"slotB/caption/Label_31", "slotB/caption/Label_31"},
        {"slotA/Image_17", "slotA/Image_17"},
        {"list/row/Label_31", "list/*/row/Label_31"},  // a scroll view's rows count as its own
        {"slotA/Label_31", ""},                        // not a direct child
        {"slotC/Image_17", ""},
        {"slotA/", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(child(root.get(), c.path), *c.found ? at(c.found) : nullptr);
    }
}

TEST_F(Lookup, PlainNodesAndNullRootsAreNotWidgets) {
    auto plain = Node::create();
    plain->setName("Label_31");
    root->addChild(plain, -1);  // first in child order
    EXPECT_EQ(findWidget(root.get(), "Label_31"), at("slotA/caption/Label_31"));
    EXPECT_EQ(child(root.get(), "Label_31"), nullptr);
    EXPECT_EQ(findWidget(nullptr, "Label_31"), nullptr);
    EXPECT_EQ(child(nullptr, "slotA"), nullptr);
    EXPECT_EQ(child<Layout>(root.get(), "slotA"), at("slotA"));
    EXPECT_EQ(findWidget<ScrollView>(root.get(), "slotA"), nullptr);
}

}  // namespace
}  // namespace ui_test
