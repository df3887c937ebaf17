#pragma once
// The treasure hunt: a content screen of the hub where the player draws one equipment item of two to five
// stars behind two closed doors. One draw per screen: the draw button disappears, the doors slide open on a
// wormhole, glass bursts, the prize grows out of it and shrinks away, and 7.5 s after the tap a new screen
// takes this one's place, ready for the next draw. The back button stays live throughout; leaving ends
// the reveal and its rebuild, the draw having been booked at the tap.
//
// The first visit points a tutorial spotlight at the draw button; the first tap on either button ends it
// for good.
#include <memory>

#include "app/layers/shop/LotteryRules.h"
#include "engine/Scene.h"
#include "engine/ui/Widget.h"

class GuideLayer;

class LotteryLayer : public engine::Layer {
public:
    static constexpr double kRebuildSeconds = 7.5;
    static constexpr int kGuideZ = 987654;
    static constexpr int kGuideTag = 123654;
    static constexpr int kPrizeZ = 100;
    static constexpr int kShardCount = 50;
    static constexpr const char* kPromiseText = "探索可获得2-5星装备";
    static constexpr const char* kFreeText = "首次探索免费";
    // Names of the reveal's parts on the panel.
    static constexpr const char* kWormholeName = "wormhole";
    static constexpr const char* kCrackName = "crack";
    static constexpr const char* kShardName = "shard";
    static constexpr const char* kPrizeName = "prize";

    LotteryLayer();
    ~LotteryLayer() override;
    // The screen, fully built; the caller puts it into the hub's content slot.
    static std::shared_ptr<LotteryLayer> create();

    bool hasDrawn() const { return drawn_; }
    GuideLayer* spotlight() const { return spotlight_.get(); }
    engine::ui::Widget* panel() const { return panel_; }

    void onExit() override;

private:
    void buildPriceArea();
    void showTutorial();
    void endTutorial();
    void onButton(engine::ui::Widget* button);
    void onDraw();
    void drawLottery(const LotteryRules::Prize& prize);
    void openDoors();
    void addWormhole(engine::Vec2 at);
    void addCrack(engine::Vec2 at);
    void addShards(engine::Vec2 at);
    void addPrize(engine::Vec2 at, const LotteryRules::Prize& prize);

    engine::ui::WidgetPtr layout_;
    engine::ui::Widget* panel_ = nullptr;
    engine::ui::Widget* drawButton_ = nullptr;
    engine::ui::Widget* backButton_ = nullptr;
    std::shared_ptr<GuideLayer> spotlight_;
    bool drawn_ = false;
};
