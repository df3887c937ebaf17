// One battle frame of bullets at full load: 2,000 enemy bullets and 300 of the player's (a stress case
// far past any level), and the real peak of the last level, 177 enemy bullets, made by the game's own guns (the plane's default items in the super mode and enemy gun sets from the tables),
// through firing, their per-frame run, the hit tests against the plane and a row of enemy boxes, the
// pictures' tick, drawing into quads (a renderer that counts what it is handed) and the removal of the
// finished ones. Reports ms a frame and heap allocations a frame (none once the arrays are warm).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "app/sprites/BulletBatchNode.h"
#include "app/sprites/PlayerModel.h"
#include "app/sprites/fire.h"
#include "app/tables/dataEnemy.h"
#include "config.h"
#include "engine/FileUtils.h"
#include "engine/SpriteFrameCache.h"
#include "engine/testing/Harness.h"
#include "engine/testing/Screenshots.h"

#include "HeapCounter.h"

namespace {

constexpr size_t kStressEnemyBullets = 2000, kPeakEnemyBullets = 177, kPlayerBullets = 300;
constexpr int kEmitters = 24, kEnemyBoxes = 12;
const engine::Size kScreen{640, 960};

// Takes the quads as the window's renderer would, and only counts them.
class CountingRenderer : public engine::Renderer {
public:
    bool isDrawing() const override { return true; }
    void drawQuads(const engine::Texture&, const engine::ShaderProgram*, engine::BlendFunc,
                   std::span<const engine::Quad> quads) override {
        quads_ += quads.size();
        ++calls_;
    }
    size_t quads_ = 0, calls_ = 0;
};

PlayerLoadout defaultItems() {
    auto item = [](int id, double attack) {
        EquipmentData e;
        e.id = id;
        e.attack = attack;
        return e;
    };
    return {item(1, 240), item(28, 1e12), item(19, 240), item(10, 240)};  // an armor that never breaks
}

// Enemy gun sets of the tables that have guns.
std::vector<tables::WeaponSet> enemyGunSets() {
    std::vector<tables::WeaponSet> sets;
    for (const auto& [id, record] : dataEnemy::detail::loaded().enemy) {
        if (sets.size() == kEmitters) break;
        if (record.weapon.guns.empty()) continue;
        tables::WeaponSet own = dataEnemy::getEnemy(id)->weapon;  // each emitter keeps its own clocks
        own.bulletAttackFactor = 1;
        sets.push_back(std::move(own));
    }
    return sets;
}

struct BattleBullets {
    engine::test::Harness harness;
    std::unique_ptr<engine::test::GlWindow> window;  // made before the sheets load, so they reach the GL
    size_t enemyTarget;
    std::shared_ptr<BulletBatchNode> enemyBatch = BulletBatchNode::create(enemyTarget * 2),
                                     playerBatch = BulletBatchNode::create(kPlayerBullets * 2);
    BulletArray &enemy = enemyBatch->bullets(), &player = playerBatch->bullets();
    std::vector<tables::WeaponSet> enemyGuns;
    std::vector<engine::Vec2> emitters;
    std::vector<engine::Rect> enemyBoxes;
    PlayerModel plane = PlayerModel::battle(defaultItems(), 4000);
    engine::Vec2 planeAt{320, 240};
    std::vector<Bullet> enemyPool, playerPool;  // bullets as the guns formed them, to keep the load up
    size_t nextEnemy = 0, nextPlayer = 0;
    size_t enemyFlying = 0, playerFlying = 0;  // this frame's load, fired and topped up
    CountingRenderer renderer;
    engine::Random rng{42};

    BattleBullets(bool inWindow, size_t enemyBullets) : enemyTarget(enemyBullets) {
        if (inWindow) window = std::make_unique<engine::test::GlWindow>();
        auto& files = engine::FileUtils::instance();
        files.setResourceRoot(STARWING_SOURCE_DIR);
        files.addSearchPath("res/");
        auto& frames = engine::SpriteFrameCache::instance();
        frames.loadSheet(GAME_IMAGE::PLAYER_BULLET_FILE);
        frames.loadSheet("res/enemy/bullet.plist");
        frames.loadSheet("res/animation/hit.plist");
        enemyGuns = enemyGunSets();
        for (size_t i = 0; i < enemyGuns.size(); ++i) emitters.push_back({40 + 560.0 * i / kEmitters, 900});
        for (int i = 0; i < kEnemyBoxes; ++i) enemyBoxes.push_back({20 + 50.0 * i, 700, 60, 60});
        plane.powerful();
        fillPools();
    }

    void fillPools() {
        BulletArray formedEnemy, formedPlayer;
        std::vector<tables::WeaponSet> guns = enemyGuns;
        PlayerModel shooter = plane;
        for (int frame = 0; frame < 900; ++frame) {
            for (size_t i = 0; i < guns.size(); ++i)
                fire(guns[i], emitters[i].x, emitters[i].y, planeAt, formedEnemy, rng);
            shooter.fire(planeAt, std::nullopt, formedPlayer, rng);
            if (frame % 240 == 0) shooter.powerful();
        }
        enemyPool.assign(formedEnemy.bullets().begin(), formedEnemy.bullets().end());
        playerPool.assign(formedPlayer.bullets().begin(), formedPlayer.bullets().end());
    }

    static void topUp(BulletArray& side, size_t target, const std::vector<Bullet>& pool, size_t& next) {
        while (side.size() < target && !pool.empty()) {
            side.add(pool[next]);
            next = (next + 1) % pool.size();
        }
    }

    void frame() { frame(renderer); }

    void frame(engine::Renderer& drawTo) {
        plane.run();
        if (!plane.isSuperMode()) plane.powerful();
        plane.fire(planeAt, engine::Vec2{320, 730}, player, rng);
        for (size_t i = 0; i < enemyGuns.size(); ++i)
            fire(enemyGuns[i], emitters[i].x, emitters[i].y, planeAt, enemy, rng);
        topUp(enemy, enemyTarget, enemyPool, nextEnemy);
        topUp(player, kPlayerBullets, playerPool, nextPlayer);
        enemyFlying = enemy.size();
        playerFlying = player.size();

        for (Bullet& b : player.bullets()) {
            const auto p = b.run(kScreen);
            if (!p || !b.isActive()) continue;
            for (const engine::Rect& box : enemyBoxes) {
                if (box.containsPoint(*p)) {
                    b.byHit(rng);
                    break;
                }
            }
        }
        const engine::Rect planeBox = plane.getBox(planeAt);
        for (Bullet& b : enemy.bullets()) {
            const auto p = b.run(kScreen);
            if (p && b.isActive() && planeBox.containsPoint(*p) && plane.byHit(b.attack, rng)) b.burn();
        }
        enemyBatch->tick();
        playerBatch->tick();
        playerBatch->draw(drawTo, engine::AffineTransform::identity());
        enemyBatch->draw(drawTo, engine::AffineTransform::identity());
        player.removeInactive();
        enemy.removeInactive();
    }
};

void BM_BattleBulletsFrame(benchmark::State& state) {
    BattleBullets battle(false, size_t(state.range(0)));
    for (int i = 0; i < 300; ++i) battle.frame();  // warm: the arrays and buffers reach their size
    battle.renderer.quads_ = battle.renderer.calls_ = 0;
    size_t enemyAlive = 0, playerAlive = 0;
    const auto allocationsBefore = g_allocations.load();
    for (auto _ : state) {
        battle.frame();
        enemyAlive += battle.enemyFlying;
        playerAlive += battle.playerFlying;
    }
    const double frames = double(state.iterations());
    state.counters["allocs/frame"] = double(g_allocations.load() - allocationsBefore) / frames;
    state.counters["enemyBullets"] = double(enemyAlive) / frames;
    state.counters["playerBullets"] = double(playerAlive) / frames;
    state.counters["quads/frame"] = double(battle.renderer.quads_) / frames;
    state.counters["drawCalls/frame"] = double(battle.renderer.calls_) / frames;
}

BENCHMARK(BM_BattleBulletsFrame)->ArgName("enemyBullets")->Arg(kStressEnemyBullets)->Arg(kPeakEnemyBullets)->Unit(benchmark::kMillisecond);

// The same frames drawn for real by the window's renderer (offscreen GL), each waited for until the GL
// has finished it.
void BM_BattleBulletsFrameInWindow(benchmark::State& state) {
    BattleBullets battle(true, size_t(state.range(0)));
    if (!battle.window->ok()) {
        state.SkipWithError("no GL context can be made here");
        return;
    }
    engine::Renderer& gl = battle.window->renderer();
    auto drawnFrame = [&] {
        gl.beginFrame(kScreen);
        battle.frame(gl);
        gl.endFrame();
        gl.finish();
    };
    for (int i = 0; i < 300; ++i) drawnFrame();
    const auto allocationsBefore = g_allocations.load();
    for (auto _ : state) drawnFrame();
    const auto stats = gl.getFrameStats();
    state.counters["allocs/frame"] = double(g_allocations.load() - allocationsBefore) / double(state.iterations());
    state.counters["quads"] = double(stats.quads);
    state.counters["drawCalls"] = double(stats.drawCalls);
}

BENCHMARK(BM_BattleBulletsFrameInWindow)->ArgName("enemyBullets")->Arg(kStressEnemyBullets)->Arg(kPeakEnemyBullets)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
