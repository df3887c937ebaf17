// The engine under a battle's load, headless: 2,000 enemy bullets, 300 player bullets, 150 pickups and 30
// enemies on one layer, 5% of them replaced every frame, a looping frame animation on every enemy bullet and
// pickup, and a drag on every frame. Each iteration is one whole frame (the drag, then timers, actions and
// drawing into a renderer that counts quads). Three ways to build the same battle:
//   NodePerThing  a sprite node per bullet with its own update, made and removed as things come and go;
//   Pool          sprites made once and hidden when idle, one update for all, each keeping its animation;
//   Batch         plain records moved by one update and drawn by one node in one batch.
// Reported: ms per frame and heap allocations per frame (counted here by replacing operator new), once the
// load has run long enough to reach its steady state.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <span>
#include <vector>

#include "engine/Actions.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteQuad.h"
#include "engine/Texture.h"
#include "engine/testing/Harness.h"
#include "engine/testing/RecordingRenderer.h"

#include "HeapCounter.h"

using namespace engine;

namespace {

enum class Kind { EnemyBullet, PlayerBullet, Pickup, Enemy };
constexpr int kEnemyBullets = 2000, kPlayerBullets = 300, kPickups = 150, kEnemies = 30;
constexpr int kThings = kEnemyBullets + kPlayerBullets + kPickups + kEnemies;
constexpr int kReplacedPerFrame = kThings / 20;
constexpr int kWarmUpFrames = 240;
constexpr int kAnimationFrames = 4;
constexpr double kAnimationDelay = 0.1;

Kind kindOf(int slot) {
    if (slot < kEnemyBullets) return Kind::EnemyBullet;
    if (slot < kEnemyBullets + kPlayerBullets) return Kind::PlayerBullet;
    if (slot < kEnemyBullets + kPlayerBullets + kPickups) return Kind::Pickup;
    return Kind::Enemy;
}

bool isAnimated(Kind k) { return k == Kind::EnemyBullet || k == Kind::Pickup; }

// Where a thing enters and how it moves, from its slot and a counter: the same for every variant.
struct Spawn {
    Vec2 at, velocity;
};
Spawn spawnFor(int slot, uint64_t serial) {
    const double x = double((serial * 7919 + uint64_t(slot) * 104729) % 640);
    const double y = double((serial * 3571 + uint64_t(slot) * 15485863) % 960);
    const double vx = double(int(serial % 7) - 3) * 0.5, vy = kindOf(slot) == Kind::PlayerBullet ? 35 : -10;
    return {{x, y}, {vx, vy}};
}

// One sheet: frames of 8x8 texels, four of an enemy bullet, four of a pickup, a player bullet, an enemy.
struct Art {
    TexturePtr sheet = Texture::create(Image(64, 64, {255, 255, 255, 255}), "battle-sheet");
    std::vector<SpriteFramePtr> bulletFrames, pickupFrames;
    SpriteFramePtr playerBullet, enemy;
    AnimationPtr bulletLoop, pickupLoop;

    Art() {
        for (int i = 0; i < kAnimationFrames; ++i) {
            bulletFrames.push_back(SpriteFrame::create(sheet, {double(8 * i), 0, 8, 8}));
            pickupFrames.push_back(SpriteFrame::create(sheet, {double(8 * i), 8, 8, 8}, false, {1, 0}, {10, 10}));
        }
        playerBullet = SpriteFrame::create(sheet, {0, 16, 4, 12});
        enemy = SpriteFrame::create(sheet, {16, 16, 32, 32}, true, {0, 0}, {32, 32});
        bulletLoop = Animation::create(bulletFrames, kAnimationDelay);
        pickupLoop = Animation::create(pickupFrames, kAnimationDelay);
    }
    const SpriteFramePtr& still(Kind k) const {
        switch (k) {
            case Kind::EnemyBullet: return bulletFrames[0];
            case Kind::Pickup: return pickupFrames[0];
            case Kind::PlayerBullet: return playerBullet;
            case Kind::Enemy: return enemy;
        }
        return enemy;
    }
    ActionPtr loopFor(Kind k) const {
        return Forever::create(Animate::create(k == Kind::Pickup ? pickupLoop : bulletLoop));
    }
};

// The running scene, the battle layer with the plane the drag moves, and the counting renderer.
struct Battle {
    test::Harness harness;
    test::RecordingRenderer& renderer = harness.recordDrawing(test::RecordingRenderer::Keep::CountsOnly);
    Art art;
    ScenePtr scene = Scene::create();
    NodePtr layer = Node::create();
    SpritePtr plane = Sprite::createWithSpriteFrame(art.enemy);
    Touch finger;
    uint64_t serial = 0;
    int nextReplaced = 0;

    Battle() {
        harness.runScene(scene);
        layer->setContentSize({640, 960});
        scene->addChild(layer);
        plane->setPosition(320, 150);
        layer->addChild(plane, 10);
        auto drag = TouchListener::create();
        drag->onTouchBegan = [](Touch&) { return true; };
        drag->onTouchMoved = [this](Touch& t) { plane->setPosition(plane->getPosition() + (t.location - t.previousLocation)); };
        harness.director().getEventDispatcher().addEventListenerWithSceneGraphPriority(drag, layer.get());
        finger.location = finger.previousLocation = finger.startLocation = {320, 150};
        harness.director().getEventDispatcher().dispatchTouches(TouchPhase::Began, std::span<Touch>(&finger, 1));
    }

    // The drag of this frame, then the frame.
    void frame() {
        finger.previousLocation = finger.location;
        finger.location.x = 320 + double(serial % 40) - 20;
        harness.director().getEventDispatcher().dispatchTouches(TouchPhase::Moved, std::span<Touch>(&finger, 1));
        harness.director().mainLoopStep();
    }

    // The slots replaced this frame, in turn round all of them.
    template <class Replace>
    void replaceSome(Replace replace) {
        for (int i = 0; i < kReplacedPerFrame; ++i) {
            replace(nextReplaced, spawnFor(nextReplaced, ++serial));
            nextReplaced = (nextReplaced + 1) % kThings;
        }
    }
};

void measure(benchmark::State& state, Battle& battle) {
    for (int i = 0; i < kWarmUpFrames; ++i) battle.frame();
    const uint64_t allocationsBefore = g_allocations.load();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) battle.frame();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double frames = double(state.iterations());
    state.counters["ms_per_frame"] = seconds * 1000 / frames;
    state.counters["allocs_per_frame"] = double(g_allocations.load() - allocationsBefore) / frames;
    state.counters["quads"] = double(battle.renderer.quads());
    state.counters["draw_calls"] = double(battle.renderer.drawCalls());
}

// --- A sprite node per thing, each with its own update ---

void NodePerThing(benchmark::State& state) {
    Battle battle;
    std::vector<SpritePtr> things(kThings);
    auto make = [&](int slot, Spawn s) {
        const Kind kind = kindOf(slot);
        auto sprite = Sprite::createWithSpriteFrame(battle.art.still(kind));
        sprite->setPosition(s.at);
        Sprite* raw = sprite.get();
        const Vec2 v = s.velocity;
        sprite->scheduleUpdate([raw, v](double) { raw->setPosition(raw->getPosition() + v); });
        if (isAnimated(kind)) sprite->runAction(battle.art.loopFor(kind));
        battle.layer->addChild(sprite);
        things[size_t(slot)] = std::move(sprite);
    };
    for (int slot = 0; slot < kThings; ++slot) make(slot, spawnFor(slot, 0));
    battle.layer->scheduleUpdate([&](double) {
        battle.replaceSome([&](int slot, Spawn s) {
            things[size_t(slot)]->removeFromParent();
            make(slot, s);
        });
    });
    measure(state, battle);
}
BENCHMARK(NodePerThing)->Unit(benchmark::kMillisecond);

// --- Sprites made once and hidden when idle; one update moves them all ---

void Pool(benchmark::State& state) {
    Battle battle;
    struct Pooled {
        SpritePtr sprite;
        ActionPtr loop;  // made once, run again each time the sprite comes back
        Vec2 velocity;
    };
    // Two sprites of its kind for every slot: one shown, one idle to take over when the thing is replaced.
    std::vector<Pooled> pool;
    std::vector<int> shown(kThings, 0);
    for (int i = 0; i < 2 * kThings; ++i) {
        const Kind kind = kindOf(i / 2);
        Pooled p{Sprite::createWithSpriteFrame(battle.art.still(kind)), isAnimated(kind) ? battle.art.loopFor(kind) : nullptr, {}};
        p.sprite->setVisible(false);
        battle.layer->addChild(p.sprite);
        pool.push_back(std::move(p));
    }
    auto show = [&](int slot, Spawn s) {
        Pooled& p = pool[size_t(2 * slot + shown[size_t(slot)])];
        p.sprite->setPosition(s.at);
        p.sprite->setVisible(true);
        p.velocity = s.velocity;
        if (p.loop) p.sprite->runAction(p.loop);
    };
    for (int slot = 0; slot < kThings; ++slot) show(slot, spawnFor(slot, 0));
    battle.layer->scheduleUpdate([&](double) {
        for (int slot = 0; slot < kThings; ++slot) {
            Pooled& p = pool[size_t(2 * slot + shown[size_t(slot)])];
            p.sprite->setPosition(p.sprite->getPosition() + p.velocity);
        }
        battle.replaceSome([&](int slot, Spawn s) {
            Pooled& leaving = pool[size_t(2 * slot + shown[size_t(slot)])];
            leaving.sprite->stopAllActions();
            leaving.sprite->setVisible(false);
            shown[size_t(slot)] ^= 1;
            show(slot, s);
        });
    });
    measure(state, battle);
}
BENCHMARK(Pool)->Unit(benchmark::kMillisecond);

// --- Records drawn by one batching node ---

class ThingBatch : public Node {
public:
    struct Record {
        Vec2 position, velocity;
        Kind kind = Kind::Enemy;
        uint64_t bornFrame = 0;
    };

    explicit ThingBatch(const Art& art) : art_(art) {
        records_.resize(kThings);
        quads_.reserve(kThings);
    }
    std::vector<Record>& records() { return records_; }

    void step(uint64_t frame) {
        frame_ = frame;
        for (Record& r : records_) r.position += r.velocity;
    }

    void draw(Renderer& renderer, const AffineTransform& world) override {
        if (!renderer.isDrawing()) return;
        quads_.clear();
        for (const Record& r : records_) {
            // A looping animation picks its frame from the frames since the thing came.
            const auto shown = static_cast<size_t>(double(frame_ - r.bornFrame) / 60.0 / kAnimationDelay) % kAnimationFrames;
            const SpriteFrame& f = r.kind == Kind::EnemyBullet ? *art_.bulletFrames[shown]
                                   : r.kind == Kind::Pickup    ? *art_.pickupFrames[shown]
                                                               : *art_.still(r.kind);
            const Placement place{r.position, 0, 0, 1, 1, 0, 0, {}};
            quads_.push_back(makeSpriteQuad(f, world.concat(place.toTransform()), SpriteLook{}));
        }
        renderer.drawQuads(*art_.sheet, nullptr, BlendFunc::normal(), quads_);
    }
    // Records that move every step, drawn afresh.
    bool drawIsKept() const override { return false; }

private:
    const Art& art_;
    std::vector<Record> records_;
    std::vector<Quad> quads_;
    uint64_t frame_ = 0;
};

void Batch(benchmark::State& state) {
    Battle battle;
    auto batch = make<ThingBatch>(battle.art);
    battle.layer->addChild(batch);
    auto place = [&](int slot, Spawn s) {
        batch->records()[size_t(slot)] = {s.at, s.velocity, kindOf(slot), battle.harness.frame()};
    };
    for (int slot = 0; slot < kThings; ++slot) place(slot, spawnFor(slot, 0));
    battle.layer->scheduleUpdate([&](double) {
        batch->step(battle.harness.frame());
        battle.replaceSome(place);
    });
    measure(state, battle);
}
BENCHMARK(Batch)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
