#pragma once
// An enemy beam (EnemyLaser::newLaser): a warning strip, then a beam hanging down from its emitter, on the
// clock of EnemyBeamClock. The owner places it and adds it in front of itself; the beam holds the owner's
// gun list, whose hold counter keeps the owner still from the warning to the end of the shot.
#include <memory>
#include <string>
#include <vector>

#include "app/sprites/EnemyLaserClock.h"
#include "app/tables/FiringRecords.h"
#include "app/tables/dataEnemy.h"
#include "engine/Node.h"
#include "engine/Sprite.h"

class EnemyLaser;
using EnemyLaserPtr = std::shared_ptr<EnemyLaser>;

class EnemyLaser : public engine::Node {
public:
    static constexpr const char* kSheet = "res/enemy/laser/e_laser.plist";
    // A cancelled shot's pictures stay up this long.
    static constexpr double kCancelHideSeconds = 1;

    EnemyLaser(const dataEnemy::EnemyBeam& record, std::shared_ptr<tables::WeaponSet> weaponSet);
    static EnemyLaserPtr newLaser(const dataEnemy::EnemyBeam& record, std::shared_ptr<tables::WeaponSet> weaponSet);

    // One frame of the clock.
    void update();
    // Cancels the present shot (a touch on the plane, a ceasefire): it ends now, its pictures go 1 s later.
    void byHit();
    // Centred on the emitter, half the scaled picture wide, reaching the picture's height down from it.
    engine::Rect getBox() const;
    // Whether the beam is on: the battle hits the plane only then (a cancelled beam's picture may still
    // be fading from view, but it hurts no more).
    bool isShining() const { return clock_.shining(); }
    bool isWarning() const { return clock_.warning(); }
    const EnemyBeamClock& clock() const { return clock_; }

    double attack;
    engine::Sprite* laser = nullptr;  // the beam picture
    engine::Sprite* warningPicture() const { return warning_.get(); }

private:
    engine::SpritePtr loopingPicture(const std::string& stem, int frames, double x, double y);

    EnemyBeamClock clock_;
    std::shared_ptr<tables::WeaponSet> weaponSet_;
    engine::SpritePtr laser_, warning_;
    engine::Size size_;  // the beam picture's
};
