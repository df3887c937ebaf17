// A bullet's life frame by frame: waiting, speeding up, turning up, seeking, leaving the screen,
// fading, bursting and bouncing, and the damage it carries.
#include <gtest/gtest.h>

#include "FiringFixtures.h"
#include "app/sprites/Bullet.h"
#include "app/sprites/BulletArray.h"

namespace {

using engine::Vec2;

const engine::Size kScreen{640, 960};

// Makes a type with the speeds under test. The hp keeps its default, with which a hit bursts the
// bullet.
tables::BulletType bulletType(double initRate, double rate, double acc, int delay = 0) {
    tables::BulletType t;
    t.texture = "z1";
    t.initRate = initRate;
    t.rate = rate;
    t.acc = acc;
    t.delay = delay;
    t.attack = 50;
    return t;
}

// A bullet formed at `at` with heading `a`, as fire() forms it.
Bullet formed(const tables::BulletType& type, double a, Vec2 at = {320, 100}, const tables::WeaponSet& set = {}) {
    // A fixed seed keeps every run the same.
    engine::Random rng(1);
    Bullet b = createBullet(type, set, rng);
    b.position = at;
    b.setAngle(a);
    // With nextAngle equal to its heading a bullet has no other course to change to; the ring
    // tests below set it apart.
    b.nextAngle = a;
    return b;
}

// The delay of 30 uses up 30 calls that return no point, so the caller has nothing to test for
// hits. Call 31 is the first to move, by 5.
TEST(BulletMotion, AWaitingBulletStaysPutAndCannotBeHitTested) {
    Bullet b = formed(bulletType(5, 5, 0, 30), 0);
    for (int i = 0; i < 30; ++i) ASSERT_FALSE(b.run(kScreen).has_value()) << "call " << i + 1;
    EXPECT_EQ(b.position, Vec2(320, 100));
    const auto p = b.run(kScreen);
    ASSERT_TRUE(p.has_value());
    EXPECT_NEAR(p->y, 105, 1e-9);
}

// The acceleration is added before the move, so call n moves 3 + 0.75 * n until the rate is
// reached: 3.75 on the first call, 24.75 on the 29th and 25.5 from the 30th on.
TEST(BulletMotion, SpeedsUpStepByStepAndHoldsAtItsRate) {
    Bullet b = formed(bulletType(3, 25.5, 0.75), 0, {320, 0.5});
    double y = b.position.y;
    std::vector<double> moves;
    for (int i = 0; i < 32; ++i) {
        const double next = b.run({640, 10000})->y;
        moves.push_back(next - y);
        y = next;
    }
    EXPECT_NEAR(moves[0], 3.75, 1e-9);
    EXPECT_NEAR(moves[28], 24.75, 1e-9);
    EXPECT_NEAR(moves[29], 25.5, 1e-9);
    EXPECT_NEAR(moves[31], 25.5, 1e-9);
}

TEST(BulletMotion, AnUpTurningBulletFliesSidewaysTenFramesThenUpPointingUpThroughout) {
    tables::WeaponSet set;
    set.angle2up = true;
    Bullet b = formed(bulletType(3, 25.5, 0.75), 90, {100, 100}, set);
    Vec2 p = b.position;
    for (int frame = 1; frame <= 14; ++frame) {
        const Vec2 next = *b.run(kScreen);
        const Vec2 step = next - p;
        // Heading 90 points right. The turn comes between the tenth and the eleventh call, and the
        // rotation stays 0 on both sides of it.
        if (frame <= 10) EXPECT_TRUE(step.x > 0 && std::abs(step.y) < 1e-9) << "frame " << frame;
        else EXPECT_TRUE(step.y > 0 && std::abs(step.x) < 1e-9) << "frame " << frame;
        EXPECT_EQ(b.rotation, 0);
        p = next;
    }
}

// With heading 0 there is no sideways part, and the first step is the usual 3 + 0.75.
TEST(BulletMotion, AnUpTurningBulletFiredUpFliesUpFromTheStart) {
    tables::WeaponSet set;
    set.angle2up = true;
    Bullet b = formed(bulletType(3, 25.5, 0.75), 0, {100, 100}, set);
    const Vec2 p = *b.run(kScreen);
    EXPECT_NEAR(p.x, 100, 1e-9);
    EXPECT_NEAR(p.y, 103.75, 1e-9);
}

TEST(BulletMotion, ADispersingRingTravelsAlongTheShotThenAlongItsOwnHeading) {
    Bullet b = formed(bulletType(4, 4, 0), 0, {300, 300});
    b.moveAngle = 0;
    b.disperseAngle = 90;
    b.nextAngle = 90;
    b.disperseDelay = 3;
    // Called again because formed() set the angle before the ring's fields were filled in. Now the
    // picture takes the disperse angle of 90 while the bullet still travels along 0.
    b.setAngle(0);
    EXPECT_EQ(b.rotation, 90);
    std::vector<Vec2> steps;
    Vec2 p = b.position;
    for (int i = 0; i < 6; ++i) {
        const Vec2 next = *b.run(kScreen);
        steps.push_back(next - p);
        p = next;
    }
    // The delay of 3 covers three steps up; from the fourth the bullet moves right by the same 4.
    // The disperse angle is emptied once it has been used, so the turn happens once.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(steps[i].y, 4, 1e-9) << i;
    for (int i = 3; i < 6; ++i) EXPECT_NEAR(steps[i].x, 4, 1e-9) << i;
    EXPECT_FALSE(b.disperseAngle.has_value());
}

TEST(BulletMotion, ARingThatDoesNotTurnKeepsTravellingAlongTheShot) {
    Bullet b = formed(bulletType(4, 4, 0), 0, {300, 300});
    b.moveAngle = 0;
    b.disperseAngle = 90;
    // The next angle equals the direction of travel, so three calls of 4 take it from 300 to 312,
    // and just the picture points to 90.
    b.nextAngle = 0;
    b.setAngle(0);
    for (int i = 0; i < 3; ++i) b.run(kScreen);
    EXPECT_NEAR(b.position.y, 312, 1e-9);
    EXPECT_EQ(b.rotation, 90);
}

TEST(BulletMotion, AWaveSwaysAcrossTheFlight) {
    tables::BulletType t = bulletType(2, 2, 0);
    // A sway of 3 starting at phase 0. The phase grows by 5 degrees a call, so the second point is
    // about 0.26 to the side, while heading 180 takes y down by 2 a call, from 500 to 496.
    t.bulletTrace = tables::BulletTrace{3, 0};
    Bullet b = formed(t, 180, {300, 500});
    const Vec2 first = *b.run(kScreen);  // phase 0: no sway yet
    const Vec2 second = *b.run(kScreen); // phase 5 degrees
    EXPECT_NEAR(first.x, 300, 1e-9);
    EXPECT_NEAR(second.x - first.x, 3 * std::sin(engine::degToRad(5)), 1e-9);
    EXPECT_NEAR(second.y, 496, 1e-9);
}

// The bounds are tested against the position reached by the call before. The first call goes to
// 965, past the height of 960, and leaves the bullet active. The second returns 975 but ends the
// bullet without storing that point, so a returned point does not prove that the bullet is still
// flying.
TEST(BulletMotion, ABulletThatLeftTheScreenEndsOnItsNextCallWhichStillReturnsAPoint) {
    Bullet b = formed(bulletType(10, 10, 0), 0, {320, 955});
    ASSERT_TRUE(b.run(kScreen).has_value());  // to 965, beyond the top
    EXPECT_TRUE(b.isActive());
    const auto p = b.run(kScreen);
    ASSERT_TRUE(p.has_value());
    EXPECT_NEAR(p->y, 975, 1e-9);
    EXPECT_EQ(b.state, B_STATE_INACTIVE);
    EXPECT_NEAR(b.position.y, 965, 1e-9);
}

// Twelve calls return no point and leave the state alone; the next one ends the bullet. It does
// not move while it fades.
TEST(BulletFade, AFadingBulletIsGoneOnItsThirteenthCall) {
    Bullet b = formed(bulletType(10, 10, 0), 0);
    b.invisible();
    for (int i = 0; i < 12; ++i) {
        EXPECT_FALSE(b.run(kScreen).has_value());
        EXPECT_EQ(b.state, B_STATE_INVISIBLE);
    }
    b.run(kScreen);
    EXPECT_EQ(b.state, B_STATE_INACTIVE);
    EXPECT_EQ(b.position, Vec2(320, 100));
}

TEST(BulletSeek, ASeekerSteersOnItsTwentyFirstCallOnceEligibleAndNeverWhileFading) {
    tables::BulletType t = bulletType(10, 10, 0);
    t.isSeek = 1;
    Bullet b = formed(t, 0, {320, 100});
    // If this early call were counted, the twentieth call below would already steer and the check
    // on velocity.y would fail.
    b.setTarget({620, 100});  // too young: not counted
    for (int i = 0; i < 8; ++i) b.run(kScreen);
    for (int i = 0; i < 20; ++i) b.setTarget({b.position.x + 300, b.position.y});
    EXPECT_NEAR(b.velocity.y, 10, 1e-9);
    // The 21st counted call. The target lies level and to the right, so the speed of 10 passes
    // from y to x and the picture turns to 90.
    b.setTarget({b.position.x + 300, b.position.y});
    EXPECT_NEAR(b.velocity.x, 10, 1e-9);
    EXPECT_NEAR(b.rotation, 90, 1e-9);

    Bullet fading = formed(t, 0, {320, 100});
    for (int i = 0; i < 8; ++i) fading.run(kScreen);
    fading.invisible();
    // 25 calls are more than the 21 a flying seeker needs, so it is the fading that holds the
    // course.
    for (int i = 0; i < 25; ++i) fading.setTarget({620, 100});
    EXPECT_NEAR(fading.velocity.y, 10, 1e-9);
}

struct DamageCase {
    // Lets the test framework print a failing case by its name.
    friend std::ostream& operator<<(std::ostream& os, const DamageCase& c) { return os << c.name; }
    const char* name;
    // An empty value means that the weapon set leaves this part of the damage alone.
    std::optional<double> setAttack;
    std::optional<double> factor;
    double attack;
};

class BulletDamage : public ::testing::TestWithParam<DamageCase> {};

// The factor scales the type's attack, 1080 * 0.6 = 648, while an attack given by the set takes
// its place, 62.4 instead of 1080.
TEST_P(BulletDamage, IsFixedWhenMade) {
    tables::BulletType t = bulletType(1, 1, 0);
    t.attack = 1080;
    tables::WeaponSet set;
    set.attack = GetParam().setAttack;
    set.bulletAttackFactor = GetParam().factor;
    engine::Random rng(1);
    EXPECT_DOUBLE_EQ(createBullet(t, set, rng).attack, GetParam().attack);
}

INSTANTIATE_TEST_SUITE_P(Sets, BulletDamage,
                         ::testing::Values(DamageCase{"TheTypesOwn", std::nullopt, std::nullopt, 1080},
                                           DamageCase{"EnemyFactor", std::nullopt, 0.6, 648},
                                           DamageCase{"PlayerSetReplacesIt", 62.4, std::nullopt, 62.4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BulletSkills, CriticalHitsAreDrawnOncePerBullet) {
    tables::WeaponSet set;
    set.attack = 100;
    set.skill = firingtest::skill("暴击", 0.25, 2);
    // One generator serves the whole loop. A fresh one with the same seed for each bullet would
    // repeat a single draw 4000 times.
    engine::Random rng(2024);
    int critical = 0;
    const int n = 4000;
    for (int i = 0; i < n; ++i) {
        const double attack = createBullet(bulletType(1, 1, 0), set, rng).attack;
        ASSERT_TRUE(attack == 100 || attack == 200);
        critical += attack == 200;
    }
    // A chance of 0.25 over 4000 bullets allows 900 to 1100 critical ones. That is more than three
    // standard deviations either way, so a correct change in the order of draws will seldom trip
    // it.
    EXPECT_NEAR(critical / double(n), 0.25, 0.025);
}

TEST(BulletSkills, BouncingBulletsFlyOnUnhurtAboutAsOftenAsTheChance) {
    tables::WeaponSet set;
    set.skill = firingtest::skill("弹射", 0.3);
    engine::Random rng(7);
    int bounced = 0;
    const int n = 4000;
    for (int i = 0; i < n; ++i) {
        // A new bullet for each hit, since one that has burst no longer reacts to hits.
        Bullet b = createBullet(bulletType(1, 1, 0), set, rng);
        // True means that the bullet bounced and flies on; with false it has burst here.
        if (b.byHit(rng)) {
            ++bounced;
            ASSERT_EQ(b.state, B_STATE_ACTIVE);
        } else {
            ASSERT_EQ(b.state, B_STATE_BURN);
        }
    }
    EXPECT_NEAR(bounced / double(n), 0.3, 0.025);
}

// A false result does not by itself mean a burst: with hp -2 or 3 the bullet neither bounces nor
// bursts and stays active, so callers have to look at the state.
TEST(BulletHit, OnlyBulletsWithHpMinusOneBurst) {
    engine::Random rng(1);
    for (double hp : {-1.0, -2.0, 3.0}) {
        tables::BulletType t = bulletType(1, 1, 0);
        t.hp = hp;
        Bullet b = formed(t, 0);
        EXPECT_FALSE(b.byHit(rng));
        EXPECT_EQ(b.state, hp == -1 ? B_STATE_BURN : B_STATE_ACTIVE) << hp;
    }
}

// Whichever of the two comes first wins, and the other call is ignored. A bursting bullet is also
// drawn at twice the scale, cannot be hit again and gives no point when run.
TEST(BulletHit, BurnAndFadeActOnlyOnAFlyingBullet) {
    Bullet fading = formed(bulletType(1, 1, 0), 0);
    fading.invisible();
    fading.burn();
    EXPECT_EQ(fading.state, B_STATE_INVISIBLE);
    Bullet bursting = formed(bulletType(1, 1, 0), 0);
    bursting.burn();
    bursting.invisible();
    EXPECT_EQ(bursting.state, B_STATE_BURN);
    EXPECT_EQ(bursting.scaleX, 2);
    engine::Random rng(1);
    EXPECT_FALSE(bursting.byHit(rng));
    EXPECT_FALSE(bursting.run(kScreen).has_value());
}

TEST(BulletArrayLife, ABurstEndsAfterItsFramesAndFinishedBulletsLeaveInOrder) {
    BulletArray bullets;
    for (int i = 0; i < 4; ++i) {
        Bullet b = formed(bulletType(1, 1, 0), 0);
        // The bullets are otherwise alike, so the tag tells which of them are left.
        b.tag = i;
        bullets.add(b);
    }
    bullets[1].burn();
    bullets[3].state = B_STATE_INACTIVE;
    // The burst length of 8 is handed in by the caller. Seven ticks leave the bullet bursting and
    // the eighth ends it.
    for (int i = 0; i < 7; ++i) bullets.tickAnimations(8);
    EXPECT_EQ(bullets[1].state, B_STATE_BURN);
    bullets.tickAnimations(8);
    EXPECT_EQ(bullets[1].state, B_STATE_INACTIVE);
    // Ending a bullet does not take it out of the array; this call does. Bullets 1 and 3 go, and 0
    // and 2 close up without changing places, which keeps the firing order.
    bullets.removeInactive();
    ASSERT_EQ(bullets.size(), 2u);
    EXPECT_EQ(bullets[0].tag, 0);
    EXPECT_EQ(bullets[1].tag, 2);
}

}  // namespace
