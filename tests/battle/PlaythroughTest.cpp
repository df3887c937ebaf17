// Whole battles, headless, with the real actors and the HUD: from the loading screen the autopilot flies
// the level, and the hub receives the battle's result.
#include <algorithm>
#include <cmath>
#include <memory>
#include <variant>
#include <vector>

#include "Autopilot.h"
#include "BattleFixture.h"
#include "app/BattleEvents.h"
#include "app/MyApp.h"
#include "app/layers/battle/MainLayer.h"
#include "app/scenes/IndexScene.h"
#include "app/scenes/LoadingScene.h"
#include "app/scenes/MainScene.h"
#include "app/sprites/Reward.h"
#include "engine/Audio.h"
#include "engine/testing/EventRecorder.h"
#include "app/tables/dataLevel.h"
#include "config.h"
#include "engine/FileUtils.h"
#include "engine/Random.h"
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

std::vector<std::string> tracks(engine::AudioCallKind kind) {
    std::vector<std::string> out;
    for (const auto& call : engine::AudioEngine::instance().getRecordedCalls())
        if (call.kind == kind && (out.empty() || out.back() != call.path)) out.push_back(call.path);
    return out;
}

// The tutorial's level: its loading screen, the battle scene with its boss, then the hub with a win that
// carries every star-diamond the HUD was told of; the music goes from the battle's to the boss's to the menu's.
TEST_F(Playthrough, LevelOneIsWonFromItsLoadingScreenToTheHub) {
    engine::test::EventRecorder hud{kMainLayerUIEvent};
    engine::AudioEngine::instance().clearRecordedCalls();
    MyApp::enterLoadingScene(1, 1500);
    std::vector<std::string> scenes;
    autopilot::Autopilot pilot;
    const auto outcome = pilot.fly(
        [&] {
            const char* now = dynamic_cast<LoadingScene*>(harness.scene()) ? "loading"
                              : dynamic_cast<MainScene*>(harness.scene())  ? "battle"
                                                                          : "other";
            if (scenes.empty() || scenes.back() != now) scenes.push_back(now);
            harness.stepFrames(1);
        },
        [this] { return result() != nullptr; });
    ASSERT_TRUE(outcome.finished) << outcome.report;
    EXPECT_EQ(scenes, (std::vector<std::string>{"loading", "battle"}));
    EXPECT_GT(result()->hp, 0);
    EXPECT_LE(result()->hp, 100);
    EXPECT_EQ(result()->id, 1);

    std::vector<double> diamonds;
    for (const BattleEvent& e : hud.payloads<BattleEvent>(kMainLayerUIEvent))
        if (e.type == "diamond") diamonds.push_back(e.data.value_or(-1));
    ASSERT_FALSE(diamonds.empty()) << "the boss's shower was picked up";
    EXPECT_EQ(diamonds.back(), result()->num);
    int gameEnds = 0, deaths = 0;
    for (const BattleEvent& e : hud.payloads<BattleEvent>(kMainLayerUIEvent)) {
        gameEnds += e.type == "gameEnd";
        deaths += e.type == "dead";
    }
    EXPECT_EQ(gameEnds, 1);
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(tracks(engine::AudioCallKind::PreloadMusic), std::vector<std::string>{GAME_SOUND::GAME_BG_0});
    const auto music = tracks(engine::AudioCallKind::PlayMusic);
    const std::vector<std::string> expected{GAME_SOUND::GAME_BG_0, GAME_SOUND::GAME_BOSS_BG, GAME_SOUND::MENU_BG};
    EXPECT_TRUE(std::search(music.begin(), music.end(), expected.begin(), expected.end()) != music.end());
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

// What the level's end looks like on the real pickups and banner: each star-diamond of the boss's shower
// hops sideways by up to 200 px before it starts to fall, and the victory banner's light turns its two
// angles without stretching over the screen.
TEST_F(Playthrough, TheBossShowerSpreadsOutAndTheVictoryLightKeepsItsSize) {
    struct HeldStar {
        std::weak_ptr<engine::Node> node;
        double bornX;
        std::optional<double> hop;
    };
    std::vector<HeldStar> stars;
    const auto watchStars = [&](MainLayer& battle) {
        for (const BattlePickupPtr& pickup : battle.view().pickups()) {
            engine::NodePtr node = pickup->node();
            auto* star = dynamic_cast<Reward*>(node.get());
            if (!star || !isStarReward(star->type())) continue;
            auto held = std::find_if(stars.begin(), stars.end(), [&](const HeldStar& h) { return h.node.lock() == node; });
            if (held == stars.end() && !star->isRun()) stars.push_back({node, star->getPositionX(), std::nullopt});
            else if (held != stars.end() && star->isRun() && !held->hop) held->hop = star->getPositionX() - held->bornX;
        }
    };
    // The victory banner stands at z 10 of the battle layer, its light at z 1 inside it.
    double widest = 0, tallest = 0, lightSides = 0;
    const auto watchLight = [&](MainLayer& battle) {
        for (const engine::NodePtr& banner : battle.getChildren()) {
            if (banner->getLocalZOrder() != 10) continue;
            for (const engine::NodePtr& part : banner->getChildren()) {
                if (part->getLocalZOrder() != 1) continue;
                const engine::Rect box = part->getBoundingBox();
                widest = std::max(widest, box.size.width);
                tallest = std::max(tallest, box.size.height);
                lightSides = (part->getContentSize().width + part->getContentSize().height) * part->getScale();
            }
        }
    };
    MyApp::enterLoadingScene(1, 1500);
    autopilot::Autopilot pilot;
    const auto outcome = pilot.fly(
        [&] {
            if (auto* scene = dynamic_cast<MainScene*>(harness.scene()); scene && scene->battle()) {
                watchStars(*scene->battle());
                watchLight(*scene->battle());
            }
            harness.stepFrames(1);
        },
        [this] { return result() != nullptr; });
    ASSERT_TRUE(outcome.finished) << outcome.report;

    std::vector<double> hops;
    for (const HeldStar& star : stars)
        if (star.hop) hops.push_back(*star.hop);
    ASSERT_GE(hops.size(), 20u) << "the boss's shower was watched from its start to its fall";
    const auto [least, most] = std::minmax_element(hops.begin(), hops.end());
    EXPECT_GE(*least, -200 - 1e-6);
    EXPECT_LE(*most, 200 + 1e-6);
    EXPECT_GT(*most - *least, 200) << "the stars spread out sideways, " << *least << " to " << *most << " px";

    ASSERT_GT(lightSides, 0) << "the victory banner's light was shown";
    // Turned on its two angles, each side of its box is at most its width and height together.
    EXPECT_LE(widest, lightSides + 1e-6);
    EXPECT_LE(tallest, lightSides + 1e-6);
}

// The same clock, seed and finger give the same battle, frame for frame.
TEST(PlaythroughReplay, LevelOnePlaysTheSameTwice) {
    struct Run : Playthrough {
        void TestBody() override {}
    };
    struct Played {
        int frames;
        double hp;
        int num;
        bool operator==(const Played&) const = default;
    };
    auto playOnce = [] {
        Run run;
        const auto outcome = run.play(1);
        EXPECT_TRUE(outcome.finished) << outcome.report;
        const BattleResult* r = run.result();
        return r ? Played{outcome.frames, r->hp, r->num} : Played{outcome.frames, -1, -1};
    };
    const Played first = playOnce();
    const Played second = playOnce();
    EXPECT_EQ(first, second) << first.frames << " vs " << second.frames << " frames, hp " << first.hp << " vs " << second.hp;
    EXPECT_GT(first.hp, 0);
}

// A battle is its seed and the player's moves: a pause of any length, with the scenery scrolling on and
// drawing its decorations all the while, leaves every later step of the battle as it would have been.
TEST(PlaythroughReplay, APauseOfAnyLengthLeavesTheBattleAsItWas) {
    struct Run : Playthrough {
        void TestBody() override {}
    };
    struct Step {
        double hp = 0, x = 0, y = 0;
        size_t enemies = 0, pickups = 0, playerBullets = 0, enemyBullets = 0;
        int diamonds = 0, tags = 0;
        bool operator==(const Step&) const = default;
    };
    constexpr uint64_t kPauseAt = 600, kTraced = 2400;
    struct Flight {
        std::vector<Step> steps;
        uint64_t sceneryNext = 0;  // what the game's own generator would give next, after the pause
    };
    auto fly = [&](int pauseFrames) {
        Run run;
        run.harness.setSeed(7);
        MyApp::enterLoadingScene(1, 1500);
        Flight flight;
        autopilot::Autopilot pilot;
        const auto outcome = pilot.fly(
            [&] {
                run.harness.stepFrames(1);
                const MainLayer* battle = autopilot::Autopilot::battleOnScreen();
                if (!battle || battle->view().steps() <= flight.steps.size()) return;
                const BattleView& view = battle->view();
                const engine::Vec2 at = view.plane().getPosition();
                flight.steps.push_back({view.plane().hp(), at.x, at.y, view.enemies().size(), view.pickups().size(),
                                        view.playerBullets().size(), view.enemyBullets().size(), view.diamondCount(),
                                        view.tagCounter()});
                if (view.steps() != kPauseAt) return;
                sendBattleEvent(kMainLayerEvent, {"pause", std::nullopt});
                run.harness.stepFrames(pauseFrames);
                sendBattleEvent(kMainLayerEvent, {"continue", std::nullopt});
                flight.sceneryNext = engine::Random(engine::globalRandom()).nextU64();
            },
            [&] { return flight.steps.size() >= kTraced || run.result(); });
        EXPECT_TRUE(outcome.finished) << outcome.report;
        return flight;
    };
    const Flight brief = fly(30), long_ = fly(600);
    ASSERT_EQ(brief.steps.size(), kTraced);
    ASSERT_EQ(long_.steps.size(), kTraced);
    EXPECT_NE(brief.sceneryNext, long_.sceneryNext) << "the scenery drew as much in both pauses";
    for (size_t i = 0; i < kTraced; ++i) ASSERT_EQ(brief.steps[i], long_.steps[i]) << "step " << i + 1;
    EXPECT_GT(brief.steps.back().tags, 2) << "enemies came and went";
}

}  // namespace
