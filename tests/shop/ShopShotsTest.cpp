// The tasks overlay, the shop and the treasure hunt drawn for real in an offscreen window over the hub.
// With STARWING_SCREENSHOT_DIR set, the frames are saved there as tasks.png, shop.png and
// treasure-hunt.png (docs/screenshots has them).
#include <string>

#include "../render/RenderTestSupport.h"
#include "ShopTestSupport.h"
#include "app/layers/shop/LotteryLayer.h"
#include "app/layers/shop/ShopLayer.h"
#include "app/layers/shop/TaskLayer.h"

namespace {

using namespace shop_test;

// Each test draws one frame before and one after an action and compares single pixels of the two.
// No stored picture is needed, only points where the new screen must differ from the old one.
class ShopShots : public HubTest {
protected:
    static engine::Color4B pixel(const engine::Image& frame, double x, double y) { return render_test::pixelAt(frame, x, y); }
    void save(const engine::Image& frame, const std::string& name) { render_test::saveShot(frame, harness.tempDir(), name); }

    // Each test has its own window, and REQUIRE_GL comes first because the frames are drawn
    // through it.
    render_test::GlWindow window;
};

TEST_F(ShopShots, TheTasksOverlayListsItsRowsOverTheDimmedHub) {
    REQUIRE_GL(window);
    setStars(1, 3);
    // The profile is mixed so that the picture shows different kinds of row: 501 already claimed
    // at 2000, 505 and 601 ready to claim, the others in progress. The three stars on level 1 also
    // make the first two chains claimable.
    dataUser::setTask({.task41 = 2000, .task45 = 1, .task51_n = 5});
    enterHub();
    // The reference frame has to be taken before the tap, while the hub is still uncovered.
    const engine::Image before = window.frame();
    tapWidget(bar(), "Button_3");
    ASSERT_NE(overlay<TaskLayer>(), nullptr);
    const engine::Image shown = window.frame();
    save(shown, "tasks.png");
    // Only a drop in brightness is asked for, so the exact strength of the dimming can change
    // without breaking the test.
    EXPECT_LT(render_test::brightness(pixel(shown, 320, 900)), render_test::brightness(pixel(before, 320, 900)))
        << "the bar is dimmed under the overlay";
    EXPECT_NE(pixel(shown, 320, 600), pixel(before, 320, 600)) << "the rows stand in the middle";
}

TEST_F(ShopShots, TheShopListsItsGoodsRows) {
    REQUIRE_GL(window);
    setBalances(80, 125000);
    enterHub();
    const engine::Image before = window.frame();
    tapWidget(bar(), "Button_4");
    ASSERT_NE(overlay<ShopLayer>(), nullptr);
    const engine::Image shown = window.frame();
    save(shown, "shop.png");
    // The point lies on the left side, where the rows have their icons.
    EXPECT_NE(pixel(shown, 100, 600), pixel(before, 100, 600)) << "the first rows' icons are drawn";
}

TEST_F(ShopShots, TheTreasureHuntMidRevealShowsThePrizeInTheOpenDoors) {
    REQUIRE_GL(window);
    writeStoredKey(STORED_KEY::FIRST_LOTTERY, false);
    writeStoredKey(STORED_KEY::LOTTERY_PROGRESS, 0);
    setBalances(80, 46000);
    // A fixed seed keeps the draw, and with it the saved picture, the same from run to run.
    harness.setSeed(7);
    enterHub();
    MyApp::enterLotteryScene();
    auto* hunt = dynamic_cast<LotteryLayer*>(content());
    // The cast gives null when the hub's content is some other screen, so the test ends here and
    // not at the tap.
    ASSERT_NE(hunt, nullptr);
    const engine::Image closed = window.frame();
    tapWidget(hunt, "Button_1");
    // The time is chosen to stop partway through the reveal, with the doors open and the prize
    // showing. A change to the animation's timing may require a new value.
    stepSeconds(3.6);
    const engine::Image shown = window.frame();
    save(shown, "treasure-hunt.png");
    EXPECT_NE(pixel(shown, 150, 440), pixel(closed, 150, 440)) << "the left door has slid away";
    EXPECT_NE(pixel(shown, 320, 440), pixel(closed, 320, 440)) << "the prize stands where the button was";
}

}  // namespace
