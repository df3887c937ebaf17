// The battle's pass over everything that moves, once per step and always in this order: the enemies (bomb
// damage, their beams, their fire and their rams), the plane's fire, the enemies' bullets, the plane's
// bullets, the pickups and the plane's beams.
#include "app/layers/battle/MainLayer.h"

#include <algorithm>

#include "app/sprites/PlayerBeamModel.h"

namespace {

bool canBeHit(const BattleEnemyPart& part) { return part.isActive() && part.isVisible() && !part.isUnable(); }

}  // namespace

void MainLayer::hitPlane(double damage, PlaneHitBy by) {
    const double before = plane_->hp();
    plane_->byHit(damage);
    const double lost = before - std::max(plane_->hp(), 0.0);
    wear_.of(by) += std::max(lost, 0.0);
    if (before > 0 && plane_->hp() <= 0) onPlayerDown();
}

void MainLayer::hitEnemy(BattleEnemyPart& part, double damage) {
    const bool wasActive = part.isActive();
    part.byHit(damage);
    if (wasActive && !part.isActive()) onEnemyDown(part);
}

void MainLayer::checkCollisions() {
    // A plane that has been destroyed stops the whole pass while it explodes.
    if (plane_->hp() <= 0) return;
    const engine::Rect planeBox = plane_->getBox();
    const engine::Vec2 planePos = plane_->getPosition();
    passEnemies(planeBox, planePos);
    // Aim at the nearest enemy where it stands after every enemy has moved.
    std::optional<engine::Vec2> aim;
    if (nearest_) aim = nearest_->getPos();
    plane_->fire(aim, *playerBullets_);
    plane_->run();
    passEnemyBullets(planeBox, planePos);
    passPlayerBullets(aim);
    passPickups(planeBox, planePos);
    passPlayerBeams();
}

void MainLayer::passEnemies(const engine::Rect& planeBox, engine::Vec2 planePos) {
    enemyBoxes_.clear();
    nearest_ = nullptr;
    double bound = kNearestBound;
    const int planeTag = plane_->node()->getTag();
    for (size_t i = 0; i < enemies_.size(); ++i) {
        BattleEnemy& enemy = *enemies_[i];
        enemyBoxes_.push_back(enemy.getBox());
        if (bombActive_ && canBeHit(enemy)) hitEnemy(enemy, plane_->bbAttack());
        // Every enemy counts, a dead boss waiting to be taken away too.
        const double distance = planePos.distance(enemy.getPos());
        if (distance < bound) {
            nearest_ = &enemy;
            bound = distance;
        }
        // A hit may change a boss's parts: the list is read afresh at every part.
        for (size_t w = 0; w < enemy.weaponCount(); ++w) {
            BattleEnemyPart& part = enemy.weapon(w);
            const bool able = part.isVisible() && !part.isUnable();
            if (able && part.isActive()) {
                for (size_t beam = 0; beam < part.beamCount(); ++beam) {
                    if (!enemyFireEnabled_) part.cancelBeam(beam);
                    part.updateBeam(beam);
                    if (part.isBeamShining(beam) && part.beamBox(beam).intersectsRect(planeBox)) {
                        part.cancelBeam(beam);
                        hitPlane(part.beamAttack(beam), PlaneHitBy::Beam);
                    }
                }
            }
            if (able && enemyFireEnabled_) {
                const size_t first = enemyBullets_->size();
                part.fire(planePos, *enemyBullets_);
                for (size_t b = first; b < enemyBullets_->size(); ++b)
                    enemyBullets_->setOwner(b, enemy.tag(), enemyBullets_->isSeek(b) ? planeTag : engine::kInvalidTag);
            }
            // A ram: the plane takes the owner's attack, the part a tenth of the plane's hit points.
            if (able && part.isActive() && plane_->isActive() && !plane_->isShieldShowing() &&
                part.getBox().intersectsRect(planeBox)) {
                const double planeHp = plane_->hp();
                hitPlane(enemy.attack(), PlaneHitBy::Ram);
                hitEnemy(part, planeHp * 0.1);
            }
        }
        enemy.run();
    }
}

void MainLayer::passEnemyBullets(const engine::Rect& planeBox, engine::Vec2 planePos) {
    BattleBullets& bullets = *enemyBullets_;
    for (size_t i = 0; i < bullets.size(); ++i) {
        if (bullets.isSeek(i) && bullets.isActive(i) && plane_->isActive()) bullets.setTarget(i, planePos);
        const std::optional<engine::Vec2> centre = bullets.run(i);
        if (bombActive_) bullets.burn(i);
        if (bullets.isActive(i) && plane_->isActive() && centre && planeBox.containsPoint(*centre)) {
            hitPlane(bullets.attack(i), PlaneHitBy::Bullet);
            bullets.byHit(i);
            // The bullets after a hit wait for the next step.
            if (!bullets.isActive(i)) break;
        }
    }
}

void MainLayer::passPlayerBullets(std::optional<engine::Vec2> aim) {
    BattleBullets& bullets = *playerBullets_;
    const bool reaim = aim && nearest_ && nearest_->isActive();
    for (size_t i = 0; i < bullets.size(); ++i) {
        if (reaim && bullets.isSeek(i) && bullets.isActive(i)) bullets.setTarget(i, *aim);
        const std::optional<engine::Vec2> centre = bullets.run(i);
        if (!centre) continue;
        // Boss parts are never hit by bullets: only the enemies themselves, by their boxes before they moved.
        for (size_t e = 0; e < enemies_.size() && bullets.isActive(i); ++e) {
            BattleEnemy& enemy = *enemies_[e];
            if (!canBeHit(enemy) || !enemyBoxes_[e].containsPoint(*centre)) continue;
            hitEnemy(enemy, bullets.attack(i));
            const bool bounced = bullets.byHit(i);
            if (!bounced && !bullets.isActive(i)) break;
        }
    }
}

void MainLayer::passPickups(const engine::Rect& planeBox, engine::Vec2 planePos) {
    // A plane destroyed earlier in this pass has set every pickup free and moved it once; like the rest of the
    // battle they stand still while it explodes.
    if (plane_->hp() <= 0) return;
    // Once the plane is frozen by the victory, pickups fall free and nothing is taken.
    const bool flying = plane_->isActive() || plane_->isInvisible();
    for (size_t i = 0; i < pickups_.size(); ++i) {
        BattlePickup& pickup = *pickups_[i];
        if (pickup.isInactive()) continue;
        pickup.setTarget(flying ? std::optional<engine::Vec2>(planePos) : std::nullopt);
        pickup.run();
        if (flying && pickup.boundingBox().intersectsRect(planeBox)) {
            takePickup(pickup);
            pickup.hit();
        }
    }
}

// A beam harms only the lowest enemy it touches and is drawn up to that enemy's lower edge.
void MainLayer::passPlayerBeams() {
    for (size_t beam = 0; beam < plane_->beamCount(); ++beam) {
        const engine::Rect beamBox = plane_->beamBox(beam);
        BattleEnemy* lowest = nullptr;
        engine::Rect lowestBox;
        for (const BattleEnemyPtr& enemy : enemies_) {
            if (!canBeHit(*enemy)) continue;
            const engine::Rect box = enemy->getBox();
            if (box.intersectsRect(beamBox) && (!lowest || box.minY() < lowestBox.minY())) {
                lowest = enemy.get();
                lowestBox = box;
            }
        }
        double length = kBeamFullLength;
        if (lowest) {
            hitEnemy(*lowest, plane_->beamAttack(beam));
            length = lowestBox.minY() - beamBox.minY();
            plane_->setBeamTarget(beam, lowest->tag());
        }
        plane_->setBeamLength(beam, length);
        plane_->updateBeam(beam);
    }
}
