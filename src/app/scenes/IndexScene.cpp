/*
 * Brings the hub up in stages: a loading animation where one is due, then sheet preloading polled
 * on a timer, then the layers. Both ways in meet at startPreload, and build runs when the
 * preloader reports that it is done. The scene's argument is used twice, first to choose whether
 * the animation plays and later to choose the content screen.
 */
#include "app/scenes/IndexScene.h"

#include "app/layers/menus/IndexLayer.h"
#include "app/layers/battle/ResultLayer.h"
#include "app/layers/common/TopLayer.h"
#include "app/layers/common/TouchEffectLayer.h"
#include "config.h"
#include "engine/Armature.h"
#include "engine/Director.h"
#include "engine/Sprite.h"

namespace {

constexpr const char* kLoadingFile = "res/animation/loading";
constexpr const char* kLoadingArmature = "loading";
constexpr const char* kLoadingFirstMovement = "loading1";

engine::NodePtr createBackground() {
    auto layer = engine::Layer::create();
    const engine::Size screen = engine::Director::instance().getVisibleSize();
    auto picture = engine::Sprite::create(GAME_IMAGE::INDEX_BG_IMAGE);
    picture->setPosition(screen.width / 2, screen.height / 2);
    layer->addChild(picture);
    return layer;
}

}  // namespace

IndexScene::IndexScene(IndexSceneArg arg) : arg_(std::move(arg)) {
    // Only the empty argument skips the animation; a number plays it too, although it leads to the
    // main menu.
    if (std::holds_alternative<std::monostate>(arg_))
        scheduleOnce("preload", 0, [this] { startPreload(); });
    else
        playLoadingAnimation();
}

std::shared_ptr<IndexScene> IndexScene::create(IndexSceneArg arg) { return engine::make<IndexScene>(std::move(arg)); }

HubContent IndexScene::contentFor(const IndexSceneArg& arg) {
    const auto* result = std::get_if<BattleResult>(&arg);
    // get_if gives null for the empty argument and for the number alike.
    if (!result) return HubContent::MainMenu;
    return result->hp > 0 ? HubContent::WinScreen : HubContent::LoseScreen;
}

void IndexScene::playLoadingAnimation() {
    // Read afresh each time, so a changed file shows on the next return from battle.
    engine::SkeletonCache& cache = engine::SkeletonCache::instance();
    cache.removeFile(kLoadingFile);
    cache.addFile(kLoadingFile);
    auto loading = engine::Armature::create(kLoadingArmature);
    loading->setPosition(320, 480);
    addChild(loading, kLoadingZ, kLoadingTag);
    loading->getAnimation().setMovementEventCallback(
        [this](engine::Armature& armature, engine::MovementEventType type, const std::string& movement) {
            // Only the first completion leads on: the hold and the preload start once.
            if (type != engine::MovementEventType::Complete || movement != kLoadingFirstMovement || loadingHeld_)
                return;
            loadingHeld_ = true;
            armature.getAnimation().playWithIndex(1);
            // The raw pointer holds through the delay: the armature is a child of this scene until
            // build removes it, and build cannot run before this callback has started the preload.
            engine::Armature* held = &armature;
            scheduleOnce("loading-hold", kLoadingHoldSeconds, [this, held] {
                held->getAnimation().playWithIndex(2);
                startPreload();
            });
        });
    loading->getAnimation().playWithIndex(0);
}

void IndexScene::startPreload() {
    schedule(
        "preload-poll",
        [this](double) {
            // The poll that returns true builds the scene, and build starts by unscheduling this
            // callback; otherwise the next tick could add a second set of layers.
            if (preloader_.poll()) build();
        },
        kPollSeconds);
}

void IndexScene::build() {
    unscheduleAllCallbacks();
    stopAllActions();
    removeChildByTag(kLoadingTag);

    addChild(createBackground(), kBackgroundZ);
    // The bar first: its daily reset and regeneration come before a win screen books the battle.
    addChild(TopLayer::create(), kTopBarZ, kTopBarTag);
    addChild(createContentScreen(), kContentZ, kContentTag);
    addChild(TouchEffectLayer::create(), kRippleZ);
    built_ = true;
}

// The main menu, or a battle's win or lose screen.
engine::NodePtr IndexScene::createContentScreen() const {
    // std::get throws when the variant holds another type. The two result cases are reached only
    // after contentFor has found a BattleResult, so a change there must keep that true.
    switch (contentFor(arg_)) {
        case HubContent::MainMenu: break;
        case HubContent::WinScreen: return ResultLayer::newWinLayer(std::get<BattleResult>(arg_));
        case HubContent::LoseScreen: return ResultLayer::newLoseLayer(std::get<BattleResult>(arg_));
    }
    return IndexLayer::create();
}
