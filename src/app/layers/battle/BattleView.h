#pragma once
// A read-only look into a running battle for tests, the autopilot and the benchmarks: the actors in the
// order they were added, the wave clock, the drop plans and the counters. It reads the live battle, so a
// view taken once stays current.
#include <array>
#include <optional>
#include <span>

#include "app/layers/battle/BattleActors.h"
#include "app/layers/battle/DropPlan.h"

class MainLayer;
struct BattlePeaks;
struct PlaneWear;

class BattleView {
public:
    explicit BattleView(const MainLayer& battle) : battle_(battle) {}

    const BattlePlane& plane() const;
    std::span<const BattleEnemyPtr> enemies() const;
    std::span<const BattlePickupPtr> pickups() const;
    const BattleBullets& playerBullets() const;
    const BattleBullets& enemyBullets() const;

    int levelId() const;
    int waveIndex() const;  // 1-based
    int waveFrame() const;
    int waveCount() const;
    int entriesLeft() const;  // of the current wave
    int spawnEntries() const;  // over all waves
    int tagCounter() const;
    bool levelDone() const;
    // Frames counted since the level was done.
    std::optional<int> victoryFrames() const;
    bool victoryShown() const;
    bool defeatShown() const;
    int diamondCount() const;
    double startHp() const;
    double powerFactor() const;
    const std::array<DropPlan, kPickupKinds>& dropPlan() const;
    bool isPaused() const;
    bool bombActive() const;
    bool enemyFireEnabled() const;
    bool isTracking() const;
    const BattlePeaks& peaks() const;
    const PlaneWear& wear() const;
    uint64_t steps() const;  // battle steps run

private:
    const MainLayer& battle_;
};
