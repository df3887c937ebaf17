#pragma once
// The hub: the scene behind every screen outside battle. It first loads the menus' sprite sheets (behind a
// loading animation when it comes back from a battle), then holds, bottom to top, the background, the
// content screen (the main menu, or a battle's win or lose screen, later any screen MyApp::toLayer swaps
// in), the top bar and the touch ripples.
#include <memory>
#include <variant>

#include "app/scenes/BattleResult.h"
#include "app/scenes/SheetPreloader.h"
#include "engine/Scene.h"

// Nothing (the main menu), the number 10 (back from the pause dialog) or the outcome of a battle.
using IndexSceneArg = std::variant<std::monostate, int, BattleResult>;

// What the content slot shows first.
enum class HubContent { MainMenu, WinScreen, LoseScreen };

class IndexScene : public engine::Scene {
public:
    static constexpr int kBackgroundZ = -2;
    static constexpr int kContentTag = 2;
    static constexpr int kContentZ = -1;
    static constexpr int kTopBarTag = 3;
    static constexpr int kTopBarZ = 0;
    static constexpr int kLoadingTag = 10001;
    static constexpr int kLoadingZ = 1;
    static constexpr int kRippleZ = 1000;
    static constexpr double kPollSeconds = 1.0 / 60.0;
    static constexpr double kLoadingHoldSeconds = 2.0;

    explicit IndexScene(IndexSceneArg arg);
    static std::shared_ptr<IndexScene> create(IndexSceneArg arg = {});

    // A battle's result shows its win screen while the plane had hit points left, else its lose screen
    // (a negative remainder is a loss too); nothing or a number shows the main menu.
    static HubContent contentFor(const IndexSceneArg& arg);

    const IndexSceneArg& arg() const { return arg_; }
    const SheetPreloader& preloader() const { return preloader_; }
    // True once the background, the bar, the content and the ripples are in place.
    bool isBuilt() const { return built_; }

private:
    void playLoadingAnimation();
    void startPreload();
    void build();
    engine::NodePtr createContentScreen() const;

    IndexSceneArg arg_;
    SheetPreloader preloader_;
    bool loadingHeld_ = false;
    bool built_ = false;
};
