#pragma once
// Advancement: the current item of a slot beside the item it would become, the four requirements of a
// normal advancement (a second copy and three materials, each shown black until owned), and the normal
// and one-key prices. The current item's icon opens the picker to advance another item of the slot.
#include <memory>
#include <string>

#include "app/tables/EquipSlot.h"
#include "app/tables/improvement.h"
#include "engine/Scene.h"
#include "engine/ui/Widget.h"

class UpgradeLayer : public engine::Layer {
public:
    static constexpr int kPickerZ = 10000;
    static constexpr const char* kMissingToast = "材料不足 ";
    static constexpr const char* kChainEndText = "装备已经到达最高品质";

    explicit UpgradeLayer(EquipSlot slot);
    static std::shared_ptr<UpgradeLayer> create(EquipSlot slot);

    void onEnter() override;
    void onExit() override;

    const std::string& currentUuid() const { return uuid_; }
    engine::ui::Widget* layoutRoot() const { return root_.get(); }

private:
    void buildLayout();
    void refresh();
    void showItems(const EquipmentRecord& current, const improvement::AdvanceCheck& check);
    void showRequirements(const EquipmentRecord& current, const improvement::AdvanceCheck& check);
    void press(bool oneKey);
    void playEffects();
    void openRequirementCard(size_t frame);
    Ref<EquipmentRecord> current() const;

    EquipSlot slot_;
    std::string uuid_;
    engine::ui::WidgetPtr root_;
    std::weak_ptr<engine::Node> picker_;
    bool built_ = false;
};
