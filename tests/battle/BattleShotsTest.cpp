// The battle as a player sees it, drawn offscreen: the loading screen, a wave in flight and a boss fight,
// on a 640 x 960 screen and on a tall 640 x 1387 one.
#include <string>

#include "Autopilot.h"
#include "BattleFixture.h"
#include "app/GameFiles.h"
#include "app/layers/battle/LoadingLayer.h"
#include "app/scenes/LoadingScene.h"
#include "app/scenes/MainScene.h"
#include "engine/testing/Screenshots.h"

namespace battle_test {
namespace {

// Flies one battle of level 1 per screen size and saves a picture at each stage, from the loading
// screen through a wave to the boss. The two battle pictures are also checked for large black
// areas. All stages share one harness and window and carry on from each other, so a failed ASSERT
// ends the run for that size.
struct ScreenSize {
    friend std::ostream& operator<<(std::ostream& os, const ScreenSize& s) { return os << s.name; }
    const char* name;
    engine::Size size;
};

class BattleShots : public ::testing::TestWithParam<ScreenSize> {};

// The size in the name keeps the parameter runs apart: "battle-wave" at 640 x 1387 becomes
// battle-wave-640x1387.png.
std::string sized(const char* name, engine::Size size) {
    return std::string(name) + "-" + std::to_string(static_cast<int>(size.width)) + "x" +
           std::to_string(static_cast<int>(size.height)) + ".png";
}

// Most of the screen shows something drawn: the background reaches the top of tall screens too.
void expectCovered(const engine::Image& frame, engine::Size size) {
    int dark = 0, samples = 0;
    // The grid starts 5 pixels in and steps by 40, so 640 x 960 gives 16 columns and 24 rows, 384
    // samples; the check fails from 96 dark ones.
    for (double y = 5; y < size.height; y += 40)
        for (double x = 5; x < size.width; x += 40) {
            ++samples;
            dark += engine::test::brightness(engine::test::pixelAt(frame, x, y)) < 6;
        }
    EXPECT_LT(dark, samples / 4) << "large black areas";
}

TEST_P(BattleShots, LoadingScreenWaveAndBossFight) {
    const engine::Size size = GetParam().size;
    engine::test::Harness harness(size);
    engine::test::GlWindow window(size);
    REQUIRE_GL(window);
    useGameResources(STARWING_SOURCE_DIR);
    harness.setClock({2026, 12, 30, 8, 0, 0});
    harness.setPlatform(engine::Platform::Android);
    AudioUtil::reset();
    MyApp::load();
    autopilot::setBattleTips(0);

    MyApp::enterLoadingScene(1, 1500);
    auto* loading = dynamic_cast<LoadingLayer*>(harness.scene()->getChildren().front().get());
    ASSERT_TRUE(loading);
    ASSERT_TRUE(harness.stepUntil([&] { return loading->isPreloaded(); }, 300, "the preload"));
    harness.stepFrames(40);
    engine::test::saveShot(window.frame(), harness.tempDir(), sized("battle-loading", size));

    autopilot::Autopilot pilot;
    // Looks the battle up anew on each call, because the scene changes from loading to battle
    // while the pilot flies; until then it is null, and the conditions below must allow for that.
    auto battle = [&]() -> MainLayer* {
        auto* scene = dynamic_cast<MainScene*>(harness.scene());
        return scene ? scene->battle() : nullptr;
    };
    auto inFlight = [&] {
        MainLayer* b = battle();
        return b && b->view().enemies().size() >= 2 && b->view().enemyBullets().size() >= 3;
    };
    auto outcome = pilot.fly([&] { harness.stepFrames(1); }, inFlight);
    ASSERT_TRUE(outcome.finished) << outcome.report;
    harness.stepFrames(20);
    const engine::Image wave = window.frame();
    expectCovered(wave, size);
    engine::test::saveShot(wave, harness.tempDir(), sized("battle-wave", size));

    auto bossUp = [&] {
        MainLayer* b = battle();
        if (!b) return false;
        for (const auto& e : b->view().enemies())
            if (e->isBoss() && e->isActive()) return true;
        return false;
    };
    outcome = pilot.fly([&] { harness.stepFrames(1); }, bossUp);
    ASSERT_TRUE(outcome.finished) << outcome.report;
    autopilot::Autopilot noBombs({.bombBosses = false});
    int frames = 0;
    // The stop condition counts its own calls and turns true on the 151st, so this stretch is
    // bounded by time and not by what the battle shows.
    noBombs.fly([&] { harness.stepFrames(1); }, [&] { return ++frames > 150; });
    const engine::Image boss = window.frame();
    expectCovered(boss, size);
    engine::test::saveShot(boss, harness.tempDir(), sized("battle-boss", size));
    // The director and the audio helper are shared by the whole process, so they are reset before
    // the next screen size starts.
    engine::Director::resetInstance();
    AudioUtil::reset();
}

INSTANTIATE_TEST_SUITE_P(Screens, BattleShots,
                         ::testing::Values(ScreenSize{"h960", {640, 960}}, ScreenSize{"h1387", {640, 1387}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace battle_test
