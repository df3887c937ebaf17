#include "app/scenes/MainScene.h"

#include <string>

#include "AudioUtil.h"
#include "app/MyApp.h"
#include "app/layers/MainBg.h"
#include "app/layers/MainLayer.h"
#include "config.h"

namespace {

MainScene::HudFactory& hudFactory() {
    static MainScene::HudFactory factory;
    return factory;
}

MainScene::PauseDialogFactory& pauseDialogFactory() {
    static MainScene::PauseDialogFactory factory;
    return factory;
}

}  // namespace

void MainScene::setHudFactory(HudFactory factory) { hudFactory() = std::move(factory); }
void MainScene::setPauseDialogFactory(PauseDialogFactory factory) { pauseDialogFactory() = std::move(factory); }

MainScene::MainScene(int levelId, int enemyPower) : levelId_(levelId), enemyPower_(enemyPower) {
    MyApp::trackEvent(std::string(TRACK_EVENT_ID::EVENT_LEVEL) + std::to_string(levelId));
    addChild(MainBg::create(levelId), kBackgroundZ);
    if (auto battle = MainLayer::create(levelId, enemyPower)) {
        battle_ = battle.get();
        addChild(battle, kBattleZ);
    }
    engine::NodePtr hud = hudFactory() ? hudFactory()(levelId) : nullptr;
    if (!hud) {
        hud = engine::Layer::create();
        hud->setName("MainLayerUI");
    }
    addChild(hud, kHudZ, kHudTag);
}

void MainScene::showPauseDialog() {
    if (!pauseDialogFactory()) return;
    if (engine::NodePtr dialog = pauseDialogFactory()()) addChild(dialog, kPauseDialogZ);
}

void MainScene::onEnter() {
    engine::Scene::onEnter();
    AudioUtil::playBGMusic(GAME_SOUND::GAME_BG_0, true);
}

void MainScene::onExit() {
    AudioUtil::playBGMusic(GAME_SOUND::MENU_BG, true);
    engine::Scene::onExit();
}
