// Where panels put their widgets: relative alignment with margins, vertical and horizontal stacking, and
// placing again when something changes.
#include "UiTestSupport.h"

namespace ui_test {
namespace {

// The fixture adds nothing to UiTest; each test builds its own panel. Placement is reached in two
// ways here: a panel never shown is laid out by an explicit doLayout(), while one given to show()
// places its widgets on entering and again on later changes.
class PanelLayout : public UiTest {};

// The anchor defaults to the centre, so getPosition() is then the widget's middle; tests that want
// its lower-left corner compare bounding boxes or pass {0, 0}.
WidgetPtr sized(const std::string& name, Size size, Vec2 anchor = {0.5, 0.5}) {
    auto w = Widget::create();
    w->setName(name);
    w->setContentSize(size);
    w->setAnchorPoint(anchor);
    return w;
}

TEST_F(PanelLayout, RelativeAlignmentKeepsTheMarginsOffTheEdges) {
    const Margin margin{10, 20, 30, 40};  // left, top, right, bottom
    struct Case {
        RelativeAlign align;
        Vec2 lowerLeft;  // of the 100x50 widget in the 400x300 panel
    };
    // y grows upwards, so a top margin is taken from the panel's height: ParentTopLeft gives y =
    // 300 - 20 - 50 = 230. Right alignment gives x = 400 - 30 - 100 = 270. A centred axis ignores
    // its margins: x = (400 - 100) / 2 = 150, y = (300 - 50) / 2 = 125.
    const Case cases[] = {
        {RelativeAlign::ParentTopLeft, {10, 230}},
        {RelativeAlign::ParentTopCenterHorizontal, {150, 230}},
        {RelativeAlign::ParentTopRight, {270, 230}},
        {RelativeAlign::ParentLeftCenterVertical, {10, 125}},
        {RelativeAlign::CenterInParent, {150, 125}},
        {RelativeAlign::ParentRightCenterVertical, {270, 125}},
        {RelativeAlign::ParentLeftBottom, {10, 40}},
        {RelativeAlign::ParentBottomCenterHorizontal, {150, 40}},
        {RelativeAlign::ParentRightBottom, {270, 40}},
    };
    for (const Case& c : cases)
        for (Vec2 anchor : {Vec2{0, 0}, Vec2{0.5, 0.5}, Vec2{1, 0.25}}) {
            SCOPED_TRACE(testing::Message() << "align " << int(c.align) << ", anchor " << anchor.x << "," << anchor.y);
            auto panel = panelBox("panel", {0, 0, 400, 300});
            panel->setLayoutType(LayoutType::Relative);
            auto w = sized("w", {100, 50}, anchor);
            w->setLayoutParameter(LayoutParameter::relative(c.align, margin));
            panel->addChild(w);
            panel->doLayout();
            EXPECT_EQ(w->getBoundingBox().origin, c.lowerLeft);
        }
}

TEST_F(PanelLayout, RelativeGoodsRowPlacedByTopLeftMarginsOnceOnScreen) {
    // A row built in code, not yet on screen: its widgets are placed when it enters.
    auto row = panelBox("row", {0, 0, 619, 179});
    row->setLayoutType(LayoutType::Relative);
    auto icon = sized("icon", {120, 120});
    icon->setLayoutParameter(LayoutParameter::relative(RelativeAlign::ParentTopLeft, {22, 30}));
    auto scaled = sized("scaled", {50, 20});
    scaled->setScale(2);
    scaled->setLayoutParameter(LayoutParameter::relative(RelativeAlign::ParentTopLeft, {160, 10}));
    row->addChild(icon);
    row->addChild(scaled);
    show(row);
    // 179 - 30 - 120 = 29.
    EXPECT_EQ(icon->getBoundingBox(), (Rect{22, 29, 120, 120}));
    // Margins apply to the scaled size, 100x40 rather than 50x20: 179 - 10 - 40 = 129.
    EXPECT_EQ(scaled->getBoundingBox(), (Rect{160, 129, 100, 40}));
}

TEST_F(PanelLayout, PlacedAgainWhenThePanelTheWidgetOrItsParameterChanges) {
    auto panel = show(panelBox("panel", {0, 0, 400, 300}));
    panel->setLayoutType(LayoutType::Relative);
    // With the anchor at {0, 0}, getPosition() is the lower-left corner. No doLayout() call
    // follows in this test, so each change below must trigger placement itself.
    auto w = sized("w", {100, 50}, {0, 0});
    w->setLayoutParameter(LayoutParameter::relative(RelativeAlign::ParentRightBottom, {0, 0, 10, 10}));
    panel->addChild(w);  // added to a panel on screen
    EXPECT_EQ(w->getPosition(), (Vec2{290, 10}));
    panel->setContentSize({500, 300});
    EXPECT_EQ(w->getPosition(), (Vec2{390, 10}));
    w->setContentSize({200, 50});
    // The right edge stays 10 from the panel's: 500 - 10 - 200 = 290.
    EXPECT_EQ(w->getPosition(), (Vec2{290, 10}));
    w->setLayoutParameter(LayoutParameter::relative(RelativeAlign::ParentTopLeft, {5, 5}));
    EXPECT_EQ(w->getPosition(), (Vec2{5, 245}));
}

TEST_F(PanelLayout, StackedPanelsLineWidgetsUpInChildOrder) {
    struct Item {
        Size size;
        LinearGravity gravity;
        Margin margin;
        Vec2 lowerLeft;
    };
    struct Case {
        LayoutType type;
        Size panel;
        std::vector<Item> items;
    };
    // Each widget starts where the previous one ended, plus its own leading margin. Vertical tops
    // run down from 400: 400 - 10 - 50 = 340, then 340 - 5 - 40 = 295, then 295 - 30 = 265.
    // Horizontal x runs 10, then 10 + 100 + 5 = 115, then 115 + 80 = 195. Gravity acts only across
    // the stack; None means left in a vertical panel and top in a horizontal one.
    const Case cases[] = {
        {LayoutType::Vertical,
         {300, 400},
         {{{100, 50}, LinearGravity::None, {0, 10, 0, 0}, {0, 340}},
          {{80, 40}, LinearGravity::Right, {0, 5, 20, 0}, {200, 295}},
          {{60, 30}, LinearGravity::CenterHorizontal, {}, {120, 265}}}},
        {LayoutType::Horizontal,
         {400, 100},
         {{{100, 50}, LinearGravity::None, {10, 0, 0, 0}, {10, 50}},
          {{80, 40}, LinearGravity::Bottom, {5, 0, 0, 8}, {115, 8}},
          {{60, 30}, LinearGravity::CenterVertical, {}, {195, 35}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type == LayoutType::Vertical ? "vertical" : "horizontal");
        auto panel = panelBox("panel", {0, 0, c.panel.width, c.panel.height});
        panel->setLayoutType(c.type);
        std::vector<WidgetPtr> widgets;
        for (const Item& item : c.items) {
            widgets.push_back(sized("w", item.size));
            widgets.back()->setLayoutParameter(LayoutParameter::linear(item.gravity, item.margin));
            panel->addChild(widgets.back());
        }
        panel->doLayout();
        for (size_t i = 0; i < c.items.size(); ++i) EXPECT_EQ(widgets[i]->getBoundingBox().origin, c.items[i].lowerLeft) << i;
    }
}

TEST_F(PanelLayout, AnAbsolutePanelLeavesWidgetsWhereTheyAre) {
    auto panel = show(panelBox("panel", {0, 0, 400, 300}));
    auto w = sized("w", {100, 50});
    w->setPosition(33, 44);
    // The parameter would move the widget in a Relative panel; here neither adding it on screen
    // nor doLayout() may apply it.
    w->setLayoutParameter(LayoutParameter::relative(RelativeAlign::ParentTopLeft, {5, 5}));
    panel->addChild(w);
    panel->doLayout();
    EXPECT_EQ(w->getPosition(), (Vec2{33, 44}));
}

}  // namespace
}  // namespace ui_test
