// The win and lose screens drawn for real in an offscreen window, in the hub under its top bar. With
// STARWING_SCREENSHOT_DIR set, the frames are saved there as win.png and lose.png (docs/screenshots).
#include "../render/RenderTestSupport.h"
#include "BattleUiFixture.h"
#include "app/layers/battle/ResultLayer.h"

namespace {

using battle_ui_test::BattleUiTest;

class ResultShots : public BattleUiTest {
protected:
    ResultShots() {
        standOnToday();
        setBalances(80, 26500);
    }
    static engine::Color4B pixel(const engine::Image& frame, double x, double y) {
        return render_test::pixelAt(frame, x, y);
    }
    void save(const engine::Image& frame, const std::string& name) { render_test::saveShot(frame, harness.tempDir(), name); }

    render_test::GlWindow window;
};

TEST_F(ResultShots, TheWinScreenShowsItsStarsAndDrops) {
    REQUIRE_GL(window);
    dataUser::insertLevel(8, {});
    enterHub(BattleResult{92, 137, 8});
    auto* screen = dynamic_cast<WinLayer*>(content());
    ASSERT_NE(screen, nullptr);
    stepSeconds(3.2);  // the three stars have landed
    const engine::Image shown = window.frame();
    save(shown, "win.png");
    // The first star's centre, in the layout at (320 - 210 + 70, 626 - 60 + 52) = (180, 618): gold, where
    // a star not won would show the grey of its empty place.
    const engine::Color4B star = pixel(shown, 180, 618);
    EXPECT_GT(star.r, 180);
    EXPECT_GT(star.r, star.b + 50) << "a gold star";
    EXPECT_EQ(log.errors(), 0);
}

TEST_F(ResultShots, TheLoseScreenShowsItsTitleAndButtons) {
    REQUIRE_GL(window);
    enterHub(BattleResult{0, 0, std::nullopt});
    ASSERT_NE(dynamic_cast<LoseLayer*>(content()), nullptr);
    const engine::Image shown = window.frame();
    save(shown, "lose.png");
    const engine::Color4B button = pixel(shown, 190, 390);
    EXPECT_GT(button.a, 0);
    EXPECT_NE(button, pixel(shown, 320, 250)) << "the map button stands over the background";
    EXPECT_EQ(log.errors(), 0);
}

}  // namespace
