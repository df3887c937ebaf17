#pragma once
// The hangar: the four worn items with their pictures, levels and stats, the plane's power and a firing
// demo of the equipped plane. A slot opens the item dialog, from which the player goes on to
// strengthening, advancement or the equipment list. On a first visit it spotlights the body slot and then
// the dialog's strengthen button. It saves nothing.
#include <memory>
#include <optional>

#include "app/tables/EquipSlot.h"
#include "app/layers/menus/PlaneDemo.h"
#include "engine/Scene.h"
#include "engine/ui/Widget.h"

class PlaneLayer : public engine::Layer {
public:
    static constexpr int kGuideTag = 1234065;
    static constexpr int kGuideZ = 987653;
    static constexpr int kDialogZ = 1000;
    static constexpr int kDemoTag = 1000;
    static constexpr double kDemoStepSeconds = 2.5;
    static constexpr double kDemoDelaySeconds = 0.5;
    static constexpr double kDemoScale = 1.5;

    explicit PlaneLayer(std::optional<EquipSlot> slot);
    ~PlaneLayer() override;
    // The page looks and acts the same whatever slot it is given.
    static std::shared_ptr<PlaneLayer> create(std::optional<EquipSlot> slot = std::nullopt);

    void onEnter() override;
    // A spotlight of the page goes with it, so the tutorial flag never outlives the page.
    void onExit() override;

    // Takes down the hangar's spotlight if one is up (a slot tap or any dialog button does).
    static void takeDownGuide();
    static bool isGuideUp();

    engine::ui::Widget* layoutRoot() const { return root_.get(); }
    const PlaneDemo* demo() const { return demo_ ? &*demo_ : nullptr; }

private:
    void buildLayout();
    void fillLabels();
    void drawSlot(EquipSlot slot);
    void startDemoLater();
    void rebuild();
    void showFirstGuide();
    void openDialog(EquipSlot slot);

    engine::ui::WidgetPtr root_;
    engine::Node* demoArea_ = nullptr;
    PlayerPtr demoPlane_;
    std::optional<PlaneDemo> demo_;
    bool entered_ = false;
};
