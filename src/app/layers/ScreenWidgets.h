#pragma once
// Small helpers the hangar's screens share to fill their layouts: find a widget by name under a root, set
// a text (and its colour), grow a panel with the screen, and switch a button between its usable and its
// dimmed, untouchable look.
#include <string>

#include "engine/Geometry.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetLookup.h"

namespace ScreenWidgets {

inline constexpr engine::Color3B kWhite{255, 255, 255};
inline constexpr engine::Color3B kRed{255, 0, 0};
inline constexpr engine::Color3B kDimmed{100, 100, 100};

template <class T = engine::ui::Widget>
T* find(engine::Node* root, const char* name) {
    return root ? engine::ui::seekWidgetByName<T>(root, name) : nullptr;
}

inline void setText(engine::Node* root, const char* name, const std::string& text, engine::Color3B color = kWhite) {
    if (auto* label = find<engine::ui::Text>(root, name)) {
        label->setString(text);
        label->setTextColor(color);
    }
}

inline void grow(engine::ui::Widget* w, double by) {
    if (!w) return;
    const engine::Size size = w->getContentSize();
    w->setContentSize({size.width, size.height + by});
}

inline void setActive(engine::ui::Widget* button, bool active) {
    if (!button) return;
    button->setEnabled(active);
    button->setColor(active ? kWhite : kDimmed);
}

}  // namespace ScreenWidgets
