// Enemy flight paths: the waypoints of each shape, the headings between them, the speed-up, the bounce and
// the straight flight off the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/sprites/EnemyPath.h"

namespace {

using engine::Vec2;

// Drives the flight path model alone, with no node: makeEnemyPath turns a record, a spawn point, a
// region and the screen size into a path, and each run call advances it by one frame. Shapes 1 to
// 3 loop through waypoints, shape 4 bounces inside its region and shape 5 flies straight until it
// is gone. Positions have y pointing up, so a region's top is its larger y. Most expected values
// are worked out by hand from the two constants and the record's distance, speed and angle.
constexpr engine::Size kScreen{640, 960};

// A negative initRate means no speed-up: the spawn speed is then set equal to the cruising speed.
// An initTime or angle left out stays unset in the record.
dataEnemy::EnemyRecord flyer(int shape, double distance, double rate, double initRate = -1,
                             std::optional<int> initTime = std::nullopt, std::optional<double> angle = std::nullopt) {
    dataEnemy::EnemyRecord r;
    r.trace = {shape, distance, angle};
    r.rate = rate;
    r.initRate = initRate < 0 ? rate : initRate;
    r.initTime = initTime;
    return r;
}

// Its centre is (200, 700), the first target of the looping shapes.
const dataEnemy::Region kRegion{0, 900, 400, 500};  // left, top, right, bottom

struct LoopCase {
    friend std::ostream& operator<<(std::ostream& os, const LoopCase& c) { return os << c.name; }
    std::string name;
    int shape;
    std::vector<Vec2> waypoints;  // after the centre
};

class LoopPaths : public ::testing::TestWithParam<LoopCase> {};

TEST_P(LoopPaths, VisitTheirWaypointsInOrderHeadingStraightAtEach) {
    const LoopCase& c = GetParam();
    // A distance of 50 pulls the corners in from the region's edges: x runs from 0 + 50 to 400 -
    // 50, and y from 900 - 50 down to 500 + 50, which gives the 50, 350, 850 and 550 of the cases.
    EnemyPath path = makeEnemyPath(flyer(c.shape, 50, 3), {200, 960}, kRegion, kScreen);
    ASSERT_EQ(path.waypoints.size(), c.waypoints.size() + 1);
    EXPECT_EQ(path.waypoints[0], Vec2(200, 700)) << "the first target is the region's centre";
    for (size_t i = 0; i < c.waypoints.size(); ++i) EXPECT_EQ(path.waypoints[i + 1], c.waypoints[i]) << i;

    // Two rounds: the target steps 1, 2, ..., n, then back to 1 (the centre is only the first target).
    std::vector<size_t> targets;
    size_t last = path.target;
    // The frame limit ends the loop if the path stops changing targets; the list then comes out
    // short and the last comparison fails.
    for (int frame = 0; frame < 4000 && targets.size() < 2 * c.waypoints.size(); ++frame) {
        path.run(kScreen);
        if (path.target != last) {
            last = path.target;
            targets.push_back(last);
            const Vec2 want = path.waypoints[last];
            // On the frame it turns, the enemy already moves with its new velocity, so taking that
            // one step back gives the point the heading was computed from.
            const Vec2 from = path.pos - path.velocity;  // where it turned
            const Vec2 unit = (want - from) * (1 / (want - from).length());
            EXPECT_NEAR(path.dir.x, unit.x, 1e-9);
            EXPECT_NEAR(path.dir.y, unit.y, 1e-9);
            EXPECT_NEAR(path.velocity.length(), 3, 1e-9) << "turning ends any speed-up";
        }
    }
    std::vector<size_t> expected;
    for (int round = 0; round < 2; ++round)
        for (size_t i = 1; i <= c.waypoints.size(); ++i) expected.push_back(i);
    EXPECT_EQ(targets, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, LoopPaths,
    ::testing::Values(LoopCase{"rectangle", 1, {{50, 850}, {350, 850}, {350, 550}, {50, 550}}},
                      LoopCase{"apexUp", 2, {{200, 850}, {350, 550}, {50, 550}}},
                      LoopCase{"apexDown", 3, {{50, 850}, {350, 850}, {200, 550}}}),
    [](const auto& info) { return info.param.name; });

TEST(EnemyPath, CornersThatCrossCollapseOntoTheMiddleLineAndTheEnemyShuttlesWithoutNaN) {
    const dataEnemy::Region region4{0, 864, 640, 672};
    EnemyPath path = makeEnemyPath(flyer(1, 200, 2), {320, 960}, region4, kScreen);
    // Pulled in by 200, the top edge becomes 664 and the bottom edge 872, which have crossed, so
    // both fall back to the middle, 768. The sides, 200 and 440, do not cross. That makes
    // waypoints 2 and 3 the same point, a heading of length zero.
    const std::vector<Vec2> expected{{320, 768}, {200, 768}, {440, 768}, {440, 768}, {200, 768}};
    EXPECT_EQ(path.waypoints, expected);
    double lo = 1e9, hi = -1e9;
    for (int frame = 0; frame < 3000; ++frame) {
        path.run(kScreen);
        ASSERT_TRUE(std::isfinite(path.pos.x) && std::isfinite(path.pos.y)) << frame;
        // The first 300 frames are left out, as they include the way down from y 960 to the middle
        // line.
        if (frame > 300) {
            lo = std::min(lo, path.pos.x);
            hi = std::max(hi, path.pos.x);
            EXPECT_NEAR(path.pos.y, 768, 1e-3);
        }
    }
    // A waypoint counts as reached within about one step, so the turning points may be off by the
    // speed of 2.
    EXPECT_NEAR(lo, 200, 2);
    EXPECT_NEAR(hi, 440, 2);
}

TEST(EnemyPath, AZeroLengthHeadingKeepsThePreviousOne) {
    EXPECT_EQ(headingTo({5, 5}, {5, 5}, {0, -1}), Vec2(0, -1));
    // Landed exactly on a corner whose successor is the same point.
    EnemyPath path = makeEnemyPath(flyer(1, 200, 2), {320, 960}, {0, 864, 640, 672}, kScreen);
    path.pos = path.waypoints[2];
    path.target = 2;
    path.dir = {1, 0};
    path.run(kScreen);
    EXPECT_EQ(path.target, 3u);
    EXPECT_EQ(path.dir, Vec2(1, 0));
    // Waypoint 3 equals waypoint 2, so the old heading to the right stays and the frame's 2 px go
    // past the corner, from 440 to 442.
    EXPECT_EQ(path.pos, Vec2(442, 768));
    // A spawn exactly on the centre starts heading right.
    EXPECT_EQ(makeEnemyPath(flyer(2, 50, 3), {200, 700}, kRegion, kScreen).dir, Vec2(1, 0));
}

TEST(EnemyPath, AReachedWaypointTurnsTheEnemyWhereItStands) {
    // 2.9 px from the centre at speed 2: floor(2.9) <= 2, so it turns on the spot toward waypoint 2.
    EnemyPath path = makeEnemyPath(flyer(2, 50, 2), {200, 702.9}, kRegion, kScreen);
    path.run(kScreen);
    EXPECT_EQ(path.target, 1u);
    const Vec2 d = Vec2(200, 850) - Vec2(200, 702.9);
    EXPECT_NEAR(path.pos.x, 200, 1e-9);
    // Reaching the centre costs no frame: the same run call picks waypoint 1 at (200, 850) and
    // moves 2 px toward it, without snapping to the centre first.
    EXPECT_NEAR(path.pos.y, 702.9 + 2, 1e-9);
    EXPECT_NEAR(path.dir.y, d.y / d.length(), 1e-12);
}

TEST(EnemyPath, SpeedEasesFromTheSpawnSpeedToTheCruisingSpeed) {
    EnemyPath path = makeEnemyPath(flyer(5, 0, 1, 18, 18, 90), {0, 500}, kRegion, kScreen);
    for (int frame = 1; frame <= 22; ++frame) {
        const double x = path.pos.x;
        path.run(kScreen);
        // The speed drops by (18 - 1) / 18 a frame. Frame 1 still moves the full 18, frame 19
        // moves 18 - 17 = 1, and the last three frames check that it stays there.
        const double expected = frame <= 19 ? 18 - (frame - 1) * 17.0 / 18 : 1;
        EXPECT_NEAR(path.pos.x - x, expected, 1e-9) << "frame " << frame;
    }
}

TEST(EnemyPath, ABounceFromOutsideItsRegionStartsOnTheCrossedEdgeAndStaysInside) {
    EnemyPath path = makeEnemyPath(flyer(4, 0, 7), {-200, 640}, kRegion, kScreen);
    path.run(kScreen);
    EXPECT_EQ(path.pos.x, 0) << "put on the left edge";
    for (int frame = 0; frame < 1000; ++frame) {
        path.run(kScreen);
        ASSERT_GE(path.pos.x, kRegion.x1);
        ASSERT_LE(path.pos.x, kRegion.x2);
        // y2 is the bottom edge and so the lower limit for y, the reverse of x1 and x2.
        ASSERT_GE(path.pos.y, kRegion.y2);
        ASSERT_LE(path.pos.y, kRegion.y1);
    }
}

TEST(EnemyPath, AStraightFlightStartsOnTheScreenAndEnds200PxBeyondIt) {
    EnemyPath path = makeEnemyPath(flyer(5, 0, 10, 10, std::nullopt, 270), {-200, 500}, kRegion, kScreen);
    EXPECT_EQ(path.pos, Vec2(0, 500)) << "the spawn is clamped onto the screen";
    EXPECT_EQ(path.rotation, 270);
    int frames = 0;
    while (!path.gone && frames < 100) {
        path.run(kScreen);
        ++frames;
    }
    EXPECT_TRUE(path.gone);
    // At 10 px a frame, move 20 reaches -200, which is not yet beyond the limit; move 21 reaches
    // -210, and the next call sets gone without moving.
    EXPECT_EQ(frames, 22) << "21 moves reach x -210, the 22nd frame finds it gone";
    EXPECT_NEAR(path.pos.x, -210, 1e-9);
}

}  // namespace
