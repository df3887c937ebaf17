#pragma once
// The item picker: every owned item of one slot, the worn one first, for strengthening and advancement to
// choose the item they work on. A tap on a row hands its live record to the handler once and closes the
// picker a quarter of a second later; the close button chooses nothing. It writes nothing and leaves the
// back key to the screen below. The opener removes the picker when it goes away itself, so a late tap
// never reaches a screen that is gone.
#include <functional>
#include <memory>
#include <vector>

#include "app/tables/EquipSlot.h"
#include "app/tables/PlayerData.h"
#include "engine/Scene.h"

namespace engine::ui {
class ListView;
}

class SelectEquimentLayer : public engine::Layer {
public:
    using Handler = std::function<void(const Ref<EquipmentRecord>&)>;
    static constexpr double kCloseDelay = 0.25;
    static constexpr int kZOrder = 10000;  // where the openers put it

    SelectEquimentLayer(EquipSlot slot, Handler handler) : slot_(slot), handler_(std::move(handler)) {}
    static std::shared_ptr<SelectEquimentLayer> create(EquipSlot slot, Handler handler);

    void onEnter() override;

private:
    void addRow(size_t index);
    void choose(size_t index);
    void closeLater();

    EquipSlot slot_;
    Handler handler_;
    std::vector<Ref<EquipmentRecord>> records_;
    engine::ui::ListView* list_ = nullptr;
    bool closing_ = false;
};
