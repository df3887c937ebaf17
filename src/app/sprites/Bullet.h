#pragma once
// A bullet, the player's and the enemies' alike: a plain record that flies, accelerates, turns,
// seeks, fades and bursts, one frame per call. It copies what it needs from its gun when it is
// made, so it outlives the gun list that fired it. The battle keeps bullets in a BulletArray per
// side and draws them with a BulletBatchNode; the bullet itself does no hit testing and owns no
// node. Angles are degrees, 0 straight up, clockwise.
#include <cstdint>
#include <optional>

#include "app/tables/FiringRecords.h"
#include "engine/Geometry.h"
#include "engine/Random.h"

inline constexpr int B_STATE_ACTIVE = 1;     // flying; can hit
inline constexpr int B_STATE_INACTIVE = 2;   // finished; the battle drops it
inline constexpr int B_STATE_BURN = 3;       // playing its hit burst; harmless
inline constexpr int B_STATE_INVISIBLE = 4;  // fading out; harmless

struct Bullet {
    // --- What the battle reads and sets. ---
    int state = B_STATE_ACTIVE;
    engine::Vec2 position;
    double attack = 0;  // fixed when the bullet is made, critical hits included
    int isSeek = 0;     // 1: the battle steers it with setTarget
    int tag = 0;        // the battle's own marks; the bullet reads neither
    int targetTag = -1;

    // --- Set by fire() when the bullet is formed. ---
    double nextAngle = 0;      // heading taken when its age reaches delay + disperseDelay
    int disperseDelay = 0;
    std::optional<double> moveAngle, disperseAngle;  // a dispersing ring: flies along moveAngle, points along disperseAngle
    double specialAngle = 0;   // sets that turn their bullets up: the heading while the speed changes

    // --- Copied from the gun when made. ---
    double speed = 0, rate = 0, acc = 0;
    int delay = 0;
    double hp = -1;            // -1 bursts on its first hit; anything else passes through
    bool angle2up = false;
    std::optional<tables::BulletTrace> trace;  // the wave added to every move
    std::optional<double> bounceChance;  // "弹射": chance that a hit bounces on

    // --- Motion. ---
    engine::Vec2 velocity;     // px per frame
    double rotation = 0;       // the picture's heading
    int age = 0;               // frames of its life the bullet has counted
    double wavePhase = 0;      // degrees
    int steerCalls = 0;

    // --- Looks, drawn by the batch node; the frames come from the age. ---
    std::uint16_t look = 0;    // BulletLooks id of its picture
    float scaleX = 1, scaleY = 1;
    unsigned char opacity = 255;
    int lookFrames = 0;        // frames of animation shown since it was made
    int burstFrames = 0;       // frames of its hit burst shown

    // Heading and velocity for the current speed; a set that turns its bullets up keeps the
    // picture pointing up and only remembers the heading.
    void setAngle(double a);
    // One frame: the bullet's new centre, or nothing while it waits, bursts, fades or is done.
    // `screen` is the visible screen in design pixels; a bullet that starts its frame outside it
    // is finished, and that frame still returns where it would have gone.
    std::optional<engine::Vec2> run(engine::Size screen);
    // Seekers re-aim at (tx, ty) on every 21st call once they have flown 8 frames past their turn.
    void setTarget(engine::Vec2 target);
    // The bullet struck something: true when it bounces on (it stays as it is); otherwise a
    // bullet with hp -1 bursts and others pass through.
    bool byHit(engine::Random& rng);
    void burn();       // bursts at once
    void invisible();  // fades out
    bool isActive() const { return state == B_STATE_ACTIVE; }
};

// A bullet of `type` fired by `weaponSet`, not yet placed or pointed: its picture and its damage
// (the set's own attack replaces the type's; "暴击" may make it a critical hit, drawn once; an
// enemy set's damage factor applies last).
Bullet createBullet(const tables::BulletType& type, const tables::WeaponSet& weaponSet, engine::Random& rng);
// createBullet in two halves, so that one shot forms its bullets' shared part once: everything but the
// damage, then the damage of each bullet, which may draw its critical hit.
Bullet formBullet(const tables::BulletType& type, const tables::WeaponSet& weaponSet);
void drawAttack(Bullet& b, const tables::BulletType& type, const tables::WeaponSet& weaponSet, engine::Random& rng);
