/*
 * Moves a bullet frame by frame and fills new ones from the weapon tables. An active bullet waits
 * out its delay, flies, turns once to nextAngle and may then accelerate, wave or be steered by
 * setTarget(). It ends by burning after a hit, by fading out or by leaving the screen, and run()
 * moves it only while it is active. Direction is always applied through velocity, which must be
 * recomputed whenever speed or heading changes.
 */
#include "app/sprites/Bullet.h"

#include "app/sprites/BulletLooks.h"
#include "app/sprites/heading.h"

namespace {

constexpr int kFadeStep = 20;
constexpr int kTurnUpAfter = 10;    // frames after its turn at which an up-turning bullet points up
constexpr int kSeekAfter = 8;       // frames after its turn before a seeker may steer
constexpr int kSeekEvery = 20;      // calls counted between two steers
constexpr double kWaveStep = 5;     // degrees of wave phase per frame
constexpr float kBurstScale = 2;

bool outside(engine::Vec2 p, engine::Size screen) {
    return p.x < 0 || p.x > screen.width || p.y < 0 || p.y > screen.height;
}

}  // namespace

void Bullet::setAngle(double a) {
    velocity = heading::unit(a) * speed;
    // An up-turning bullet changes its flight but not its picture: the heading goes to
    // specialAngle and rotation stays as it was.
    if (angle2up && a != 0) {
        specialAngle = a;
        return;
    }
    rotation = disperseAngle ? *disperseAngle : a;
}

std::optional<engine::Vec2> Bullet::run(engine::Size screen) {
    if (state == B_STATE_INVISIBLE) {
        // Held as an int so that it can go below zero: from 255 it reaches 15 after 12 frames, and
        // the 13th retires the bullet.
        const int faded = opacity - kFadeStep;
        if (faded < 0) state = B_STATE_INACTIVE;
        else opacity = static_cast<unsigned char>(faded);
        return std::nullopt;
    }
    if (state != B_STATE_ACTIVE) return std::nullopt;
    if (age < delay) {
        ++age;
        return std::nullopt;
    }
    const int turnAge = delay + disperseDelay;
    // True for a single frame, as age rises below: with a delay of 10 and a disperse delay of 5,
    // the turn comes at age 15.
    if (age == turnAge) {
        setAngle(nextAngle);
        // Ends the override further down, which would otherwise put the velocity back on
        // moveAngle.
        if (disperseAngle && moveAngle != nextAngle) disperseAngle.reset();
    }
    if (angle2up && age == turnAge + kTurnUpAfter) specialAngle = 0;
    ++age;
    // The last step may pass the goal: speed 4 with rate 5 and acc 2 ends at 6.
    if ((acc > 0 && speed < rate) || (acc < 0 && speed > rate)) {
        speed += acc;
        velocity = heading::unit(angle2up ? specialAngle : rotation) * speed;
    }
    if (disperseAngle) velocity = heading::unit(*moveAngle) * speed;

    const engine::Vec2 p = position;
    // Tests the point before this frame's move, so a bullet that crosses the edge is retired one
    // frame later.
    if (outside(p, screen)) {
        state = B_STATE_INACTIVE;
        return p + velocity;
    }
    engine::Vec2 wave;
    if (trace) {
        const engine::Vec2 u = heading::unit(wavePhase);
        wave = {trace->rateX * u.x, trace->rateY * u.y};
        // The wave is a step added to the position, not an offset from a straight line; over 72
        // frames (360 / 5) its steps cancel out.
        wavePhase += kWaveStep;
    }
    position = p + velocity + wave;
    return position;
}

void Bullet::setTarget(engine::Vec2 target) {
    if (state != B_STATE_ACTIVE || age < delay + disperseDelay + kSeekAfter) return;
    // Steers on the call that finds 20 counted, so every 21st call; calls made too early are not
    // counted.
    if (steerCalls == kSeekEvery) {
        setAngle(heading::towards(position, target));
        steerCalls = 0;
    } else {
        ++steerCalls;
    }
}

// True means the bullet bounced and flies on. Otherwise only a bullet with hp -1 burns; others
// stay active.
bool Bullet::byHit(engine::Random& rng) {
    if (state != B_STATE_ACTIVE) return false;
    if (bounceChance && rng.rand01() < *bounceChance) return true;
    if (hp == -1) burn();
    return false;
}

void Bullet::burn() {
    if (state != B_STATE_ACTIVE) return;
    state = B_STATE_BURN;
    scaleX = scaleY = kBurstScale;
    burstFrames = 0;
}

void Bullet::invisible() {
    if (state == B_STATE_ACTIVE) state = B_STATE_INVISIBLE;
}

// Fills in only what the tables fix and draws no random number; the attack is left to
// drawAttack().
Bullet formBullet(const tables::BulletType& type, const tables::WeaponSet& weaponSet) {
    Bullet b;
    b.look = BulletLooks::intern(type.texture, type.quantity);
    b.scaleX = static_cast<float>(type.scaleX);
    b.scaleY = static_cast<float>(type.scaleY);
    b.speed = type.initRate;
    b.rate = type.rate;
    b.acc = type.acc;
    b.delay = type.delay;
    b.hp = type.hp;
    b.isSeek = type.isSeek;
    b.trace = type.bulletTrace;
    b.angle2up = weaponSet.angle2up;
    if (weaponSet.skill && weaponSet.skill->skillName == "弹射") b.bounceChance = weaponSet.skill->parameter1;
    return b;
}

// The weapon set's attack replaces the type's, then the skill and the wave factor multiply it: 10,
// doubled by the skill, times 1.5 gives 30. A random number is drawn only for the matching skill,
// so the generator's sequence depends on it.
void drawAttack(Bullet& b, const tables::BulletType& type, const tables::WeaponSet& weaponSet, engine::Random& rng) {
    b.attack = weaponSet.attack.value_or(type.attack);
    if (weaponSet.skill) {
        const tables::SkillRow& skill = *weaponSet.skill;
        if (skill.skillName == "暴击" && rng.rand01() < skill.parameter1) b.attack *= skill.parameter2.value_or(1);
    }
    if (weaponSet.bulletAttackFactor) b.attack *= *weaponSet.bulletAttackFactor;
}

Bullet createBullet(const tables::BulletType& type, const tables::WeaponSet& weaponSet, engine::Random& rng) {
    Bullet b = formBullet(type, weaponSet);
    drawAttack(b, type, weaponSet, rng);
    return b;
}
