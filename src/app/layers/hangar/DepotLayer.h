#pragma once
// The depot: what the player keeps besides the four worn items, on three tabs (equipment, resources,
// materials). Equipment and resources can be checked and sold for star-diamonds; ten more places cost
// 20000. The checked sum spans the first two tabs and survives tab switches. The back key closes it and
// goes no further.
#include <array>
#include <memory>
#include <string>

#include "engine/Scene.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class ListView;
class CheckBox;
}

class DepotLayer : public engine::Layer {
public:
    static constexpr int kZOrder = 1000;
    static constexpr int kExtensionDialogZ = 10000;
    static constexpr const char* kExtendedToast = "扩充仓库成功";
    static constexpr double kToastSeconds = 1.5;

    static std::shared_ptr<DepotLayer> create();
    void onEnter() override;

    // The sale dialog's confirmation: credits the checked sum, removes the checked rows and records.
    void sellChecked();
    // The extension dialog's confirmation.
    void extendDepot();

    int currentTab() const { return tab_; }
    double checkedSum() const { return checkedSum_; }

private:
    void build();
    void buildRows();
    engine::ui::CheckBox* addSaleBox(engine::ui::Widget& row, double price);
    void selectTab(int tab);
    void refreshHeader();
    void sell();
    void extend();
    // The uuids of the checked rows of a list.
    std::vector<std::string> checkedRows(engine::ui::ListView* list) const;
    void removeCheckedRows(engine::ui::ListView* list);

    engine::ui::WidgetPtr root_;
    std::array<engine::ui::ListView*, 3> lists_{};
    std::array<engine::ui::Widget*, 3> tabs_{};
    int tab_ = 1;
    double checkedSum_ = 0;
    bool built_ = false;
};
