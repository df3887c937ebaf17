#pragma once
// MyApp: the one place through which the game changes screens. A scene change fades through black in
// 0.5 s (the very first scene appears at once); inside the hub, a content swap replaces the screen in the
// content slot (tag 2, z -1) without a transition.
#include <optional>
#include <string_view>

#include "app/tables/EquipSlot.h"
#include "app/scenes/IndexScene.h"
#include "engine/Scene.h"

namespace MyApp {

inline constexpr double kSceneFadeSeconds = 0.5;
inline constexpr int kContentTag = IndexScene::kContentTag;
inline constexpr int kContentZ = IndexScene::kContentZ;

// True while a tutorial spotlight (or the main menu's first text step) is up; back keys wait for it.
inline bool gIsGuiding = false;

// Loads everything the game needs before its first scene: the game tables (the enemy table sized to the
// screen), the stored keys (stray ones dropped) and the profile, created on the first run or read back; then
// keeps the start's notices for the splash (an unreadable profile, a data directory that takes no saves).
// Throws on a broken table.
void load();

void run();
void enterSplashLayer();
void enterIndexScene(IndexSceneArg arg = {});
void enterLoadingScene(int levelId, int enemyPower);
void enterMainScene(int levelId, int enemyPower);
// Content screens of the hub, each swapped into the content slot. An entry whose screen is not built yet
// does nothing.
void enterIndexLayer();                     // the main menu
void enterMapScene();                       // the world map
void enterLotteryScene();                   // the treasure hunt
void enterPlaneScene(std::optional<EquipSlot> slot = std::nullopt);  // the hangar
void enterPlaneShowScene(int page);         // the plane showcase
void enterConsolidateScene(EquipSlot slot); // strengthening of the item in the slot
void enterUpgradeScene(EquipSlot slot);     // advancement of the item in the slot
// The depot, laid over the running scene at z 1000; the content slot is left alone.
void enterDepotScene();

// Runs the scene as the first one, or replaces the running scene through the fade.
void toScene(engine::ScenePtr scene);
// Puts the layer into the running scene's content slot and removes the screen that was there (with its
// actions, timers and listeners). The new screen enters before the old one exits.
void toLayer(engine::NodePtr layer);

// The analytics hook: the game sends its events here, and nothing records them.
void trackEvent(std::string_view id);

}  // namespace MyApp
