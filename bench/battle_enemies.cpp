// Per-frame cost of a crowded wave: 40 enemy planes of the tables' looping kinds (some with beams) and a boss
// with its parts standing, driven as the battle drives them (beams, guns into the enemy bullets, flight), plus
// the engine's frame (actions, the skeleton, the parts' aim); then the same under fire, every enemy and part
// hit on every frame. The bullets only fly; their own cost is
// battle_bullets' business. Reports ms a frame and heap allocations a frame.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "app/sprites/Boss.h"
#include "app/sprites/BulletArray.h"
#include "app/sprites/Enemy.h"
#include "app/tables/loadGameTables.h"
#include "engine/Animation.h"
#include "engine/AnimationCache.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "engine/testing/Harness.h"

#include "HeapCounter.h"

namespace {

constexpr size_t kPlanes = 40;

struct Wave {
    engine::test::Harness harness;
    engine::ScenePtr scene = engine::Scene::create();
    engine::NodePtr plane = engine::Node::create();
    std::vector<EnemyPtr> planes;
    BossPtr boss;
    BulletArray bullets{16384};
    engine::Random rng{42};
    size_t fired = 0, beamsOn = 0;

    Wave() {
        engine::FileUtils::instance().setResourceRoot(STARWING_SOURCE_DIR);
        tables::loadGameTables(harness.director().getVisibleSize());
        for (const char* sheet : {"res/enemy/plane.plist", "res/enemy/bullet.plist", "res/animation/burn.plist"})
            engine::SpriteFrameCache::instance().loadSheet(sheet);
        engine::AnimationCache::instance().addAnimation(
            engine::Animation::createWithFrameNames({"burn1.png", "burn2.png", "burn3.png"}, 0.08), "burn");
        harness.runScene(scene);
        plane->setPosition(320, 200);
        scene->addChild(plane);
        // Looping kinds, those with beams first, so that some beams run too.
        std::vector<int> ids;
        for (bool withBeams : {true, false})
            for (const auto& [id, record] : dataEnemy::detail::loaded().enemy)
                if (id < 100000 && record.trace.shape != 5 && record.laser.empty() != withBeams &&
                    ids.size() < kPlanes)
                    ids.push_back(id);
        for (size_t i = 0; i < ids.size(); ++i) {
            auto e = Enemy::newEnemy(ids[i], static_cast<int>(9 + i % 8));
            scene->addChild(e, 2);
            planes.push_back(e);
        }
        boss = Boss::newBoss(410101, 12, plane, 1, 1, rng);
        scene->addChild(boss, 3);
        harness.stepFrames(130);  // its entry ends and its parts stand
    }

    void drive(Enemy& enemy) {
        for (size_t i = 0; i < enemy.weapons.size(); ++i) {
            EnemyPiece* piece = enemy.weapons[i];
            if (!piece->isAlive() || piece->unable) continue;
            for (const auto& beam : piece->laser) {
                beam->update();
                beamsOn += beam->isShining();
            }
            fired += piece->fire(320, 200, bullets, rng);
        }
        enemy.run();
    }

    // The plane's fire lands on every enemy and part, a little each frame (none of them dies).
    void hitAll() {
        for (auto& e : planes) e->byHit(0.001);
        for (size_t i = 1; i < boss->weapons.size(); ++i) boss->weapons[i]->byHit(0.001);
        boss->byHit(0.001);
    }

    void frame(bool underFire) {
        if (underFire) hitAll();
        for (auto& e : planes) drive(*e);
        drive(*boss);
        for (Bullet& b : bullets.bullets()) b.run(harness.director().getVisibleSize());
        bullets.removeInactive();
        harness.stepFrames(1);
    }
};

// range(0): 1 when every enemy and part is hit on every frame.
void BM_EnemyWaveFrame(benchmark::State& state) {
    Wave wave;
    const bool underFire = state.range(0) == 1;
    for (int i = 0; i < 300; ++i) wave.frame(underFire);  // warm: guns into their rhythm, arrays at their size
    wave.fired = wave.beamsOn = 0;
    const auto allocationsBefore = g_allocations.load();
    for (auto _ : state) wave.frame(underFire);
    const double frames = double(state.iterations());
    state.counters["allocs/frame"] = double(g_allocations.load() - allocationsBefore) / frames;
    state.counters["bullets fired/frame"] = double(wave.fired) / frames;
    state.counters["beams on/frame"] = double(wave.beamsOn) / frames;
    state.counters["enemies"] = double(wave.planes.size() + 1);
    state.counters["boss parts"] = double(wave.boss->parts().size());
}
BENCHMARK(BM_EnemyWaveFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
