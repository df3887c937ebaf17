#pragma once
// The battle scene: the scrolling background, the battle layer and the HUD, bottom to top, and the pause
// dialog over them when it is asked for. The battle music plays while the scene is on screen.
#include <memory>

#include "engine/Scene.h"

class MainLayer;

class MainScene : public engine::Scene {
public:
    static constexpr int kBackgroundZ = 0;
    static constexpr int kBattleZ = 1;
    static constexpr int kHudZ = 2;
    static constexpr int kHudTag = 123356;

    MainScene(int levelId, int enemyPower);
    static std::shared_ptr<MainScene> create(int levelId, int enemyPower) {
        return engine::make<MainScene>(levelId, enemyPower);
    }

    int levelId() const { return levelId_; }
    int enemyPower() const { return enemyPower_; }
    // The battle layer; null when the level could not be set up (logged).
    MainLayer* battle() const { return battle_; }
    engine::Node* hud() const { return getChildByTag(kHudTag); }

    void showPauseDialog();

    void onEnter() override;
    void onExit() override;

private:
    int levelId_;
    int enemyPower_;
    MainLayer* battle_ = nullptr;  // owned by the node tree
};
