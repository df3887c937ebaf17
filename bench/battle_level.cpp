// A whole level played headless at full speed by the autopilot, measuring the battle step of every frame:
// its mean and worst cost, the allocations made in it and in the whole frame, and the most bullets,
// enemies and pickups alive at once. The plane is revived whenever it goes down, so the level runs to
// its end whatever the power. BATTLE_LEVEL picks the level (default 51, the last and heaviest).
//
//   BATTLE_LEVEL=51 build/bench/bench_battle_level   (one run of the level)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <vector>

#include "AudioUtil.h"
#include "Autopilot.h"
#include "app/BattleEvents.h"
#include "app/GameFiles.h"
#include "app/MyApp.h"
#include "app/layers/battle/BattleView.h"
#include "app/layers/battle/LoadingLayer.h"
#include "app/layers/battle/MainBg.h"
#include "app/layers/battle/MainLayer.h"
#include "app/tables/dataLevel.h"
#include "app/tables/dataUser.h"
#include "engine/testing/Harness.h"

#include "HeapCounter.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kTopItemLevel = 60;

// The player's four items raised to the highest level, so the plane can clear the last levels.
void raiseEquipment() {
    for (auto* all : {&dataUser::getAllBody, &dataUser::getAllArmor, &dataUser::getAllWingman, &dataUser::getAllWeapon}) {
        const auto records = all(true);
        if (!records.empty()) records.front()->level = kTopItemLevel;
    }
    dataUser::writePlayerData2File();
}

int levelToPlay() {
    const char* level = std::getenv("BATTLE_LEVEL");
    return level ? std::atoi(level) : 51;
}

void BM_BattleLevel(benchmark::State& state) {
    const int levelId = levelToPlay();
    for (auto _ : state) {
        engine::test::Harness harness;
        useGameResources(STARWING_SOURCE_DIR);
        harness.setClock({2026, 12, 30, 8, 0, 0});
        AudioUtil::reset();
        // The sound switches are read (and on a first run stored) by the first request, which the game
        // makes on its splash screen long before a battle.
        AudioUtil::init();
        MyApp::load();
        raiseEquipment();
        // No tutorial step stops the run.
        autopilot::setBattleTips(0);
        BattlePreload::forLevel(levelId).load();
        const auto info = dataLevel::getLevelInfo(levelId);

        // Timers run in the order they were scheduled: one before the battle's step, one after it.
        auto& scheduler = harness.director().getScheduler();
        Clock::time_point stepStart;
        long allocationsAtStart = 0;
        double totalStep = 0, worstStep = 0, stepAllocations = 0;
        std::vector<double> costs;
        costs.reserve(200000);  // before the battle: the measuring allocates nothing in it
        long steps = 0, stepsWithoutAllocations = 0, worstStepFrame = 0;
        size_t pickupsAtStart = 0, enemiesAtStart = 0, worstPickups = 0, worstEnemies = 0;
        const MainLayer* running = nullptr;
        scheduler.schedule([&](double) {
            allocationsAtStart = static_cast<long>(g_allocations.load());
            if (running) {
                pickupsAtStart = running->view().pickups().size();
                enemiesAtStart = running->view().enemies().size();
            }
            stepStart = Clock::now();
        }, 0);

        // The battle without its HUD: nobody offers a revival, so the bench gives one.
        auto scene = engine::Scene::create();
        scene->addChild(MainBg::create(levelId), 0);
        auto battle = MainLayer::create(levelId, info ? info->enemyPower : 0);
        scene->addChild(battle, 1);
        harness.runScene(scene);
        running = battle.get();
        harness.stepFrames(1);
        scheduler.schedule([&](double) {
            const double cost = std::chrono::duration<double, std::micro>(Clock::now() - stepStart).count();
            totalStep += cost;
            if (costs.size() < costs.capacity()) costs.push_back(cost);
            if (cost > worstStep) {
                worstStep = cost;
                worstStepFrame = steps;
                worstPickups = running->view().pickups().size() - pickupsAtStart;
                worstEnemies = enemiesAtStart;
            }
            const long allocations = static_cast<long>(g_allocations.load()) - allocationsAtStart;
            stepAllocations += static_cast<double>(allocations);
            stepsWithoutAllocations += allocations == 0;
            ++steps;
        }, 0);

        autopilot::Autopilot pilot({.maxFrames = 60 * 60 * 20});
        long frameAllocations = 0, frames = 0, revivals = 0;
        const BattleView& view = battle->view();
        const auto outcome = pilot.fly(
            [&] {
                if (view.plane().isDown()) {
                    sendBattleEvent(kMainLayerEvent, {"cbtLife", std::nullopt});
                    ++revivals;
                }
                const long before = static_cast<long>(g_allocations.load());
                harness.stepFrames(1);
                frameAllocations += static_cast<long>(g_allocations.load()) - before;
                ++frames;
            },
            [&] { return view.victoryShown(); }, [&] { return battle.get(); });
        if (!outcome.finished) state.SkipWithError(outcome.report.c_str());

        state.counters["level"] = levelId;
        state.counters["frames"] = static_cast<double>(frames);
        state.counters["step_mean_us"] = steps ? totalStep / steps : 0;
        state.counters["step_worst_us"] = worstStep;
        std::sort(costs.begin(), costs.end());
        state.counters["step_p99_us"] = costs.empty() ? 0 : costs[costs.size() * 99 / 100];
        state.counters["step_median_us"] = costs.empty() ? 0 : costs[costs.size() / 2];
        state.counters["step_allocs_per_frame"] = steps ? stepAllocations / steps : 0;
        state.counters["steps_without_allocs_pct"] = steps ? 100.0 * stepsWithoutAllocations / steps : 0;
        state.counters["step_worst_at_frame"] = static_cast<double>(worstStepFrame);
        state.counters["step_worst_new_pickups"] = static_cast<double>(worstPickups);
        state.counters["step_worst_enemies"] = static_cast<double>(worstEnemies);
        state.counters["frame_allocs_per_frame"] = frames ? static_cast<double>(frameAllocations) / frames : 0;
        state.counters["peak_player_bullets"] = static_cast<double>(view.peaks().playerBullets);
        state.counters["peak_enemy_bullets"] = static_cast<double>(view.peaks().enemyBullets);
        state.counters["peak_enemies"] = static_cast<double>(view.peaks().enemies);
        state.counters["peak_pickups"] = static_cast<double>(view.peaks().pickups);
        state.counters["revivals"] = static_cast<double>(revivals);
        state.counters["plane_power"] = view.plane().getPower();
        engine::Director::resetInstance();
        AudioUtil::reset();
    }
}
BENCHMARK(BM_BattleLevel)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
