#pragma once
// The splash screen: the first thing the player sees. It starts the menu music, loads the menus' sprite
// sheets behind a cycling "loading" line and then waits for a tap, which enters the hub.
#include <memory>

#include "app/scenes/SheetPreloader.h"
#include "engine/Event.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

class SplashLayer : public engine::Layer {
public:
    static constexpr double kPreloadDelaySeconds = 0.5;
    static constexpr double kLabelStepSeconds = 0.2;

    static std::shared_ptr<SplashLayer> create();
    SplashLayer();

    void onEnter() override;

    const SheetPreloader& preloader() const { return preloader_; }
    bool isReady() const { return ready_; }
    engine::Sprite* startPrompt() const { return prompt_.get(); }

private:
    void addPicture();
    void addStartPrompt();
    void addLabels();
    void startPreload();
    void onPreloaded();

    SheetPreloader preloader_;
    engine::SpritePtr prompt_;
    engine::LabelPtr loadingLabel_;
    engine::LabelPtr noDataLabel_;
    std::shared_ptr<engine::TouchListener> listener_;
    bool ready_ = false;
    bool leaving_ = false;
};
