/*
 * Attaches a freshly loaded layout to the overlay, stretches it by the height beyond 960, and
 * hands back raw access to its list for the caller to fill.
 */
#include "app/layers/hangar/SlotList.h"

#include "app/layers/common/MenuWidgets.h"
#include "app/layers/common/ScreenWidgets.h"
#include "app/tables/inventory.h"
#include "config.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/BitmapText.h"
#include "engine/ui/WidgetLookup.h"

namespace SlotList {

Parts load(engine::Node& overlay, EquipSlot slot, std::function<void()> onClose) {
    Parts parts;
    parts.root = engine::ui::loadLayout(GAME_UI::N_EQUIPMENT_SEL_UI);
    if (!parts.root) return parts;
    // On a screen 1136 high this is 176; at 960 it is 0 and both widgets keep their laid-out
    // height.
    const double grow = engine::Director::instance().getVisibleSize().height - 960;
    overlay.addChild(parts.root);
    parts.list = ScreenWidgets::find<engine::ui::ListView>(parts.root.get(), "ListView_8");
    ScreenWidgets::grow(parts.list, grow);
    ScreenWidgets::grow(parts.root.get(), grow);
    if (auto* title = ScreenWidgets::find<engine::ui::BitmapText>(parts.root.get(), "BitmapLabel_37"))
        title->setString(inventory::slotCaption(slot));
    MenuWidgets::onPress(ScreenWidgets::find(parts.root.get(), "Button_1"), true, std::move(onClose));
    // The root is returned even without a list, so callers must check list before filling it.
    if (!parts.list) engine::logError(std::string("layout ") + GAME_UI::N_EQUIPMENT_SEL_UI + " has no ListView_8");
    return parts;
}

}  // namespace SlotList
