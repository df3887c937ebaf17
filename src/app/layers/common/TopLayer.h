#pragma once
// The bar at the top of the hub: stamina with its "/100" text, the star-diamond balance, the stamina refill
// and the entries to the tasks, the shop and the depot, with a badge counting the tasks that can be claimed.
//
// Every build of the bar is the moment the game runs its daily reset and credits the stamina that came back
// since the last stamp (one point every 5 minutes of real time, at most 100 at once). A stamp later than the
// clock (the clock set back) is replaced by now and credits nothing; the bar stores its build time as the
// new stamp as soon as it has credited, and again when it leaves, so no span is ever credited twice.
//
// Other screens redraw the bar through TopLayer::fresh() after they change a balance, or by dispatching the
// event "RefreshDiamond" (the balance) or "RefreshEnergy" (the stamina).
#include <functional>
#include <memory>

#include "engine/Clock.h"
#include "engine/Scene.h"

namespace engine::ui {
class Button;
class ProgressBar;
class BitmapText;
class Text;
class Widget;
}  // namespace engine::ui

// What the bar hands the tasks overlay: handler1 runs when the overlay closes, handler2 after every claim.
struct TaskLayerHandlers {
    std::function<void()> handler1;
    std::function<void()> handler2;
};

class TopLayer : public engine::Layer {
public:
    static constexpr int kTag = 3;        // the bar's tag in the hub scene
    static constexpr int kZ = 0;          // the bar's z in the hub scene
    static constexpr int kLayoutTag = 1;  // its layout's tag under the bar
    static constexpr const char* kRefreshDiamondEvent = "RefreshDiamond";
    static constexpr const char* kRefreshEnergyEvent = "RefreshEnergy";
    static constexpr int kRefillPrice = 20000;

    // The tasks overlay and the shop, which come with the menus. Until they are set, the badge counts no
    // task and the two buttons only click.
    struct Entries {
        std::function<int()> claimableTaskCount;  // tasks that can be claimed now
        std::function<engine::NodePtr(TaskLayerHandlers)> createTaskLayer;
        std::function<engine::NodePtr()> createShopLayer;
    };
    static void setEntries(Entries entries);

    // Builds the bar: loads its layout, runs the daily reset and the stamina regeneration, draws.
    static std::shared_ptr<TopLayer> create();
    // Redraws the bar of the running scene (stamina, balance, badge); nothing where there is no bar.
    static void fresh();

    TopLayer();
    ~TopLayer() override;

    void onEnter() override;
    void onExit() override;

    // The local time read when the bar was built: the stamp it stores.
    const engine::LocalDateTime& buildTime() const { return buildTime_; }
    const TaskLayerHandlers& taskLayerHandlers() const { return handlers_; }
    bool isTipRunning() const;

    void drawEnergy();
    void drawDiamond();
    void refreshBadge();

private:
    struct Widgets;

    void loadLayout();
    void wireButtons();
    void onRefill();
    void onTasks();
    void onShop();
    void onDepot();
    void storeBuildTime();
    void startTip();
    void stopTip();
    void stepTip();

    void runDailyReset();
    void regenerateEnergy();

    std::unique_ptr<Widgets> w_;
    engine::LocalDateTime buildTime_;
    TaskLayerHandlers handlers_;
    int tipStep_ = 0;
    bool listening_ = false;
};
