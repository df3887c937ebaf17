/*
 * Looks widgets up by name, turns a touch-down into an action and writes text to either of two
 * label types, each tolerating a null widget so that a screen can chain the calls unchecked.
 */
#include "app/layers/MenuWidgets.h"

#include "AudioUtil.h"
#include "config.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBMFont.h"
#include "engine/ui/WidgetLookup.h"

namespace MenuWidgets {

engine::ui::Widget* find(engine::Node* root, std::string_view name, std::string_view screen) {
    // A null root takes the same path as an unknown name: the error is logged and null comes back.
    engine::ui::Widget* widget = root ? engine::ui::seekWidgetByName(root, name) : nullptr;
    if (!widget) engine::logError(std::string(screen) + ": the layout has no " + std::string(name));
    return widget;
}

void onPress(engine::ui::Widget* widget, bool touchSound, std::function<void()> action,
             std::function<bool()> accepts) {
    if (!widget) return;
    widget->setTouchEnabled(true);
    widget->addTouchEventListener([touchSound, action = std::move(action), accepts = std::move(accepts)](
                                      engine::ui::Widget*, engine::ui::TouchEventType type) {
        // An empty accepts is not called and counts as consent; later phases of the touch end here
        // too.
        if (type != engine::ui::TouchEventType::Began || (accepts && !accepts())) return;
        if (touchSound) AudioUtil::playEffect(GAME_SOUND::TOUCH_EFFECT);
        action();
    });
}

void setText(engine::ui::Widget* widget, const std::string& text) {
    if (auto* label = dynamic_cast<engine::ui::Text*>(widget))
        label->setString(text);
    else if (auto* bitmap = dynamic_cast<engine::ui::TextBMFont*>(widget))
        bitmap->setString(text);
}

}  // namespace MenuWidgets
