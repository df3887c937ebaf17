/*
 * Stacks the background, battle layer and HUD by z order, hands each the level id, and switches
 * between battle and menu music as the scene enters and leaves.
 */
#include "app/scenes/MainScene.h"

#include <string>

#include "AudioUtil.h"
#include "app/MyApp.h"
#include "app/layers/battle/MainBg.h"
#include "app/layers/battle/MainLayer.h"
#include "app/layers/battle/MainLayerUI.h"
#include "config.h"

MainScene::MainScene(int levelId, int enemyPower) : levelId_(levelId), enemyPower_(enemyPower) {
    MyApp::trackEvent(std::string(TRACK_EVENT_ID::EVENT_LEVEL) + std::to_string(levelId));
    addChild(MainBg::create(levelId), kBackgroundZ);
    // When no battle layer is made, the background and HUD are still added and battle_ stays null,
    // so users of battle() must test it.
    if (auto battle = MainLayer::create(levelId, enemyPower)) {
        battle_ = battle.get();
        addChild(battle, kBattleZ);
    }
    addChild(MainLayerUI::newMainLayerUI(levelId), kHudZ, kHudTag);
}

void MainScene::showPauseDialog() { MainLayerUI::showPauseDialog(*this); }

void MainScene::onEnter() {
    engine::Scene::onEnter();
    AudioUtil::playBGMusic(GAME_SOUND::GAME_BG_0, true);
}

void MainScene::onExit() {
    AudioUtil::playBGMusic(GAME_SOUND::MENU_BG, true);
    engine::Scene::onExit();
}
