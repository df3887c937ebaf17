/*
 * Turns a JSON layout file into a tree of widgets. `loadLayout` finds, reads and parses the file;
 * `buildFile` checks the version and loads the sprite sheets before `Builder` starts, since
 * pictures are looked up among the frames loaded by then. `Builder::build` calls itself for
 * children: it makes a widget by its type name, applies the keys of its kind, then the common
 * ones, then adds the children. A missing picture, font file or sheet is logged and left out,
 * while a mistake in the layout itself goes through `fail` and ends the load with null.
 */
#include "engine/ui/LayoutLoader.h"

#include <functional>
#include <map>

#include "engine/FileUtils.h"
#include "engine/JsonReader.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/BitmapText.h"
#include "ui/LayoutReader.h"

namespace engine::ui {
namespace {

using detail::Element;
using detail::LayoutError;
using detail::PictureRef;
using nlohmann::json;

constexpr int kFormatVersion = 1;
constexpr int kLargestFontSize = 512;  // pixels; a glyph atlas larger than any screen

// Builds the widgets of one file; `file_` names it in the messages of what is left out.
class Builder {
public:
    explicit Builder(std::string file) : file_(std::move(file)) {}
    WidgetPtr build(const json& node, const std::string& where);

private:
    static WidgetPtr create(const std::string& type);
    void applyKind(Widget& w, Element& e);
    void applyPanel(Layout& panel, Element& e);
    void applyScroll(ScrollView& view, Element& e);
    void applyButton(Button& button, Element& e);
    void applyImage(ImageView& image, Element& e);
    void applyText(Text& text, Element& e);
    void applyBitmapText(BitmapText& text, Element& e);
    void applyBar(ProgressBar& bar, Element& e);
    void applyCheckBox(CheckBox& box, Element& e);
    static void applyCommon(Widget& w, Element& e);
    static void applyLayoutParameter(Widget& w, Element& e);
    void addChildren(Widget& parent, Element& e);
    static void adopt(Widget& parent, const WidgetPtr& child, const Element& e);

    // A picture that exists, or nothing (logged) when it does not.
    std::optional<PictureRef> picture(Element& e, const char* key);
    bool fileExists(const std::string& name, const Element& e, const char* key) const;
    void missing(const Element& e, const std::string& what) const;

    std::string file_;
};

// How messages name an element: by its name, or by `unnamed` when it has none.
std::string nameOf(const json& node, const std::string& unnamed) {
    // Takes any JSON value, because it is called before the node has been checked: something that
    // is no object, or a name that is missing, empty or not a string, gives `unnamed`.
    if (!node.is_object()) return unnamed;
    const auto it = node.find("name");
    if (it != node.end() && it->is_string() && !it->get<std::string>().empty()) return it->get<std::string>();
    return unnamed;
}

WidgetPtr Builder::create(const std::string& type) {
    // Built once, on the first call. The keys are the exact "type" strings of the layout files,
    // and an unknown one gives null for build to report. A new kind with keys of its own needs a
    // branch in applyKind too.
    static const std::map<std::string, std::function<WidgetPtr()>> kinds = {
        {"Widget", [] { return Widget::create(); }},
        {"Panel", [] { return Layout::create(); }},
        {"Button", [] { return Button::create(); }},
        {"ImageView", [] { return ImageView::create(); }},
        {"Text", [] { return Text::create(); }},
        {"BitmapText", [] { return BitmapText::create(); }},
        {"ProgressBar", [] { return ProgressBar::create(); }},
        {"CheckBox", [] { return CheckBox::create(); }},
        {"ScrollView", [] { return ScrollView::create(); }},
        {"ListView", [] { return ListView::create(); }},
        {"PageView", [] { return PageView::create(); }},
    };
    const auto it = kinds.find(type);
    return it == kinds.end() ? nullptr : it->second();
}

// The size comes first, so a picture that is missing leaves the widget the size the layout gives it, and a
// 9-sliced one stretches to it.
WidgetPtr Builder::build(const json& node, const std::string& where) {
    Element e(node, where);
    const auto type = e.string("type");
    // `fail` must not return: the next line reads *type without another check.
    if (!type) e.fail("has no \"type\"");
    WidgetPtr w = create(*type);
    if (!w) e.fail("unknown widget type \"" + *type + "\"");
    if (const auto size = e.size("size")) w->setContentSize(*size);
    applyKind(*w, e);
    applyCommon(*w, e);
    addChildren(*w, e);
    e.finish();
    // The children are now in place with their sizes, anchors and margins, so one pass can arrange
    // them. Inner panels have already had theirs, since each child is built completely before it
    // is added.
    if (auto* panel = dynamic_cast<Layout*>(w.get())) panel->doLayout();
    return w;
}

void Builder::applyKind(Widget& w, Element& e) {
    // The tests run from the most derived type to the least. A ListView is also a ScrollView, and
    // both are Layouts, so testing Layout or ScrollView first would take the list's branch away
    // and its own keys would go unread.
    if (auto* list = dynamic_cast<ListView*>(&w)) {
        applyScroll(*list, e);
        if (const auto margin = e.number("itemsMargin")) list->setItemsMargin(*margin);
        if (const auto g = e.choice<ListViewGravity>("gravity", {{"left", ListViewGravity::Left},
                                                                 {"right", ListViewGravity::Right},
                                                                 {"centerHorizontal", ListViewGravity::CenterHorizontal}}))
            list->setGravity(*g);
    } else if (dynamic_cast<PageView*>(&w)) {
        // A page view reads the panel keys and nothing more; "layoutType" is read for plain panels
        // alone.
        applyPanel(static_cast<Layout&>(w), e);
    } else if (auto* view = dynamic_cast<ScrollView*>(&w)) {
        applyScroll(*view, e);
        if (const auto d = e.choice<ScrollDirection>("direction", {{"vertical", ScrollDirection::Vertical},
                                                                   {"horizontal", ScrollDirection::Horizontal},
                                                                   {"both", ScrollDirection::Both}}))
            view->setDirection(*d);
        if (const auto inner = e.size("innerSize")) view->setInnerContainerSize(*inner);
    } else if (auto* panel = dynamic_cast<Layout*>(&w)) {
        applyPanel(*panel, e);
        if (const auto t = e.choice<LayoutType>("layoutType", {{"absolute", LayoutType::Absolute},
                                                               {"vertical", LayoutType::Vertical},
                                                               {"horizontal", LayoutType::Horizontal},
                                                               {"relative", LayoutType::Relative}}))
            panel->setLayoutType(*t);
    } else if (auto* button = dynamic_cast<Button*>(&w)) {
        applyButton(*button, e);
    } else if (auto* image = dynamic_cast<ImageView*>(&w)) {
        applyImage(*image, e);
    } else if (auto* text = dynamic_cast<Text*>(&w)) {
        applyText(*text, e);
    } else if (auto* bitmapText = dynamic_cast<BitmapText*>(&w)) {
        applyBitmapText(*bitmapText, e);
    } else if (auto* bar = dynamic_cast<ProgressBar*>(&w)) {
        applyBar(*bar, e);
    } else if (auto* box = dynamic_cast<CheckBox*>(&w)) {
        applyCheckBox(*box, e);
    }
}

void Builder::applyPanel(Layout& panel, Element& e) {
    if (const auto c = e.color("backgroundColor")) panel.setBackgroundColor(*c);
    if (const auto o = e.byte("backgroundOpacity")) panel.setBackgroundColorOpacity(*o);
    // These two setters create the background picture when there is none, so they can run before
    // the image is loaded, and their values are in place when it is.
    if (const auto s9 = e.boolean("backgroundScale9")) panel.setBackgroundImageScale9Enabled(*s9);
    if (const auto caps = e.rect("backgroundCapInsets")) panel.setBackgroundImageCapInsets(*caps);
    if (const auto p = picture(e, "backgroundImage")) panel.setBackgroundImage(p->name, p->type);
    if (const auto clip = e.boolean("clipping")) panel.setClippingEnabled(*clip);
}

void Builder::applyScroll(ScrollView& view, Element& e) {
    // A scroll view is a panel too, so lists and scroll views accept the background and clipping
    // keys as well.
    applyPanel(view, e);
    if (const auto inertia = e.boolean("inertia")) view.setInertiaScrollEnabled(*inertia);
}

void Builder::applyButton(Button& button, Element& e) {
    // Must come before the pictures. A plain button takes the size of its normal picture, a
    // 9-sliced one keeps its own: with a "size" of 200 x 60 and a 40 x 40 picture, loading first
    // would shrink the button to 40 x 40 before slicing is turned on.
    if (const auto s9 = e.boolean("scale9")) button.setScale9Enabled(*s9);
    if (const auto caps = e.rect("capInsets")) button.setCapInsets(*caps);
    if (const auto p = picture(e, "normal")) button.loadTextureNormal(p->name, p->type);
    if (const auto p = picture(e, "pressed")) button.loadTexturePressed(p->name, p->type);
    if (const auto p = picture(e, "disabled")) button.loadTextureDisabled(p->name, p->type);
    // A font file that is missing is logged and skipped, and the title then becomes an ordinary
    // label with the font and size read below.
    if (const auto font = e.string("titleBMFont"); font && fileExists(*font, e, "titleBMFont"))
        button.setTitleBMFont(*font);
    if (const auto font = e.string("titleFont")) button.setTitleFontName(*font);
    if (const auto size = e.within("titleFontSize", 1, kLargestFontSize)) button.setTitleFontSize(*size);
    if (const auto color = e.color("titleColor")) button.setTitleColor(*color);
    // Comes last, so a label title is created once with the font, size and colour already stored.
    // With a bitmap font the title exists by now and just receives the text.
    if (const auto title = e.string("title")) button.setTitleText(*title);
}

void Builder::applyImage(ImageView& image, Element& e) {
    // Set before the image for the same reason as on a button: the size from the layout has to
    // survive the loading.
    if (const auto s9 = e.boolean("scale9")) image.setScale9Enabled(*s9);
    if (const auto caps = e.rect("capInsets")) image.setCapInsets(*caps);
    if (const auto p = picture(e, "image")) image.loadTexture(p->name, p->type);
    // The view remembers its flips, so they are kept even when the image was missing.
    if (const auto flip = e.boolean("flipX")) image.setFlippedX(*flip);
    if (const auto flip = e.boolean("flipY")) image.setFlippedY(*flip);
}

void Builder::applyText(Text& text, Element& e) {
    if (const auto font = e.string("font")) text.setFontName(*font);
    if (const auto size = e.within("fontSize", 1, kLargestFontSize)) text.setFontSize(*size);
    if (const auto color = e.color("textColor")) text.setTextColor(*color);
    if (const auto area = e.size("areaSize")) text.setTextAreaSize(*area);
    if (const auto a = e.choice<TextHAlignment>("hAlign", {{"left", TextHAlignment::Left},
                                                           {"center", TextHAlignment::Center},
                                                           {"right", TextHAlignment::Right}}))
        text.setTextHorizontalAlignment(*a);
    if (const auto s = e.string("text")) text.setString(*s);
}

void Builder::applyBitmapText(BitmapText& text, Element& e) {
    // When the file is missing the text is still set, on a label that was given no font.
    if (const auto font = e.string("fntFile"); font && fileExists(*font, e, "fntFile")) text.setFntFile(*font);
    if (const auto s = e.string("text")) text.setString(*s);
}

void Builder::applyBar(ProgressBar& bar, Element& e) {
    if (const auto s9 = e.boolean("scale9")) bar.setScale9Enabled(*s9);
    if (const auto caps = e.rect("capInsets")) bar.setCapInsets(*caps);
    if (const auto p = picture(e, "image")) bar.loadTexture(p->name, p->type);
    if (const auto d = e.choice<ProgressBar::Direction>("direction", {{"left", ProgressBar::Direction::Left},
                                                                    {"right", ProgressBar::Direction::Right}}))
        bar.setDirection(*d);
    if (const auto percent = e.number("percent")) {
        // Both ends are allowed. A value such as 120 is not cut to 100; it fails the whole layout.
        if (*percent < 0 || *percent > 100) e.fail("\"percent\" must be within 0..100");
        bar.setPercent(*percent);
    }
}

void Builder::applyCheckBox(CheckBox& box, Element& e) {
    // Pairs each key with the part it fills. The parts are loaded one at a time, so a missing
    // picture leaves out its own part and the others still load.
    static const std::pair<const char*, CheckBox::Part> kParts[] = {
        {"background", CheckBox::Part::Background},
        {"backgroundSelected", CheckBox::Part::BackgroundSelected},
        {"cross", CheckBox::Part::Cross},
        {"backgroundDisabled", CheckBox::Part::BackgroundDisabled},
        {"crossDisabled", CheckBox::Part::CrossDisabled},
    };
    for (const auto& [key, part] : kParts)
        if (const auto p = picture(e, key)) box.loadTexture(part, p->name, p->type);
    // Does not call the box's change callback.
    if (const auto selected = e.boolean("selected")) box.setSelected(*selected);
}

void Builder::applyCommon(Widget& w, Element& e) {
    // A key that is absent leaves what the widget's constructor or kind has set, for example the
    // {0, 0} anchor of a panel.
    if (const auto name = e.string("name")) w.setName(*name);
    if (const auto tag = e.integer("tag")) w.setTag(*tag);
    if (const auto anchor = e.pair("anchor")) w.setAnchorPoint(*anchor);
    if (const auto position = e.pair("position")) w.setPosition(*position);
    if (const auto scale = e.scale("scale")) w.setScale(scale->x, scale->y);
    if (const auto rotation = e.number("rotation")) w.setRotation(*rotation);
    if (const auto visible = e.boolean("visible")) w.setVisible(*visible);
    if (const auto z = e.integer("z")) w.setLocalZOrder(*z);
    // Buttons and check boxes turn touch on when they are constructed, so false here is how a
    // layout makes one ignore touches.
    if (const auto touch = e.boolean("touchEnabled")) w.setTouchEnabled(*touch);
    if (const auto enabled = e.boolean("enabled")) w.setEnabled(*enabled);
    if (const auto bright = e.boolean("bright")) w.setBright(*bright);
    if (const auto opacity = e.byte("opacity")) w.setOpacity(*opacity);
    if (const auto color = e.color("color")) w.setColor(*color);
    applyLayoutParameter(w, e);
}

void Builder::applyLayoutParameter(Widget& w, Element& e) {
    const json* node = e.object("layoutParameter");
    // Without the object the widget keeps the layout parameter it was created with.
    if (!node) return;
    // The longer path makes messages point into the nested object, as in: root/ok
    // "layoutParameter".
    Element p(*node, e.where() + " \"layoutParameter\"");
    LayoutParameter parameter;
    const auto align = p.choice<RelativeAlign>(
        "align", {{"parentTopLeft", RelativeAlign::ParentTopLeft},
                  {"parentTopCenterHorizontal", RelativeAlign::ParentTopCenterHorizontal},
                  {"parentTopRight", RelativeAlign::ParentTopRight},
                  {"parentLeftCenterVertical", RelativeAlign::ParentLeftCenterVertical},
                  {"centerInParent", RelativeAlign::CenterInParent},
                  {"parentRightCenterVertical", RelativeAlign::ParentRightCenterVertical},
                  {"parentLeftBottom", RelativeAlign::ParentLeftBottom},
                  {"parentBottomCenterHorizontal", RelativeAlign::ParentBottomCenterHorizontal},
                  {"parentRightBottom", RelativeAlign::ParentRightBottom}});
    const auto gravity = p.choice<LinearGravity>(
        "gravity", {{"left", LinearGravity::Left}, {"top", LinearGravity::Top}, {"right", LinearGravity::Right},
                    {"bottom", LinearGravity::Bottom}, {"centerVertical", LinearGravity::CenterVertical},
                    {"centerHorizontal", LinearGravity::CenterHorizontal}});
    if (align && gravity) p.fail("has both an \"align\" (relative) and a \"gravity\" (linear)");
    // The type follows from which key is present. With neither, for example just a "margin", it is
    // linear, and a relative panel then leaves the child where it is; a margin from the top left
    // there needs "align": "parentTopLeft".
    parameter.type = align ? LayoutParameter::Type::Relative : LayoutParameter::Type::Linear;
    parameter.align = align.value_or(RelativeAlign::None);
    parameter.gravity = gravity.value_or(LinearGravity::None);
    // The rectangle merely carries four numbers: its width and height are the margin's last two
    // values, not a size.
    if (const auto m = p.rect("margin")) parameter.margin = {m->origin.x, m->origin.y, m->size.width, m->size.height};
    p.finish();
    w.setLayoutParameter(parameter);
}

void Builder::addChildren(Widget& parent, Element& e) {
    const json* children = e.objects("children");
    if (!children) return;
    for (size_t i = 0; i < children->size(); ++i) {
        const json& node = (*children)[i];
        // The path grows with the depth and uses the index for a child without a name, so the
        // third, nameless child of "menu" under the root is reported as root/menu/[2].
        WidgetPtr child = build(node, e.where() + "/" + nameOf(node, "[" + std::to_string(i) + "]"));
        adopt(parent, child, e);
    }
}

// Lists take their children as items, page views as pages, scroll views into their container.
void Builder::adopt(Widget& parent, const WidgetPtr& child, const Element& e) {
    // Tested before ScrollView, which a list also is; otherwise the child would land in the
    // container without becoming an item of the list.
    if (auto* list = dynamic_cast<ListView*>(&parent)) return list->pushBackCustomItem(child);
    if (auto* pages = dynamic_cast<PageView*>(&parent)) {
        auto page = std::dynamic_pointer_cast<Layout>(child);
        // Scroll views, and so lists, are Layouts but are refused as pages. This fails the whole
        // layout instead of leaving out the page.
        if (!page || dynamic_cast<ScrollView*>(page.get()))
            e.fail("the pages of a page view must be panels (\"" + child->getName() + "\" is not)");
        return pages->addPage(page);
    }
    if (auto* view = dynamic_cast<ScrollView*>(&parent)) return view->getInnerContainer()->addChild(child);
    // Reached by plain widgets and panels, and also by buttons, texts and the like, which may have
    // children too.
    parent.addChild(child);
}

// --- What the layout names from outside ---

std::optional<PictureRef> Builder::picture(Element& e, const char* key) {
    auto ref = e.picture(key);
    // An absent key is no mistake, so nothing is logged.
    if (!ref) return std::nullopt;
    if (ref->type == TextureResType::Plist) {
        // The leading # is optional: "#ok.png" and "ok.png" both look up the frame "ok.png". The
        // reference is returned with its name as written.
        const std::string frame = !ref->name.empty() && ref->name[0] == '#' ? ref->name.substr(1) : ref->name;
        if (SpriteFrameCache::instance().getSpriteFrameByName(frame)) return ref;
        missing(e, "\"" + std::string(key) + "\" names no loaded sprite frame \"" + ref->name + "\"");
        return std::nullopt;
    }
    // Pictures of other types are files of their own and need no sheet.
    if (fileExists(ref->name, e, key)) return ref;
    return std::nullopt;
}

bool Builder::fileExists(const std::string& name, const Element& e, const char* key) const {
    if (FileUtils::instance().hasFile(name)) return true;
    missing(e, "\"" + std::string(key) + "\" names a missing file \"" + name + "\"");
    return false;
}

void Builder::missing(const Element& e, const std::string& what) const {
    // A full message reads: layout menu.json: root/ok: "image" names a missing file "a.png" (left
    // out).
    logError("layout " + file_ + ": " + e.where() + ": " + what + " (left out)");
}

std::string resolve(const std::string& path) {
    const auto& files = FileUtils::instance();
    // Looks for a dot after the last slash, so "ui/v1.2/menu" has no extension. Without a slash
    // find_last_of gives npos, and npos + 1 wraps to 0, which searches the whole name.
    const bool hasExtension = path.find('.', path.find_last_of('/') + 1) != std::string::npos;
    // ".json" is added only when the bare name is no file and the longer one is. Otherwise the
    // path stays as given, and a failed read is logged under the caller's own name.
    if (!hasExtension && !files.hasFile(path) && files.hasFile(path + ".json")) return path + ".json";
    return path;
}

void loadSheets(Element& top, const std::string& file) {
    const json* sheets = top.objects("spriteSheets");
    if (!sheets) return;
    for (const json& sheet : *sheets) {
        // An entry of the wrong type ends the load, but a sheet that cannot be read is just
        // logged; pictures that need its frames are then reported one by one.
        if (!sheet.is_string()) top.fail("\"spriteSheets\" must hold file names");
        if (!SpriteFrameCache::instance().loadSheet(sheet.get<std::string>()))
            logError("layout " + file + ": sprite sheet \"" + sheet.get<std::string>() + "\" cannot be read (left out)");
    }
}

WidgetPtr buildFile(const json& document, const std::string& file) {
    Element top(document, "top level");
    const auto version = top.integer("version");
    if (!version) top.fail("has no \"version\"");
    // Checked before any sheet is loaded, so a file of another version changes nothing in the
    // frame cache.
    if (*version != kFormatVersion) top.fail("has version " + std::to_string(*version) + ", not 1");
    // Has to run before the build, because Builder::picture drops a frame that is not loaded yet.
    loadSheets(top, file);
    const json* root = top.object("root");
    if (!root) top.fail("has no \"root\" widget");
    // The root's name starts the path used in messages, with "root" standing in when it has none.
    WidgetPtr widget = Builder(file).build(*root, nameOf(*root, "root"));
    top.finish();
    return widget;
}

}  // namespace

// Returns null on any failure it handles, after logging the reason, so callers must check the
// result.
WidgetPtr loadLayout(const std::string& path) {
    const std::string file = resolve(path);
    const auto text = FileUtils::instance().readText(file);
    if (!text) {
        logError("layout " + file + ": the file cannot be read");
        return nullptr;
    }
    const JsonReadResult document = readJson(*text);
    if (!document.value) {
        logError("layout " + file + ": not valid JSON: " + document.error);
        return nullptr;
    }
    // A key given twice is refused even though the text parsed, since it would be unclear which
    // value counts. The message names the first such key.
    if (!document.duplicates.empty()) {
        logError("layout " + file + ": \"" + document.duplicates.front() + "\" is given twice");
        return nullptr;
    }
    // A layout that cannot be built leaves its screen out; nothing in it may end the game.
    try {
        // When this throws, the widgets built so far are released with their shared pointers.
        // Sheets loaded before the failure stay in the frame cache.
        return buildFile(*document.value, file);
    } catch (const LayoutError& e) {
        logError("layout " + file + ": " + e.what());
    } catch (const std::exception& e) {
        logError("layout " + file + ": cannot be built: " + e.what());
    }
    return nullptr;
}

}  // namespace engine::ui
