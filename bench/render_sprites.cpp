// Cost of submitting 5,000 unchanged sprites of one sheet to the window's renderer (offscreen GL): through
// the node tree (which sends what it kept while nothing in it changes) and the same quads handed straight to
// the batcher. The
// time is the main thread's CPU time of the submission alone: the scene's visit, or the one call that hands
// the batcher the quads. The frame's clear, its draw call and the GL's work (waited for after each frame)
// are the same for both and left out. TreeOverBare runs the two frame by frame and reports tree_over_bare.
// Without a GL context every one reports a skip.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <vector>

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

#include "ThreadClock.h"

using namespace engine;

namespace {

constexpr int kSprites = 5000;
// Frames timed a benchmark: each waits for the GL, so a count fixed in advance keeps a run short.
constexpr int kTimedFrames = 300;
const char* const kFrames[] = {"ship.png", "star.png", "beam.png"};

// One window for the whole run; the scene holds the sprites, bareQuads the same quads precomputed.
struct Stage {
    std::unique_ptr<Backend> backend;
    ScenePtr scene;
    std::vector<Quad> bareQuads;
    const Texture* sheet = nullptr;
};

Stage* stage() {
    static Stage* s = [] {
        auto* st = new Stage;
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        FileUtils::instance().setResourceRoot(STARWING_SOURCE_DIR);
        st->backend = makeWindowBackend();
        AppOptions options;
        options.window = {640, 960};
        if (!st->backend || !st->backend->init(options)) {
            st->backend.reset();
            return st;
        }
        if (!SpriteFrameCache::instance().loadSheet("res/engine-demo/demo.plist")) {
            st->backend.reset();
            return st;
        }
        Director& d = Director::instance();
        d.setRenderer(st->backend->renderer());
        st->scene = Scene::create();
        d.runWithScene(st->scene);
        Random random(7);
        for (int i = 0; i < kSprites; ++i) {
            auto sprite = Sprite::createWithSpriteFrameName(kFrames[i % 3]);
            sprite->setPosition(random.randInt(0, 640), random.randInt(0, 960));
            sprite->setRotation(random.randInt(0, 359));
            sprite->setScale(0.25);
            sprite->setOpacity(static_cast<unsigned char>(random.randInt(128, 255)));
            st->scene->addChild(sprite);
            st->bareQuads.push_back(sprite->computeQuad(sprite->getNodeToWorldTransform()));
        }
        st->sheet = SpriteFrameCache::instance().getSpriteFrameByName("ship.png")->getTexture().get();
        return st;
    }();
    return s;
}

void treeFrame(Renderer& r, Stage& s) { s.scene->visit(r, AffineTransform::identity()); }

void bareFrame(Renderer& r, Stage& s) { r.drawQuads(*s.sheet, nullptr, BlendFunc::normal(), s.bareQuads); }

// The submission's CPU time; the frame around it and the GL's own work are not in it.
double submit(Renderer& renderer, Stage& s, void (*frame)(Renderer&, Stage&)) {
    renderer.beginFrame(Director::instance().getVisibleSize());
    const double start = threadSeconds();
    frame(renderer, s);
    const double took = threadSeconds() - start;
    renderer.endFrame();
    renderer.finish();
    return took;
}

void runFrames(benchmark::State& state, void (*frame)(Renderer&, Stage&)) {
    Stage* s = stage();
    if (!s->backend) return state.SkipWithError("no GL context can be made here");
    Renderer& renderer = *s->backend->renderer();
    for (auto _ : state) state.SetIterationTime(submit(renderer, *s, frame));
    const auto stats = renderer.getFrameStats();
    state.counters["quads"] = double(stats.quads);
    state.counters["drawCalls"] = double(stats.drawCalls);
}

void BM_NodeTree5000Sprites(benchmark::State& state) { runFrames(state, treeFrame); }
void BM_BareBatcher5000Quads(benchmark::State& state) { runFrames(state, bareFrame); }

// Both, one frame each in turn, so the machine's load falls on both alike.
void BM_TreeOverBare5000Sprites(benchmark::State& state) {
    Stage* s = stage();
    if (!s->backend) return state.SkipWithError("no GL context can be made here");
    Renderer& renderer = *s->backend->renderer();
    double tree = 0, bare = 0;
    for (auto _ : state) {
        const double t = submit(renderer, *s, treeFrame);
        const double b = submit(renderer, *s, bareFrame);
        tree += t;
        bare += b;
        state.SetIterationTime(t + b);
    }
    const double frames = double(state.iterations());
    state.counters["tree_ms"] = tree / frames * 1e3;
    state.counters["bare_ms"] = bare / frames * 1e3;
    state.counters["tree_over_bare"] = bare > 0 ? tree / bare : 0;
}

BENCHMARK(BM_NodeTree5000Sprites)->Iterations(kTimedFrames)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareBatcher5000Quads)->Iterations(kTimedFrames)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TreeOverBare5000Sprites)->Iterations(kTimedFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
