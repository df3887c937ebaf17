/*
 * Loads the game's data and carries out every change of screen declared in MyApp.h. The enter
 * functions build a screen and hand it to toScene, which changes the whole scene, or to toLayer,
 * which swaps the content inside the running one. The depot takes neither way and is added
 * straight to the running scene.
 */
#include "app/MyApp.h"

#include "app/StartNotices.h"
#include "app/layers/hangar/ConsolidateLayer.h"
#include "app/layers/hangar/DepotLayer.h"
#include "app/layers/menus/IndexLayer.h"
#include "app/layers/shop/LotteryLayer.h"
#include "app/layers/menus/MapLayer.h"
#include "app/layers/hangar/PlaneLayer.h"
#include "app/layers/menus/PlaneShowLayer.h"
#include "app/layers/hangar/UpgradeLayer.h"
#include "app/layers/shop/ShopLayer.h"
#include "app/layers/shop/TaskLayer.h"
#include "app/layers/common/TopLayer.h"
#include "app/layers/guide/TextGuideLayer.h"
#include "app/scenes/LoadingScene.h"
#include "app/scenes/MainScene.h"
#include "app/scenes/SplashScene.h"
#include "app/sprites/Player.h"
#include "app/tables/dataUser.h"
#include "app/tables/loadGameTables.h"
#include "config.h"
#include "engine/Director.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"

namespace MyApp {

void load() {
    // The flag is a global that outlasts a load; left up, it would keep the back keys waiting.
    gIsGuiding = false;
    // The tables first: the profile's check looks its items up in the catalogue.
    tables::loadGameTables(engine::Director::instance().getVisibleSize());
    dropUnknownStoredKeys(engine::KeyValueStore::instance());
    dataUser::load();
    // Must follow dataUser::load, which settles whether the profile was unreadable; collect asks
    // for that answer.
    StartNotices::collect();
    // TopLayer reaches the task and shop screens through these callbacks. The written return type
    // makes both factories yield a NodePtr, whatever pointer type the layer's own function
    // returns.
    TopLayer::setEntries({.claimableTaskCount = TaskLayer::getIconNum,
                          .createTaskLayer = [](TaskLayerHandlers h) -> engine::NodePtr {
                              return TaskLayer::createTaskLayer(std::move(h));
                          },
                          .createShopLayer = []() -> engine::NodePtr { return ShopLayer::createShopLayer(); }});
    // The tutorial's text bubble shows the first plane type.
    TextGuideLayer::setPlanePreviewFactory([] { return showPlayer(1); });
}

void run() { enterSplashLayer(); }

void enterSplashLayer() { toScene(SplashScene::create()); }

void enterIndexScene(IndexSceneArg arg) { toScene(IndexScene::create(std::move(arg))); }

void enterLoadingScene(int levelId, int enemyPower) { toScene(LoadingScene::create(levelId, enemyPower)); }

void enterMainScene(int levelId, int enemyPower) { toScene(MainScene::create(levelId, enemyPower)); }

// This and the other entries that go through toLayer need a running scene; without one the screen
// is built, an error is logged and nothing is shown.
void enterIndexLayer() { toLayer(IndexLayer::create()); }

void enterMapScene() { toLayer(MapLayer::newMapLayer()); }

void enterLotteryScene() { toLayer(LotteryLayer::create()); }

void enterPlaneScene(std::optional<EquipSlot> slot) { toLayer(PlaneLayer::create(slot)); }

void enterPlaneShowScene(int page) { toLayer(PlaneShowLayer::create(page)); }

void enterConsolidateScene(EquipSlot slot) { toLayer(ConsolidateLayer::create(slot)); }

void enterUpgradeScene(EquipSlot slot) { toLayer(UpgradeLayer::create(slot)); }

void enterDepotScene() {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    // Checked before the depot is created, since there would be no parent to hold it.
    if (!scene) {
        engine::logError("the depot was opened with no scene running");
        return;
    }
    scene->addChild(DepotLayer::create(), DepotLayer::kZOrder);
}

void toScene(engine::ScenePtr scene) {
    engine::Director& director = engine::Director::instance();
    // A fade needs a scene to fade from, so the first scene is started directly.
    if (director.getRunningScene())
        director.replaceScene(std::move(scene), kSceneFadeSeconds);
    else
        director.runWithScene(std::move(scene));
}

void toLayer(engine::NodePtr layer) {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (!scene) {
        engine::logError("a content screen was swapped in with no scene running");
        return;
    }
    // Looked up before the new screen is added, and null when the slot is still empty.
    engine::Node* old = scene->getChildByTag(kContentTag);
    // The pointer is copied, not moved, because the layer is used again below to set its tag.
    scene->addChild(layer, kContentZ);
    if (old) scene->removeChild(old, true);
    // Tagged only after the old screen has left, so a lookup by tag during the swap still finds
    // the old one.
    layer->setTag(kContentTag);
}

void trackEvent(std::string_view) {}

}  // namespace MyApp
