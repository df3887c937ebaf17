// The splash (on a 2:3 screen and on a tall 19.5:9 one) and the hub drawn for real in an offscreen window.
// With STARWING_SCREENSHOT_DIR set, the frames are saved there as splash.png, splash-640x1387.png and hub.png
// (docs/screenshots has them).
#include <cstdlib>
#include <filesystem>
#include <string>

#include "../render/RenderTestSupport.h"
#include "ShellFixture.h"
#include "app/layers/menus/SplashLayer.h"
#include "app/scenes/SplashScene.h"

namespace shell_test {
namespace {

class ShellShots : public ShellTest {
protected:
    explicit ShellShots(engine::Size screen = {640, 960}) : ShellTest(screen), window(screen) {}

    static engine::Color4B pixel(const engine::Image& frame, double x, double y) { return render_test::pixelAt(frame, x, y); }

    void save(const engine::Image& frame, const std::string& name) { render_test::saveShot(frame, harness.tempDir(), name); }

    render_test::GlWindow window;
};

class SplashShots : public ShellShots, public ::testing::WithParamInterface<double> {
protected:
    SplashShots() : ShellShots(engine::Size{640, GetParam()}) {}
};

TEST_P(SplashShots, TheSplashFillsTheScreenAndThenShowsItsPrompt) {
    REQUIRE_GL(window);
    const double height = GetParam();
    MyApp::run();
    auto* splash = dynamic_cast<SplashLayer*>(scene()->getChildren().front().get());
    ASSERT_TRUE(stepUntil([splash] { return splash->isReady(); }));
    stepSeconds(0.4);  // the prompt at the top of its pulse
    const engine::Image shown = window.frame();
    save(shown, height > 960 ? "splash-640x1387.png" : "splash.png");
    for (double x : {8.0, 320.0, 632.0})
        for (double y : {2.0, height - 2})
            EXPECT_GT(render_test::brightness(pixel(shown, x, y)), 12) << "no black band at " << x << ", " << y;
    EXPECT_NE(pixel(shown, 320, 100), pixel(shown, 30, 100)) << "the start prompt stands at y 100";
}

INSTANTIATE_TEST_SUITE_P(Screens, SplashShots, ::testing::Values(960.0, 1387.0),
                         [](const auto& info) { return info.param > 960 ? std::string("Tall") : std::string("Normal"); });

TEST_F(ShellShots, TheHubShowsItsTopBarAcrossTheTop) {
    REQUIRE_GL(window);
    harness.setClock(at(2026, 3, 10, 10, 0));
    setStamp(at(2026, 3, 10, 10, 0));  // nothing regenerates: the bar shows the stamina as set
    setBalances(72, 26500);
    enterHub();
    const engine::Image shown = window.frame();
    save(shown, "hub.png");
    const engine::Color4B strip = pixel(shown, 600, 930);
    EXPECT_GT(strip.b, strip.r) << "the bar's navy strip runs along the top";
    const engine::Color4B filled = pixel(shown, 80, 842);
    const engine::Color4B empty = pixel(shown, 255, 842);
    EXPECT_GT(filled.g, empty.g) << "the stamina bar is filled from the left";
}

}  // namespace
}  // namespace shell_test
