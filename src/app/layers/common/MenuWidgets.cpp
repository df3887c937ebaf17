/*
 * Wires a widget so that a touch beginning on it plays the optional sound and then runs the
 * action. A null widget is ignored, so a failed lookup can be passed straight in.
 */
#include "app/layers/common/MenuWidgets.h"

#include "AudioUtil.h"
#include "config.h"

namespace MenuWidgets {

void onPress(engine::ui::Widget* widget, bool touchSound, std::function<void()> action,
             std::function<bool()> accepts) {
    if (!widget) return;
    widget->setTouchEnabled(true);
    widget->addTouchEventListener([touchSound, action = std::move(action), accepts = std::move(accepts)](
                                      engine::ui::Widget*, engine::ui::TouchEventType type) {
        // The event type is tested first, so `accepts` is not asked on moves or releases.
        if (type != engine::ui::TouchEventType::Began || (accepts && !accepts())) return;
        if (touchSound) AudioUtil::playEffect(GAME_SOUND::TOUCH_EFFECT);
        action();
    });
}

}  // namespace MenuWidgets
