#pragma once
// The screens the hub shows after a battle, in its content slot. The win screen books the victory while it
// is built (ResultLayerBooking.h), then shows the stars won, the star-diamonds picked up and up to four
// drops whose item cards open on a tap; the lose screen books nothing. Both lead to the world map
// (Button_2) or the hangar (Button_1), and the phone's back key returns to the main menu.
#include <memory>
#include <vector>

#include "app/layers/hangar/ItemInfo.h"
#include "app/layers/battle/ResultLayerBooking.h"
#include "app/scenes/BattleResult.h"
#include "engine/Scene.h"

namespace engine::ui {
class Widget;
}

class ResultScreen : public engine::Layer {
public:
    static constexpr double kTopBarRefreshSeconds = 0.5;

    engine::ui::Widget* root() const { return root_.get(); }

protected:
    // Loads the layout centred on the screen; false (logged) when it cannot be built.
    bool loadLayout(const char* path);
    // Button_2 to the world map, Button_1 to the hangar, the back key to the main menu.
    void wireNavigation();

private:
    std::shared_ptr<engine::ui::Widget> root_;
};

class WinLayer : public ResultScreen {
public:
    static constexpr int kSlots = 4;
    static constexpr int kStars = 3;
    static constexpr double kFirstStarSeconds = 2.0;
    static constexpr double kStarStepSeconds = 0.3;
    static constexpr double kStarStartScale = 2.0;
    static constexpr const char* kStarParticle = "res/cui/newui/starPartical.plist";
    static constexpr const char* kHangarCaption = "改 造";
    static constexpr const char* kHint = "战斗获取的物品可以用来强化或进阶装备哦~";

    explicit WinLayer(const BattleResult& result);

    const ResultLayer::WinBooking& booking() const { return booking_; }
    // The star pictures, first to third, and the drop slots, first to fourth.
    engine::ui::Widget* star(int i) const;
    engine::ui::Widget* slot(int i) const;

private:
    void showDrops();
    void showStars();
    void onSlotTouched(int propID);

    ResultLayer::WinBooking booking_;
};

class LoseLayer : public ResultScreen {
public:
    LoseLayer();
};

namespace ResultLayer {

engine::NodePtr newWinLayer(const BattleResult& result);
// The lose screen does not read its result.
engine::NodePtr newLoseLayer(const BattleResult& result);
// The card of a drop: equipment as granted (its first level, "Lv<min>/<max>", and the stat there), every
// other goods from the catalogue.
ItemInfo dropInfo(int propID);

}  // namespace ResultLayer
