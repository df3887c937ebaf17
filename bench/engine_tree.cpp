// Per-frame cost of the engine core: 5,000 nodes with running actions, updated and visited each frame.
#include <benchmark/benchmark.h>

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"

using namespace engine;

namespace {

// Counts what would be drawn, so the visit cannot be optimised away.
class CountingRenderer : public Renderer {
public:
    void drawSolidRect(const AffineTransform&, Size, Color4B) override { ++rects; }
    long rects = 0;
};

void buildTree(Scene& scene, int groups, int perGroup) {
    for (int g = 0; g < groups; ++g) {
        auto group = Node::create();
        group->setPosition(g * 10.0, 0);
        scene.addChild(group, g % 3);
        group->runAction(Forever::create(RotateBy::create(2.0, 360)));
        for (int i = 0; i < perGroup; ++i) {
            auto n = make<ColorLayer>(Color4B{200, 100, 50, 255}, Size{4, 4});
            n->setPosition(i * 3.0, i * 2.0);
            group->addChild(n, i % 5);
            n->runAction(Forever::create(
                Sequence::create(MoveBy::create(0.5, {10, 0}), MoveBy::create(0.5, {-10, 0}))));
        }
    }
}

void BM_FrameOf5000Nodes(benchmark::State& state) {
    Director::resetInstance();
    Director& d = Director::instance();
    auto scene = Scene::create();
    buildTree(*scene, 50, 99);  // 50 groups + 4,950 leaves = 5,000 nodes with actions
    d.runWithScene(scene);
    CountingRenderer renderer;
    d.setRenderer(&renderer);
    for (auto _ : state) d.mainLoopStep();
    benchmark::DoNotOptimize(renderer.rects);
    state.counters["nodes"] = 5000;
    d.setRenderer(nullptr);
    Director::resetInstance();
}
BENCHMARK(BM_FrameOf5000Nodes)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
