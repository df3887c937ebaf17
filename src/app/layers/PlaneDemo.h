#pragma once
// The firing demo of the menus: a preview plane fires at fire levels 1 to 4 for one step each, then spends
// a phase in super mode, and starts again at level 1. Its bullets go into a node of the caller's choosing,
// carry the demo's tag, and are removed once they leave the screen rectangle of that node's coordinates.
#include <functional>
#include <vector>

#include "engine/Node.h"

// The clock of the demo, on its own: which fire level the plane should have, frame by frame.
class PlaneDemoClock {
public:
    static constexpr int kSuperPhase = 5;
    explicit PlaneDemoClock(double stepSeconds, double superSeconds = 5)
        : step_(stepSeconds), super_(superSeconds), timer_(stepSeconds) {}

    enum class Change { None, Level, Super };
    // One frame of dt seconds; says whether the plane changes its fire level (to level()) or enters super mode.
    Change advance(double dt);
    int level() const { return level_; }
    // Back to fire level 1 with a full step.
    void restart();

private:
    double step_, super_;
    double timer_;
    int level_ = 1;
};

// What the demo drives: the preview plane and how its bullets move.
struct DemoPlane {
    engine::NodePtr node;
    std::function<void(int level)> setLevel;
    std::function<void()> powerful;
    // One frame of the plane (its own step, its beams) and its shot: the new bullets, not yet attached.
    std::function<std::vector<engine::NodePtr>()> runAndFire;
    // One frame of a bullet's flight.
    std::function<void(engine::Node& bullet)> moveBullet;
};

// The player's plane as equipped, for the main menu and the hangar.
DemoPlane createMenuPlane();

class PlaneDemo {
public:
    PlaneDemo(DemoPlane plane, engine::Node* bulletNode, double stepSeconds, int bulletTag, double superSeconds = 5);
    // One frame of the demo.
    void update(double dt);
    const PlaneDemoClock& clock() const { return clock_; }
    const DemoPlane& plane() const { return plane_; }

private:
    void moveBullets();

    DemoPlane plane_;
    engine::Node* bulletNode_;
    int tag_;
    PlaneDemoClock clock_;
};
