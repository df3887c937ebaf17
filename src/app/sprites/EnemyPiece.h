#pragma once
// A hittable, firing piece of an enemy: an enemy plane, a boss, or one of a boss's weapon parts. The
// battle reaches every piece of an enemy through the enemy's `weapons` list: it fires each piece's guns,
// drives its beams and tests it for rams. Each piece fires from its own copy of its gun list, whose hold
// counter (`shootWait`) its bursts and beams raise while they keep their owner still.
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "app/sprites/EnemyLaser.h"
#include "app/sprites/EnemyRows.h"
#include "app/tables/FiringRecords.h"
#include "app/tables/dataEnemy.h"
#include "engine/Geometry.h"
#include "engine/Random.h"

class BulletArray;

class EnemyPiece {
public:
    static constexpr int E_STATE_ACTIVE = 1;    // alive
    static constexpr int E_STATE_INACTIVE = 2;  // destroyed, or gone off the screen

    virtual ~EnemyPiece() = default;

    // One frame of the piece's guns, aimed at (tx, ty) (the plane): new bullets are appended to `out`,
    // how many is returned. Nothing unless active.
    virtual std::size_t fire(double tx, double ty, BulletArray& out, engine::Random& random) = 0;
    // Takes damage; destroyed at 0 or less. Nothing unless active.
    virtual void byHit(double damage) = 0;
    virtual void burn() = 0;
    virtual engine::Rect getBox() const = 0;
    virtual engine::Vec2 getPos() const = 0;
    // Whether it shows on screen (the battle leaves hidden pieces alone).
    virtual bool isShown() const = 0;

    bool holds() const { return weaponSet && weaponSet->shootWait != 0; }
    bool isAlive() const { return state == E_STATE_ACTIVE; }  // in the E_STATE_ACTIVE state
    // What it may drop when destroyed: its record's drops.
    std::span<const dataEnemy::Drop> leave() const {
        return record_ ? std::span<const dataEnemy::Drop>(record_->leave) : std::span<const dataEnemy::Drop>{};
    }

    int id = 0;
    int state = E_STATE_ACTIVE;
    double hp = 0;
    bool unable = false;    // the battle ignores it for hits, rams and firing
    bool isRemove = false;  // to be taken away by the battle
    std::shared_ptr<tables::WeaponSet> weaponSet;  // its own copy, shared with its beams
    std::vector<EnemyLaserPtr> laser;

protected:
    EnemyRow record_;  // shared with every piece of its kind
};

// A copy of a record's guns for one owner: hold counter 0, and the bullet factor when one is given.
std::shared_ptr<tables::WeaponSet> ownGuns(const tables::WeaponSet& guns, std::optional<double> bulletAttackFactor);
