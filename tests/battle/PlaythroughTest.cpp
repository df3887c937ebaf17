// Whole battles, headless, with the real actors and the HUD: from the loading screen the autopilot flies
// the level, and the hub receives the battle's result.
#include <variant>

#include "Autopilot.h"
#include "BattleFixture.h"
#include "app/MyApp.h"
#include "app/scenes/IndexScene.h"
#include "app/scenes/MainScene.h"
#include "app/tables/dataLevel.h"
#include "config.h"
#include "engine/FileUtils.h"
#include "engine/testing/Harness.h"

namespace {

class Playthrough : public battle_test::GameTest {
public:
    // The hub's result once the battle has handed it over.
    const BattleResult* result() const {
        auto* hub = dynamic_cast<IndexScene*>(harness.scene());
        return hub ? std::get_if<BattleResult>(&hub->arg()) : nullptr;
    }

    // Plays the level from its loading screen at the level's recommended power, up to the hub that
    // receives its result.
    autopilot::Outcome play(int levelId) {
        while (harness.director().isChangingScene()) harness.stepFrames(1);
        const engine::Scene* before = harness.scene();
        const auto info = dataLevel::getLevelInfo(levelId);
        MyApp::enterLoadingScene(levelId, info ? info->enemyPower : 0);
        autopilot::Autopilot pilot;
        return pilot.fly([this] { harness.stepFrames(1); },
                         [this, before] { return harness.scene() != before && result() != nullptr; });
    }
};

TEST_F(Playthrough, LevelOneIsWonFromItsLoadingScreenToTheHub) {
    MyApp::enterLoadingScene(1, 1500);
    bool sawBattle = false;
    autopilot::Autopilot pilot;
    const auto outcome = pilot.fly(
        [&] {
            sawBattle = sawBattle || dynamic_cast<MainScene*>(harness.scene());
            harness.stepFrames(1);
        },
        [this] { return result() != nullptr; });
    ASSERT_TRUE(outcome.finished) << outcome.report;
    EXPECT_TRUE(sawBattle);
    EXPECT_GT(result()->hp, 0);
    EXPECT_LE(result()->hp, 100);
    EXPECT_EQ(result()->id, 1);
}

TEST_F(Playthrough, TheBossAndTheEliteLevelAreWonAtTheirRecommendedPower) {
    for (const int level : {4, 8}) {
        SCOPED_TRACE(level);
        const auto outcome = play(level);
        ASSERT_TRUE(outcome.finished) << "level " << level << ": " << outcome.report;
        EXPECT_GT(result()->hp, 0) << "level " << level;
        EXPECT_EQ(result()->id, level);
    }
}

}  // namespace
