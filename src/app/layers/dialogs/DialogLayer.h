#pragma once
// What every shared dialog is made of: a full-screen layer holding its layout, whose root swallows the
// touches meant for the screen below, and one panel that pops in and out. A dialog answers one button
// press: from the first press on it is closing, and its buttons do nothing more.
#include <functional>
#include <string>

#include "engine/Action.h"
#include "engine/Scene.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class Text;
}

class DialogLayer : public engine::Layer {
public:
    DialogLayer();

    // Loads the layout, fits its root to the screen and keeps the named panel centred on it. False (logged)
    // when the layout or the panel is missing: the dialog then shows nothing and only its closing works.
    bool loadUI(const char* layoutPath, const char* panelName);

    engine::ui::Widget* root() const { return root_.get(); }
    engine::ui::Widget* panel() const { return panel_; }
    // The widget of that name in the layout; null (logged) when the layout has none.
    engine::ui::Widget* widget(const char* name) const;
    template <class T>
    T* widget(const char* name) const {
        return dynamic_cast<T*>(widget(name));
    }
    // Sets a text of the layout; a missing text is logged and skipped.
    void setText(const char* name, const std::string& text) const;

    // The button acts on its touch-began phase: it plays the touch sound when asked, then runs the action,
    // unless the dialog already answered a press.
    void onButton(const char* name, bool touchSound, std::function<void()> action);
    bool isClosing() const { return closing_; }

    // Runs the pop-in on the panel, from the given scale.
    void popIn(double fromScale, engine::FiniteActionPtr action);
    // Runs the animation on the panel, then removes the dialog.
    void closeAfter(engine::FiniteActionPtr animation);
    // Removes the dialog at once.
    void closeNow();

private:
    engine::ui::WidgetPtr root_;
    engine::ui::Widget* panel_ = nullptr;
    std::string layoutPath_;
    bool closing_ = false;
};
