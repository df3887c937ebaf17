/*
 * Shows one of three pictures (normal, pressed, disabled) with an optional title centred above
 * them. Loading a look or switching 9-slicing first settles the button's size, then fits the
 * pictures to it, then picks the visible one again. The title's text, font, size and colour are
 * kept in fields of their own, so the title node can be made late or rebuilt as another type
 * without losing them.
 */
#include "engine/ui/Button.h"

#include "engine/BitmapLabel.h"
#include "ui/Picture.h"

namespace engine::ui {

Button::Button()
    : normal_(std::make_unique<detail::Picture>(*this, kRendererZ)),
      pressed_(std::make_unique<detail::Picture>(*this, kRendererZ)),
      disabled_(std::make_unique<detail::Picture>(*this, kRendererZ)) {
    setTouchEnabled(true);
}

Button::~Button() = default;

ButtonPtr Button::create() { return make<Button>(); }

ButtonPtr Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                         TextureResType type) {
    auto button = make<Button>();
    button->loadTextures(normal, pressed, disabled, type);
    return button;
}

detail::Picture& Button::picture(Look look) const {
    switch (look) {
        case Look::Pressed: return *pressed_;
        case Look::Disabled: return *disabled_;
        case Look::Normal: break;
    }
    return *normal_;
}

bool Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                          TextureResType type) {
    // Each result is stored first, so a picture that fails does not stop the ones after it from
    // loading.
    const bool a = loadLook(Look::Normal, normal, type);
    const bool b = loadLook(Look::Pressed, pressed, type);
    const bool c = loadLook(Look::Disabled, disabled, type);
    return a && b && c;
}

bool Button::loadTextureNormal(const std::string& name, TextureResType type) { return loadLook(Look::Normal, name, type); }
bool Button::loadTexturePressed(const std::string& name, TextureResType type) { return loadLook(Look::Pressed, name, type); }
bool Button::loadTextureDisabled(const std::string& name, TextureResType type) { return loadLook(Look::Disabled, name, type); }

bool Button::loadLook(Look look, const std::string& name, TextureResType type) {
    const bool ok = picture(look).load(name, type);
    // Loading a pressed or disabled picture never resizes the button; it is stretched or placed
    // for the size already there.
    if (look == Look::Normal) adaptSize();
    picture(look).fit(getContentSize());
    onLooksChanged();
    return ok;
}

const std::string& Button::getTextureName(Look look) const { return picture(look).getName(); }

Node* Button::getLookRenderer(Look look) const { return picture(look).getNode(); }

void Button::setScale9Enabled(bool enabled) {
    if (scale9_ == enabled) return;
    scale9_ = enabled;
    for (Look look : {Look::Normal, Look::Pressed, Look::Disabled}) picture(look).setScale9(enabled);
    adaptSize();
    // Fits the pictures and the title again even when adaptSize left the size as it was.
    onSizeChanged();
    onLooksChanged();
}

void Button::setCapInsets(const Rect& capInsets) {
    for (Look look : {Look::Normal, Look::Pressed, Look::Disabled}) picture(look).setCapInsets(capInsets);
}

// A plain button is as large as its normal look; a 9-sliced one keeps the size it was given (or takes the
// look's size when it has none yet).
void Button::adaptSize() { setContentSize(normal_->adaptedSize(getContentSize())); }

void Button::onSizeChanged() {
    for (Look look : {Look::Normal, Look::Pressed, Look::Disabled}) picture(look).fit(getContentSize());
    placeTitle();
}

Button::Look Button::getShownLook() const {
    // Disabled wins over pressed. A look with no picture loaded falls back to normal, so a dimmed
    // button without a disabled picture still shows something.
    const Look wanted = !isBright() ? Look::Disabled : showsPressedLook() ? Look::Pressed : Look::Normal;
    return picture(wanted).isLoaded() ? wanted : Look::Normal;
}

void Button::onLooksChanged() {
    const Look shown = getShownLook();
    for (Look look : {Look::Normal, Look::Pressed, Look::Disabled}) picture(look).setVisible(look == shown);
}

// --- Title ---

void Button::makeTitle() {
    // The font file decides the node's type, so the old node is replaced, not altered. The new one
    // takes its values from the title fields.
    if (title_) removeChild(title_.get());
    if (!titleBMFont_.empty()) {
        title_ = BitmapLabel::create(titleText_, titleBMFont_);
    } else {
        auto label = Label::create(titleText_, titleFontSize_, titleFont_);
        title_ = label;
    }
    title_->setColor(titleColor_);
    addChild(title_, kRendererZ + 1);
    placeTitle();
}

void Button::placeTitle() {
    if (!title_) return;
    // Centre on centre: a 100 x 40 button puts it at (50, 20). A change of text or font size grows
    // it evenly around that point, so those setters need not place it again.
    title_->setAnchorPoint({0.5, 0.5});
    title_->setPosition(getContentSize().width / 2, getContentSize().height / 2);
}

void Button::setTitleText(std::string_view text) {
    titleText_ = text;
    // The first text creates the title; until then the other setters just store their values,
    // apart from setTitleBMFont.
    if (!title_) return makeTitle();
    if (auto* label = dynamic_cast<Label*>(title_.get())) label->setString(text);
    if (auto* label = dynamic_cast<BitmapLabel*>(title_.get())) label->setString(text);
}

std::string Button::getTitleText() const { return titleText_; }

void Button::setTitleColor(Color3B color) {
    titleColor_ = color;
    if (title_) title_->setColor(color);
}

void Button::setTitleFontSize(double size) {
    titleFontSize_ = size;
    // The cast gives null for no title and for a bitmap title; the size then waits in the field
    // for the next makeTitle.
    if (auto* label = dynamic_cast<Label*>(title_.get())) label->setFontSize(size);
}

void Button::setTitleFontName(std::string_view font) {
    titleFont_ = font;
    if (auto* label = dynamic_cast<Label*>(title_.get())) label->setFont(font);
}

void Button::setTitleBMFont(const std::string& fntFile) {
    titleBMFont_ = fntFile;
    // Makes the title even before a text is set. An empty name goes back to an ordinary Label.
    makeTitle();
}

}  // namespace engine::ui
