// The battle's tutorial steps on a battle scene with the real HUD and a stand-in battle layer (its pause
// flag and its guide timer node): when each step shows, what it pauses, what ends it, and its stored key.
#include <string>

#include "BattleUiFixture.h"
#include "app/layers/battle/MainLayerUI.h"
#include "app/layers/guide/BattleGuide.h"
#include "app/layers/guide/GuidLayer.h"
#include "app/layers/guide/TextGuideLayer.h"

namespace {

using battle_ui_test::BattleUiTest;

// The guide reaches the battle through the two things it is given here, a node for its timers and
// a callback. `paused` holds the last value the callback got, so it stands in for the battle's
// pause flag. A test sets the stored keys, schedules steps or reports an event, then moves time on
// and looks at the scene.
class Guides : public BattleUiTest {
protected:
    Guides() {
        // GAME_IMAGE::GUIDE_FILE is not loaded here; the first-battle test checks that it is
        // loaded once a step is up.
        loadSheets({"res/cui/newui/qitatishi.plist"});
        engine::Scene* s = runBareScene();
        timerNode = engine::Node::create();
        s->addChild(timerNode);
        s->addChild(MainLayerUI::newMainLayerUI(4), MainLayerUI::kZ, MainLayerUI::kTag);
        guide = std::make_unique<BattleGuide>(*timerNode, [this](bool on) { paused = on; });
    }
    // 1 means the step is still to come, 0 that it is done. Set the keys before scheduling, as
    // each test does.
    void setKeys(int fighting, int protect, int bomb, int baozou) {
        writeStoredKey(STORED_KEY::FIGHTING_GUIDE, fighting);
        writeStoredKey(STORED_KEY::PROTECT_TIP, protect);
        writeStoredKey(STORED_KEY::BOMB_TIP, bomb);
        writeStoredKey(STORED_KEY::BAO_ZOU_TIP, baozou);
    }
    int key(const StoredIntKey& k) { return static_cast<int>(readStoredKey(k)); }
    // The text step shown on the scene, if any.
    TextGuideLayer* textStep() const {
        // A hidden layer counts as no step, so nullptr covers both a removed and an invisible one.
        for (const auto& child : scene()->getChildren())
            if (auto* t = dynamic_cast<TextGuideLayer*>(child.get()); t && t->isVisible()) return t;
        return nullptr;
    }
    GuideLayer* spotlight() const { return dynamic_cast<GuideLayer*>(scene()->getChildByTag(MainLayerUI::kSpotlightTag)); }
    void dismiss() { harness.tap({320, 700}); }
    // Seconds of battle with the guide timers held by "pause" (the battle layer pauses the node).
    void pausedFor(double seconds) {
        // Only this node is held; the scene keeps stepping and `paused` is not touched.
        timerNode->pause();
        stepSeconds(seconds);
        timerNode->resume();
    }

    // The guide is built on this node. Members are destroyed in reverse order, so keeping the
    // guide below this pointer lets it go first.
    engine::NodePtr timerNode;
    std::unique_ptr<BattleGuide> guide;
    bool paused = false;
};

TEST_F(Guides, FirstBattleStepAfterFiveSecondsPausesUntilTapped) {
    setKeys(1, 1, 1, 1);
    guide->scheduleFirstBattle();
    // The checks stand just either side of the delay, at 4.95 s and 5.05 s, so the test does not
    // hang on one exact frame.
    stepSeconds(5.0 - 0.05);
    EXPECT_EQ(textStep(), nullptr);
    stepSeconds(0.1);
    TextGuideLayer* step = textStep();
    ASSERT_NE(step, nullptr);
    EXPECT_TRUE(paused);
    EXPECT_EQ(step->getLocalZOrder(), 987654);
    EXPECT_NE(step->getPlanePreview(), nullptr) << "beside the plane";
    EXPECT_EQ(step->getTextLabel()->getString(), GAME_GUIDE_TEXT::TEXT_3);
    EXPECT_TRUE(engine::SpriteFrameCache::instance().isSheetLoaded(GAME_IMAGE::GUIDE_FILE));
    dismiss();
    EXPECT_EQ(textStep(), nullptr);
    EXPECT_FALSE(paused);
    EXPECT_EQ(key(STORED_KEY::FIGHTING_GUIDE), 0);
    engine::KeyValueStore::instance().reset();
    EXPECT_EQ(key(STORED_KEY::FIGHTING_GUIDE), 0) << "flushed when written";
}

TEST_F(Guides, ADoneStepIsNotShownAgain) {
    setKeys(0, 0, 0, 0);
    guide->scheduleFirstBattle();
    guide->scheduleBossTips();
    guide->onRampage();
    // Ten seconds outlast the delays of all three steps: 5 s, 4 s and 1 s.
    stepSeconds(10);
    EXPECT_EQ(textStep(), nullptr);
    EXPECT_FALSE(paused);
}

TEST_F(Guides, BossWithBothTipsShieldFirstThenBombFiveUnpausedSecondsLater) {
    setKeys(0, 1, 1, 0);
    guide->scheduleBossTips();
    stepSeconds(4.0 + 0.05);
    TextGuideLayer* tip = textStep();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getTag(), 123963);
    EXPECT_EQ(tip->getTextLabel()->getString(), GAME_GUIDE_TEXT::TEXT_12);
    EXPECT_TRUE(paused);
    EXPECT_TRUE(guide->isWaiting());

    // The tap ends only the text step. The spotlight takes its place and the pause stays until
    // onShield().
    dismiss();
    EXPECT_EQ(scene()->getChildByTag(123963), nullptr);
    ASSERT_NE(spotlight(), nullptr) << "over the shield button";
    EXPECT_EQ(key(STORED_KEY::PROTECT_TIP), 0);
    EXPECT_TRUE(paused) << "the battle waits for the shield button";

    guide->onShield();
    EXPECT_FALSE(paused);
    EXPECT_FALSE(guide->isWaiting());
    EXPECT_EQ(spotlight(), nullptr);

    stepSeconds(2);
    pausedFor(3);  // the pause dialog holds the count
    // Unpaused time is now 2 + 2.9 = 4.9 s, though 7.9 s have gone by, so a count that ran on
    // through the pause would already show the tip. The next 0.2 s brings it to 5.1 s.
    stepSeconds(2.9);
    EXPECT_EQ(textStep(), nullptr);
    stepSeconds(0.2);
    tip = textStep();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getTag(), 123969);
    EXPECT_EQ(key(STORED_KEY::BOMB_TIP), 0) << "spent when shown";
    EXPECT_TRUE(paused);
    dismiss();
    ASSERT_NE(spotlight(), nullptr) << "over the bomb button";
    guide->onBomb();
    EXPECT_FALSE(paused);
    EXPECT_EQ(spotlight(), nullptr);
}

TEST_F(Guides, BombTipAloneWaitsForTheBombButton) {
    setKeys(0, 0, 1, 0);
    guide->scheduleBossTips();
    stepSeconds(4.0 + 0.05);
    ASSERT_NE(textStep(), nullptr);
    EXPECT_EQ(textStep()->getTag(), 123969);
    // Shown alone, the tip keeps its key until it is dismissed; following the shield tip, it has
    // spent it by the time it is visible.
    EXPECT_EQ(key(STORED_KEY::BOMB_TIP), 1) << "spent when dismissed";
    dismiss();
    EXPECT_EQ(key(STORED_KEY::BOMB_TIP), 0);
    ASSERT_NE(spotlight(), nullptr);
    EXPECT_TRUE(paused);
    guide->onBomb();
    EXPECT_FALSE(paused);
    EXPECT_EQ(spotlight(), nullptr);
}

TEST_F(Guides, ABombOrShieldUsedBeforeItsTipSpendsTheTip) {
    setKeys(0, 1, 1, 0);
    // No tip is up yet, so each call must clear its own key, leave the other alone and pause
    // nothing.
    guide->onBomb();
    EXPECT_EQ(key(STORED_KEY::BOMB_TIP), 0);
    EXPECT_EQ(key(STORED_KEY::PROTECT_TIP), 1);
    guide->onShield();
    EXPECT_EQ(key(STORED_KEY::PROTECT_TIP), 0);
    EXPECT_FALSE(paused);
    guide->scheduleBossTips();
    stepSeconds(5);
    EXPECT_EQ(textStep(), nullptr);
}

TEST_F(Guides, TheRampageTipDropsAPendingBossTipForThisBattle) {
    setKeys(1, 1, 1, 1);
    guide->scheduleFirstBattle();
    guide->scheduleBossTips();
    // At 2 s both earlier steps are still pending, the boss tip due at 4 s and the first-battle
    // step at 5 s. The rampage tip follows one second after onRampage(), at about 3 s.
    stepSeconds(2);
    guide->onRampage();
    EXPECT_EQ(key(STORED_KEY::BAO_ZOU_TIP), 0);
    stepSeconds(1.0 - 0.05);
    EXPECT_EQ(textStep(), nullptr);
    stepSeconds(0.1);
    TextGuideLayer* tip = textStep();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getTag(), 654321);
    EXPECT_EQ(tip->getLocalZOrder(), 123456);
    EXPECT_TRUE(paused);
    dismiss();
    EXPECT_FALSE(paused);
    EXPECT_EQ(scene()->getChildByTag(654321), nullptr);
    // This runs to about 9 s, well past both dropped steps' times. Their keys stay 1 because they
    // were never shown.
    stepSeconds(6);
    EXPECT_EQ(textStep(), nullptr) << "the first-battle step and the boss tip were dropped";
    EXPECT_EQ(key(STORED_KEY::FIGHTING_GUIDE), 1);
    EXPECT_EQ(key(STORED_KEY::PROTECT_TIP), 1) << "they come in a later battle";
}

}  // namespace
