// The battle layer on fake actors: waves and their ordinals, when the step runs, the drag, and the ways out
// of a battle.
#include <variant>

#include "BattleFixture.h"
#include "app/layers/battle/WarningLayer.h"
#include "app/scenes/IndexScene.h"
#include "app/tables/dataUser.h"
#include "engine/Audio.h"

namespace battle_test {
namespace {

using Waves = std::vector<dataLevel::Wave>;

// Searches the whole recording, so it does not matter when the track was started; the path must
// match exactly and calls of another kind are passed over.
bool playedMusic(const char* track) {
    for (const auto& call : engine::AudioEngine::instance().getRecordedCalls())
        if (call.kind == engine::AudioCallKind::PlayMusic && call.path == track) return true;
    return false;
}

class BattleLoop : public BattleTest {};

// Tags count every enemy created: a boss takes its tag when it arrives, 4 s after its entry came due, after
// the planes that spawned meanwhile; its wave waits for its arrival and its 5 s removal.
TEST_F(BattleLoop, EnemiesTakeTheirTagsInTheOrderTheyAreCreatedAndABossHoldsItsWave) {
    // Two entries are due on frame 0, but the boss's makes no enemy yet, so the first step leaves
    // one enemy. The power of 4500 is there for the attack factors checked further down.
    start(levelOf({wave({{11, 1, 0}, {500002, 3, 0}, {12, 2, 60}}, 2.0, 1.5), wave({{13, 1, 0}}, std::nullopt, std::nullopt)}),
          4500);
    step();
    ASSERT_EQ(cast->enemies.size(), 1u);
    EXPECT_EQ(enemy(0).tag(), 2) << "the first enemy has tag 2, ordinal 1";
    bool warned = false;
    for (const auto& child : battle->getChildren()) warned = warned || dynamic_cast<WarningLayer*>(child.get());
    EXPECT_TRUE(warned) << "the boss is announced on its frame";
    EXPECT_TRUE(playedMusic(GAME_SOUND::GAME_BOSS_BG));
    // The first step was frame 0, so sixty more end on frame 60, when the third entry is due.
    step(60);
    ASSERT_EQ(cast->enemies.size(), 2u);
    EXPECT_EQ(enemy(1).tag(), 3);
    EXPECT_EQ(view().entriesLeft(), 1) << "the boss entry stays until the boss exists";
    // The 4 s are 240 frames. The loop stops on the frame the third enemy exists, and its limit
    // turns a boss that never comes into a failed assertion instead of an endless loop.
    for (int i = 0; i < 300 && cast->enemies.size() < 3; ++i) step();
    ASSERT_EQ(cast->enemies.size(), 3u);
    EXPECT_TRUE(enemy(2).isBoss());
    EXPECT_EQ(enemy(2).tag(), 4);
    EXPECT_EQ(view().entriesLeft(), 0);

    // The power scales the attack alone: 1.5 * 2 = 3, while the hit points keep the wave's own
    // factor of 2.
    const double pf = 2;  // 1 + (4500 - 1500) / 3000
    ASSERT_EQ(cast->spawns.size(), 3u);
    EXPECT_EQ(cast->spawns[0].hpFactor, 2);
    EXPECT_EQ(cast->spawns[0].bulletAttackFactor, 1.5 * pf);
    EXPECT_EQ(cast->spawns[2].bulletAttackFactor, 1.5 * pf) << "the boss has its wave's factors";

    // Setting the flags by hand takes all three down at once without any hits, so the boss's 5 s
    // start on a known step.
    for (auto& e : cast->enemies) {
        e->active = false;
        e->removed = true;
    }
    step();
    EXPECT_EQ(view().enemies().size(), 1u) << "planes go at once, the boss lingers";
    // With the step above this makes 299 of the boss's 300 frames; the three after it carry the
    // battle past the end.
    step(298);
    EXPECT_EQ(view().waveIndex(), 1) << "the next wave waits for the boss's removal";
    step(3);
    EXPECT_EQ(view().waveIndex(), 2);
    // The new wave starts at its own frame 0, so its first entry needs one more step to spawn.
    step();
    ASSERT_EQ(cast->spawns.size(), 4u);
    // The enemy power is still 4500, so a wave without an attack factor leaves out the power
    // factor as well: 1, not 2.
    EXPECT_EQ(cast->spawns[3].hpFactor, 1) << "a wave without factors spawns at 1 and 1";
    EXPECT_EQ(cast->spawns[3].bulletAttackFactor, 1);
}

// One state of the battle and what may run in it. The setter is a plain function pointer, so its
// lambdas capture nothing and get the fixture as an argument.
struct GateRow {
    const char* name;
    void (*set)(BattleTest&);
    bool steps;      // the battle step runs
    bool enemyRuns;  // the pass moves the enemies
};

TEST_F(BattleLoop, TheStepIsHeldWhilePausedOrDownAndThePassWhileThePlaneExplodes) {
    const GateRow rows[] = {
        {"running", [](BattleTest&) {}, true, true},
        {"paused", [](BattleTest& t) { t.send("pause"); }, false, false},
        {"plane down", [](BattleTest& t) { t.plane().state = FakePlane::State::Down; }, false, false},
        {"plane exploding",
         [](BattleTest& t) {
             // Without hit points and burning, the plane is exploding but not yet down: steps are
             // still counted while the enemies stand still.
             t.plane().hitPoints = 0;
             t.plane().state = FakePlane::State::Burn;
         },
         true, false},
        {"paused, then continued",
         [](BattleTest& t) {
             t.send("pause");
             t.send("continue");
         },
         true, true},
    };
    for (const GateRow& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh cast for each row starts the enemies from an empty list, so the first one has
        // tag 2 again and the log lines below match.
        cast = std::make_shared<FakeCast>();
        // The entry on frame 900 keeps the wave open, so no victory can begin during the few steps
        // of a row.
        start(levelOf({wave({{11, 1, 0}, {12, 1, 900}})}));
        step();
        row.set(*this);
        // Read after the state is set, so the difference covers just the five steps that follow.
        const uint64_t steps = view().steps();
        cast->log.clear();
        step(5);
        EXPECT_EQ(view().steps() - steps, row.steps ? 5u : 0u);
        EXPECT_EQ(std::count(cast->log.begin(), cast->log.end(), "run 2"), row.enemyRuns ? 5 : 0);
    }
}

TEST_F(BattleLoop, TheDragMovesThePlaneByTheFingersStepsAndNotWhilePaused) {
    // An entry far in the future keeps the level from being won while the drag is tried.
    start(levelOf({wave({{11, 1, 5000}})}));
    step();
    harness.touchBegan({100, 100});
    harness.touchMoved({130, 150});
    // The finger went 30 right and 50 up, and so did the plane, from (320, 240); where the finger
    // touched does not matter.
    EXPECT_EQ(plane().getPosition(), Vec2(350, 290));
    EXPECT_EQ(plane().banks, std::vector<int>{1});
    harness.touchMoved({-2000, 150});
    EXPECT_EQ(plane().getPosition().x, 37.5) << "held 37.5 px from the edge";
    send("pause");
    harness.touchMoved({100, 150});
    EXPECT_EQ(plane().getPosition().x, 37.5) << "no drag while paused";
    send("continue");
    // The move made during the pause was not remembered: the step is -1990 - (-2000) = 10, giving
    // 47.5. Measured from (100, 150) it would push the plane back to the edge.
    harness.touchMoved({-1990, 150});
    EXPECT_EQ(plane().getPosition().x, 47.5) << "resumed from the last point before the pause";
    harness.touchEnded({300, 300});
    harness.touchMoved({400, 300});
    EXPECT_EQ(plane().getPosition().x, 47.5) << "an end far from the last point still ends the drag";
    send("pause");
    harness.touchBegan({10, 10}, 1);
    send("continue");
    harness.touchMoved({60, 10}, 1);
    EXPECT_EQ(plane().getPosition().x, 47.5) << "a touch begun while paused does not drag";
    harness.touchBegan({200, 200}, 2);
    harness.touchMoved({210, 200}, 2);
    EXPECT_EQ(plane().getPosition().x, 57.5) << "a fresh touch drags from its own point";
    send("cbtLife");
    EXPECT_FALSE(view().isTracking()) << "a revival ends the drag";
}

// The win: 3 s after the last wave is cleared the banner, then the fly-off, then the hub with the result,
// 7.5 s in all; a pause on the way changes nothing.
TEST_F(BattleLoop, AClearedLevelEndsInTheHubWithItsResultOnTimeThroughAPause) {
    // A level without waves is cleared from the start, so the 3 s count begins at once.
    start(levelOf({}));
    plane().hitPoints = 62.5;
    // 90 + 89 + 1 = 180 frames are the 3 s. No "continue" is sent, so the rest of the win runs
    // under the pause too.
    step(90);
    send("pause");
    step(89);
    EXPECT_FALSE(view().victoryShown());
    step(1);
    EXPECT_TRUE(view().victoryShown());
    EXPECT_EQ(uiEvents("gameEnd"), 1);
    EXPECT_TRUE(plane().frozen);
    send("dead");
    EXPECT_FALSE(view().defeatShown()) << "a defeat after the victory changes nothing";
    int frames = 0;
    while (!harness.director().isChangingScene() && frames < 400) {
        step();
        ++frames;
    }
    // 270 ticks of the banner's and the flight's actions, the first in the banner's own frame.
    EXPECT_EQ(frames, 269) << "the hub is asked for 4.5 s after the banner";
    step(30);
    auto* hub = dynamic_cast<IndexScene*>(harness.scene());
    ASSERT_TRUE(hub);
    // The hub's argument is a variant; get_if gives null when it holds something other than a
    // battle result.
    const auto* result = std::get_if<BattleResult>(&hub->arg());
    ASSERT_TRUE(result);
    EXPECT_EQ(result->hp, 62.5);
    EXPECT_EQ(result->num, 0);
    EXPECT_EQ(result->id, 1);
}

// The victory count waits while the plane is destroyed and ends after a revival; a refusal is a defeat.
TEST_F(BattleLoop, TheVictoryWaitsForARevivalAndARefusalEndsInADefeat) {
    for (const bool revive : {true, false}) {
        SCOPED_TRACE(revive ? "revived" : "refused");
        engine::Director::resetInstance();
        cast = std::make_shared<FakeCast>();
        start(levelOf({}));
        // Far more than the plane's hit points, so one hit takes it down.
        plane().byHit(1000);
        // Longer than the 180 frames of the victory count, so the plane's state is what holds the
        // banner back; after a revival it shows on the very next step.
        step(400);
        EXPECT_TRUE(plane().isDown());
        EXPECT_FALSE(view().victoryShown()) << "no banner while the plane is down";
        send(revive ? "cbtLife" : "dead");
        step();
        EXPECT_EQ(view().victoryShown(), revive);
        EXPECT_EQ(view().defeatShown(), !revive);
        step(revive ? 310 : 110);
        auto* hub = dynamic_cast<IndexScene*>(harness.scene());
        ASSERT_TRUE(hub);
        const auto* result = std::get_if<BattleResult>(&hub->arg());
        ASSERT_TRUE(result);
        // A refusal reaches the hub with no hit points and no level id; the id is there for a win
        // alone.
        EXPECT_EQ(result->hp > 0, revive);
        EXPECT_EQ(result->id.has_value(), revive);
    }
}

TEST_F(BattleLoop, LeavingTheBattleSavesTheBombsSpent) {
    start(levelOf({wave({{11, 1, 5000}})}));
    const int bombs = dataUser::getBoomNum();
    dataUser::increaseBoomNum(-1);
    MyApp::enterIndexScene(10);
    step(31);
    // Loading again replaces the numbers in memory with the stored ones, so the lower count can be
    // seen here only if leaving the battle saved it.
    dataUser::load();
    EXPECT_EQ(dataUser::getBoomNum(), bombs - 1);
}

}  // namespace
}  // namespace battle_test
