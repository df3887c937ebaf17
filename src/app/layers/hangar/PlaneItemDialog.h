#pragma once
// The hangar's item dialog: one worn item in full (name, level, stars, picture, stat, skill) on four tabs,
// with the ways on: strengthen, advance, change. It lives on the running scene, so a content swap to
// strengthening or advancement happens under it while it closes. On a first visit it spotlights the
// strengthen button a quarter of a second after it opens, unless it is already closing.
#include <memory>

#include "app/tables/EquipSlot.h"
#include "engine/Scene.h"
#include "engine/ui/Widget.h"

class PlaneItemDialog : public engine::Layer {
public:
    static constexpr double kPopSeconds = 0.2;
    static constexpr double kGuideDelaySeconds = 0.25;

    explicit PlaneItemDialog(EquipSlot tab) : tab_(tab) {}
    static std::shared_ptr<PlaneItemDialog> create(EquipSlot tab);

    void onEnter() override;
    EquipSlot tab() const { return tab_; }
    bool isClosing() const { return closing_; }

private:
    void build();
    void selectTab(EquipSlot tab);
    void fill();
    void onButton(const char* name, std::function<void()> action);
    void close();
    void showGuide();

    EquipSlot tab_;
    engine::ui::WidgetPtr root_;
    engine::ui::Widget* panel_ = nullptr;
    bool closing_ = false;
};
