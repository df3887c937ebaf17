#pragma once
// Enemy planes (Enemy::newEnemy) and the base every enemy is built on: a record, a spawn point, a flight
// path (EnemyPath), the enemy's beams, and for a plane its picture, jets, a hit-point bar over it, the hit
// flash and its explosion. Bosses build on the same base (Boss.h).
//
// The battle spawns an enemy, adds it to its enemy layer, and once a frame drives its beams, calls fire,
// tests rams and calls run; it hits it with byHit, and reads `state` and `isRemove` to roll its drops and
// take it away.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/sprites/EnemyPath.h"
#include "app/sprites/EnemyPiece.h"
#include "engine/Sprite.h"
#include "engine/ui/ProgressBar.h"

class Boss;
class BossPart;
class Enemy;
using EnemyPtr = std::shared_ptr<Enemy>;

class Enemy : public engine::Sprite, public EnemyPiece {
public:
    static constexpr const char* kSheet = "res/enemy/plane.plist";
    static constexpr int kBeamZOrder = 10;

    // An enemy plane of record `enemyId` at spawn point `positionId`. The wave's factors scale its hit
    // points and its bullets' damage; absent, the record's values stand. Null (logged) for an unknown
    // record or spawn point.
    static EnemyPtr newEnemy(int enemyId, int positionId, std::optional<double> hpFactor = std::nullopt,
                             std::optional<double> bulletAttackFactor = std::nullopt);
    // The base alone (`new` is taken by the language): the record, the spawn point, the path and the
    // beams of a node without a picture of its own. Null (logged) as above.
    static EnemyPtr new_(int enemyId, int positionId);
    // The whole family is made here: a boss (Boss::newBoss) and one weapon part of a boss
    // (BossPart::newWeapon) under the names the battle knows them by.
    static std::shared_ptr<Boss> newBoss(int bossId, int positionId, std::weak_ptr<engine::Node> player,
                                         double hpFactor, double bulletAttackFactor, engine::Random& random);
    static std::shared_ptr<BossPart> newWeapon(const std::string& bone, int isLock, int enemyId,
                                               const std::vector<std::string>& hitBones,
                                               const std::vector<std::string>& changeBones, Boss& boss,
                                               double hpFactor, std::optional<double> bulletAttackFactor);

    // Reads the record of an enemy kind a battle will spawn and makes its jets' flicker, so the kind's first
    // spawn reads and builds nothing more than the later ones. An unknown kind is left to its spawn to log.
    static void prepareKind(int enemyId);

    // One frame of flight: nothing unless active, nor while any piece of `weapons` holds.
    virtual void run();
    std::size_t fire(double tx, double ty, BulletArray& out, engine::Random& random) override;
    void byHit(double damage) override;
    void burn() override;
    // Half the scaled picture each way, centred on the position.
    engine::Rect getBox() const override;
    engine::Vec2 getPos() const override { return getPosition(); }
    bool isShown() const override { return isVisible(); }

    // Whether any piece of `weapons` holds the enemy still.
    bool isHeld() const;
    const EnemyPath& path() const { return path_; }
    const dataEnemy::EnemyRecord& record() const { return *record_; }
    double maxHp() const { return maxHp_; }

    double attack = 0;  // what the plane takes on touching it
    int isDisappear = 0;  // 1: its bullets in flight fade out when it dies
    bool isBoss = false;
    std::vector<EnemyPiece*> weapons;  // [0] the enemy itself; a boss adds its parts
    engine::Sprite* hpBar0 = nullptr;  // the bar's back
    engine::ui::ProgressBar* hpBar1 = nullptr;  // its fill, in percent

protected:
    // The common base: record, spawn point, speeds, path and the gun list with its beams. False (logged)
    // for an unknown record or spawn point.
    bool initBase(int enemyId, int positionId, std::optional<double> bulletAttackFactor);
    // Builds the record's beams on the present gun list, in front of the enemy at the record's offsets
    // from its origin (a boss's way: the offset also applies inside the beam).
    void buildBeams();
    void removeBeams();
    void flash();

    EnemyPath path_;
    double maxHp_ = 0;

private:
    bool initPlane(std::optional<double> hpFactor);
    engine::ActionPtr flash_;  // the red hit tint, built once and run again on every hit
    void addJets();
    void addHpBar();
};
