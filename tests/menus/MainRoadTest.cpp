// The road of a new player from start-up to the first battle: splash, hub, the main menu's tutorial text
// and spotlight, the world map's spotlight on level 1, level 1's panel with its spotlight on Start, and the
// loading screen of level 1.
#include "MenuFixture.h"

#include "app/MyApp.h"
#include "app/layers/FightingGuide.h"
#include "app/layers/IndexLayer.h"
#include "app/layers/LevelInfoUI.h"
#include "app/layers/MapLayer.h"
#include "app/layers/guide/GuidLayer.h"
#include "app/layers/guide/TextGuideLayer.h"
#include "app/layers/SplashLayer.h"
#include "app/scenes/LoadingScene.h"
#include "app/scenes/SplashScene.h"
#include "config.h"

namespace menus_test {
namespace {

class MainRoad : public MenuTest {
protected:
    template <class T>
    T* content() const {
        return scene() ? dynamic_cast<T*>(scene()->getChildByTag(IndexScene::kContentTag)) : nullptr;
    }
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

    void startFromSplash() {
        MyApp::run();
        auto* splash = dynamic_cast<SplashLayer*>(scene()->getChildren().front().get());
        ASSERT_NE(splash, nullptr);
        ASSERT_TRUE(stepUntil([splash] { return splash->isReady(); }));
        harness.tap({320, 300});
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
        EXPECT_EQ(spotlight(), nullptr) << "the map's step ends with the panel";
        stepSeconds(LevelInfoUI::kTutorialDelaySeconds + 0.1);
        ASSERT_NE(spotlight(), nullptr) << "then the spotlight on Start";
        EXPECT_TRUE(panel()->isGuiding());
    }
};

TEST_F(MainRoad, ANewPlayerIsLedFromTheSplashToLevelOnesLoadingScreen) {
    startFromSplash();
    walkToLevelOnesPanel();
    if (HasFatalFailure()) return;
    LevelInfoUI* shown = panel();
    stepSeconds(0.5);  // the pop-in is over
    tapWidget(shown->layout(), "Button_2");
    EXPECT_EQ(shown->lastOutcome(), LevelInfoRules::StartOutcome::Launch);
    EXPECT_FALSE(MyApp::gIsGuiding);
    EXPECT_EQ(spotlight(), nullptr);
    ASSERT_TRUE(stepUntil([this] { return dynamic_cast<LoadingScene*>(scene()) != nullptr; }, 120));
    EXPECT_EQ(dynamic_cast<LoadingScene*>(scene())->levelId(), 1);
    EXPECT_EQ(dynamic_cast<LoadingScene*>(scene())->enemyPower(), 1500);
    ASSERT_NE(dataUser::getLevel(1), nullptr) << "the first Start made level 1's record";
}

}  // namespace
}  // namespace menus_test
