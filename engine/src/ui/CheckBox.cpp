/*
 * Draws a check box from five pictures, boxes below and marks above, and flips its selection when
 * a touch is released inside it. `isShowing` decides from the bright, pressed and selected states
 * which parts are visible, and `onLooksChanged` applies that to each part. The size comes from the
 * plain background, and the other pictures are fitted to it.
 */
#include "engine/ui/CheckBox.h"

#include "ui/Picture.h"

namespace engine::ui {
namespace {

// loadTextures pairs this order with its list of names by index, so the two must stay in step.
constexpr CheckBox::Part kParts[] = {CheckBox::Part::Background, CheckBox::Part::BackgroundSelected,
                                     CheckBox::Part::Cross, CheckBox::Part::BackgroundDisabled,
                                     CheckBox::Part::CrossDisabled};

}  // namespace

// The mark is drawn over the boxes.
CheckBox::CheckBox()
    : background_(std::make_unique<detail::Picture>(*this, kRendererZ)),
      backgroundSelected_(std::make_unique<detail::Picture>(*this, kRendererZ)),
      cross_(std::make_unique<detail::Picture>(*this, kRendererZ + 1)),
      backgroundDisabled_(std::make_unique<detail::Picture>(*this, kRendererZ)),
      crossDisabled_(std::make_unique<detail::Picture>(*this, kRendererZ + 1)) {
    setTouchEnabled(true);
}

CheckBox::~CheckBox() = default;

CheckBoxPtr CheckBox::create() { return make<CheckBox>(); }

CheckBoxPtr CheckBox::create(const std::string& background, const std::string& backgroundSelected,
                             const std::string& cross, const std::string& backgroundDisabled,
                             const std::string& crossDisabled, TextureResType type) {
    auto box = make<CheckBox>();
    box->loadTextures(background, backgroundSelected, cross, backgroundDisabled, crossDisabled, type);
    return box;
}

detail::Picture& CheckBox::picture(Part part) const {
    switch (part) {
        case Part::Background: return *background_;
        case Part::BackgroundSelected: return *backgroundSelected_;
        case Part::Cross: return *cross_;
        case Part::BackgroundDisabled: return *backgroundDisabled_;
        case Part::CrossDisabled: return *crossDisabled_;
    }
    return *background_;
}

bool CheckBox::loadTextures(const std::string& background, const std::string& backgroundSelected,
                            const std::string& cross, const std::string& backgroundDisabled,
                            const std::string& crossDisabled, TextureResType type) {
    const std::string* names[] = {&background, &backgroundSelected, &cross, &backgroundDisabled, &crossDisabled};
    bool ok = true;
    // loadTexture stands before `&&`, so the remaining parts are still loaded after one has
    // failed.
    for (int i = 0; i < 5; ++i) ok = loadTexture(kParts[i], *names[i], type) && ok;
    return ok;
}

bool CheckBox::loadTexture(Part part, const std::string& name, TextureResType type) {
    const bool ok = picture(part).load(name, type);
    // Measured from the background whichever part was loaded; a larger cross does not enlarge the
    // box.
    setContentSize(background_->adaptedSize(getContentSize()));
    onSizeChanged();
    onLooksChanged();
    return ok;
}

void CheckBox::setSelected(bool selected) {
    // Setting the selection from code does not call the change callback; a touch does.
    if (selected_ == selected) return;
    selected_ = selected;
    onLooksChanged();
}

void CheckBox::onTouchReleased(const Touch&, bool inside) {
    if (!inside) return;
    selected_ = !selected_;
    onLooksChanged();
    // Called last, so the callback already finds the new selection and the matching pictures in
    // place.
    if (changeCallback_) changeCallback_(this, selected_);
}

bool CheckBox::isShowing(Part part) const {
    const bool dimmed = !isBright();
    switch (part) {
        // The plain box gives way to the pressed one just when that picture is loaded, so one
        // without it keeps its box while pressed.
        case Part::Background: return !dimmed && !(showsPressedLook() && backgroundSelected_->isLoaded());
        case Part::BackgroundSelected: return !dimmed && showsPressedLook() && backgroundSelected_->isLoaded();
        case Part::Cross: return !dimmed && selected_;
        // Dimmed has no fallback to the normal parts: without the disabled pictures nothing is
        // shown.
        case Part::BackgroundDisabled: return dimmed;
        case Part::CrossDisabled: return dimmed && selected_;
    }
    return false;
}

void CheckBox::onLooksChanged() {
    for (Part part : kParts) picture(part).setVisible(isShowing(part));
}

void CheckBox::onSizeChanged() {
    for (Part part : kParts) picture(part).fit(getContentSize());
}

}  // namespace engine::ui
