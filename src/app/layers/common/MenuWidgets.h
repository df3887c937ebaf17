#pragma once
// Making a widget of a screen's layout act on its press.
#include <functional>
#include <string>

#include "engine/ui/Widget.h"

namespace MenuWidgets {

// The widget acts when a touch begins on it, first playing the touch sound when asked. When `accepts` is
// given it is asked at each press, and a press it turns down is neither heard nor acted on.
void onPress(engine::ui::Widget* widget, bool touchSound, std::function<void()> action,
             std::function<bool()> accepts = {});

}  // namespace MenuWidgets
