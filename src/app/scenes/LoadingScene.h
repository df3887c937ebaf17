#pragma once
// The pre-battle loading scene: it holds the loading layer, which preloads the level's art and then enters
// the battle.
#include <memory>

#include "engine/Scene.h"

class LoadingScene : public engine::Scene {
public:
    LoadingScene(int levelId, int enemyPower);
    static std::shared_ptr<LoadingScene> create(int levelId, int enemyPower) {
        return engine::make<LoadingScene>(levelId, enemyPower);
    }

    int levelId() const { return levelId_; }
    int enemyPower() const { return enemyPower_; }

private:
    int levelId_;
    int enemyPower_;
};
