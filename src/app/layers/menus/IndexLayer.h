#pragma once
// The main menu: the hub's content screen whenever the hub is built without a battle result. It leads to
// the world map, the plane showcase (two entries), the hangar and the treasure hunt, holds the game's one
// sound switch (music and effects together), shows the equipped plane's power and lets a copy of the
// player's plane fire in a loop. On the first run it shows the tutorial's text and then a spotlight on the
// world-map button. The back key (on the phone) saves the profile and ends the game.
//
// Built when its node enters, not when it is constructed.
#include <memory>
#include <optional>

#include "app/layers/menus/PlaneDemo.h"
#include "engine/Scene.h"
#include "engine/ui/Widget.h"

class TextGuideLayer;

class IndexLayer : public engine::Layer {
public:
    static constexpr double kDemoStepSeconds = 2.5;
    static constexpr double kDemoDelaySeconds = 0.5;
    static constexpr int kDemoBulletTag = 1000;
    static constexpr double kDemoHolderScale = 1.5;

    IndexLayer();
    static std::shared_ptr<IndexLayer> create();

    void onEnter() override;
    // Takes the tutorial's text bubble with the menu: the bubble lies on the scene, and a touch on it
    // would call this menu.
    void cleanup() override;

    engine::ui::Widget* layout() const { return layout_.get(); }
    // What the sound switch shows.
    bool soundSwitchOn() const { return soundOn_; }
    bool isGuiding() const { return guiding_; }
    // Null until the demo has started.
    const PlaneDemo* demo() const { return demo_ ? &*demo_ : nullptr; }
    engine::Node* demoHolder() const { return holder_.get(); }

private:
    void build();
    void bindBackKey();
    void loadLayout();
    void startMotions();
    void addDemoPlane();
    void showPower();
    void wireButtons();
    void showSoundSwitch();
    void toggleSound();
    void startTutorial();
    void showSpotlight();
    void openMap();

    bool built_ = false;
    bool guiding_ = false;
    bool soundOn_ = true;
    engine::ui::WidgetPtr layout_;
    engine::NodePtr holder_;
    PlayerPtr plane_;
    std::optional<PlaneDemo> demo_;
    std::weak_ptr<TextGuideLayer> bubble_;
};

