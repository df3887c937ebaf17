#pragma once
// The equipment list: every owned item of one slot, the worn one first. Equipping a depot item swaps it
// with the worn one, writes the profile, tells the hangar ("XXXXEQUIPMENTXXXX") and closes the list. The
// back key closes it and goes no further.
#include <memory>
#include <vector>

#include "app/tables/EquipSlot.h"
#include "app/tables/PlayerData.h"
#include "engine/Scene.h"

namespace engine::ui {
class ListView;
}

class EquipmentLayer : public engine::Layer {
public:
    static constexpr const char* kEquippedEvent = "XXXXEQUIPMENTXXXX";
    static constexpr int kZOrder = 1000;

    explicit EquipmentLayer(EquipSlot slot) : slot_(slot) {}
    static std::shared_ptr<EquipmentLayer> create(EquipSlot slot);

    void onEnter() override;

private:
    void addRow(const Ref<EquipmentRecord>& record);
    void equip(const std::string& uuid);
    void close();

    EquipSlot slot_;
    engine::ui::ListView* list_ = nullptr;
    bool built_ = false;
    bool closed_ = false;
};
