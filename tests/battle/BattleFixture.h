#pragma once
// A battle layer on fake actors in a running scene, with the tables and a profile loaded, the clock fixed
// and the events of both battle channels counted.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AudioUtil.h"
#include "Autopilot.h"
#include "FakeActors.h"
#include "app/BattleEvents.h"
#include "app/GameFiles.h"
#include "app/MyApp.h"
#include "app/layers/battle/BattleView.h"
#include "app/layers/battle/MainLayer.h"
#include "config.h"
#include "engine/Director.h"
#include "engine/KeyValueStore.h"
#include "engine/SpriteFrameCache.h"
#include "engine/testing/Harness.h"

namespace battle_test {

inline dataLevel::Wave wave(std::vector<dataLevel::WaveEnemy> entries, std::optional<double> hpFactor = 1.0,
                            std::optional<double> attackFactor = 1.0) {
    return dataLevel::Wave{hpFactor, attackFactor, std::move(entries)};
}

inline BattleLevel levelOf(std::vector<dataLevel::Wave> waves) {
    BattleLevel level;
    level.levelId = 1;
    level.waves = std::move(waves);
    return level;
}

// The game loaded headless from the source tree, the clock fixed, the tutorial steps past (they would
// pause these battles; they have runs of their own).
class GameTest : public ::testing::Test {
public:
    GameTest() {
        useGameResources(STARWING_SOURCE_DIR);
        harness.setPlatform(engine::Platform::Android);
        harness.setClock({2026, 12, 30, 8, 0, 0});
        AudioUtil::reset();
        MyApp::load();
        autopilot::setBattleTips(0);
    }
    ~GameTest() override {
        engine::Director::resetInstance();
        AudioUtil::reset();
    }

    engine::test::Harness harness;
};

class BattleTest : public GameTest {
public:
    BattleTest() {
        for (const char* sheet : {GAME_IMAGE::REWARD_FILE, GAME_IMAGE::GAME_OVER_FILE, GAME_IMAGE::BB_ANIM_FILE,
                                  GAME_IMAGE::WARNING_FILE})
            engine::SpriteFrameCache::instance().loadSheet(sheet);
        auto& events = engine::Director::instance().getEventDispatcher();
        uiListener = events.addCustomEventListener(kMainLayerUIEvent, [this](engine::EventCustom& e) {
            if (const BattleEvent* m = battleEventOf(e)) ui.push_back(*m);
        });
    }

    // Starts the battle of these waves on the fakes.
    void start(BattleLevel level, int enemyPower = 1500) {
        scene = engine::Scene::create();
        auto layer = MainLayer::create(std::move(level), enemyPower, cast);
        battle = layer.get();
        scene->addChild(layer, 1);
        harness.runScene(scene);
    }
    const BattleView& view() const { return battle->view(); }
    void step(int frames = 1) { harness.stepFrames(frames); }
    void send(const char* type) { sendBattleEvent(kMainLayerEvent, {type, std::nullopt}); }
    int uiEvents(const std::string& type) const {
        int n = 0;
        for (const BattleEvent& e : ui) n += e.type == type;
        return n;
    }
    FakeEnemy& enemy(size_t i) { return *cast->enemies.at(i); }
    FakePlane& plane() { return *cast->plane; }

    std::shared_ptr<FakeCast> cast = std::make_shared<FakeCast>();
    engine::ScenePtr scene;
    MainLayer* battle = nullptr;
    std::vector<BattleEvent> ui;
    std::shared_ptr<engine::CustomListener> uiListener;
};

}  // namespace battle_test
