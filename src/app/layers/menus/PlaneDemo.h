#pragma once
// The firing demo of the menus: a preview plane fires at fire levels 1 to 4 for one step each, then spends
// a phase in super mode, and starts again at level 1. Its bullets fly in the node that holds the plane
// (drawn by one batch node there) and are dropped once they leave the screen rectangle of that node's
// coordinates.
#include <memory>

#include "app/sprites/BulletArray.h"
#include "app/sprites/BulletBatchNode.h"
#include "app/sprites/Player.h"
#include "engine/Random.h"

// The clock of the demo, on its own: which fire level the plane should have, frame by frame. It counts
// whole frames (60 a second), so a step of 2.5 s is exactly 150 frames however often it repeats.
class PlaneDemoClock {
public:
    static constexpr int kSuperPhase = 5;
    explicit PlaneDemoClock(double stepSeconds, double superSeconds = 5);

    enum class Change { None, Level, Super };
    // One frame; says whether the plane changes its fire level (to level()) or enters super mode.
    Change advance();
    int level() const { return level_; }
    // Back to fire level 1 with a full step.
    void restart();

private:
    int step_, super_;
    int timer_;
    int level_ = 1;
};

class PlaneDemo {
public:
    static constexpr int kBulletsReserve = 512;

    // The plane must already stand in its holder; the bullets join the holder under the given tag.
    PlaneDemo(PlayerPtr plane, double stepSeconds, int bulletTag, double superSeconds = 5);
    // A plane rebuilt in the middle of a demo carries on with the running clock, at its current fire level
    // (the fifth, the super-mode guns, during the super-mode phase, without the transformation).
    PlaneDemo(PlayerPtr plane, const PlaneDemoClock& clock, int bulletTag);
    // One frame of the demo.
    void update();
    // A page turn: fire level 1 again with a full step.
    void restart();

    const PlaneDemoClock& clock() const { return clock_; }
    Player& plane() const { return *plane_; }
    const BulletArray& bullets() const { return batch_->bullets(); }

private:
    void moveBullets();

    PlayerPtr plane_;
    // Drawn under the plane's holder, which keeps it while the screen shows it.
    std::shared_ptr<BulletBatchNode> batch_ = BulletBatchNode::create(kBulletsReserve);
    engine::Random random_;
    PlaneDemoClock clock_;
};
