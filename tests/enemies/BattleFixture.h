#pragma once
// A running scene with the game's tables and the battle's sheets and cached animations, as the loading
// screen leaves them, for the enemy, beam and pickup nodes; the HUD events the actors send are recorded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/BattleEvents.h"
#include "app/tables/loadGameTables.h"
#include "engine/Animation.h"
#include "engine/AnimationCache.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "engine/testing/Harness.h"
#include "engine/testing/LogRecorder.h"

namespace enemies_test {

struct HudEvent {
    std::string type;
    double data = 0;
    bool operator==(const HudEvent&) const = default;
};

class BattleTest : public ::testing::Test {
protected:
    BattleTest() {
        auto& files = engine::FileUtils::instance();
        files.setResourceRoot(STARWING_SOURCE_DIR);
        tables::loadGameTables(harness.director().getVisibleSize());
        for (const char* sheet : {"res/enemy/plane.plist", "res/enemy/bullet.plist", "res/animation/burn.plist",
                                  "res/animation/hit.plist", "res/reward/reward.plist"})
            engine::SpriteFrameCache::instance().loadSheet(sheet);
        engine::AnimationCache::instance().addAnimation(
            engine::Animation::createWithFrameNames({"burn1.png", "burn2.png", "burn3.png", "burn4.png", "burn5.png",
                                                     "burn6.png"},
                                                    0.08),
            "burn");
        scene = engine::Scene::create();
        harness.runScene(scene);
        harness.director().getEventDispatcher().addCustomEventListener(kMainLayerUIEvent, [this](engine::EventCustom& e) {
            if (const BattleEvent* m = battleEventOf(e)) hud.push_back({m->type, m->data.value_or(0)});
        });
    }

    engine::test::Harness harness;
    engine::test::LogRecorder log;
    engine::ScenePtr scene;
    std::vector<HudEvent> hud;
};

}  // namespace enemies_test
