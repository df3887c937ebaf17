// Where each formation puts its bullets and which way they spread, and how a shot is aimed.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "FiringFixtures.h"
#include "app/sprites/fire.h"
#include "app/sprites/formation.h"
#include "app/sprites/heading.h"

namespace {

using engine::Vec2;

// Checks where the bullets of a shot start and which way they point, first through the slot and
// aim functions alone and then through fire(). The table cases describe a formation with queue(),
// put the shot's start at the origin and compare slot by slot, since a bullet's index fixes its
// place in the formation. Headings are in degrees, 0 being straight up and 90 to the right. The
// fire() tests go through firstShot(), which builds its own gun set and clocks, so a test can
// reuse one gun between calls.
tables::BulletQueue queue(int shape, int quantity, double interval, double radius = 0, double angle = 0) {
    tables::BulletQueue q;
    q.shape = shape;
    q.quantity = quantity;
    q.interval = interval;
    q.radius = radius;
    q.angle = angle;
    return q;
}

// Writes a fan's expected places as ray angle and distance, so polar(170, 20) is the bullet on the
// 170 degree ray in the second ring.
Vec2 polar(double degrees, double length) { return heading::unit(degrees) * length; }

// One bullet's place and its own direction, listed in slot order. The spread is compared as a
// plain number, so 450 and 90 count as different.
struct Expected {
    Vec2 position;
    double spread;
};

// GoogleTest prints a failing parameter through operator<<. The name also becomes the end of the
// test's name, so it has to be unique and made of letters and digits.
struct FormationCase {
    friend std::ostream& operator<<(std::ostream& os, const FormationCase& c) { return os << c.name; }
    const char* name;
    tables::BulletQueue queue;
    double heading;
    std::vector<Expected> bullets;  // with the start S at (0, 0)
};

class Formation : public ::testing::TestWithParam<FormationCase> {};

TEST_P(Formation, LaysOutItsBullets) {
    const FormationCase& c = GetParam();
    // slot() wants a generator whatever the shape. The expected places here are fixed, so these
    // shapes must not depend on the seed.
    engine::Random rng(1);
    // A wrong count stops the test here, before the loop asks for slots outside the formation. For
    // an empty list the size is the whole check.
    ASSERT_EQ(formation::size(c.queue), static_cast<int>(c.bullets.size()));
    for (size_t i = 0; i < c.bullets.size(); ++i) {
        const formation::Slot s = formation::slot(c.queue, {0, 0}, c.heading, static_cast<int>(i), rng);
        EXPECT_NEAR(s.position.x, c.bullets[i].position.x, 1e-9) << "bullet " << i;
        EXPECT_NEAR(s.position.y, c.bullets[i].position.y, 1e-9) << "bullet " << i;
        EXPECT_NEAR(s.spread, c.bullets[i].spread, 1e-9) << "bullet " << i;
    }
}

// Works on a copy and returns it, so a case can add a rotation inside its initializer.
tables::BulletQueue rotated(tables::BulletQueue q, double rotation) {
    q.rotation = rotation;
    return q;
}

// A column steps along the heading; a row is centred on the start, so three at 10 px begin 10 to
// the right. A fan divides its angle around the heading, 20 degrees over three rays giving 170,
// 180 and 190, and repeats them at each whole interval within the radius: 20 / 10 gives two rings,
// 9 / 10 none. A ring's centre lies one radius along the heading, and four bullets step by 360 / 4
// = 90 degrees from 180 without wrapping, ending at 450.
INSTANTIATE_TEST_SUITE_P(
    Shapes, Formation,
    ::testing::Values(
        FormationCase{"ColumnAlongTheHeading", queue(1, 3, 10), 90, {{{0, 0}, 90}, {{10, 0}, 90}, {{20, 0}, 90}}},
        FormationCase{"ColumnOfOneOnTheStart", queue(1, 1, 45), 0, {{{0, 0}, 0}}},
        FormationCase{"RowStartsAtTheRightGoingUp", queue(2, 3, 10), 0, {{{10, 0}, 0}, {{0, 0}, 0}, {{-10, 0}, 0}}},
        FormationCase{"RowAcrossARightwardHeading", queue(2, 2, 10), 90, {{{0, -5}, 90}, {{0, 5}, 90}}},
        FormationCase{"RowOfOneOnTheStart", queue(2, 1, 0), 0, {{{0, 0}, 0}}},
        FormationCase{"FanOfTwoOverEightDegrees", queue(3, 2, 10, 10, 8), 0,
                      {{polar(-4, 10), -4}, {polar(4, 10), 4}}},
        FormationCase{"FanRaysOutwardRingByRing", queue(3, 3, 10, 20, 20), 180,
                      {{polar(170, 10), 170}, {polar(180, 10), 180}, {polar(190, 10), 190},
                       {polar(170, 20), 170}, {polar(180, 20), 180}, {polar(190, 20), 190}}},
        FormationCase{"FanOfOneIsASingleRay", queue(3, 1, 10, 30, 40), 30,
                      {{polar(30, 10), 30}, {polar(30, 20), 30}, {polar(30, 30), 30}}},
        FormationCase{"FanShorterThanItsIntervalIsEmpty", queue(3, 2, 10, 9, 8), 0, {}},
        FormationCase{"FanWithoutIntervalIsEmpty", queue(3, 2, 0, 10, 8), 0, {}},
        FormationCase{"RingUpwardStartsOnTheStart", queue(4, 4, 0, 50), 0,
                      {{{0, 0}, 180}, {{-50, 50}, 270}, {{0, 100}, 360}, {{50, 50}, 450}}},
        FormationCase{"RingDownwardStartsOnTheStart", queue(4, 2, 0, 50), 180, {{{0, 0}, 0}, {{0, -100}, 180}}},
        FormationCase{"RingRightwardDoesNotStartOnTheStart", queue(4, 1, 0, 50), 90, {{{100, 0}, 90}}},
        FormationCase{"RingRotationTurnsItAnticlockwise", rotated(queue(4, 1, 0, 50), 90), 0, {{{50, 50}, 90}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Formation, ACloudDrawsWholeAnglesThenDistancesFromTheBattleGenerator) {
    const tables::BulletQueue q = queue(5, 6, 0, 40);
    // Two generators with the same seed give the same numbers, so replay tells what slot() drew.
    // The draws below must keep slot()'s order, angle before distance and bullet after bullet, or
    // the two sequences part.
    engine::Random rng(77), replay(77);
    // The cloud's centre lies one radius, 40 px, along the heading of 0.
    const Vec2 centre{0, 40};
    for (int i = 0; i < q.quantity; ++i) {
        const formation::Slot s = formation::slot(q, {0, 0}, 0, i, rng);
        const double psi = static_cast<double>(replay.randInt(0, 360));
        const double rho = static_cast<double>(replay.randInt(0, 40));
        EXPECT_EQ(s.spread, psi);
        EXPECT_NEAR((s.position - centre).length(), rho, 1e-9);
        EXPECT_NEAR(s.position.x, centre.x + std::sin(engine::degToRad(psi)) * rho, 1e-9);
    }
}

struct AimCase {
    friend std::ostream& operator<<(std::ostream& os, const AimCase& c) { return os << c.name; }
    const char* name;
    int isLock;
    std::optional<Vec2> target;
    double heading;
};

class Aim : public ::testing::TestWithParam<AimCase> {};

TEST_P(Aim, PicksTheShotHeading) {
    tables::Weapon g = firingtest::gun();
    // 200 differs from the headings the targets give (0, 90 and -135), so getting it back shows
    // that the gun's own angle was used.
    g.angle = 200;
    g.isLock = GetParam().isLock;
    EXPECT_NEAR(formation::shotHeading(g, {100, 100}, GetParam().target), GetParam().heading, 1e-9);
}

// Aim angles are not brought into 0 to 360: from (100, 100) to (50, 50) the heading is -135, not
// 225. A target on the gun point gives no direction, and 90 is the fixed answer there.
INSTANTIATE_TEST_SUITE_P(
    Guns, Aim,
    ::testing::Values(AimCase{"FixedGunIgnoresTheTarget", 0, Vec2{100, 300}, 200},
                      AimCase{"AimingGunWithoutTargetKeepsItsAngle", 1, std::nullopt, 200},
                      AimCase{"TargetAbove", 1, Vec2{100, 300}, 0},
                      AimCase{"TargetToTheRight", 1, Vec2{150, 100}, 90},
                      AimCase{"TargetBelowLeft", 1, Vec2{50, 50}, -135},
                      AimCase{"TargetOnTheGunPointGivesNinety", 1, Vec2{100, 100}, 90}),
    [](const auto& info) { return std::string(info.param.name); });

// The first shot of a one-gun set (its second call).
BulletArray firstShot(tables::Weapon g, Vec2 owner = {0, 0}, std::optional<Vec2> target = std::nullopt) {
    // The gun comes in by value and lives in a fresh set, so its clock starts over with each
    // firstShot(). With a first time of 0 the first fire() is quiet, and out holds just the
    // bullets of the second.
    tables::WeaponSet set = firingtest::setOf(std::move(g));
    BulletArray out;
    engine::Random rng(3);
    fire(set, owner.x, owner.y, target, out, rng);
    fire(set, owner.x, owner.y, target, out, rng);
    return out;
}

// The gun point is the owner moved by the gun's offset, (100 + 10, 100). The target lies to the
// right, so the distance of 20 is added along heading 90: 110 + 20 = 130.
TEST(Fire, TheShotStartsItsDistanceAlongTheAimFromTheGunPoint) {
    tables::Weapon g = firingtest::gun();
    g.x = 10;
    g.isLock = 1;
    g.bulletQueue.distance = 20;
    const BulletArray out = firstShot(g, {100, 100}, Vec2{300, 100});
    ASSERT_EQ(out.size(), 1u);
    EXPECT_NEAR(out[0].position.x, 130, 1e-9);
    EXPECT_NEAR(out[0].position.y, 100, 1e-9);
    EXPECT_NEAR(out[0].rotation, 90, 1e-9);
    EXPECT_NEAR(out[0].velocity.x, 10, 1e-9);
}

// The fan's 8 degrees give its two bullets spreads of -4 and 4. nextAngle takes them over when
// isDisperse is 1 and stays 0 otherwise, while the delay of 7 is handed over in both cases.
TEST(Fire, OnlyADispersingGunHandsItsBulletsTheSpread) {
    tables::Weapon g = firingtest::gun();
    g.bulletQueue = queue(3, 2, 10, 10, 8);
    g.disperseDelay = 7;
    for (int disperse : {0, 1}) {
        g.isDisperse = disperse;
        const BulletArray out = firstShot(g);
        ASSERT_EQ(out.size(), 2u);
        EXPECT_DOUBLE_EQ(out[0].nextAngle, disperse ? -4 : 0);
        EXPECT_DOUBLE_EQ(out[1].nextAngle, disperse ? 4 : 0);
        EXPECT_EQ(out[0].disperseDelay, 7);
        EXPECT_DOUBLE_EQ(out[0].rotation, 0);  // they leave along the shot first
    }
}

// What counts is whether the optional is set, not its value. Bullet 1 of four has the spread 180 +
// 90 = 270; with the flag set, its picture turns to 270 while moveAngle keeps the shot's heading
// of 0.
TEST(Fire, ARingWhoseQueueCarriesIsDisperseTurnsItsPicturesEvenAtZero) {
    tables::Weapon g = firingtest::gun();
    g.bulletQueue = queue(4, 4, 0, 50);
    for (std::optional<int> flag : {std::optional<int>{}, std::optional<int>{0}}) {
        g.bulletQueue.isDisperse = flag;
        const BulletArray out = firstShot(g);
        ASSERT_EQ(out.size(), 4u);
        EXPECT_EQ(out[1].moveAngle.has_value(), flag.has_value());
        if (flag) {
            EXPECT_DOUBLE_EQ(*out[1].moveAngle, 0);
            EXPECT_DOUBLE_EQ(*out[1].disperseAngle, 270);
            EXPECT_DOUBLE_EQ(out[1].rotation, 270);
        } else {
            EXPECT_DOUBLE_EQ(out[1].rotation, 0);
        }
    }
}

}  // namespace
