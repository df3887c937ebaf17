#include "app/layers/dialogs/DialogLayer.h"

#include <utility>

#include "app/layers/common/MenuWidgets.h"
#include "app/layers/common/ScreenWidgets.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetLookup.h"

DialogLayer::DialogLayer() = default;

bool DialogLayer::loadUI(const char* layoutPath, const char* panelName) {
    layoutPath_ = layoutPath;
    root_ = engine::ui::loadLayout(layoutPath);
    if (!root_) return false;  // the loader said why
    addChild(root_);
    // The root covers the whole screen and takes every touch that no control of the dialog takes.
    const engine::Size layoutSize = root_->getContentSize();
    const engine::Size screen = engine::Director::instance().getVisibleSize();
    root_->setContentSize(screen);
    root_->setTouchEnabled(true);

    panel_ = ScreenWidgets::findOptional(root_.get(), panelName);
    if (!panel_) {
        engine::logError(layoutPath_ + ": the dialog has no panel \"" + panelName + "\"");
        return false;
    }
    // The panel pops in around its centre; it keeps its place in the layout, moved down with the middle
    // of a screen taller than the layout.
    const engine::Rect box = panel_->getBoundingBox();
    panel_->setAnchorPoint({0.5, 0.5});
    panel_->setPosition(box.origin.x + box.size.width / 2,
                        box.origin.y + box.size.height / 2 + (screen.height - layoutSize.height) / 2);
    return true;
}

engine::ui::Widget* DialogLayer::widget(const char* name) const {
    return ScreenWidgets::find(root_.get(), name);
}

void DialogLayer::setText(const char* name, const std::string& text) const {
    if (auto* label = widget<engine::ui::Text>(name)) label->setString(text);
}

void DialogLayer::onButton(const char* name, bool touchSound, std::function<void()> action) {
    // The press that is taken starts the closing, before its sound and action.
    MenuWidgets::onPress(widget(name), touchSound, std::move(action), [this] { return !std::exchange(closing_, true); });
}

void DialogLayer::popIn(double fromScale, engine::FiniteActionPtr action) {
    if (!panel_) return;
    panel_->setScale(fromScale);
    panel_->runAction(std::move(action));
}

void DialogLayer::closeAfter(engine::FiniteActionPtr animation) {
    closing_ = true;
    if (!panel_) return closeNow();
    panel_->stopAllActions();
    panel_->runAction(engine::Sequence::create(std::move(animation), engine::Call::create([this] { closeNow(); })));
}

void DialogLayer::closeNow() {
    closing_ = true;
    removeFromParent();
}
