#pragma once
// The overlay layout that the item picker and the equipment list share: a full-screen panel with the
// slot's caption as its title, a close button and the list of the slot's items, grown with the screen.
#include <functional>

#include "app/tables/EquipSlot.h"
#include "engine/Node.h"
#include "engine/ui/ListView.h"

namespace SlotList {

struct Parts {
    engine::ui::WidgetPtr root;            // Panel_1
    engine::ui::ListView* list = nullptr;  // ListView_8
};

// Loads the layout into the overlay, grows Panel_1 and ListView_8 by (screen height - 960), sets the
// title and wires Button_1 (touch sound, then onClose). A missing layout is logged and gives no list.
Parts load(engine::Node& overlay, EquipSlot slot, std::function<void()> onClose);

}  // namespace SlotList
