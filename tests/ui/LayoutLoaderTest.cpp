// Building widget trees from layout files: the sample layout, every property of the format, the errors
// that reject a file (naming the file and the element), and missing resources that are only left out.
#include <filesystem>
#include <fstream>

#include "UiTestSupport.h"
#include "engine/BitmapLabel.h"
#include "engine/NineSliceSprite.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/BitmapText.h"
#include "engine/ui/WidgetLookup.h"

namespace ui_test {
namespace {

// Adds file writing and log searching to the shared UI fixture, whose harness supplies the
// temporary directory and whose log collects what the loader reports.
class Loader : public UiTest {
protected:
    // Returns the full path, which the tests use twice: to load the file, and to find its name in
    // the logged message.
    std::string write(const std::string& name, const std::string& text) const {
        const auto path = harness.tempDir() / name;
        // Names may contain a directory, such as dialogs/notice.json, and an ofstream does not
        // create directories itself.
        std::filesystem::create_directories(path.parent_path());
        // Binary mode keeps line breaks as given on every platform. The stream is a temporary, so
        // it is flushed and closed at the end of this statement, before the loader opens the file.
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    // Whether one logged line holds all the parts.
    bool loggedLine(std::initializer_list<std::string> parts) const {
        for (const auto& [level, line] : log.lines()) {
            // The flag starts out false for lines that are not errors, so a matching warning does
            // not count. All parts must occur in the same line, in any order; parts spread over
            // two lines do not match.
            bool all = level == LogLevel::Error;
            for (const auto& part : parts) all = all && line.find(part) != std::string::npos;
            if (all) return true;
        }
        return false;
    }
};

// Loads the layout that ships with the resources and checks a few values from different depths of
// the tree, so a change to that file may need a change here.
TEST_F(Loader, TheSampleLayoutBuildsCleanly) {
    WidgetPtr root = loadLayout("res/ui/sample_layout.json");
    ASSERT_NE(root, nullptr);
    // A layout with missing pictures still returns a tree, so a non-null root proves little; the
    // error count shows that nothing was left out. The first logged line is printed to save a
    // search.
    EXPECT_EQ(log.errors(), 0) << (log.lines().empty() ? "" : log.lines().front().second);
    show(root);
    EXPECT_EQ(root->getName(), "Panel_root");
    EXPECT_EQ(root->getTag(), 100);
    // findWidget locates a widget by its name alone, while child follows a path of names from the
    // given node. The path form is used where the place in the tree is part of the check.
    EXPECT_EQ(findWidget<Button>(root.get(), "Button_ok")->getTitleText(), "确定");
    EXPECT_FALSE(findWidget<Button>(root.get(), "Button_cancel")->isBright());
    EXPECT_TRUE(child<CheckBox>(root.get(), "Panel_dialog/CheckBox_music")->isSelected());
    EXPECT_FALSE(child<CheckBox>(root.get(), "Panel_dialog/CheckBox_sound")->isSelected());
    EXPECT_EQ(child<ProgressBar>(root.get(), "Panel_dialog/Image_bar/ProgressBar_energy")->getPercent(), 60);

    // The close button sits 14 pixels in from the dialog's top-right corner.
    const Rect close = child(root.get(), "Panel_dialog/Button_close")->getBoundingBox();
    // The right edge is compared, not the position, so the check holds whatever the anchor point
    // of the button is. For a dialog 600 wide the edge must lie at 586.
    EXPECT_EQ(close.maxX(), 600 - 14);
    EXPECT_EQ(close.maxY(), 360 - 14);

    auto* list = findWidget<ListView>(root.get(), "ListView_rows");
    // The count is asserted first because the next line takes item 1 and dereferences it.
    ASSERT_EQ(list->getItems().size(), 5u);
    // The search starts at the second row, as items count from 0, and so finds the label of that
    // row and not one of its siblings.
    EXPECT_EQ(findWidget<Text>(list->getItem(1), "Label_row")->getString(), "第二行 星星");
    auto* pages = findWidget<PageView>(root.get(), "PageView_pages");
    ASSERT_EQ(pages->getPages().size(), 2u);
    EXPECT_EQ(pages->getPage(1)->getContentSize(), (Size{290, 340}));
    // The path goes straight from the scroll view to its label, without naming the inner container
    // that holds the children of a scroll view.
    EXPECT_NE(child<Text>(root.get(), "PageView_pages/Panel_page2/ScrollView_notes/Label_note"), nullptr);
}

// One layout sets the properties of the format, mostly to values that a default would hardly
// match, and the test reads them back through the widgets' getters. A property the loader skipped
// would show as a wrong value, even if nothing was logged.
TEST_F(Loader, EveryPropertyOfTheFormatIsApplied) {
    WidgetPtr root = loadLayout("every_property.json");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(log.errors(), 0) << (log.lines().empty() ? "" : log.lines().front().second);
    Node* r = root.get();

    // The loader returns a plain widget pointer, so the cast also checks that the type named in
    // the file led to the right class.
    auto* panel = dynamic_cast<Layout*>(r);
    EXPECT_EQ(panel->getTag(), 7);
    EXPECT_EQ(panel->getBackgroundColor(), (Color3B{10, 20, 30}));
    EXPECT_EQ(panel->getBackgroundColorOpacity(), 128);
    EXPECT_TRUE(panel->isClippingEnabled());
    EXPECT_TRUE(panel->isTouchEnabled());
    EXPECT_EQ(panel->getAnchorPoint(), (Vec2{0, 0}));

    auto* w = child(r, "Panel_3/Widget_1");
    EXPECT_EQ(w->getContentSize(), (Size{100, 50}));
    EXPECT_EQ(w->getAnchorPoint(), (Vec2{0, 1}));
    EXPECT_EQ(w->getScaleX(), 2);
    // The two scales differ, 2 across and 0.5 up, so a loader that applied one number to both axes
    // would fail here.
    EXPECT_EQ(w->getScaleY(), 0.5);
    EXPECT_EQ(w->getRotation(), 90);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->getOpacity(), 99);
    EXPECT_EQ(w->getColor(), (Color3B{1, 2, 3}));
    EXPECT_FALSE(w->isEnabled());
    EXPECT_FALSE(w->isBright());
    EXPECT_TRUE(w->isTouchEnabled());
    // The four margins are all different, so a mix-up of sides cannot pass.
    EXPECT_EQ(w->getLayoutParameter(), LayoutParameter::linear(LinearGravity::Right, {1, 2, 3, 4}));
    EXPECT_EQ(w->getPosition(), (Vec2{97, 198}));  // stacked by the vertical panel
    EXPECT_EQ(child(r, "Panel_3")->getLocalZOrder(), 3);

    auto* panel2 = child<Layout>(r, "Panel_2");
    EXPECT_EQ(panel2->getPosition(), (Vec2{5, 6}));
    EXPECT_EQ(panel2->getLayoutType(), LayoutType::Relative);
    // The background must be a nine-slice sprite. A plain sprite would stretch its corners along
    // with the rest when drawn at 200 by 100.
    auto* background = dynamic_cast<NineSliceSprite*>(panel2->getBackgroundImageRenderer());
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->getContentSize(), (Size{200, 100}));
    EXPECT_EQ(background->getCapInsets(), (Rect{8, 8, 32, 32}));

    auto* b1 = child<Button>(r, "Panel_2/Button_1");
    EXPECT_EQ(b1->getTextureName(Button::Look::Pressed), "part_button_down.png");
    EXPECT_EQ(b1->getTextureName(Button::Look::Disabled), "part_button_off.png");
    // The box ends at 190 across, which leaves 10 units to the right edge of a panel 200 wide, and
    // 10 units below it.
    EXPECT_EQ(b1->getBoundingBox(), (Rect{90, 10, 100, 40}));
    EXPECT_EQ(dynamic_cast<Label*>(b1->getTitleRenderer())->getFontSize(), 20);
    EXPECT_EQ(b1->getTitleColor(), (Color3B{9, 8, 7}));
    auto* b2 = child<Button>(r, "Panel_2/Button_2");
    EXPECT_TRUE(b2->isScale9Enabled());
    EXPECT_EQ(b2->getContentSize(), (Size{150, 60}));
    // This title is drawn by a bitmap font, so its renderer is a BitmapLabel, where Button_1 above
    // uses a Label with a font size.
    EXPECT_EQ(dynamic_cast<BitmapLabel*>(b2->getTitleRenderer())->getString(), "12");

    auto* i1 = child<ImageView>(r, "Image_1");
    EXPECT_EQ(i1->getTextureResType(), TextureResType::Local);
    EXPECT_EQ(i1->getContentSize(), (Size{64, 32}));
    // Both flips are joined in one check, so a failure here does not tell which axis was missed.
    EXPECT_TRUE(i1->isFlippedX() && i1->isFlippedY());
    auto* i2 = child<ImageView>(r, "Image_2");
    EXPECT_EQ(i2->getContentSize(), (Size{300, 90}));
    // The insets must survive the scaling: the picture is drawn at 300 by 90 while its caps remain
    // those given in the file.
    EXPECT_EQ(i2->getCapInsets(), (Rect{8, 8, 32, 32}));

    auto* text = child<Text>(r, "Label_1");
    // The escaped line break in the JSON string must arrive as a real one.
    EXPECT_EQ(text->getString(), "第一行\n第二行");
    EXPECT_EQ(text->getFontSize(), 30);
    EXPECT_EQ(text->getTextColor(), (Color3B{200, 100, 0}));
    EXPECT_EQ(text->getContentSize(), (Size{300, 120}));
    EXPECT_EQ(text->getTextHorizontalAlignment(), TextHAlignment::Center);
    EXPECT_EQ(child<BitmapText>(r, "BitmapLabel_1")->getContentSize(), (Size{36, 20}));

    auto* bar = child<ProgressBar>(r, "ProgressBar_1");
    // A percent may have a fraction. 42.5 is exact in binary, so plain equality is enough.
    EXPECT_EQ(bar->getPercent(), 42.5);
    EXPECT_EQ(bar->getDirection(), ProgressBar::Direction::Right);
    auto* box = child<CheckBox>(r, "CheckBox_1");
    EXPECT_TRUE(box->isSelected());
    EXPECT_TRUE(box->isShowing(CheckBox::Part::Cross));

    auto* scroll = child<ScrollView>(r, "ScrollView_1");
    EXPECT_EQ(scroll->getDirection(), ScrollDirection::Horizontal);
    // The inner container has a size of its own, 600 wide, which is what gives a horizontal view
    // something to scroll.
    EXPECT_EQ(scroll->getInnerContainerSize(), (Size{600, 100}));
    EXPECT_FALSE(scroll->isInertiaScrollEnabled());
    EXPECT_FALSE(scroll->isClippingEnabled());
    // Children of a scroll view belong to its inner container. Attached to the view itself, they
    // would stay in place while the content moves.
    EXPECT_EQ(scroll->getInnerContainer()->getChildByName("Label_2") != nullptr, true);

    auto* list = child<ListView>(r, "ListView_1");
    EXPECT_EQ(list->getItemsMargin(), 6);
    EXPECT_EQ(list->getGravity(), ListViewGravity::Left);
    ASSERT_EQ(list->getItems().size(), 2u);
    // Rows are stacked from the top while y counts from the bottom. In a list 300 high, the first
    // row takes 50 and the margin 6, and the second row is 50 high, so its lower edge lies at 194.
    EXPECT_EQ(list->getItem(1)->getPosition(), (Vec2{0, 300 - 50 - 6 - 50}));
    EXPECT_EQ(child<PageView>(r, "PageView_1")->getPage(1)->getContentSize(), (Size{200, 150}));
}

// A broken file must give no tree at all, not a partial one, and the message must lead to the
// spot. Elements are named by their path from the root, as in Panel_1/Panel_2/Slider_1. A child
// without a name appears as its index, so the second child is Panel_1/[1], and a root without a
// name appears as root.
TEST_F(Loader, AFileThatBreaksTheFormatIsRejectedNamingTheFileAndTheElement) {
    struct Case {
        const char* what;
        std::string text;
        const char* problem;  // the logged line holds "layout <file>: " and this
    };
    // A few inputs are chosen for what a lax loader would do with them. The version 4294967297 is
    // 2 to the power of 32 plus 1, so cutting it to 32 bits would turn it into the valid version
    // 1. The number 1e400 is beyond the largest double, about 1.8e308. The 5000 nested brackets
    // would take a recursive reader far down the stack, which the limit of 64 levels prevents.
    const Case cases[] = {
        {"not JSON", R"({"version": 1, "root": )", "not valid JSON"},
        {"no version", R"({"root": {"type": "Panel"}})", "top level: has no \"version\""},
        {"another version", R"({"version": 2, "root": {"type": "Panel"}})", "top level: has version 2"},
        {"no root", R"({"version": 1})", "top level: has no \"root\" widget"},
        {"a root that is no object", R"({"version": 1, "root": [1]})", "\"root\" must be an object"},
        {"an unknown top-level key", R"({"version": 1, "layers": [], "root": {"type": "Panel"}})",
         "top level: unknown property \"layers\""},
        {"an unknown widget type, deep",
         R"({"version": 1, "root": {"type": "Panel", "name": "Panel_1", "children": [
             {"type": "Panel", "name": "Panel_2", "children": [{"type": "Slider", "name": "Slider_1"}]}]}})",
         "Panel_1/Panel_2/Slider_1: unknown widget type \"Slider\""},
        {"a widget without a type", R"({"version": 1, "root": {"name": "Panel_1"}})", "Panel_1: has no \"type\""},
        {"a misspelt property of an unnamed child",
         R"({"version": 1, "root": {"type": "Panel", "name": "Panel_1", "children": [
             {"type": "Text", "name": "Label_1"}, {"type": "Text", "colour": [1, 2, 3]}]}})",
         "Panel_1/[1]: unknown property \"colour\""},
        {"a property of another widget kind",
         R"({"version": 1, "root": {"type": "Text", "name": "Label_1", "percent": 5}})",
         "Label_1: unknown property \"percent\""},
        {"a position that is a string", R"({"version": 1, "root": {"type": "Panel", "position": "10,20"}})",
         "root: \"position\" must be an array of 2 numbers"},
        {"an opacity out of range", R"({"version": 1, "root": {"type": "Panel", "opacity": 300}})",
         "\"opacity\" must be within 0..255"},
        {"a colour with a fraction", R"({"version": 1, "root": {"type": "Panel", "color": [1, 2.5, 3]}})",
         "\"color\" must hold three whole numbers"},
        {"a fractional tag", R"({"version": 1, "root": {"type": "Panel", "tag": 1.5}})",
         "\"tag\" must be a whole number"},
        {"a picture naming a file and a frame",
         R"({"version": 1, "root": {"type": "ImageView", "name": "Image_1",
             "image": {"file": "a.png", "frame": "a.png"}}})",
         "Image_1 \"image\": must name either a \"file\" or a \"frame\""},
        {"a page that is not a panel",
         R"({"version": 1, "root": {"type": "PageView", "name": "PageView_1", "children": [
             {"type": "Button", "name": "Button_1"}]}})",
         "PageView_1: the pages of a page view must be panels (\"Button_1\" is not)"},
        {"an unknown layout type", R"({"version": 1, "root": {"type": "Panel", "layoutType": "grid"}})",
         "\"layoutType\" has an unknown value \"grid\""},
        {"children that are no array", R"({"version": 1, "root": {"type": "Panel", "children": {}}})",
         "\"children\" must be an array"},
        {"a percent over 100", R"({"version": 1, "root": {"type": "ProgressBar", "percent": 120}})",
         "\"percent\" must be within 0..100"},
        {"an alignment and a gravity",
         R"({"version": 1, "root": {"type": "Panel", "children": [{"type": "Text", "name": "Label_1",
             "layoutParameter": {"align": "parentTopLeft", "gravity": "left"}}]}})",
         "Label_1 \"layoutParameter\": has both"},
        {"a negative size", R"({"version": 1, "root": {"type": "Panel", "size": [-1, 5]}})",
         "\"size\" must not be negative"},
        {"a number past a double", R"({"version": 1, "root": {"type": "Panel", "rotation": 1e400}})",
         "not valid JSON: line 1, column"},
        {"a version past 32 bits", R"({"version": 4294967297, "root": {"type": "Panel"}})",
         "\"version\" is out of range"},
        {"a position past any screen", R"({"version": 1, "root": {"type": "Panel", "position": [0, 1e300]}})",
         "\"position\" is out of range"},
        {"a font size past any glyph", R"({"version": 1, "root": {"type": "Text", "name": "L", "fontSize": 9000}})",
         "\"fontSize\" must be within 1..512"},
        {"a key given twice", R"({"version": 1, "root": {"type": "Panel", "tag": 1, "tag": 2}})",
         "\"root.tag\" is given twice"},
        {"nesting past any screen", "{\"version\": 1, \"root\": " + std::string(5000, '[') + std::string(5000, ']') + "}",
         "nested deeper than 64 levels"},
    };
    for (const Case& c : cases) {
        // All cases write the same file name, so this note is what identifies the case in a
        // failure report.
        SCOPED_TRACE(c.what);
        const std::string file = write("bad.json", c.text);
        EXPECT_EQ(loadLayout(file), nullptr);
        // The file name and the problem must stand in one line. If they do not, the last logged
        // line is printed, which shows what the loader said instead.
        EXPECT_TRUE(loggedLine({"layout " + file + ": ", c.problem}))
            << (log.lines().empty() ? "(nothing logged)" : log.lines().back().second);
    }
}

TEST_F(Loader, AMissingFileIsReportedAndAPathWithoutExtensionFindsItsJson) {
    EXPECT_EQ(loadLayout("nowhere/none.json"), nullptr);
    // The path is reported as the caller gave it, so the message can be matched with the call.
    EXPECT_TRUE(loggedLine({"layout nowhere/none.json: the file cannot be read"}));
    const std::string file = write("dialogs/notice.json", R"({"version": 1, "root": {"type": "Panel", "name": "P"}})");
    // Cuts the five characters of .json. The loader has to add the extension itself, since no file
    // of the bare name was written.
    const std::string bare = file.substr(0, file.size() - 5);
    WidgetPtr root = loadLayout(bare);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getName(), "P");
}

// Missing resources are treated differently from a broken format: each gap is logged as an error,
// but the tree is still returned, so one lost picture does not cost the whole screen.
TEST_F(Loader, MissingPicturesSheetsAndFontsAreLeftOutAndTheRestIsBuilt) {
    // The layout has one gap of each kind: a sprite sheet, a frame, a picture file and a font.
    // They sit in separate widgets, so the test also shows that the loader goes on after each one.
    const std::string file = write("gaps.json", R"({"version": 1, "spriteSheets": ["no_sheet.plist"],
        "root": {"type": "Panel", "name": "Panel_1", "children": [
          {"type": "ImageView", "name": "Image_1", "size": [80, 60], "image": {"frame": "no_frame.png"}},
          {"type": "Button", "name": "Button_1", "size": [120, 50], "normal": {"file": "no_file.png"},
           "title": "好"},
          {"type": "BitmapText", "name": "BitmapLabel_1", "fntFile": "no_font.fnt", "text": "9"}]}})");
    WidgetPtr root = loadLayout(file);
    ASSERT_NE(root, nullptr);
    // The sheet belongs to the whole layout and not to a widget, so the expected text has no
    // element path, unlike those below.
    EXPECT_TRUE(loggedLine({"layout " + file, "sprite sheet \"no_sheet.plist\" cannot be read"}));
    // The message tells a missing frame from a missing file, because a frame can be absent even
    // when its name is right: its sheet may not have loaded.
    EXPECT_TRUE(loggedLine({"layout " + file, "Panel_1/Image_1: \"image\" names no loaded sprite frame \"no_frame.png\""}));
    EXPECT_TRUE(loggedLine({"layout " + file, "Panel_1/Button_1: \"normal\" names a missing file \"no_file.png\""}));
    EXPECT_TRUE(loggedLine({"layout " + file, "Panel_1/BitmapLabel_1: \"fntFile\" names a missing file \"no_font.fnt\""}));
    // The widgets keep the size the layout gives them, so hit tests still work.
    EXPECT_EQ(child(root.get(), "Image_1")->getContentSize(), (Size{80, 60}));
    EXPECT_EQ(child<Button>(root.get(), "Button_1")->getContentSize(), (Size{120, 50}));
    // The title and the text below do not depend on the lost resources and must still be set.
    EXPECT_EQ(child<Button>(root.get(), "Button_1")->getTitleText(), "好");
    EXPECT_EQ(child<BitmapText>(root.get(), "BitmapLabel_1")->getString(), "9");
}

}  // namespace
}  // namespace ui_test
