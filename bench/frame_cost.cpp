// What a steady frame of the game costs, as a player's frames run: the director's whole frame (touches,
// timers, actions, the battle's step, the HUD, drawing) into a renderer that only counts, or into the
// window's renderer (offscreen GL). Two screens:
//   Hub         the main menu standing after its entrance, 240 frames;
//   BattlePeak  level 51 flown by the autopilot with its HUD; the 60 frames with the most enemy bullets.
//   BattleWholeLevel51  the same flight, every frame of it: what spawning and drops cost besides the peak.
// The time is the main thread's CPU time a frame (manual time); counters: allocs_per_frame (heap
// allocations), file_calls_per_frame (questions to the file system through the engine's file helper), and
// for the battle the enemy bullets alive in the window. The window's runs add peak_rss_mb, the most memory
// the process has held resident; run one of them alone for the figure of that screen only.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "AudioUtil.h"
#include "Autopilot.h"
#include "app/BattleEvents.h"
#include "app/GameFiles.h"
#include "app/MyApp.h"
#include "app/layers/battle/BattleView.h"
#include "app/layers/battle/MainLayer.h"
#include "app/scenes/MainScene.h"
#include "app/tables/dataLevel.h"
#include "app/tables/dataUser.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Renderer.h"
#include "engine/testing/Harness.h"
#include "engine/testing/RecordingRenderer.h"
#include "engine/testing/Screenshots.h"

#include "HeapCounter.h"
#include "LaterDayGame.h"
#include "ThreadClock.h"

namespace {

constexpr int kLevel = 51, kTopItemLevel = 60, kPeakWindow = 60, kHubSettle = 600, kHubFrames = 240;

// VmHWM: the most the process has held resident so far.
double peakResidentMb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            double kb = 0;
            status >> kb;
            return kb / 1024;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

// One frame's cost, taken around the director's frame only.
struct FrameCost {
    double seconds = 0;
    uint64_t allocations = 0, fileCalls = 0;
    size_t enemyBullets = 0;
};

// The window's frame is finished after the count, as the game's loop shows it: the driver's own drawing is
// not the frame's cost, and frames left unfinished would pile up in the driver's memory.
FrameCost measureFrame() {
    engine::Director& director = engine::Director::instance();
    const uint64_t allocs = g_allocations.load(), files = engine::FileUtils::fileSystemCalls();
    const double start = threadSeconds();
    director.mainLoopStep();
    FrameCost cost{threadSeconds() - start, g_allocations.load() - allocs, engine::FileUtils::fileSystemCalls() - files, 0};
    if (engine::Renderer* renderer = director.getRenderer()) renderer->finish();
    return cost;
}

void report(benchmark::State& state, const FrameCost* frames, size_t count) {
    FrameCost sum;
    for (size_t i = 0; i < count; ++i) {
        sum.seconds += frames[i].seconds;
        sum.allocations += frames[i].allocations;
        sum.fileCalls += frames[i].fileCalls;
        sum.enemyBullets += frames[i].enemyBullets;
    }
    const double n = count ? double(count) : 1;
    state.SetIterationTime(sum.seconds / n);
    state.counters["allocs_per_frame"] = double(sum.allocations) / n;
    state.counters["file_calls_per_frame"] = double(sum.fileCalls) / n;
    state.counters["frames"] = double(count);
    if (sum.enemyBullets) state.counters["enemy_bullets"] = double(sum.enemyBullets) / n;
}

// The game started as the player finds it on a later day: tables, profile, sound switches, the four items
// at the top level so the plane clears the last level.
struct Game {
    engine::test::Harness harness;
    std::unique_ptr<engine::test::GlWindow> window;

    explicit Game(bool inWindow) {
        if (inWindow) window = std::make_unique<engine::test::GlWindow>();
        startLaterDayGame(harness, kTopItemLevel);
        if (!inWindow) harness.recordDrawing(engine::test::RecordingRenderer::Keep::CountsOnly);
    }
    ~Game() {
        engine::Director::resetInstance();
        AudioUtil::reset();
    }
    bool ok() const { return !window || window->ok(); }
};

void hubFrames(benchmark::State& state, bool inWindow) {
    for (auto _ : state) {
        Game game(inWindow);
        if (!game.ok()) return state.SkipWithError("no GL context can be made here");
        MyApp::enterIndexScene();
        game.harness.stepFrames(kHubSettle);
        std::vector<FrameCost> frames(kHubFrames);
        for (FrameCost& f : frames) f = measureFrame();
        report(state, frames.data(), frames.size());
        if (inWindow) state.counters["peak_rss_mb"] = peakResidentMb();
    }
}

// Level 51 flown to its end by the autopilot, frame by frame; false (the benchmark skipped) when it cannot.
bool flyLevel(benchmark::State& state, Game& game, std::vector<FrameCost>& frames, size_t& peakBullets) {
    if (!game.ok()) {
        state.SkipWithError("no GL context can be made here");
        return false;
    }
    const auto info = dataLevel::getLevelInfo(kLevel);
    MyApp::enterLoadingScene(kLevel, info ? info->enemyPower : 0);
    frames.reserve(60 * 60 * 20);
    auto battle = [&]() -> MainLayer* {
        auto* scene = dynamic_cast<MainScene*>(game.harness.scene());
        return scene && !game.harness.director().isChangingScene() ? scene->battle() : nullptr;
    };
    game.harness.stepUntil([&] { return battle() != nullptr; }, 60 * 60, "the battle");
    if (!battle()) {
        state.SkipWithError("the battle did not start");
        return false;
    }
    autopilot::Autopilot pilot({.maxFrames = 60 * 60 * 20});
    const auto outcome = pilot.fly(
        [&] {
            if (battle()->view().plane().isDown()) sendBattleEvent(kMainLayerEvent, {"cbtLife", std::nullopt});
            FrameCost f = measureFrame();
            if (MainLayer* after = battle()) {
                f.enemyBullets = after->view().enemyBullets().size();
                peakBullets = after->view().peaks().enemyBullets;
            }
            if (frames.size() < frames.capacity()) frames.push_back(f);
        },
        [&] { return !battle() || battle()->view().victoryShown(); }, [&] { return battle(); });
    if (!outcome.finished) state.SkipWithError(outcome.report.c_str());
    return outcome.finished;
}

// The window of frames with the most enemy bullets.
void battlePeakFrames(benchmark::State& state, bool inWindow) {
    for (auto _ : state) {
        Game game(inWindow);
        std::vector<FrameCost> frames;
        size_t peakBullets = 0;
        if (!flyLevel(state, game, frames, peakBullets)) return;
        size_t best = 0, bestBullets = 0, bullets = 0;
        for (size_t i = 0; i < frames.size(); ++i) {
            bullets += frames[i].enemyBullets;
            if (i >= kPeakWindow) bullets -= frames[i - kPeakWindow].enemyBullets;
            if (i + 1 >= kPeakWindow && bullets > bestBullets) {
                bestBullets = bullets;
                best = i + 1 - kPeakWindow;
            }
        }
        const size_t count = std::min<size_t>(kPeakWindow, frames.size() - best);
        report(state, frames.data() + best, count);
        state.counters["peak_at_frame"] = double(best);
        state.counters["peak_enemy_bullets"] = double(peakBullets);
        if (inWindow) state.counters["peak_rss_mb"] = peakResidentMb();
    }
}

// Every frame of the level, waves spawning, drops falling and the boss included.
void BM_BattleWholeLevel51(benchmark::State& state) {
    for (auto _ : state) {
        Game game(false);
        std::vector<FrameCost> frames;
        size_t peakBullets = 0;
        if (!flyLevel(state, game, frames, peakBullets)) return;
        report(state, frames.data(), frames.size());
        state.counters["peak_enemy_bullets"] = double(peakBullets);
    }
}

void BM_HubFrame(benchmark::State& state) { hubFrames(state, false); }
void BM_HubFrameInWindow(benchmark::State& state) { hubFrames(state, true); }
void BM_BattlePeakFrame(benchmark::State& state) { battlePeakFrames(state, false); }
void BM_BattlePeakFrameInWindow(benchmark::State& state) { battlePeakFrames(state, true); }

BENCHMARK(BM_HubFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattlePeakFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleWholeLevel51)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HubFrameInWindow)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattlePeakFrameInWindow)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
