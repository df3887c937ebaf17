// The stamina refill dialog drawn for real in an offscreen window over a screen: the screen dimmed behind
// it, its panel in the middle. With STARWING_SCREENSHOT_DIR set, the frame is saved there as dialog.png
// (docs/screenshots has it).
#include <cstdlib>
#include <filesystem>
#include <string>

#include "../render/RenderTestSupport.h"
#include "DialogTestSupport.h"
#include "app/layers/common/GoodsIcon.h"
#include "app/layers/dialogs/PubDialog.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/Sprite.h"

namespace {

class DialogShots : public dialog_test::DialogTest {
protected:
    DialogShots() {
        engine::SpriteFrameCache::instance().loadSheet(GAME_IMAGE::ZHUJIEMIAN_FILE,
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

// The widget sample screen with a row of goods icons drawn by the one goods-icon rule from the game's
// generated sheets: every kind of goods shows its frame and picture. Saved as sample-layout.png.
TEST_F(DialogShots, TheSampleScreenCarriesGoodsIconsFromTheGameSheets) {
    REQUIRE_GL(window);
    engine::SpriteFrameCache::instance().loadSheet(GAME_IMAGE::PROPS_FILE, GAME_IMAGE::PROPS_IMAGE);
    auto root = engine::ui::loadLayout("res/ui/sample_layout.json");
    ASSERT_NE(root, nullptr);
    root->setAnchorPoint({0.5, 1});
    root->setPosition(320, 960);
    root->setScale(0.82);
    scene->addChild(root, 1);
    const int goods[] = {1, 16, 31, 40, 49, 58, 100, 101};  // material, resource, the four slots, bomb, shield
    std::vector<engine::Node*> holders;
    for (size_t i = 0; i < std::size(goods); ++i) {
        auto holder = engine::Node::create();
        holder->setPosition(46 + 78.0 * static_cast<double>(i), 80);
        holder->setScale(0.7);
        scene->addChild(holder, 2);
        const auto drawn = GoodsIcon::drawGoodsIcon(holder.get(), goods[i]);
        EXPECT_NE(drawn.frame, nullptr) << goods[i];
        EXPECT_NE(drawn.picture, nullptr) << goods[i];
        holders.push_back(holder.get());
    }
    harness.stepFrames(1);
    const engine::Image frame = window.frame();
    save(frame, "sample-layout.png");
    for (size_t i = 0; i < holders.size(); ++i) {
        const engine::Vec2 centre = holders[i]->toWorld({0, 0});
        EXPECT_GT(brightness(at(frame, centre.x, centre.y)), 60) << "goods " << goods[i] << " is drawn";
    }
}
