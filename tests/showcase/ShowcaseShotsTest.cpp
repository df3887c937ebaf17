// The showcase drawn for real in an offscreen window over the hub's background and top bar, its third
// plane firing. With STARWING_SCREENSHOT_DIR set, the frame is saved there (docs/screenshots has it).
#include "../hangar/HangarFixture.h"
#include "app/MyApp.h"
#include "app/layers/menus/PlaneShowLayer.h"
#include "engine/Sprite.h"
#include "engine/testing/Screenshots.h"

namespace showcase_test {
namespace {

class ShowcaseShots : public hangar_test::HangarTest {
protected:
    engine::test::GlWindow window;
};

TEST_F(ShowcaseShots, ThirdPlaneFiringOnItsPage) {
    REQUIRE_GL(window);
    // The hub has the bullets' sheet loaded before any content screen.
    engine::SpriteFrameCache::instance().loadSheet(GAME_IMAGE::PLAYER_BULLET_FILE,
                                                                 GAME_IMAGE::PLAYER_BULLET_IMAGE);
    auto background = engine::Sprite::create(GAME_IMAGE::INDEX_BG_IMAGE);
    background->setPosition(320, 480);
    scene->addChild(background, -2);
    scene->addChild(TopLayer::create(), 0, 3);
    auto show = PlaneShowLayer::create(1);
    MyApp::toLayer(show);
    // Past the start delay and into the second fire level, with the title faded in; then the frame where a
    // burst flies between the plane's nose and the page's top (the page shows a third of the flight).
    harness.stepSeconds(0.5 + PlaneShowLayer::kDemoStepSeconds + 1);
    const BulletArray& bullets = show->demoOf(4)->bullets();
    ASSERT_TRUE(harness.stepUntil([&] {
        for (const Bullet& b : bullets.bullets())
            if (b.position.y > 330 && b.position.y < 380) return true;
        return false;
    }, 120, "a burst over the plane"));
    const engine::Image frame = window.frame();
    // The plane stands lit on its page.
    const auto plane = engine::test::pixelAt(frame, 430, 491);
    EXPECT_GT(engine::test::brightness(plane), 60);
    engine::test::saveShot(frame, harness.tempDir(), "showcase.png");
}

}  // namespace
}  // namespace showcase_test
