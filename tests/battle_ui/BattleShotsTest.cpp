// The battle under its HUD drawn for real in an offscreen window: a boss fight, the pause dialog's count
// and the revival offer. With STARWING_SCREENSHOT_DIR set, the frames are saved there as battle-boss.png,
// battle-pause-count.png and battle-revival.png (docs/screenshots).
#include "../render/RenderTestSupport.h"
#include "PlaythroughFixture.h"
#include "app/layers/battle/MainLayerUIPause.h"

namespace {

using battle_ui_test::Playthrough;

class BattleShots : public Playthrough {
protected:
    static engine::Color4B pixel(const engine::Image& frame, double x, double y) {
        return render_test::pixelAt(frame, x, y);
    }
    void save(const engine::Image& frame, const std::string& name) { render_test::saveShot(frame, harness.tempDir(), name); }
    engine::ui::Widget* hudWidget(const char* path) const { return hud() ? engine::ui::child(hud()->root(), path) : nullptr; }

    render_test::GlWindow window;
};

TEST_F(BattleShots, ABossFightUnderTheHudAndThePauseCount) {
    REQUIRE_GL(window);
    int bossFrames = 0;
    bool counting = false;
    const autopilot::Outcome outcome = play(
        1, 1500,
        [&] {
            engine::ui::Widget* panel = hudWidget("Panel_7");
            if (!panel || !panel->isVisible()) return;
            if (++bossFrames != 120) return;
            const engine::Image fight = window.frame();
            save(fight, "battle-boss.png");
            // The left end of the boss's bar: the panel hangs 92 px below the top, its frame 62 px up in it.
            const engine::Color4B bossBar = pixel(fight, 172, 960 - 92 - 90 + 62);
            EXPECT_GT(bossBar.r, bossBar.b + 60) << "the boss's red bar under the top of the screen";
            tapWidget(hud()->root(), "Button_3");
            auto* pause = dynamic_cast<PauseDialog*>(battleScene()->getChildren().back().get());
            ASSERT_NE(pause, nullptr);
            tapWidget(pause, "Button_1");
            counting = true;
        },
        [&] { return counting || resultShown(); }, {.bombBosses = false});  // no bombs: the fight lasts
    ASSERT_TRUE(outcome.finished && counting) << "no boss came: " << outcome.report;
    stepFrames(10);  // "3" at the start of its fade
    const engine::Image count = window.frame();
    save(count, "battle-pause-count.png");
    const engine::Color4B digit = pixel(count, 320, 480);
    EXPECT_GT(digit.r + digit.g + digit.b, 300) << "the bright digit at the centre";
    EXPECT_EQ(log.errors(), 0);
}

TEST_F(BattleShots, TheRevivalOffer) {
    REQUIRE_GL(window);
    setBalances(100, 200000);
    bool shot = false;
    const autopilot::Outcome outcome = play(
        1, 60000,
        [&] {
            NormalDialog* offer = revivalOffer();
            if (!offer || shot) return;
            stepFrames(20);  // popped in
            const engine::Image frame = window.frame();
            save(frame, "battle-revival.png");
            shot = true;
        },
        [&] { return shot || resultShown(); }, {.flightHeight = battle_ui_test::kAmongTheEnemies});
    ASSERT_TRUE(outcome.finished && shot) << "the plane was never downed: " << outcome.report;
    EXPECT_EQ(log.errors(), 0);
}

}  // namespace
