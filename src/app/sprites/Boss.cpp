/*
 * Runs a boss from its entry animation to its last explosion. The end of an entry movement drives
 * the building: onMovement() picks the form, and buildForm() creates the parts, which parts_ owns
 * and weapons points to. From then on driveParts() turns them each update. Damage comes in through
 * byHit(), which at 0 hit points burns the boss, breaks its parts and either starts the second
 * stage or marks the boss for removal.
 */
#include "app/sprites/Boss.h"

#include <string>

#include "app/BattleEvents.h"
#include "app/sprites/Explosion.h"
#include "app/tables/dataBoss.h"
#include "engine/Log.h"

namespace {

std::string skeletonFile(int number) { return "res/boss/b" + std::to_string(number); }

}  // namespace

BossPtr Boss::newBoss(int bossId, int positionId, std::weak_ptr<engine::Node> player, double hpFactor,
                      double bulletAttackFactor, engine::Random& random) {
    auto boss = engine::make<Boss>();
    if (!boss->initBoss(bossId, positionId, std::move(player), hpFactor, bulletAttackFactor, random)) return nullptr;
    return boss;
}

std::shared_ptr<Boss> Enemy::newBoss(int bossId, int positionId, std::weak_ptr<engine::Node> player, double hpFactor,
                                     double bulletAttackFactor, engine::Random& random) {
    return Boss::newBoss(bossId, positionId, std::move(player), hpFactor, bulletAttackFactor, random);
}

bool Boss::initBoss(int bossIdValue, int positionId, std::weak_ptr<engine::Node> player, double hpFactor,
                    double bulletAttackFactor, engine::Random& random) {
    bossId_ = bossId(bossIdValue);
    if (!engine::SkeletonCache::instance().addFile(skeletonFile(bossId_.number))) return false;
    if (!initBase(bossIdValue, positionId, bulletAttackFactor)) return false;
    player_ = std::move(player);
    random_ = &random;
    hpFactor_ = hpFactor;
    bulletAttackFactor_ = bulletAttackFactor;
    // A preview passes a factor of 0, so all three are 0 and freshHPBar() sends nothing for it.
    hp = maxHp_ = stageStartHp_ = record_->hp * hpFactor;
    boxScale_ = record_->scale;
    armature_ = engine::Armature::create("b" + std::to_string(bossId_.number));
    addChild(armature_);
    skeletonSize_ = armature_->getContentSize();
    isBoss = true;
    unable = false;
    buildBeams();
    armature_->getAnimation().setMovementEventCallback(
        [this](engine::Armature&, engine::MovementEventType type, const std::string& name) { onMovement(type, name); });
    scheduleOnce(kEntryKey, 1, [this] { armature_->getAnimation().playWithIndex(bossId_.entryMovement()); });
    scheduleUpdate([this](double) { driveParts(); });
    freshHPBar();
    return true;
}

Boss::~Boss() {
    // The callback holds a bare this, and the parts share the armature, which can therefore
    // outlive the boss.
    if (armature_) armature_->getAnimation().setMovementEventCallback(nullptr);
}

void Boss::onExit() {
    Enemy::onExit();
    // Gives back the file that initBoss() added; the second stage keeps the same number, so the
    // name still matches.
    engine::SkeletonCache::instance().removeFile(skeletonFile(bossId_.number));
}

void Boss::onMovement(engine::MovementEventType type, const std::string& movement) {
    if (type != engine::MovementEventType::Complete || preview_ || isRemove) return;
    const int form = formOfMovement(movement.c_str());
    // Only the form of the present stage: a first entry that completes after its stage ended builds nothing.
    const int stageForm = stage_ == 2 ? 2 : bossId_.firstForm();
    // Looping or repeated movements also complete; builtForm_ keeps them from building the same
    // parts twice.
    if (form == 0 || form != stageForm || builtForm_ == form) return;
    armature_->getAnimation().playWithIndex(form == 1 ? 2 : 3);
    buildForm(form);
}

// Builds what it can: a row without a record for this id, or whose part cannot be made, is skipped
// and the rest still stand. Without a table builtForm_ stays unchanged.
void Boss::buildForm(int form) {
    const auto table = dataBoss::getWData(bossId_.number);
    if (!table) {
        engine::logError("boss " + std::to_string(id) + ": no part table for boss " + std::to_string(bossId_.number));
        return;
    }
    const std::vector<dataBoss::BossPart> rows = table->form(form);
    for (const dataBoss::BossPart& row : rows) {
        const auto enemyId = row.id.find(id);
        if (enemyId == row.id.end()) {
            engine::logError("boss " + std::to_string(id) + ": part " + row.name + " has no record for it");
            continue;
        }
        auto part = Enemy::newWeapon(row.name, row.isLock, enemyId->second, row.hits, row.changes, *this, hpFactor_,
                                        bulletAttackFactor_);
        if (!part) continue;
        // The battle sees bare pointers here while parts_ keeps the ownership, so both lists must
        // change together.
        weapons.push_back(part.get());
        parts_.push_back(std::move(part));
    }
    builtForm_ = form;
}

void Boss::driveParts() {
    auto player = player_.lock();
    if (!player) return;
    const engine::Vec2 at = player->toWorldFromAnchor({0, 0});
    // Broken and hidden parts are left alone; once the plane is gone, no part turns or counts down
    // its flash.
    for (auto& part : parts_)
        if (!part->unable && part->isShown()) part->run(at.x, at.y);
}

void Boss::freshHPBar() {
    if (stageStartHp_ <= 0) return;  // a preview has no hit points to show
    sendBattleEvent(kMainLayerUIEvent, {stage_ == 2 ? "bossHP_2" : "bossHP_1", bossHpPercent(hp, stageStartHp_)});
}

void Boss::byHit(double damage) {
    if (!isAlive()) return;
    hp -= damage;
    freshHPBar();
    if (hp > 0) return;
    // Has to come before beginSecondStage(): burn() reads stage_ to tell a final death from the
    // end of the first stage.
    burn();
    breakParts();
    if (bossId_.twoStage() && stage_ == 1) {
        beginSecondStage();
    } else {
        removeBeams();
        isRemove = true;
    }
}

void Boss::breakParts() {
    for (auto& part : parts_) {
        // The full starting hit points are enough to break a part however damaged it is; one
        // already broken ignores the call.
        part->byHit(part->startHp());
        broken_.push_back(part);
    }
    parts_.clear();
    // Drops the pointers to the parts and leaves the boss as its only weapon until the next form
    // is built.
    weapons = {this};
    builtForm_ = 0;
}

void Boss::beginSecondStage() {
    // A boss beaten within its first second would otherwise start the first entry over the second
    // one.
    unschedule(kEntryKey);
    auto record = enemyRow(id + 1);
    if (!record) {
        engine::logError("boss " + std::to_string(id) + ": no record " + std::to_string(id + 1) +
                         " for its second stage; it dies instead");
        removeBeams();
        isRemove = true;
        return;
    }
    stage_ = 2;
    id += 1;
    // Boss 210001 becomes 210002: still number 2, so the skeleton stays, and still two-stage by
    // its remainder of 10002.
    bossId_ = bossId(id);
    record_ = std::move(record);
    // The second stage takes its hit points and guns unscaled, while the parts built for it later
    // still get the stored factors.
    hp = maxHp_ = stageStartHp_ = record_->hp;
    weaponSet = ownGuns(record_->weapon, std::nullopt);
    freshHPBar();
    // The entry of form 2; its completion reaches onMovement(), which builds the second set of
    // parts.
    armature_->getAnimation().playWithIndex(1);
    unable = false;
    removeBeams();
    buildBeams();
}

void Boss::burn() {
    if (!isAlive()) return;
    unable = true;
    // Boss 210001 at stage 1 gives false and burns without explosions; at stage 2, or for a
    // one-stage boss such as 200002, it gives true.
    const bool finalDeath = !(bossId_.twoStage() && stage_ == 1);
    if (finalDeath && random_) {
        const engine::Vec2 at = toWorldFromAnchor({0, 0});
        for (const BossExplosion& e : bossDeathExplosions(*random_)) explode(at + e.offset, e.scale, e.delay);
    }
    state = E_STATE_INACTIVE;
}

engine::Rect Boss::getBox() const {
    // Uses the size taken at creation, so the animation does not change the box: a 300 x 200
    // skeleton at scale 1 gives 180 x 120.
    const double w = 0.6 * skeletonSize_.width * boxScale_, h = 0.6 * skeletonSize_.height * boxScale_;
    const engine::Vec2 p = getPos();
    return {p.x - w / 2, p.y - h / 2, w, h};
}

void Boss::showPlay(int index) {
    // Set so that onMovement() ignores the show movement when it completes and builds no parts.
    preview_ = true;
    unschedule(kEntryKey);
    scheduleOnce("bossShow", 1, [this, index] { armature_->getAnimation().playWithIndex(index); });
}
