#pragma once
// The battle scene. Shell: the background, the battle layer and the HUD come with the battle.
#include <memory>

#include "engine/Scene.h"

class MainScene : public engine::Scene {
public:
    MainScene(int levelId, int enemyPower) : levelId_(levelId), enemyPower_(enemyPower) {}
    static std::shared_ptr<MainScene> create(int levelId, int enemyPower) {
        return engine::make<MainScene>(levelId, enemyPower);
    }

    int levelId() const { return levelId_; }
    int enemyPower() const { return enemyPower_; }

private:
    int levelId_;
    int enemyPower_;
};
