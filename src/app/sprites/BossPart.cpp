/*
 * Gives a bone of the boss's skeleton its own hit points, guns and beams. newWeapon() ties the
 * part to the bone, and run() then turns that bone while fire() shoots along the same turn. Hits
 * lower remaining_ until burn() undoes the turn, colour and beams and shows the damage on the
 * bones. The part draws nothing itself: its position and box come from the bone's display.
 */
#include "app/sprites/BossPart.h"

#include "app/sprites/Boss.h"
#include "app/sprites/BossRules.h"
#include "app/sprites/Explosion.h"
#include "app/sprites/fire.h"
#include "engine/Log.h"

namespace {

constexpr engine::Color3B kHitRed{255, 0, 0};

// A missing name is logged and left out, so a part can stand with fewer bones. The pointers stay
// valid only as long as the armature lives.
std::vector<engine::Bone*> bonesNamed(engine::Armature& armature, const std::vector<std::string>& names) {
    std::vector<engine::Bone*> out;
    for (const std::string& name : names) {
        if (engine::Bone* b = armature.getBone(name)) {
            out.push_back(b);
        } else {
            engine::logError("boss " + armature.getArmatureName() + " has no bone " + name);
        }
    }
    return out;
}

}  // namespace

std::shared_ptr<BossPart> Enemy::newWeapon(const std::string& bone, int isLock, int enemyId,
                                           const std::vector<std::string>& hitBones,
                                           const std::vector<std::string>& changeBones, Boss& boss, double hpFactor,
                                           std::optional<double> bulletAttackFactor) {
    return BossPart::newWeapon(bone, isLock, enemyId, hitBones, changeBones, boss, hpFactor, bulletAttackFactor);
}

std::shared_ptr<BossPart> BossPart::newWeapon(const std::string& bone, int isLock, int enemyId,
                                              const std::vector<std::string>& hitBones,
                                              const std::vector<std::string>& changeBones, Boss& boss,
                                              double hpFactor, std::optional<double> bulletAttackFactor) {
    auto record = enemyRow(enemyId);
    engine::Bone* b = boss.armature() ? boss.armature()->getBone(bone) : nullptr;
    if (!record || !b) {
        engine::logError("boss part " + bone + " (enemy " + std::to_string(enemyId) + "): no such " +
                         (record ? "bone" : "enemy record"));
        return nullptr;
    }
    auto part = std::make_shared<BossPart>();
    part->armature_ = boss.armature();
    part->bone_ = b;
    part->hits_ = bonesNamed(*part->armature_, hitBones);
    part->changes_ = bonesNamed(*part->armature_, changeBones);
    part->isLock_ = isLock == 1;
    part->id = enemyId;
    // Only remaining_ falls with damage; hp must keep the starting value, which Boss::breakParts()
    // uses as the killing blow.
    part->hp = part->remaining_ = record->hp * hpFactor;
    part->record_ = record;
    // Needed before the beams below, which are handed this weapon set.
    part->weaponSet = ownGuns(record->weapon, bulletAttackFactor);
    // The beams become children of the boss, not of the bone, so the part's world position is
    // converted to the boss's space first.
    const engine::Vec2 onBoss = boss.toLocal(part->getPos());
    for (const dataEnemy::EnemyBeam& beam : record->laser) {
        auto l = EnemyLaser::newLaser(beam, part->weaponSet);
        l->setPosition(onBoss.x + beam.x, onBoss.y + beam.y);
        boss.addChild(l, Enemy::kBeamZOrder);
        part->laser.push_back(l);
    }
    return part;
}

engine::Vec2 BossPart::getPos() const {
    // The display follows the bone through the animation; without one, the bone's own origin
    // serves.
    if (engine::Sprite* d = display()) return d->toWorldFromAnchor({0, 0});
    return bone_->toWorld({0, 0});
}

bool BossPart::isShown() const {
    engine::Sprite* d = display();
    return d && bone_->isDisplayVisible() && d->isVisibleInTree();
}

void BossPart::run(double px, double py) {
    // A hit sets 5, so the fifth run() after it restores the colour; another hit meanwhile starts
    // the count again.
    if (flash_ > 0 && --flash_ == 0) {
        if (engine::Sprite* d = display()) d->setColor(engine::Color3B::white());
    }
    if (!isLock_) return;
    // Turning from 0 toward a steady 30 degrees takes 75 frames at 0.4 a frame, so a part lags
    // behind a fast plane.
    turn_ = turnToward(turn_, partAimAngle(getPos(), {px, py}, turn_));
    bone_->setUserRotation(turn_);
}

std::size_t BossPart::fire(double tx, double ty, BulletArray& out, engine::Random& random) {
    if (!isAlive()) return 0;
    const double h = display() ? display()->getContentSize().height : 0;
    // A part that is not locked keeps turn 0 and fires from straight below its centre: 50 units
    // down for a picture 100 high.
    const engine::Vec2 muzzle = partMuzzle(getPos(), h, turn_);
    // The leading :: picks the free function, which this method's name would otherwise hide.
    return ::fire(*weaponSet, muzzle.x, muzzle.y, engine::Vec2{tx, ty}, out, random);
}

void BossPart::byHit(double damage) {
    if (!isAlive()) return;
    flash_ = kFlashFrames;
    if (engine::Sprite* d = display()) d->setColor(kHitRed);
    remaining_ -= damage;
    if (remaining_ <= 0) burn();
}

void BossPart::burn() {
    if (!isAlive()) return;
    state = E_STATE_INACTIVE;
    // The position is read from the display, so this comes before the bones are hidden or switched
    // below.
    explode(getPos(), 2.5);
    if (engine::Sprite* d = display()) d->setColor(engine::Color3B::white());
    flash_ = 0;
    turn_ = 0;
    // The bone outlives the part and may still be drawn, so its turn is undone along with turn_.
    bone_->setUserRotation(0);
    // The boss owns the beams as child nodes; clearing the list alone would leave them on screen.
    for (auto& l : laser) l->removeFromParent();
    laser.clear();
    // A part broken in the middle of a burst or a beam would otherwise keep its boss still for good.
    weaponSet->shootWait = 0;
    for (engine::Bone* b : hits_) b->setDisplayVisible(false);
    for (engine::Bone* b : changes_) b->changeDisplayIndex(1);
    unable = true;
}

engine::Rect BossPart::getBox() const {
    const engine::Size size = display() ? display()->getContentSize() : engine::Size{};
    const engine::Vec2 p = getPos();
    // A picture 100 wide and 120 high gives a box of 100 x 80, with 20 taken off at the top and
    // bottom.
    const double h = size.height - 40;
    return {p.x - size.width / 2, p.y - h / 2, size.width, h};
}
