#pragma once
// What the battle loop asks of its actors, and nothing more: the plane, the enemies with their parts and
// beams, the two sides' bullets and the pickups. The real actors stand behind these through the battle's
// cast (BattleCast.h); tests give the loop small scripted stand-ins.
#include <memory>
#include <optional>
#include <span>

#include "app/sprites/RewardMotion.h"
#include "app/tables/dataEnemy.h"
#include "engine/Geometry.h"
#include "engine/Node.h"
#include "engine/Random.h"

inline constexpr int kPickupKinds = R_HP_UP;  // kinds 1..7

// One side's bullets, in the order they were fired. A bullet is addressed by its index, which holds until
// the loop's removal pass takes out the finished ones (keeping the order of the rest).
class BattleBullets {
public:
    virtual ~BattleBullets() = default;
    // The node that draws them all.
    virtual engine::NodePtr node() = 0;
    virtual size_t size() const = 0;
    virtual engine::Vec2 position(size_t i) const = 0;
    virtual engine::Vec2 velocity(size_t i) const = 0;  // px per frame
    virtual bool isActive(size_t i) const = 0;
    virtual bool isSeek(size_t i) const = 0;
    virtual double attack(size_t i) const = 0;
    virtual int ownerTag(size_t i) const = 0;
    // An enemy's new bullet carries its enemy's tag; a seeking one aims at the plane's tag.
    virtual void setOwner(size_t i, int ownerTag, int targetTag) = 0;
    virtual void setTarget(size_t i, engine::Vec2 target) = 0;
    // One frame of flight: the new centre, or nothing while the bullet waits out its delay.
    virtual std::optional<engine::Vec2> run(size_t i) = 0;
    // Its hit burst (under a bomb).
    virtual void burn(size_t i) = 0;
    // It hit something: true when it bounced off and flies on.
    virtual bool byHit(size_t i) = 0;
    // Fades out, harmless.
    virtual void invisible(size_t i) = 0;
    // Takes out the finished bullets; returns how many went.
    virtual size_t removeInactive() = 0;
};

// An enemy, a boss, or one of a boss's parts: what fires, can be hit and can be rammed.
class BattleEnemyPart {
public:
    virtual ~BattleEnemyPart() = default;
    virtual bool isActive() const = 0;  // not down
    virtual bool isVisible() const = 0;
    virtual bool isUnable() const = 0;  // a broken part
    virtual engine::Rect getBox() const = 0;
    virtual engine::Vec2 getPos() const = 0;  // on the screen
    virtual void byHit(double damage) = 0;
    // Appends its new bullets (none unless active); aimed guns aim at the target.
    virtual void fire(engine::Vec2 target, BattleBullets& into) = 0;
    // Its beams, by index.
    virtual size_t beamCount() const = 0;
    virtual void cancelBeam(size_t beam) = 0;  // ends the current shot
    virtual void updateBeam(size_t beam) = 0;  // one frame of its warning and firing clock
    virtual bool isBeamShining(size_t beam) const = 0;
    // Its warning picture is up: the beam shines next.
    virtual bool isBeamWarning(size_t /*beam*/) const { return false; }
    virtual engine::Rect beamBox(size_t beam) const = 0;
    virtual double beamAttack(size_t beam) const = 0;
    // Its spawn tag; parts carry none (kInvalidTag).
    virtual int tag() const = 0;
    virtual int id() const = 0;
    virtual bool isBoss() const { return false; }
    // Down for good (a boss between its stages and a broken part are down but not for removal).
    virtual bool isRemove() const = 0;
    // Back in the fight after going down without removal (a boss's second stage).
    virtual void reactivate() = 0;
    virtual bool isDisappear() const = 0;  // its bullets vanish with it
    virtual std::span<const dataEnemy::Drop> leave() const = 0;
};

class BattleEnemy : public BattleEnemyPart {
public:
    virtual engine::NodePtr node() = 0;
    virtual void setTag(int tag) = 0;
    // The enemy itself first, then a boss's parts. The list may change when a hit changes a boss's stage,
    // so it is read by index.
    virtual size_t weaponCount() = 0;
    virtual BattleEnemyPart& weapon(size_t i) = 0;
    virtual double attack() const = 0;  // what a ram does to the plane
    virtual void run() = 0;
};

class BattlePlane {
public:
    virtual ~BattlePlane() = default;
    virtual engine::NodePtr node() = 0;
    virtual engine::Vec2 getPosition() const = 0;
    virtual double hp() const = 0;
    virtual bool isActive() const = 0;     // flying and hittable
    virtual bool isInvisible() const = 0;  // blinking after a revival, still flying
    virtual bool isBurning() const = 0;    // exploding, or frozen by a victory
    virtual bool isDown() const = 0;       // the explosion is over
    virtual engine::Size size() const = 0;  // w and h
    virtual engine::Rect getBox() const = 0;
    virtual bool isShieldShowing() const = 0;
    virtual void move(int bank) = 0;
    virtual void byHit(double damage) = 0;
    // Appends the new bullets of its four gun lists; without a target its aimed guns keep their angles.
    virtual void fire(std::optional<engine::Vec2> target, BattleBullets& into) = 0;
    virtual void run() = 0;
    // Its beams (body, wingmen, weapon: those it has), by index.
    virtual size_t beamCount() const = 0;
    virtual engine::Rect beamBox(size_t beam) const = 0;  // the full beam from its base upwards
    virtual double beamAttack(size_t beam) const = 0;
    virtual void setBeamTarget(size_t beam, int tag) = 0;
    virtual void setBeamLength(size_t beam, double length) = 0;
    virtual void updateBeam(size_t beam) = 0;
    virtual int getLevel() const = 0;  // fire level
    virtual void getReward(int kind) = 0;
    virtual double bbAttack() const = 0;  // bomb damage per frame
    virtual double getPower() const = 0;
    virtual void cbtLife() = 0;
    virtual void setProtectTime(int frames) = 0;
    // The victory: frozen where it is, no input, no firing.
    virtual void freeze() = 0;
};

class BattlePickup {
public:
    virtual ~BattlePickup() = default;
    virtual engine::NodePtr node() = 0;
    virtual int kind() const = 0;
    virtual bool isInactive() const = 0;
    // Drawn to the plane within its reach; without a point it falls free.
    virtual void setTarget(std::optional<engine::Vec2> plane) = 0;
    virtual void run() = 0;
    virtual void hit() = 0;  // taken: out of play
    // Free to fall or bounce on with the velocity it has: a release gives it none of its own.
    virtual void setFree() = 0;
    virtual void setRunning(bool running) = 0;  // a boss's shower holds them until their jump ends
    virtual engine::Rect boundingBox() const = 0;
    virtual engine::Vec2 getPosition() const = 0;
};

using BattleEnemyPtr = std::shared_ptr<BattleEnemy>;
using BattlePlanePtr = std::shared_ptr<BattlePlane>;
using BattlePickupPtr = std::shared_ptr<BattlePickup>;

// Makes the actors of one battle. Whatever they draw comes from the battle's own generator, which the
// battle lends the cast before it makes the first of them.
class BattleCast {
public:
    BattleCast() = default;
    BattleCast(const BattleCast&) = delete;
    BattleCast& operator=(const BattleCast&) = delete;
    virtual ~BattleCast() = default;
    void drawFrom(engine::Random& random) { random_ = &random; }
    virtual BattlePlanePtr createPlayer(int enemyPower) = 0;
    virtual BattleEnemyPtr newEnemy(int enemyId, int positionId, double hpFactor, double bulletAttackFactor) = 0;
    virtual BattleEnemyPtr newBoss(int bossId, int positionId, BattlePlane& plane, double hpFactor,
                                   double bulletAttackFactor) = 0;
    virtual BattlePickupPtr createReward(engine::Vec2 at, int kind) = 0;
    virtual std::unique_ptr<BattleBullets> playerBullets() = 0;
    virtual std::unique_ptr<BattleBullets> enemyBullets() = 0;

protected:
    engine::Random& random() const { return *random_; }

private:
    engine::Random unlent_;
    engine::Random* random_ = &unlent_;
};
