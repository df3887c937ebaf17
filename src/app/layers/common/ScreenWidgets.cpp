/*
 * Supplies the logging and text setting behind the lookup templates of the header. A missing label
 * is logged once by find and then passes through the setters without effect.
 */
#include "app/layers/common/ScreenWidgets.h"

#include <vector>

#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/BitmapText.h"

namespace ScreenWidgets {
namespace {

// The names from the topmost named node down to `node`, such as "Panel_40/Image_35".
std::string placeOf(const engine::Node* node) {
    std::vector<std::string_view> names;
    for (; node; node = node->getParent())
        if (!node->getName().empty()) names.push_back(node->getName());
    std::string place;
    // The names were gathered from the node upwards, so they are joined in reverse.
    for (auto it = names.rbegin(); it != names.rend(); ++it) place += (place.empty() ? "" : "/") + std::string(*it);
    return place.empty() ? "an unnamed layout" : place;
}

}  // namespace

// A missing widget reads "Panel_40: the layout has no Button_3"; one of another class reads
// "Panel_40: the widget Button_3 is not of the kind the screen uses".
void logMissing(engine::Node* root, std::string_view name, bool wrongKind) {
    engine::logError(placeOf(root) + (wrongKind ? ": the widget " : ": the layout has no ") + std::string(name) +
                     (wrongKind ? " is not of the kind the screen uses" : ""));
}

void setText(engine::ui::Widget* label, const std::string& text) {
    if (auto* plain = dynamic_cast<engine::ui::Text*>(label))
        plain->setString(text);
    else if (auto* bitmap = dynamic_cast<engine::ui::BitmapText*>(label))
        bitmap->setString(text);
}

void setText(engine::Node* root, std::string_view name, const std::string& text, engine::Color3B color) {
    auto* label = find(root, name);
    setText(label, text);
    // A bitmap-font label keeps its own colour.
    if (auto* plain = dynamic_cast<engine::ui::Text*>(label)) plain->setTextColor(color);
}

}  // namespace ScreenWidgets
