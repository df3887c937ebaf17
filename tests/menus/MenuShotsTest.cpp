// The main menu, the world map (at its bottom and its top) and both level panels drawn for real in an
// offscreen window, on a 2:3 screen and on a tall 19.5:9 one. With STARWING_SCREENSHOT_DIR set the frames are
// saved there (docs/screenshots has them).
#include "MenuFixture.h"

#include "app/layers/menus/IndexLayer.h"
#include "app/layers/menus/LevelInfoUI.h"
#include "app/layers/menus/MapLayer.h"
#include "engine/testing/Screenshots.h"

namespace menus_test {
namespace {

using engine::test::brightness;
using engine::test::pixelAt;

class MenuShots : public MenuTest, public ::testing::WithParamInterface<double> {
protected:
    MenuShots() : MenuTest(engine::Size{640, GetParam()}), window(engine::Size{640, GetParam()}) {}

    double height() const { return GetParam(); }
    std::string name(const char* screen) const { return std::string(screen) + (height() > 960 ? "-tall.png" : ".png"); }
    engine::Image shoot(const char* screen) {
        engine::Image frame = window.frame();
        engine::test::saveShot(frame, harness.tempDir(), name(screen));
        return frame;
    }
    // Nothing black along the top and bottom rows: the pictures reach the screen's edges.
    void expectNoBands(const engine::Image& frame) {
        for (double x : {8.0, 320.0, 632.0})
            for (double y : {2.0, height() - 2}) EXPECT_GT(brightness(pixelAt(frame, x, y)), 12) << "at " << x << ", " << y;
    }
    // Drags of 40 frames (too slow to fling) until the node layer reaches its lowest offset (the top of the map) or 0.
    void scrollTo(MapLayer* map, bool top) {
        const double goal = top ? MapRules::lowerBounds(map->pictureHeight(), height())[2] : 0;
        const double from = top ? 750 : 150, by = top ? -600 : 600;
        for (int i = 0; i < 40 && map->offsets()[2] != goal; ++i) {
            harness.touchBegan({320, from});
            for (int f = 1; f <= MapRules::Fling::kMaxFrames; ++f) {
                stepFrame();
                harness.touchMoved({320, from + by * f / MapRules::Fling::kMaxFrames});
            }
            harness.touchEnded({320, from + by});
            stepFrame();
        }
    }
    void openPanel(int level) {
        const auto info = dataLevel::getLevelInfo(level);
        scene()->addChild(info->bossTexture ? LevelInfoUI::newBossLevelInfoLayer(level) : LevelInfoUI::newLevelInfoLayer(level), 0);
        stepSeconds(0.4);
    }

    engine::test::GlWindow window;
};

TEST_P(MenuShots, TheMainMenuFillsTheScreen) {
    REQUIRE_GL(window);
    skipTutorial();
    enterHub();
    stepSeconds(2);  // the demo is firing
    const engine::Image frame = shoot("main-menu");
    expectNoBands(frame);
    auto* start = widget(content<IndexLayer>()->layout(), "Button_1");
    const engine::Vec2 at = start->toWorld({start->getContentSize().width / 2, start->getContentSize().height / 2});
    EXPECT_LT(at.y, 200) << "the world-map button keeps to the bottom";
    EXPECT_GT(brightness(pixelAt(frame, at.x, at.y)), 200) << "the orange button is drawn";
}

TEST_P(MenuShots, TheWorldMapAtItsBottomAndItsTop) {
    REQUIRE_GL(window);
    skipTutorial();
    setProgress({3, 2, 3, 1, 2, 0});
    enterHub();
    MyApp::enterMapScene();
    stepSeconds(1);
    MapLayer* map = content<MapLayer>();
    ASSERT_NE(map, nullptr);
    scrollTo(map, false);
    EXPECT_EQ(map->offsets(), (std::array<double, 3>{0, 0, 0}));
    expectNoBands(shoot("world-map-bottom"));
    scrollTo(map, true);
    stepSeconds(0.5);
    EXPECT_EQ(map->offsets()[2], MapRules::lowerBounds(map->pictureHeight(), height())[2]);
    expectNoBands(shoot("world-map-top"));
    const engine::Vec2 top = map->levelNode(51)->toWorld({65, 65});
    EXPECT_GT(top.y, 0);
    EXPECT_LT(top.y, height()) << "level 51 is in view at the top";
}

TEST_P(MenuShots, BothLevelPanelsOverTheMap) {
    REQUIRE_GL(window);
    skipTutorial();
    setProgress({3, 3, 3, 3, 0});
    enterHub();
    MyApp::enterMapScene();
    stepFrame();
    openPanel(5);
    const engine::Image normal = shoot("level-panel");
    expectNoBands(normal);
    scene()->removeChild(overlay<LevelInfoUI>());
    openPanel(4);
    const engine::Image boss = shoot("boss-panel");
    expectNoBands(boss);
    EXPECT_NE(pixelAt(normal, 320, height() / 2 + 310), pixelAt(boss, 320, height() / 2 + 310))
        << "the boss panel is the taller one";
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuShots, ::testing::Values(960.0, 1387.0),
                         [](const auto& info) { return info.param > 960 ? std::string("Tall") : std::string("Normal"); });

}  // namespace
}  // namespace menus_test
