#pragma once
// The world map: the hub's content screen on which the player picks a level. 51 level nodes stand on a tall
// map that scrolls in three layers (background, decorations, nodes, at 1/4, 1/2 and 1 of the finger's way)
// under a fixed bar with the player's stars and a back button. Passed levels show their stars, the current
// level is marked or locked, the roads between levels are dotted. After a first win the road into the next
// level is drawn dot by dot and the level opens with a flash. Tapping an open level adds its level panel to
// the hub; a locked one shows the stars it needs. On the first run a spotlight points at level 1.
//
// Built completely when constructed, from the progress of that moment; it never refreshes itself.
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "app/layers/menus/MapRules.h"
#include "engine/Event.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Sprite.h"

class MapLayer : public engine::Layer {
public:
    static constexpr int kBackgroundZ = 0, kDecorationZ = 1, kNodeZ = 2, kUiZ = 3;
    static constexpr int kPanelZ = 0;
    static constexpr double kTapSlop = 10;
    static constexpr double kRingFrameSeconds = 0.08;
    static constexpr double kFlashFrameSeconds = 0.08;
    static constexpr double kPointerBob = 20;
    static constexpr double kPointerSeconds = 0.5;
    static constexpr engine::Vec2 kSpotlightCentre{500, 198};
    static constexpr engine::Size kSpotlightSize{90, 90};
    static constexpr engine::Size kSwallowingTapBox{100, 100};
    static constexpr const char* kPicture = "res/bg/worldMap.jpg";
    static constexpr const char* kLayout = "res/cui/newui/guanqia";
    static constexpr const char* kNumberFont = "res/cui/newui/font1.fnt";

    // How a level node answers touches: passed levels (A), the current level (B), the level just unlocked (C).
    enum class Tap { None, Passed, Current, Unlocked };

    MapLayer();
    ~MapLayer() override;
    static std::shared_ptr<MapLayer> newMapLayer();

    void onExit() override;

    const MapRules::MapProgress& progress() const { return progress_; }
    MapRules::Dressing dressing() const { return dressing_; }
    // Background, decorations, nodes.
    std::array<double, 3> offsets() const;
    engine::Node* nodeLayer() const { return nodes_.get(); }
    engine::Node* uiLayer() const { return ui_.get(); }
    // Level n's node (1..51).
    engine::Sprite* levelNode(int level) const { return levelNodes_[static_cast<size_t>(level) - 1]; }
    Tap tapOf(int level) const { return taps_[static_cast<size_t>(level) - 1]; }
    bool isGuiding() const { return guiding_; }
    bool isRoadAnimating() const { return roadTimer_ != 0; }
    bool isUnlocked() const { return unlocked_; }
    double pictureHeight() const { return pictureHeight_; }

private:
    void loadSheets();
    void buildBackground();
    void buildDecorations();
    void buildNodes();
    void buildRoads();
    void dressCurrent();
    void buildUi();
    void bindDrag();
    void bindBackKey();
    void startTutorial();

    void addLevelNode(int level);
    void drawRoad(int from, int to, const char* dot, bool animated);
    void startRoadAnimation(const MapRules::Road& road);
    void markCurrent(int level, engine::Vec2 ring, engine::Vec2 pointer);
    void startFlash();
    void unlock();
    void bindTap(int level, Tap kind);
    void openLevel(int level);
    void onLevelTapped(int level);

    void onPress(engine::Vec2 point);
    void onDrag(engine::Vec2 point);
    void onRelease(engine::Vec2 point);
    void setOffsets(const std::array<double, 3>& offsets);
    void scrollBy(double nodePixels);

    MapRules::MapProgress progress_;
    MapRules::Dressing dressing_ = MapRules::Dressing::None;
    engine::NodePtr background_, decorations_, nodes_, ui_;
    std::array<engine::Sprite*, MapRules::kLevelCount> levelNodes_{};
    std::array<Tap, MapRules::kLevelCount> taps_{};
    std::array<double, 3> lowerBounds_{};
    double pictureHeight_ = 0;

    bool dragging_ = false;
    double pressY_ = 0;
    std::array<double, 3> pressOffsets_{};
    int pressFrames_ = 0;
    std::optional<MapRules::Fling> fling_;

    std::shared_ptr<engine::MultiTouchListener> dragListener_;
    engine::Scheduler::Handle roadTimer_ = 0;
    std::optional<MapRules::RoadAnimation> roadAnimation_;
    MapRules::Road animatedRoad_;
    bool unlocked_ = false;
    bool guiding_ = false;
};
