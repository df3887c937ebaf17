// The road of a new player from start-up through the first battle: splash, hub, the main menu's tutorial
// text and spotlight, the world map's spotlight on level 1, level 1's panel with its spotlight on Start, the
// loading screen and the battle (flown by the autopilot), the win screen on the hub, and the world map that
// opens level 2 with its unlock animation.
#include "MenuFixture.h"

#include "app/MyApp.h"
#include "app/layers/guide/FightingGuide.h"
#include "app/layers/menus/IndexLayer.h"
#include "app/layers/menus/LevelInfoUI.h"
#include "app/layers/menus/MapLayer.h"
#include "app/layers/guide/GuidLayer.h"
#include "app/layers/guide/TextGuideLayer.h"
#include "app/layers/menus/SplashLayer.h"
#include "app/scenes/LoadingScene.h"
#include "app/scenes/SplashScene.h"
#include "Autopilot.h"
#include "app/layers/battle/ResultLayer.h"
#include "app/scenes/MainScene.h"
#include "config.h"

namespace menus_test {
namespace {

// These finders search the scene's children afresh on each call and put up with a missing scene,
// because the road crosses several scene changes and a kept pointer would outlive its scene.
class MainRoad : public MenuTest {
protected:
    // The main menu, the map and the panel put their spotlights up under the same tag, so a test
    // tells them apart by the moment it asks.
    GuideLayer* spotlight() const {
        return scene() ? dynamic_cast<GuideLayer*>(scene()->getChildByTag(FightingGuide::kTag)) : nullptr;
    }
    TextGuideLayer* textStep() const {
        if (!scene()) return nullptr;
        for (const auto& child : scene()->getChildren())
            if (auto* step = dynamic_cast<TextGuideLayer*>(child.get())) return step;
        return nullptr;
    }
    LevelInfoUI* panel() const {
        if (!scene()) return nullptr;
        for (const auto& child : scene()->getChildren())
            if (auto* p = dynamic_cast<LevelInfoUI*>(child.get())) return p;
        return nullptr;
    }

    // The battle's own tutorial waits for the player: a text step for a touch anywhere, a spotlight for a
    // touch on the button in its hole.
    void followBattleTutorial() {
        // Outside the battle scene this does nothing, so it can be called in each frame of the
        // flight, loading and hub included.
        if (!scene() || !dynamic_cast<MainScene*>(scene())) return;
        for (const auto& child : scene()->getChildren()) {
            if (!child->isVisible()) continue;
            if (dynamic_cast<TextGuideLayer*>(child.get())) {
                // Returns right after the tap: answering a step may change the list of children
                // that the loop is walking.
                harness.tap({320, 60}, 5);
                return;
            }
            // A guide layer without a stencil has no hole to press and is passed over.
            if (auto* hole = dynamic_cast<GuideLayer*>(child.get()); hole && hole->getStencil()) {
                const engine::Size size = hole->getStencil()->getContentSize();
                // The centre of the stencil is turned from its own coordinates into world
                // coordinates, so the touch lands in the hole wherever the button is.
                harness.tap(hole->getStencil()->toWorld({size.width / 2, size.height / 2}), 5);
                return;
            }
        }
    }
    // The hub's argument is a variant; it yields a result only when the hub was opened with one.
    // That makes this both the sign that the battle is over and the way to read how it ended.
    const BattleResult* result() const {
        return hub() && hub()->isBuilt() ? std::get_if<BattleResult>(&hub()->arg()) : nullptr;
    }

    void startFromSplash() {
        MyApp::run();
        auto* splash = dynamic_cast<SplashLayer*>(scene()->getChildren().front().get());
        ASSERT_NE(splash, nullptr);
        // The splash takes the tap only after it reports ready, so the wait has to come first.
        ASSERT_TRUE(stepUntil([splash] { return splash->isReady(); }));
        harness.tap({320, 300});
        // A built hub is not enough: the transition must also have ended before the next taps are
        // sent.
        ASSERT_TRUE(stepUntil([this] { return hub() && hub()->isBuilt() && !harness.director().isChangingScene(); }));
    }

    // The main menu's tutorial up to the world map, then level 1's panel with its spotlight on Start.
    void walkToLevelOnesPanel() {
        ASSERT_NE(content<IndexLayer>(), nullptr) << "the hub opens on the main menu";
        TextGuideLayer* text = textStep();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->getLocalZOrder(), FightingGuide::kZ);
        EXPECT_EQ(text->getTextLabel()->getString(), GAME_GUIDE_TEXT::TEXT_1);
        EXPECT_TRUE(MyApp::gIsGuiding);
        harness.pressBack();
        stepFrame();
        EXPECT_FALSE(harness.director().isEnding()) << "the back key waits for the tutorial";

        // The same point is touched twice. The first touch is taken by the text step, which
        // accepts one anywhere; the second falls outside the hole of the spotlight that replaced
        // it.
        harness.tap({100, 700});
        stepFrame();
        EXPECT_EQ(textStep(), nullptr) << "the first touch takes the text away";
        ASSERT_NE(spotlight(), nullptr);
        harness.tap({100, 700});  // outside the hole: swallowed
        stepFrame();
        ASSERT_NE(content<IndexLayer>(), nullptr);

        tapWidget(content<IndexLayer>()->layout(), "Button_1");
        stepFrame();
        MapLayer* map = content<MapLayer>();
        ASSERT_NE(map, nullptr) << "the world-map button opens the map";
        ASSERT_NE(spotlight(), nullptr) << "the map's spotlight on level 1";
        EXPECT_EQ(map->progress().current, 1);
        EXPECT_EQ(map->dressing(), MapRules::Dressing::FirstLevel);

        // A drag cannot move level 1 out of its spotlight.
        harness.touchBegan({500, 190});
        // The press starts on level 1 and moves 90 px down, the direction that scrolls up the map.
        // At the bottom of the map a drag the other way would be stopped by the limit and prove
        // nothing.
        harness.touchMoved({500, 100});
        stepFrame();
        harness.touchEnded({500, 100});
        stepFrames(5);
        EXPECT_EQ(map->offsets(), (std::array<double, 3>{0, 0, 0}));
        EXPECT_EQ(panel(), nullptr) << "a dragged tap opens nothing";

        harness.tapNode(*map->levelNode(1));
        stepFrame();
        ASSERT_NE(panel(), nullptr) << "level 1's panel";
        EXPECT_EQ(panel()->variant(), LevelInfoUI::Variant::Normal);
        // One spotlight goes before the next arrives: the panel's own waits for
        // kTutorialDelaySeconds, and the extra 0.1 s steps past that moment.
        EXPECT_EQ(spotlight(), nullptr) << "the map's step ends with the panel";
        stepSeconds(LevelInfoUI::kTutorialDelaySeconds + 0.1);
        ASSERT_NE(spotlight(), nullptr) << "then the spotlight on Start";
        EXPECT_TRUE(panel()->isGuiding());
    }
};

TEST_F(MainRoad, ANewPlayerIsLedFromTheSplashThroughTheFirstWinToLevelTwo) {
    startFromSplash();
    walkToLevelOnesPanel();
    // An ASSERT inside a helper leaves only that helper, so the test has to stop here itself
    // before it uses a panel that may be null.
    if (HasFatalFailure()) return;
    LevelInfoUI* shown = panel();
    stepSeconds(0.5);  // the pop-in is over
    tapWidget(shown->layout(), "Button_2");
    EXPECT_EQ(shown->lastOutcome(), LevelInfoRules::StartOutcome::Launch);
    EXPECT_FALSE(MyApp::gIsGuiding);
    EXPECT_EQ(spotlight(), nullptr);
    // No record is prepared for level 1 in this test, so finding one shows that pressing Start
    // created it.
    ASSERT_NE(dataUser::getLevel(1), nullptr) << "the first Start made level 1's record";

    // Loading and battle are passed on the way and are gone by the end of the flight, so each is
    // noted while it is the current scene.
    bool sawLoading = false, sawBattle = false;
    autopilot::Autopilot pilot;
    // The first function runs one frame, answering a waiting tutorial step before it advances; the
    // second ends the flight once the hub holds a result and the transition is over.
    const autopilot::Outcome outcome = pilot.fly(
        [&] {
            if (auto* loading = dynamic_cast<LoadingScene*>(scene())) {
                sawLoading = true;
                EXPECT_EQ(loading->levelId(), 1);
                EXPECT_EQ(loading->enemyPower(), 1500);
            }
            sawBattle = sawBattle || dynamic_cast<MainScene*>(scene()) != nullptr;
            followBattleTutorial();
            stepFrame();
        },
        [this] { return result() != nullptr && !harness.director().isChangingScene(); });
    ASSERT_TRUE(outcome.finished) << outcome.report;
    // Without these two flags a flight that never met the loading scene would pass, as the checks
    // on that scene would not have run.
    EXPECT_TRUE(sawLoading);
    EXPECT_TRUE(sawBattle);
    EXPECT_GT(result()->hp, 0) << "won";
    EXPECT_EQ(result()->id, 1);
    EXPECT_FALSE(FightingGuide::isPending()) << "the battle's guide finished the tutorial";

    WinLayer* win = content<WinLayer>();
    ASSERT_NE(win, nullptr) << "the hub shows the win screen";
    ASSERT_NE(dataUser::getLevel(1), nullptr);
    EXPECT_GE(dataUser::getLevel(1)->star, 1);
    // The win leaves this flag set for the map, which plays the unlock because of it and clears it
    // on the way.
    EXPECT_TRUE(dataUser::getIsFirstPass());
    stepSeconds(3);  // the stars come in
    tapWidget(win->root(), "Button_2");
    stepFrame();

    MapLayer* map = content<MapLayer>();
    ASSERT_NE(map, nullptr) << "the win screen's way to the world map";
    EXPECT_EQ(map->progress().passed, 1);
    EXPECT_EQ(map->progress().current, 2);
    EXPECT_EQ(MapRules::nodeState(map->progress(), 1), MapRules::NodeState::Passed);
    // The record of level 1 now counts as passed, so its node keeps answering taps while the road
    // to level 2 is still being drawn.
    EXPECT_EQ(map->tapOf(1), MapLayer::Tap::Passed);
    EXPECT_EQ(map->dressing(), MapRules::Dressing::Unlock);
    EXPECT_TRUE(map->isRoadAnimating());
    ASSERT_TRUE(stepUntil([map] { return map->isUnlocked(); }, 300)) << "level 2 unlocks";
    EXPECT_EQ(map->tapOf(2), MapLayer::Tap::Unlocked);
    // The flag is used up by the animation, so the next visit to the map would not play it again.
    EXPECT_FALSE(dataUser::getIsFirstPass());
    EXPECT_EQ(spotlight(), nullptr) << "no tutorial any more";

    harness.tapNode(*map->levelNode(2));
    stepFrame();
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(panel()->levelId(), 2);
}

}  // namespace
}  // namespace menus_test
