// The splash and the hub drawn for real in an offscreen window. With STARWING_SCREENSHOT_DIR set, the frames
// are saved there as splash.png and hub.png (docs/screenshots has them).
#include <cstdlib>
#include <filesystem>
#include <string>

#include "../render/RenderTestSupport.h"
#include "ShellFixture.h"
#include "app/layers/SplashLayer.h"
#include "app/scenes/SplashScene.h"

namespace shell_test {
namespace {

class ShellShots : public ShellTest {
protected:
    static engine::Color4B pixel(const engine::Image& frame, double x, double y) { return render_test::pixelAt(frame, x, y); }

    void save(const engine::Image& frame, const std::string& name) { render_test::saveShot(frame, harness.tempDir(), name); }

    render_test::GlWindow window;
};

TEST_F(ShellShots, TheSplashShowsItsPictureAndThenItsPrompt) {
    REQUIRE_GL(window);
    MyApp::run();
    auto* splash = dynamic_cast<SplashLayer*>(scene()->getChildren().front().get());
    ASSERT_TRUE(stepUntil([splash] { return splash->isReady(); }));
    stepSeconds(0.4);  // the prompt at the top of its pulse
    const engine::Image shown = window.frame();
    save(shown, "splash.png");
    EXPECT_EQ(pixel(shown, 320, 950).a, 255) << "the picture reaches the top edge";
    EXPECT_NE(pixel(shown, 320, 100), pixel(shown, 30, 100)) << "the start prompt stands at y 100";
}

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
