#pragma once
// Whole battles from the loading screen to the hub's result, flown by the autopilot under the real HUD,
// with a hook for what the player does beside flying (tutorial taps, a revival, a screenshot).
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "Autopilot.h"
#include "BattleUiFixture.h"
#include "app/layers/battle/MainLayer.h"
#include "app/layers/battle/MainLayerUI.h"
#include "app/layers/battle/ResultLayer.h"
#include "app/layers/dialogs/NormalDialog.h"
#include "app/layers/guide/GuidLayer.h"
#include "app/layers/guide/TextGuideLayer.h"
#include "app/scenes/MainScene.h"

namespace battle_ui_test {

inline constexpr int kTapTouch = 5;  // the test's own finger, apart from the autopilot's
// A flight height among the enemies, where the plane is rammed.
inline constexpr double kAmongTheEnemies = 700;

class Playthrough : public BattleUiTest {
protected:
    Playthrough() {
        standOnToday();
        dataUser::insertLevel(1, {});  // the level panel makes the record before the battle
        dataUser::increaseBoomNum(30 - dataUser::getBoomNum());
        dataUser::increaseProtectNum(30 - dataUser::getProtectNum());
        autopilot::setBattleTips(0);
    }

    MainScene* battleScene() const { return dynamic_cast<MainScene*>(scene()); }
    WinLayer* winScreen() const { return dynamic_cast<WinLayer*>(content()); }
    bool resultShown() { return hub() && hub()->isBuilt() && !harness.director().isChangingScene(); }
    MainLayerUILayer* hud() const {
        MainScene* s = battleScene();
        return s ? dynamic_cast<MainLayerUILayer*>(s->hud()) : nullptr;
    }
    NormalDialog* revivalOffer() const {
        MainLayerUILayer* h = hud();
        if (!h) return nullptr;
        for (const auto& child : h->getChildren())
            if (auto* d = dynamic_cast<NormalDialog*>(child.get()); d && d->kind() == NormalDialog::Kind::Revive)
                return d;
        return nullptr;
    }

    // Plays the level from its loading screen until the hub shows its result (or `until` holds).
    // `between` runs before every frame, for what the player does beside flying.
    autopilot::Outcome play(int levelId, int enemyPower, const std::function<void()>& between = {},
                            const std::function<bool()>& until = {}, autopilot::Options options = {}) {
        MyApp::enterLoadingScene(levelId, enemyPower);
        stepUntil([this] { return !harness.director().isChangingScene(); });
        return fly(between, until, options);
    }
    // Flies on from where the battle stands, as play does.
    autopilot::Outcome fly(const std::function<void()>& between = {}, const std::function<bool()>& until = {},
                           autopilot::Options options = {}) {
        autopilot::Autopilot pilot(options);
        const autopilot::Outcome outcome = pilot.fly(
            [&] {
                if (between) between();
                if (battleScene()) sawHud = sawHud || hud() != nullptr;
                stepFrame();
            },
            [&] { return until ? until() : resultShown(); });
        bombsUsed += pilot.bombsUsed();
        return outcome;
    }

    // Dismisses a text step and presses the button under a spotlight, as a player following them would.
    void followGuides() {
        engine::Scene* s = scene();
        if (!s || !battleScene()) return;
        for (const auto& child : s->getChildren()) {
            auto* step = dynamic_cast<TextGuideLayer*>(child.get());
            if (!step || !step->isVisible()) continue;
            textSteps.push_back(step->getTextLabel()->getString());
            harness.tap({320, 300}, kTapTouch);
            return;
        }
        if (auto* spot = dynamic_cast<GuideLayer*>(s->getChildByTag(MainLayerUI::kSpotlightTag)); spot && spot->isVisible()) {
            ++spotlightsPressed;
            harness.tap(spot->getClipper()->toWorld(spot->getStencil()->getPosition()), kTapTouch);
        }
    }

    const BattleResult& result() const { return std::get<BattleResult>(hub()->arg()); }

    bool sawHud = false;
    int bombsUsed = 0;
    std::vector<std::string> textSteps;
    int spotlightsPressed = 0;
};

}  // namespace battle_ui_test
