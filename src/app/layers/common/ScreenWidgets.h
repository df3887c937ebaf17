#pragma once
// What the screens do with their layouts: find a widget by name under a root, set a text (and its colour),
// grow a panel with the screen, and switch a button between its usable and its dimmed, untouchable look.
// A widget a screen needs and its layout lacks is logged, the same way on every screen, and the screen goes
// on without it; a widget that only some layouts or rows have is looked for with findOptional, quietly.
#include <string>
#include <string_view>

#include "engine/Geometry.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetLookup.h"

namespace ScreenWidgets {

inline constexpr engine::Color3B kWhite{255, 255, 255};
inline constexpr engine::Color3B kRed{255, 0, 0};
inline constexpr engine::Color3B kDimmed{100, 100, 100};

// Logs that `root`'s layout has no widget `name` (of the kind asked for, when `wrongKind`).
void logMissing(engine::Node* root, std::string_view name, bool wrongKind);

// The first widget named `name` under `root` (itself included); null and logged when there is none or it is
// of another kind. A null root gives null quietly: whoever found no root has logged it.
template <class T = engine::ui::Widget>
T* find(engine::Node* root, std::string_view name) {
    if (!root) return nullptr;
    engine::ui::Widget* widget = engine::ui::findWidget(root, name);
    T* typed = dynamic_cast<T*>(widget);
    if (!typed) logMissing(root, name, widget != nullptr);
    return typed;
}

// The same for a widget that may be absent; nothing is logged.
template <class T = engine::ui::Widget>
T* findOptional(engine::Node* root, std::string_view name) {
    return root ? engine::ui::findWidget<T>(root, name) : nullptr;
}

// Sets the text of a Text or bitmap-font label; anything else is left alone.
void setText(engine::ui::Widget* label, const std::string& text);
// Sets the text of the label `name` under `root`, and the colour of a Text.
void setText(engine::Node* root, std::string_view name, const std::string& text, engine::Color3B color = kWhite);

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
