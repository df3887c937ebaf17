// Cost of drawing 5,000 sprites of one sheet in the window's renderer (offscreen GL): through the node tree
// (visit, transforms, quads, batching) and the same quads handed straight to the batcher. Each frame waits
// for the GL to finish, so both figures are whole frames. Without a GL context both report a skip.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

using namespace engine;

namespace {

constexpr int kSprites = 5000;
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
        if (!SpriteFrameCache::instance().addSpriteFramesWithFile("res/engine-demo/demo.plist")) {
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

double g_treeSeconds = 0, g_bareSeconds = 0;

template <class DrawFrame>
void runFrames(benchmark::State& state, double& perFrame, DrawFrame draw) {
    Stage* s = stage();
    if (!s->backend) {
        state.SkipWithError("no GL context can be made here");
        return;
    }
    Renderer& renderer = *s->backend->renderer();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        draw(renderer, *s);
        renderer.finish();
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    perFrame = took.count() / double(state.iterations());
    const auto stats = renderer.getFrameStats();
    state.counters["quads"] = double(stats.quads);
    state.counters["drawCalls"] = double(stats.drawCalls);
}

void BM_NodeTree5000Sprites(benchmark::State& state) {
    runFrames(state, g_treeSeconds, [](Renderer& r, Stage&) { Director::instance().drawScene(r); });
}

void BM_BareBatcher5000Quads(benchmark::State& state) {
    runFrames(state, g_bareSeconds, [](Renderer& r, Stage& s) {
        r.beginFrame(Director::instance().getVisibleSize());
        r.drawQuads(*s.sheet, nullptr, BlendFunc::normal(), s.bareQuads);
        r.endFrame();
    });
}

BENCHMARK(BM_NodeTree5000Sprites)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareBatcher5000Quads)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    if (g_treeSeconds > 0 && g_bareSeconds > 0)
        std::printf("node tree %.3f ms, bare batcher %.3f ms a frame: the tree costs %.2f times the bare batcher\n",
                    g_treeSeconds * 1e3, g_bareSeconds * 1e3, g_treeSeconds / g_bareSeconds);
    benchmark::Shutdown();
    return 0;
}
