// The plane firing at each fire level and in the super mode, drawn for real in an offscreen window.
// With STARWING_SCREENSHOT_DIR set the frames are saved there (docs/screenshots has them).
#include "../render/RenderTestSupport.h"
#include "PlaneStage.h"
#include "app/sprites/RewardMotion.h"

namespace firingtest {
namespace {

class PlaneShots : public PlaneStage {
protected:
    // Lit pixels (clearly brighter than the sky) in a strip of the screen.
    int litPixels(const engine::Image& frame, double x0, double x1, double y0, double y1) const {
        int lit = 0;
        for (double y = y0; y < y1; y += 2)
            for (double x = x0; x < x1; x += 2)
                lit += render_test::brightness(render_test::pixelAt(frame, x, y)) > render_test::brightness(kSky) + 120;
        return lit;
    }

    render_test::GlWindow window;
};

TEST_F(PlaneShots, ThePlaneFiresUpwardAtEveryFireLevelAndInTheSuperMode) {
    REQUIRE_GL(window);
    for (int level = 1; level <= 5; ++level) {
        bullets.clear();
        stage(createPlayer());
        if (level <= 4) plane->setLevel(level);
        else plane->powerful();
        harness.stepFrames(level <= 4 ? 50 : 90);
        const engine::Image shown = window.frame();
        const std::string name = level <= 4 ? "plane-fire-level" + std::to_string(level) + ".png" : "plane-fire-super.png";
        render_test::saveShot(shown, harness.tempDir(), name);
        const double x = plane->getPositionX(), y = plane->getPositionY();
        EXPECT_GT(litPixels(shown, x - 40, x + 40, y - 40, y + 40), 20) << name << ": the plane";
        EXPECT_GT(litPixels(shown, x - 140, x + 140, y + 150, y + 600), 20) << name << ": bullets above it";
        EXPECT_LT(litPixels(shown, 0, 640, 0, y - 120), 5) << name << ": nothing flies below it";
    }
}

TEST_F(PlaneShots, TheShieldSurroundsThePlane) {
    REQUIRE_GL(window);
    stage(createPlayer());
    harness.stepFrames(10);
    plane->getReward(R_PROTECT);
    harness.stepFrames(20);
    const engine::Image shown = window.frame();
    render_test::saveShot(shown, harness.tempDir(), "plane-shield.png");
    const double x = plane->getPositionX(), y = plane->getPositionY();
    // The shield's rim, well outside the plane's own picture, left and right of it.
    EXPECT_GT(litPixels(shown, x - 80, x - 50, y - 30, y + 30) + litPixels(shown, x + 50, x + 80, y - 30, y + 30), 4);
}

}  // namespace
}  // namespace firingtest
