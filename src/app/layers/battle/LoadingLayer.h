#pragma once
// The pre-battle loading screen: the loading animation plays its first movement, then everything the
// battle draws and plays is loaded in one go, the second movement shows for 2 s, and after the third the
// battle scene follows with the level and enemy power the screen was given.
#include <memory>
#include <string>
#include <vector>

#include "engine/Armature.h"
#include "engine/Scene.h"

// What the loading screen loads for a level, in loading order.
struct BattlePreload {
    std::vector<std::string> sheets;     // sprite sheets (plist), each with the picture it names
    std::vector<std::string> skeletons;  // boss armature files
    std::vector<std::string> pictures;   // into the texture cache
    std::vector<std::string> music;      // preloaded tracks
    std::vector<int> enemies;            // the kinds of enemy the waves spawn (Enemy::prepareKind)
    // The warning sheet and the boss skeletons come for boss and elite levels and for level 1, the
    // skeletons of every boss that stands in the level's waves.
    static BattlePreload forLevel(int levelId);
    // Frees what nothing holds, then loads it all, with the cached animations "burn", "hit" and "bb2".
    void load() const;
};

class LoadingLayer : public engine::Layer {
public:
    static constexpr double kHoldSeconds = 2;

    LoadingLayer(int levelId, int enemyPower);
    static std::shared_ptr<LoadingLayer> create(int levelId, int enemyPower);

    // True once the preload has run.
    bool isPreloaded() const { return preloaded_; }

private:
    void onMovement(const std::string& movement);

    int levelId_;
    int enemyPower_;
    engine::Armature* loading_ = nullptr;  // owned by the node tree
    bool preloaded_ = false;
    bool entered_ = false;
};
