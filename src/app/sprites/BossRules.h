#pragma once
// The arithmetic of bosses: what a boss id says (its art and part table, one stage or two, the entry it
// plays and the form its parts come from), the turn of a part that aims at the plane, the hit-point
// percentage the HUD shows and the schedule of the explosions of a final death. Pure.
#include <array>

#include "engine/Geometry.h"
#include "engine/Random.h"

struct BossId {
    int id = 0;
    int number = 0;     // 1..5: the art and the row of the part table
    int remainder = 0;  // id - 100000 x number
    bool twoStage() const { return remainder >= 10000; }
    // Movement played 1 s after the boss is built: 1 (the entry ending in "b2") for a one-stage boss
    // past its first form, else 0 (ending in "b1").
    int entryMovement() const { return !twoStage() && remainder > 1 ? 1 : 0; }
    // The form whose parts the first stage builds; a second stage always builds form 2.
    int firstForm() const { return entryMovement() == 1 ? 2 : 1; }
};

inline BossId bossId(int id) { return {id, id / 100000, id - 100000 * (id / 100000)}; }

// The form a completed movement builds, by its name: "…b1" form 1, "…b2" form 2, anything else none (0).
int formOfMovement(const char* name);

// floor(hp / start x 100), the value of the HUD's boss events.
int bossHpPercent(double hp, double start);

// A part that aims turns at most this many degrees a frame.
inline constexpr double kPartTurnStep = 0.4;

// The turn a part wants so that its lower end points at the plane: the angle of (part - plane) measured
// clockwise from straight up. The present turn when the plane sits exactly on the part.
double partAimAngle(engine::Vec2 part, engine::Vec2 plane, double present);
// One frame's turn from `present` toward `wanted`.
double turnToward(double present, double wanted);
// The point a part fires from: half its picture height from its centre toward its lower end.
engine::Vec2 partMuzzle(engine::Vec2 centre, double pictureHeight, double turn);

struct BossExplosion {
    engine::Vec2 offset;  // from where the boss died
    double scale = 1;
    double delay = 0;     // seconds
};
inline constexpr int kBossDeathExplosions = 26;
// A big one at the boss after 5 s and 25 around it, one every 0.2 s from the start.
std::array<BossExplosion, kBossDeathExplosions> bossDeathExplosions(engine::Random& random);
