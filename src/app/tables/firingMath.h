#pragma once
// The arithmetic of firing: the plane's power and damage factors, the damage of one of its
// bullets, the gun clock and the size of a formation. The battle fires with these functions and
// the balance report (tools/tables/balance) counts with them, so what the report predicts is
// what a battle does. Times are frames at 60 a second.
#include <optional>

#include "app/tables/FiringRecords.h"

namespace firingMath {

constexpr int kFramesPerSecond = 60;

// The item slots whose guns the plane fires; the armor only gives hit points.
enum class Slot { Body, Wingman, Weapon };

// Combat power from the four items' stats (damage a second for body, wingman and weapon, hit
// points for the armor): (body + wingman + weapon) x 5 + armor x 0.25.
double playerPower(double body, double wingman, double weapon, double armor);

// The plane's damage factor against a level: 1 + (power - enemyPower) / 3000, held to 0.3..1.3;
// 1 without a level (the menus' previews).
double playerDamageFactor(double power, std::optional<double> enemyPower);

// The factor on every enemy bullet of a level: 1 + (enemyPower - power) / 3000, held to 0.5..3.
double enemyPowerFactor(double enemyPower, double power);

// The body's fire level factor: 1, 1.15, 1.3, 1.5 for fire levels 1 to 4, 3 for the super mode (5).
double fireLevelFactor(int fireLevel);

// Damage of one bullet, and of one beam frame, of the set of `fireLevel` (5: the super mode) of an
// item with stat `itemAttack` whose set fires `setBulletQuantity` bullets a second. Each of the two
// wingmen deals half the item's damage, and only its super-mode set feels the damage factor.
double playerBulletDamage(Slot slot, double itemAttack, double setBulletQuantity, int fireLevel, double damageFactor);

// The bomb's damage to each enemy on each of its frames: power x 3 / 60.
double bombDamagePerFrame(double power);

// One frame of a gun's clock, the first step of every shot: true when the gun shoots on this
// frame. A gun that holds its owner (`shootWait` 1) raises `hold` on the first shot of a burst
// of two or more and lowers it on the last.
bool advanceGunClock(tables::Weapon& gun, int& hold);

// Bullets one shot lays out: the queue's quantity, for a fan quantity x floor(radius / interval);
// none for a fan without a positive interval or a shape outside 1..5.
int bulletsPerShot(const tables::BulletQueue& queue);

// Steady shots a second of a gun as its frame clock runs: a burst of q shots every
// (q - 1) x (shootFrequence + 1) + shootResumeTime + 2 frames, else one every shootFrequence + 1.
double shotsPerSecond(const tables::Weapon& gun);

double bulletsPerSecond(const tables::Weapon& gun);
double bulletsPerSecond(const tables::WeaponSet& set);  // its guns together, beams not counted

// An enemy beam warns for 120 frames before it shines, shines `delay` frames and rests
// `shootFrequence` frames; a shot ends at its first touch, so it hits at most once a cycle.
constexpr int kEnemyBeamWarningFrames = 120;
int enemyBeamCycleFrames(int shootFrequence, int delay);

// Expected factor a skill puts on a bullet's damage: "暴击" 1 + chance x (multiplier - 1);
// "弹射" 1 / (1 - chance), a bounced bullet hitting again; any other skill 1.
double expectedBulletSkillFactor(const std::optional<tables::SkillRow>& skill);

// Expected factor a skill puts on a beam's damage: "锐利" 1 + limit / 2, the ramp taken half way
// on a target held for a while; any other skill 1.
double expectedBeamSkillFactor(const std::optional<tables::SkillRow>& skill);

}  // namespace firingMath
