#pragma once
// What the screens do with their layouts: find a widget by name (a missing one is logged with the
// screen's name, and the screen goes on without it) and make a button act on its press.
#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/Widget.h"

namespace MenuWidgets {

engine::ui::Widget* find(engine::Node* root, std::string_view name, std::string_view screen);
template <class T>
T* find(engine::Node* root, std::string_view name, std::string_view screen) {
    return dynamic_cast<T*>(find(root, name, screen));
}

// The widget acts when a touch begins on it, first playing the touch sound when asked. When `accepts` is
// given it is asked at each press, and a press it turns down is neither heard nor acted on.
void onPress(engine::ui::Widget* widget, bool touchSound, std::function<void()> action,
             std::function<bool()> accepts = {});

// Sets the text of a Text or TextBMFont widget; anything else is left alone.
void setText(engine::ui::Widget* widget, const std::string& text);

}  // namespace MenuWidgets
