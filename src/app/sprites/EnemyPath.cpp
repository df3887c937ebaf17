/*
 * Sets up a flight from an enemy's record, then moves it one frame at a time. makeEnemyPath picks
 * the shape, the first heading and the speed change per frame; run steers by shape, moves the
 * position and then eases the speed. Easing rebuilds velocity as dir times speed, so whatever
 * turns one of the two must turn the other.
 */
#include "app/sprites/EnemyPath.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Log.h"

using engine::Vec2;

Vec2 headingTo(Vec2 from, Vec2 to, Vec2 previous) {
    const Vec2 d = to - from;
    const double len = d.length();
    if (len == 0) return previous;
    return d * (1 / len);
}

namespace {

std::vector<Vec2> loopWaypoints(PathShape shape, const dataEnemy::Region& r, double d) {
    double top = r.y1 - d, bottom = r.y2 + d;
    // Too large an inset would swap top and bottom: edges at 500 and 400 with d 80 give 420 and
    // 480, so both become 450.
    if (top < bottom) top = bottom = (r.y1 + r.y2) / 2;
    const double left = r.x1 + d, right = r.x2 - d, middle = (r.x1 + r.x2) / 2;
    const Vec2 centre{middle, (r.y1 + r.y2) / 2};
    switch (shape) {
        case PathShape::Rectangle: return {centre, {left, top}, {right, top}, {right, bottom}, {left, bottom}};
        case PathShape::TriangleUp: return {centre, {middle, top}, {right, bottom}, {left, bottom}};
        case PathShape::TriangleDown: return {centre, {left, top}, {right, top}, {middle, bottom}};
        // A bounce gets just the centre, which makeEnemyPath uses for its first heading.
        default: return {centre};
    }
}

// One axis of a bounce: put on the crossed edge and turned back.
void bounceAxis(double& p, double& v, double& heading, double low, double high) {
    // The overshoot is dropped, not reflected: p 95, v 10 and high 100 give p 100 and v -10.
    // heading flips too, or the easing in run would bring back the old direction.
    if (p + v > high) {
        p = high;
        v = -v;
        heading = -heading;
    } else if (p + v < low) {
        p = low;
        v = -v;
        heading = -heading;
    } else {
        p += v;
    }
}

bool farOutside(Vec2 p, engine::Size screen) {
    return p.x < -kPathScreenMargin || p.x > screen.width + kPathScreenMargin || p.y < -kPathScreenMargin ||
           p.y > screen.height + kPathScreenMargin;
}

}  // namespace

EnemyPath makeEnemyPath(const dataEnemy::EnemyRecord& record, Vec2 spawn, const dataEnemy::Region& region,
                        engine::Size screen) {
    EnemyPath path;
    path.shape = static_cast<PathShape>(record.trace.shape);
    path.region = region;
    path.rate = record.rate;
    path.speed = record.initRate;
    // Spreads the speed change over initTime frames: from 2 to 6 in 40 frames is 0.1 a frame. A
    // missing, zero or negative time gives 0, meaning no easing.
    path.step = record.initTime && *record.initTime > 0 ? (record.rate - record.initRate) / *record.initTime : 0;
    path.pos = spawn;
    if (record.trace.shape < 1 || record.trace.shape > 5) {
        engine::logError("enemy path: unknown shape " + std::to_string(record.trace.shape) + ", flying straight down");
        path.shape = PathShape::Straight;
        path.velocity = Vec2{0, -1} * path.speed;
        path.dir = {0, -1};
        path.rotation = 180;
        return path;
    }
    if (path.shape == PathShape::Straight) {
        const double angle = record.trace.angle.value_or(0);
        path.pos.x = std::clamp(spawn.x, 0.0, screen.width);
        path.rotation = angle;
        // Angle 0 points up and angles turn clockwise: 90 gives (1, 0) and 180 gives (0, -1).
        path.dir = {std::sin(engine::degToRad(angle)), std::cos(engine::degToRad(angle))};
    } else {
        path.waypoints = loopWaypoints(path.shape, region, record.trace.distance);
        path.dir = headingTo(spawn, path.waypoints[0], {1, 0});
    }
    path.velocity = path.dir * path.speed;
    return path;
}

void EnemyPath::run(engine::Size screen) {
    if (gone) return;
    switch (shape) {
        case PathShape::Rectangle:
        case PathShape::TriangleUp:
        case PathShape::TriangleDown:
            // Arrival means within one frame's travel, fraction dropped: 5.9 away at speed 5
            // counts. The position is not snapped to the waypoint, and any easing still under way
            // ends here.
            if (std::floor(pos.distance(waypoints[target])) <= speed) {
                // The loop wraps to index 1, so the centre is flown to once; a list of one point
                // stays on index 0.
                target = target + 1 < waypoints.size() ? target + 1 : std::min<std::size_t>(1, waypoints.size() - 1);
                dir = headingTo(pos, waypoints[target], dir);
                speed = rate;
                velocity = dir * rate;
            }
            pos += velocity;
            break;
        case PathShape::Bounce:
            bounceAxis(pos.x, velocity.x, dir.x, region.x1, region.x2);
            // Low bound first: on this axis that is y2, the edge loopWaypoints takes as the
            // bottom.
            bounceAxis(pos.y, velocity.y, dir.y, region.y2, region.y1);
            break;
        case PathShape::Straight:
            if (farOutside(pos, screen)) {
                gone = true;
                return;
            }
            pos += velocity;
            break;
    }
    if (step != 0 && speed != rate) {
        speed += step;
        // The last step is cut to land exactly on rate, which makes the speed != rate test end the
        // easing.
        if ((step > 0 && speed > rate) || (step < 0 && speed < rate)) speed = rate;
        velocity = dir * speed;
    }
}
