// The overlays drawn for real in an offscreen window: the toast over a screen, and the spotlight leaving its
// hole clear while it dims the rest, and the text step's bubble over its dim. With STARWING_SCREENSHOT_DIR
// set, the frames are saved there as toast.png, guide.png and textguide.png (docs/screenshots has the first
// two).
#include <cstdlib>
#include <filesystem>
#include <string>

#include "../render/RenderTestSupport.h"
#include "OverlayFixture.h"
#include "app/layers/common/Toast.h"
#include "app/layers/guide/GuidLayer.h"
#include "app/layers/guide/TextGuideLayer.h"
#include "engine/Sprite.h"

namespace overlays_test {
namespace {

// The button is drawn at this point and the spotlight is aimed at it, so the hole has to open
// exactly over the button.
constexpr engine::Vec2 kButton{320, 330};

class OverlayShots : public OverlayTest {
protected:
    // The base fixture's constructor has already run the scene, so this body only adds to it. The
    // sheet is loaded first because the title and the button are looked up by frame name.
    OverlayShots() {
        engine::SpriteFrameCache::instance().loadSheet(GAME_IMAGE::ZHUJIEMIAN_FILE,
                                                                     GAME_IMAGE::ZHUJIEMIAN_IMG);
        // A main menu of sorts to lay the overlays over.
        auto background = engine::Sprite::create(GAME_IMAGE::INDEX_BG_IMAGE);
        background->setPosition(320, 480);
        // Order -2 keeps the picture under the title and the button, which stay at the default
        // order.
        scene()->addChild(background, -2);
        auto title = engine::Sprite::createWithSpriteFrameName("menu_title.png");
        title->setPosition(320, 760);
        scene()->addChild(title);
        auto button = engine::Sprite::createWithSpriteFrameName("menu_btn_map.png");
        button->setPosition(kButton);
        scene()->addChild(button);
        // The spotlight test passes this on as the size of its hole and works out the frame's
        // edges from it.
        buttonSize = button->getContentSize();
    }

    static engine::Color4B at(const engine::Image& frame, double x, double y) { return render_test::pixelAt(frame, x, y); }
    static int brightness(engine::Color4B c) { return render_test::brightness(c); }

    void save(const engine::Image& frame, const std::string& name) { render_test::saveShot(frame, harness.tempDir(), name); }

    render_test::GlWindow window;
    engine::Size buttonSize;
};

TEST_F(OverlayShots, AToastCoversTheScreensMiddleUntilItHasFaded) {
    REQUIRE_GL(window);
    harness.stepFrames(1);
    const engine::Image before = window.frame();
    Toast::show("购买成功");
    // A toast shown without a time stays 90 frames, so at frame 30 it is still at rest and at full
    // strength.
    harness.stepFrames(30);
    const engine::Image shown = window.frame();
    save(shown, "toast.png");
    EXPECT_NE(at(shown, 200, 480), at(before, 200, 480)) << "the box is drawn";
    // The box is 90 high around 480 and ends at 525, so a point at 700 is well clear of it.
    EXPECT_EQ(at(shown, 320, 700), at(before, 320, 700)) << "nothing else changes";

    // 60 frames finish the stay of 90, and 30 more are half of the 60-frame rise, which lifts the
    // box by 30.
    harness.stepFrames(60 + 30);
    const engine::Image rising = window.frame();
    // The sample point moves up by the same 30. A fixed point would read another part of the box
    // and could differ through the movement alone.
    EXPECT_NE(at(rising, 200, 480 + 30), at(shown, 200, 480 + 30)) << "half-way through the fade";
    harness.stepFrames(30);
    EXPECT_EQ(at(window.frame(), 200, 480), at(before, 200, 480)) << "gone";
}

TEST_F(OverlayShots, TheSpotlightDimsAllButItsHole) {
    REQUIRE_GL(window);
    harness.stepFrames(1);
    const engine::Image before = window.frame();
    auto guide = GuidLayer::create();
    scene()->addChild(guide, 987654, 123654);
    guide->showGuideLayer(kButton, buttonSize, GuideTip{GuideTipDir::Top, 130, GAME_GUIDE_TEXT::TEXT_15});
    harness.stepFrames(20);
    const engine::Image lit = window.frame();
    save(lit, "guide.png");
    EXPECT_EQ(at(lit, kButton.x, kButton.y), at(before, kButton.x, kButton.y)) << "the hole is clear";
    EXPECT_LT(brightness(at(lit, 40, 100)), brightness(at(before, 40, 100))) << "the rest is dimmed";
    // The frame reaches 21 beyond the button on each side. The side sample at 11 outside the
    // button's edge therefore lands about the middle of that border, and the arrow is looked for
    // 20 above the top edge.
    const double frameTop = kButton.y + buttonSize.height / 2 + 21;
    EXPECT_NE(at(lit, kButton.x - buttonSize.width / 2 - 11, kButton.y),
              at(before, kButton.x - buttonSize.width / 2 - 11, kButton.y))
        << "the frame rings the hole";
    // Both samples come from the same lit frame: the arrow has to outshine the dimmed corner, not
    // the undimmed menu.
    EXPECT_GT(brightness(at(lit, kButton.x, frameTop + 20)), brightness(at(lit, 40, 100)))
        << "the arrow stands over the frame's top edge";
}

TEST_F(OverlayShots, TheTextStepsBubbleIsNotDimmedWithTheScreen) {
    REQUIRE_GL(window);
    harness.stepFrames(1);
    const engine::Image before = window.frame();
    auto step = TextGuideLayer::create();
    scene()->addChild(step, 987654);
    step->showTextGuideLayerWithPlayer(GAME_GUIDE_TEXT::TEXT_3, {320, 380}, {448, 300}, [] {});
    harness.stepFrames(20);
    const engine::Image shown = window.frame();
    save(shown, "textguide.png");
    EXPECT_LT(brightness(at(shown, 40, 800)), brightness(at(before, 40, 800))) << "the screen is dimmed";
    // The bubble's body is its own dark navy at full strength, not the dim's see-through black.
    const engine::Color4B body = at(shown, 320, 260);
    EXPECT_EQ(body.a, 255);
    // Black laid over the menu adds no blue of its own, and the margin of 20 asks for a clear tint
    // rather than a rounding difference.
    EXPECT_GT(body.b, body.r + 20) << "navy, as the bubble's picture is";
}

}  // namespace
}  // namespace overlays_test
