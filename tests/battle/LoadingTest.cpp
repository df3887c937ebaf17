// The loading screen and the boss warning, headless.
#include <gtest/gtest.h>

#include "app/MyApp.h"
#include "app/layers/battle/LoadingLayer.h"
#include "app/layers/battle/WarningLayer.h"
#include "app/tables/dataEnemy.h"
#include "app/tables/dataLevel.h"
#include "app/scenes/LoadingScene.h"
#include "app/scenes/MainScene.h"
#include "config.h"
#include "engine/AnimationCache.h"
#include "engine/Armature.h"
#include "engine/Audio.h"
#include "engine/FileUtils.h"
#include "engine/KeyValueStore.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/testing/Harness.h"

namespace {

// Checks what a level's preload lists and loads, the change from loading screen to battle, and how
// long the boss warning stays. The fixture reads resources from the source tree, keeps data in the
// harness's temporary directory and clears the key-value store before each test. BattlePreload
// works in two steps, forLevel to draw up the lists and load to fill the caches, so a test can
// look at the caches in between.
class Loading : public ::testing::Test {
protected:
    Loading() {
        auto& files = engine::FileUtils::instance();
        files.setResourceRoot(STARWING_SOURCE_DIR);
        files.addSearchPath("res/");
        files.setDataDir(harness.tempDir().string());
        engine::KeyValueStore::instance().reset();
    }
    // The body of a destructor runs before the members are destroyed, so the director is reset
    // while the harness still exists.
    ~Loading() override { engine::Director::resetInstance(); }
    // Built before the constructor's body, which already needs its temporary directory.
    engine::test::Harness harness;
};

TEST_F(Loading, LevelsWithABossLoadTheWarningAndEveryBossSkeletonOthersNeither) {
    struct Row {
        int level;
        bool warning;
    };
    for (const Row& r : {Row{1, true}, Row{4, true}, Row{8, true}, Row{51, true}, Row{2, false}, Row{9, false}}) {
        const BattlePreload preload = BattlePreload::forLevel(r.level);
        const bool warns = std::find(preload.sheets.begin(), preload.sheets.end(), GAME_IMAGE::WARNING_FILE) !=
                           preload.sheets.end();
        EXPECT_EQ(warns, r.warning) << "level " << r.level;
        // The skeletons and the warning sheet are both there for a boss only, so one flag serves
        // for both checks.
        EXPECT_EQ(!preload.skeletons.empty(), r.warning) << "level " << r.level;
        EXPECT_EQ(preload.sheets.size(), (r.warning ? 1u : 0u) + 14u)
            << "the art set's sheet, the actors' eight and the five the battle shows later";
    }
    EXPECT_EQ(BattlePreload::forLevel(1).skeletons, std::vector<std::string>{"res/boss/b5"}) << "level 1 ends with boss 500002";
}

TEST_F(Loading, TheScreenPreloadsThenEntersTheBattleOnceWithItsOwnArguments) {
    MyApp::enterLoadingScene(1, 1500);
    auto* loading = dynamic_cast<LoadingLayer*>(harness.scene()->getChildren().front().get());
    ASSERT_TRUE(loading);
    // Stops at the first frame that shows the battle, or after 600. The loading pointer must not
    // be used after this loop, since its scene has been replaced.
    for (int i = 0; i < 600 && !dynamic_cast<MainScene*>(harness.scene()); ++i) harness.stepFrames(1);
    auto* battle = dynamic_cast<MainScene*>(harness.scene());
    ASSERT_TRUE(battle) << "the battle follows the third movement";
    EXPECT_EQ(battle->levelId(), 1);
    EXPECT_EQ(battle->enemyPower(), 1500);
    EXPECT_TRUE(engine::SpriteFrameCache::instance().hasSpriteFrame("warning_arrow.png"));
    EXPECT_TRUE(engine::SpriteFrameCache::instance().hasSpriteFrame("bb2_21.png"));
    EXPECT_TRUE(engine::SpriteFrameCache::instance().hasSpriteFrame("hongsequan.png")) << "the tip bubbles' ring";
    EXPECT_TRUE(engine::AnimationCache::instance().hasAnimation("burn"));
    bool preloaded = false;
    for (const auto& call : engine::AudioEngine::instance().getRecordedCalls())
        preloaded = preloaded || (call.kind == engine::AudioCallKind::PreloadMusic && call.path == GAME_SOUND::GAME_BG_0);
    EXPECT_TRUE(preloaded);
}

// The preload frees what nothing holds; a sheet of which a sprite still shows one frame comes back whole.
TEST_F(Loading, ASheetPartlyInUseIsWholeAgainAfterThePreload) {
    auto& frames = engine::SpriteFrameCache::instance();
    ASSERT_TRUE(frames.loadSheet(GAME_IMAGE::REWARD_FILE));
    // The sprite must live through the load below: it keeps bao.png in use, while zou.png from the
    // same sheet has no holder.
    auto held = engine::Sprite::createWithSpriteFrameName("bao.png");
    BattlePreload::forLevel(2).load();
    EXPECT_TRUE(frames.hasSpriteFrame("bao.png"));
    EXPECT_TRUE(frames.hasSpriteFrame("zou.png")) << "the frames nothing held are back with their sheet";
}

// A kind's first spawn in the fight reads and builds no more than its later ones: the preload has read the
// records of every kind the waves name (a boss's second stage too) and made their jets' flicker.
TEST_F(Loading, ThePreloadPreparesEveryEnemyKindOfTheWaves) {
    const BattlePreload preload = BattlePreload::forLevel(1);
    const auto has = [&](int kind) { return std::find(preload.enemies.begin(), preload.enemies.end(), kind) != preload.enemies.end(); };
    EXPECT_TRUE(has(500002) && has(500003)) << "level 1 ends with boss 500002, which comes back as 500003";
    std::vector<std::string> jets;
    const auto level = dataLevel::getLevel(1);
    ASSERT_TRUE(level);
    for (const auto& wave : level->waves)
        for (const auto& entry : wave.entries) {
            EXPECT_TRUE(has(entry.enemyID)) << entry.enemyID;
            // An id without a row in the enemy table adds no jets, though it must still be in the
            // preload's list.
            if (const auto row = dataEnemy::getEnemy(entry.enemyID))
                for (const auto& jet : row->texture.jets) jets.push_back(jet.texture);
        }
    // With an empty list the two loops over the jets would pass without checking anything.
    ASSERT_FALSE(jets.empty()) << "level 1 has planes with jets";
    auto& animations = engine::AnimationCache::instance();
    // Without this check the one after load would also pass if the animations had been there all
    // along; it shows too that forLevel creates none.
    for (const std::string& jet : jets) EXPECT_FALSE(animations.hasAnimation(jet)) << jet;
    preload.load();
    for (const std::string& jet : jets) EXPECT_TRUE(animations.hasAnimation(jet)) << jet;
}

TEST_F(Loading, TheWarningRemovesItselfAfterFourSeconds) {
    auto scene = engine::Scene::create();
    harness.runScene(scene);
    engine::SpriteFrameCache::instance().loadSheet(GAME_IMAGE::WARNING_FILE);
    auto warning = WarningLayer::create();
    scene->addChild(warning);
    // Four seconds are 240 frames at 60 a second: the warning must still be there after 238 and be
    // gone after 241.
    harness.stepFrames(238);
    EXPECT_EQ(warning->getParent(), scene.get());
    harness.stepFrames(3);
    // The test's own handle keeps the node alive once the scene has let go of it, so its parent
    // can still be read.
    EXPECT_EQ(warning->getParent(), nullptr);
}

}  // namespace
