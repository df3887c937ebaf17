// The stamina refill dialog drawn for real in an offscreen window over a screen: the screen dimmed behind
// it, its panel in the middle. With STARWING_SCREENSHOT_DIR set, the frame is saved there as dialog.png
// (docs/screenshots has it).
#include <cstdlib>
#include <filesystem>
#include <string>

#include "../render/RenderTestSupport.h"
#include "DialogTestSupport.h"
#include "app/layers/PubDialog.h"
#include "engine/Sprite.h"

namespace {

class DialogShots : public dialog_test::DialogTest {
protected:
    DialogShots() {
        engine::SpriteFrameCache::instance().addSpriteFramesWithFile(GAME_IMAGE::ZHUJIEMIAN_FILE,
                                                                     GAME_IMAGE::ZHUJIEMIAN_IMG);
        // The hub's main menu, more or less, to lay the dialog over.
        auto background = engine::Sprite::create(GAME_IMAGE::INDEX_BG_IMAGE);
        background->setPosition(320, 480);
        scene->addChild(background, -2);
        for (auto [frame, y] : {std::pair{"menu_title.png", 760.0}, std::pair{"menu_btn_map.png", 330.0}}) {
            auto sprite = engine::Sprite::createWithSpriteFrameName(frame);
            sprite->setPosition(320, y);
            scene->addChild(sprite);
        }
    }

    static engine::Color4B at(const engine::Image& frame, double x, double y) { return render_test::pixelAt(frame, x, y); }
    static int brightness(engine::Color4B c) { return render_test::brightness(c); }

    void save(const engine::Image& frame, const std::string& name) { render_test::saveShot(frame, harness.tempDir(), name); }

    render_test::GlWindow window;
};

TEST_F(DialogShots, TheRefillDialogDimsTheScreenAndSitsInItsMiddle) {
    REQUIRE_GL(window);
    harness.stepFrames(1);
    const engine::Image before = window.frame();
    open(PubDialog::newNormalDialog({PubDialog::kRefillText, "是否补满？", 20000, 0, true, {}}));
    const engine::Image shown = window.frame();
    save(shown, "dialog.png");
    EXPECT_LT(brightness(at(shown, 40, 900)), brightness(at(before, 40, 900))) << "the screen is dimmed";
    // The panel's body is its own navy at full strength.
    const engine::Color4B body = at(shown, 320, 400);
    EXPECT_EQ(body.a, 255);
    EXPECT_GT(body.b, body.r + 20);
    EXPECT_NE(at(shown, 320, 480 + 190 - 3), at(shown, 320, 480 + 190 + 10)) << "the panel ends at its top edge";
}

}  // namespace
