/*
 * Works out the battle's power, damage and rate-of-fire figures. The functions depend only on
 * their arguments, except advanceGunClock, which moves one gun on by a frame and returns true when
 * it shoots. shotsPerSecond is the long-run rate of that same clock as a formula, so a change to
 * the clock's steps must be made there too.
 */
#include "app/tables/firingMath.h"

#include <algorithm>
#include <cmath>

namespace firingMath {
namespace {

constexpr int kShooting = 1;  // the gun clock's states, as the battle's guns keep them
constexpr int kResting = 2;

bool hasBursts(const tables::Weapon& gun) { return gun.shootQuantity && gun.shootResumeTime; }

}  // namespace

double playerPower(double body, double wingman, double weapon, double armor) {
    return (body + wingman + weapon) * 5 + armor * 0.25;
}

double playerDamageFactor(double power, std::optional<double> enemyPower) {
    if (!enemyPower) return 1;
    // The factor stays between 0.3 and 1.3: 600 more power than the enemy gives 1.2, and the upper
    // limit is reached at 900 more.
    return 1 + std::clamp((power - *enemyPower) / 3000, -0.7, 0.3);
}

double enemyPowerFactor(double enemyPower, double power) {
    return 1 + std::clamp((enemyPower - power) / 3000, -0.5, 2.0);
}

double fireLevelFactor(int fireLevel) {
    static const double factors[] = {1, 1.15, 1.3, 1.5, 3};
    return factors[std::clamp(fireLevel, 1, 5) - 1];
}

double playerBulletDamage(Slot slot, double itemAttack, double setBulletQuantity, int fireLevel, double damageFactor) {
    double perBullet = itemAttack / setBulletQuantity;
    switch (slot) {
        case Slot::Body: return perBullet * fireLevelFactor(fireLevel) * damageFactor;
        case Slot::Wingman: return fireLevel == 5 ? perBullet / 2 * 3 * damageFactor : perBullet / 2;
        case Slot::Weapon: return perBullet * damageFactor;
    }
    return 0;
}

double bombDamagePerFrame(double power) { return power * 3 / kFramesPerSecond; }

bool advanceGunClock(tables::Weapon& gun, int& hold) {
    if (!gun.state || *gun.state == kResting) {
        int due = gun.state ? gun.shootResumeTime.value_or(0) : gun.shootFrequence + gun.shootFirstTime;
        if (gun.time == due) {
            // Setting the time to the full interval makes the first shot fall on the very next
            // frame.
            gun.time = gun.shootFrequence;
            gun.state = kShooting;
            gun.c = 0;
        } else {
            ++gun.time;
        }
        return false;
    }
    if (gun.time != gun.shootFrequence) {
        ++gun.time;
        return false;
    }
    if (hasBursts(gun)) {
        ++gun.c;
        int burst = *gun.shootQuantity;
        if (gun.c == burst) gun.state = kResting;
        // The first shot of a burst raises hold and the last lowers it. A burst of one is left
        // out, since its only shot would raise hold and never lower it.
        if (gun.shootWait == 1 && burst > 1) {
            if (gun.c == 1) ++hold;
            else if (gun.c == burst) --hold;
        }
    }
    gun.time = 0;
    return true;
}

int bulletsPerShot(const tables::BulletQueue& q) {
    switch (q.shape) {
        case 1: case 2: case 4: case 5: return q.quantity;
        // With quantity 4, radius 100 and interval 30 this is 4 * 3 = 12. An interval of 0 would
        // divide by zero, so it gives no bullets.
        case 3: return q.interval > 0 ? q.quantity * static_cast<int>(std::floor(q.radius / q.interval)) : 0;
        default: return 0;
    }
}

double shotsPerSecond(const tables::Weapon& gun) {
    int period = gun.shootFrequence + 1;
    if (hasBursts(gun) && *gun.shootQuantity >= 1) {
        int burst = *gun.shootQuantity;
        // The 2 is the frame that ends the rest plus the frame of the next shot. With burst 3,
        // shootFrequence 4 and resume time 20, 3 shots take 2 * 5 + 22 = 32 frames.
        return static_cast<double>(burst) * kFramesPerSecond / ((burst - 1) * period + *gun.shootResumeTime + 2);
    }
    return static_cast<double>(kFramesPerSecond) / period;
}

double bulletsPerSecond(const tables::Weapon& gun) { return shotsPerSecond(gun) * bulletsPerShot(gun.bulletQueue); }

double bulletsPerSecond(const tables::WeaponSet& set) {
    double sum = 0;
    for (const tables::Weapon& gun : set.guns) sum += bulletsPerSecond(gun);
    return sum;
}

int enemyBeamCycleFrames(int shootFrequence, int delay) { return kEnemyBeamWarningFrames + delay + shootFrequence; }

double expectedBulletSkillFactor(const std::optional<tables::SkillRow>& skill) {
    if (!skill) return 1;
    if (skill->skillName == "暴击") return 1 + skill->parameter1 * (skill->parameter2.value_or(1) - 1);
    // Sums the series 1 + p + p² and so on: 0.5 gives 2. The cap of 0.9 keeps the divisor above
    // zero and the factor at about 10 at most.
    if (skill->skillName == "弹射") return 1 / (1 - std::min(skill->parameter1, 0.9));
    return 1;
}

double expectedBeamSkillFactor(const std::optional<tables::SkillRow>& skill) {
    if (skill && skill->skillName == "锐利") return 1 + skill->parameter2.value_or(0) / 2;
    return 1;
}

}  // namespace firingMath
