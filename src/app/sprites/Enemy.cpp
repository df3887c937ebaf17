/*
 * Builds enemies from their records and takes them through flight, fire, damage and removal.
 * initBase has to succeed first, since it sets the record, path and gun list that the other steps
 * read; newEnemy then adds picture, beams, jets and bar, while new_ adds only the beams. Leaving
 * the path and running out of hit points both end in E_STATE_INACTIVE with isRemove set, but only
 * the second explodes.
 */
#include "app/sprites/Enemy.h"

#include <string>
#include <unordered_map>

#include "app/sprites/Explosion.h"
#include "app/sprites/fire.h"
#include "engine/Actions.h"
#include "engine/Animate.h"
#include "engine/AnimationCache.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"

namespace {

constexpr int kFlashTag = 0x7e1a;

struct HpBarPictures {
    std::string back, fill;
};

// A jet's three-frame flicker, made once and kept under the jet's picture name.
engine::AnimationPtr jetFlicker(const std::string& texture) {
    auto& cache = engine::AnimationCache::instance();
    if (auto flicker = cache.getAnimation(texture)) return flicker;
    // Only the first six characters name the pictures: "abcdef7" would give abcdef0.png,
    // abcdef1.png and abcdef2.png. The cache key is still the full name.
    const std::string stem = texture.substr(0, 6);
    auto flicker = engine::Animation::createWithFrameNames({stem + "0.png", stem + "1.png", stem + "2.png"}, 0.01);
    cache.addAnimation(flicker, texture);
    return flicker;
}

// The few bar styles' file names, spelt once rather than on every spawn.
const HpBarPictures& hpBarPictures(int style) {
    static std::unordered_map<int, HpBarPictures> named;
    auto it = named.find(style);
    if (it != named.end()) return it->second;
    const std::string stem = "res/enemy/hpBar/hpBar" + std::to_string(style);
    // Returning a reference is sound because an unordered_map never moves its elements, even when
    // it grows. Style 2 gives hpBar2_0.png for the back and hpBar2_1.png for the fill.
    return named.emplace(style, HpBarPictures{stem + "_0.png", stem + "_1.png"}).first->second;
}

}  // namespace

// Works on a copy, so the writes below stay off the record's own gun list. Without a factor,
// whatever the list already holds stands.
std::shared_ptr<tables::WeaponSet> ownGuns(const tables::WeaponSet& guns, std::optional<double> bulletAttackFactor) {
    auto own = std::make_shared<tables::WeaponSet>(guns);
    internLooks(*own);
    own->shootWait = 0;
    if (bulletAttackFactor) own->bulletAttackFactor = bulletAttackFactor;
    return own;
}

bool Enemy::initBase(int enemyId, int positionId, std::optional<double> bulletAttackFactor) {
    auto record = enemyRow(enemyId);
    auto spawn = dataEnemy::getPosition(positionId);
    // Both lookups are done before this test so the log can say which one failed; if both did, it
    // names the enemy record.
    if (!record || !spawn) {
        engine::logError("enemy " + std::to_string(enemyId) + " at spawn point " + std::to_string(positionId) +
                         ": no such " + (record ? "spawn point" : "enemy record"));
        return false;
    }
    record_ = std::move(record);
    const engine::Size screen = engine::Director::instance().getVisibleSize();
    dataEnemy::Region region{0, screen.height, screen.width, 0};
    // A straight path keeps the whole screen as its region and never looks up regionID; other
    // shapes fall back to the screen if the lookup fails.
    if (record_->trace.shape != static_cast<int>(PathShape::Straight)) {
        if (auto r = dataEnemy::getRegion(record_->regionID)) {
            region = *r;
        } else {
            engine::logError("enemy " + std::to_string(enemyId) + ": no region " + std::to_string(record_->regionID) +
                             ", flying in the whole screen");
        }
    }
    path_ = makeEnemyPath(*record_, *spawn, region, screen);
    // Placed at once, so the enemy stands at its path's start before the first run(), which
    // afterwards copies only the position.
    setPosition(path_.pos);
    setRotation(path_.rotation);
    id = enemyId;
    hp = maxHp_ = record_->hp;
    attack = record_->attack;
    isDisappear = record_->isDisappear;
    setScale(record_->scale);
    weaponSet = ownGuns(record_->weapon, bulletAttackFactor);
    weapons = {this};
    return true;
}

// Needs weaponSet from initBase, as each beam is built on it. Beams are appended to `laser`, so
// building them anew calls for removeBeams first.
void Enemy::buildBeams() {
    for (const dataEnemy::EnemyBeam& beam : record_->laser) {
        auto l = EnemyLaser::newLaser(beam, weaponSet);
        l->setPosition(getContentSize().width / 2 + beam.x, getContentSize().height / 2 + beam.y);
        addChild(l, kBeamZOrder);
        laser.push_back(l);
    }
}

void Enemy::removeBeams() {
    for (auto& l : laser) l->removeFromParent();
    laser.clear();
}

EnemyPtr Enemy::new_(int enemyId, int positionId) {
    auto enemy = engine::make<Enemy>();
    if (!enemy->initBase(enemyId, positionId, std::nullopt)) return nullptr;
    enemy->buildBeams();
    return enemy;
}

EnemyPtr Enemy::newEnemy(int enemyId, int positionId, std::optional<double> hpFactor,
                         std::optional<double> bulletAttackFactor) {
    auto enemy = engine::make<Enemy>();
    if (!enemy->initBase(enemyId, positionId, bulletAttackFactor) || !enemy->initPlane(hpFactor)) return nullptr;
    return enemy;
}

// The order matters: the sheet must be loaded before its frame can be set, and the picture gives
// the content size from which beams, jets and bar are placed.
bool Enemy::initPlane(std::optional<double> hpFactor) {
    engine::SpriteFrameCache::instance().loadSheet(kSheet);
    if (!setSpriteFrame(record_->texture.texture + ".png")) return false;
    const engine::Size size = getContentSize();
    buildBeams();
    // Moves the beams back to the centre, replacing the offset positions buildBeams gave them.
    for (auto& l : laser) l->setPosition(size.width / 2, size.height / 2);
    addJets();
    // Current and full hit points change together, so the bar's percentage stays right: a record
    // of 200 with factor 1.5 starts at 300 of 300.
    if (hpFactor) hp = maxHp_ = record_->hp * *hpFactor;
    addHpBar();
    return true;
}

// Called for what it leaves behind: the flicker and the bar names are dropped here but stay cached
// for the spawns.
void Enemy::prepareKind(int enemyId) {
    const EnemyRow row = enemyRow(enemyId);
    if (!row) return;
    for (const dataEnemy::Jet& jet : row->texture.jets) jetFlicker(jet.texture);
    hpBarPictures(row->hpBar);
}

void Enemy::addJets() {
    const engine::Size size = getContentSize();
    for (const dataEnemy::Jet& jet : record_->texture.jets) {
        auto flicker = jetFlicker(jet.texture);
        auto sprite = engine::Sprite::createWithSpriteFrameName(jet.texture + ".png");
        // Jet offsets count from the picture's centre: on a picture 100 wide, an x of -20 lands at
        // 30.
        sprite->setPosition(size.width / 2 + jet.x, size.height / 2 + jet.y);
        sprite->setRotation(jet.angle);
        sprite->runAction(engine::Forever::create(engine::Animate::create(flicker)));
        addChild(sprite, -1);
    }
}

void Enemy::addHpBar() {
    const engine::Size size = getContentSize();
    const HpBarPictures& pictures = hpBarPictures(record_->hpBar);
    const engine::Vec2 at{size.width / 2, size.height / 20};
    // Cancels the enemy's own scale, which its children inherit: at 0.5 the bar gets 2 and shows
    // at its normal size. A scale of 0 is kept out of the division.
    const double scale = record_->scale != 0 ? 1 / record_->scale : 1;
    auto back = engine::Sprite::create(pictures.back);
    auto fill = engine::ui::ProgressBar::create(pictures.fill, engine::ui::TextureResType::Local, 100);
    for (engine::Node* n : {static_cast<engine::Node*>(back.get()), static_cast<engine::Node*>(fill.get())}) {
        n->setPosition(at);
        n->setScale(scale);
        // Hidden until the first hit, when byHit shows both parts.
        n->setVisible(false);
    }
    // Plain pointers that own nothing; the addChild calls below keep the sprites alive.
    hpBar0 = back.get();
    hpBar1 = fill.get();
    addChild(back, 1);
    addChild(fill, 2);
}

bool Enemy::isHeld() const {
    for (const EnemyPiece* piece : weapons)
        if (piece->holds()) return true;
    return false;
}

void Enemy::run() {
    if (!isAlive() || isHeld()) return;
    path_.run(engine::Director::instance().getVisibleSize());
    // Tested before the move, so an enemy that has left keeps its last position, and it goes
    // without an explosion.
    if (path_.gone) {
        state = E_STATE_INACTIVE;
        isRemove = true;
        return;
    }
    setPosition(path_.pos);
}

std::size_t Enemy::fire(double tx, double ty, BulletArray& out, engine::Random& random) {
    if (!isAlive()) return 0;
    const engine::Vec2 at = getPos();
    // The leading :: picks the free function; without it the name would find this method.
    return ::fire(*weaponSet, at.x, at.y, engine::Vec2{tx, ty}, out, random);
}

void Enemy::flash() {
    // The same sequence object is run for every hit, so a flash still playing is stopped before it
    // starts over. It ends on white, which takes the tint off again.
    stopActionByTag(kFlashTag);
    if (!flash_) {
        flash_ = engine::Sequence::create(engine::TintTo::create(0.016, {255, 150, 150}), engine::Delay::create(0.07),
                                          engine::TintTo::create(0.016, engine::Color3B::white()));
        flash_->setTag(kFlashTag);
    }
    runAction(flash_);
}

void Enemy::byHit(double damage) {
    if (!isAlive()) return;
    hp -= damage;
    // Enemies made without initPlane have no bar, so both pointers are null together.
    if (hpBar0) {
        hpBar0->setVisible(true);
        hpBar1->setVisible(true);
        // 30 of 120 hit points show as 25; a full value of 0 shows 0 rather than dividing by it. A
        // killing blow may go below 0, but the bar is hidden a few lines on.
        hpBar1->setPercent(maxHp_ > 0 ? hp / maxHp_ * 100 : 0);
    }
    flash();
    if (hp <= 0) {
        if (hpBar0) {
            hpBar0->setVisible(false);
            hpBar1->setVisible(false);
        }
        burn();
    }
}

void Enemy::burn() {
    // Stops a second call on a dead enemy from exploding it again.
    if (!isAlive()) return;
    explode(toWorldFromAnchor({0, 0}), 3);
    state = E_STATE_INACTIVE;
    isRemove = true;
}

engine::Rect Enemy::getBox() const {
    const engine::Size size = getContentSize();
    // Half the scaled size is the box's full width and height: a picture 200 by 100 at scale 0.5
    // gives a box 50 by 25, reaching 25 and 12.5 from the position.
    const double w = size.width * record_->scale / 2, h = size.height * record_->scale / 2;
    const engine::Vec2 p = getPos();
    return {p.x - w / 2, p.y - h / 2, w, h};
}
