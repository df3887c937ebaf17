#pragma once
// How an enemy flies: one of five paths inside a screen region (a rectangle loop, a triangle with its apex
// up or down, a bounce inside the region) or a straight flight at an angle, with a speed that eases from the
// spawn speed to the cruising speed. Pure: the enemy node copies the position after each frame.
#include <cstddef>
#include <vector>

#include "app/tables/dataEnemy.h"
#include "engine/Geometry.h"

enum class PathShape { Rectangle = 1, TriangleUp = 2, TriangleDown = 3, Bounce = 4, Straight = 5 };

// A straight flyer is gone once it is this far outside the screen.
inline constexpr double kPathScreenMargin = 200;

struct EnemyPath {
    PathShape shape = PathShape::Straight;
    dataEnemy::Region region;                // where shapes 1 to 4 run
    std::vector<engine::Vec2> waypoints;     // [0] the region's centre, then the loop
    std::size_t target = 0;                  // index of the waypoint flown to
    engine::Vec2 pos;
    engine::Vec2 dir{1, 0};                  // heading, a unit vector
    engine::Vec2 velocity;                   // px per frame
    double speed = 0, rate = 0, step = 0;    // current and cruising speed, change per frame
    double rotation = 0;                     // straight flyers are drawn turned to their heading
    bool gone = false;                       // a straight flyer left the screen

    // One frame of flight (does nothing once gone). The caller skips it while the enemy is held.
    void run(engine::Size screen);
};

// The path of an enemy of `record` spawned at `spawn`; `region` is the record's region (unused by the
// straight flight). A region whose inset corners cross collapses to its middle line.
EnemyPath makeEnemyPath(const dataEnemy::EnemyRecord& record, engine::Vec2 spawn, const dataEnemy::Region& region,
                        engine::Size screen);

// The unit vector from `from` to `to`, or `previous` when the two points coincide.
engine::Vec2 headingTo(engine::Vec2 from, engine::Vec2 to, engine::Vec2 previous);
