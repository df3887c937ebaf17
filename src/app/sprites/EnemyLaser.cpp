/*
 * Builds an enemy beam as one node with two looping pictures, the beam and its warning strip, and
 * switches their visibility by what the clock reports each frame. update and byHit both hand the
 * clock the owner's hold counter, shared through weaponSet_. A cancel ends the shot in the clock
 * at once but leaves the pictures to a timer named "hide", which the next warning unschedules.
 */
#include "app/sprites/EnemyLaser.h"

#include <algorithm>

#include "engine/Actions.h"
#include "engine/Animate.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"

EnemyLaserPtr EnemyLaser::newLaser(const dataEnemy::EnemyBeam& record, std::shared_ptr<tables::WeaponSet> weaponSet) {
    return engine::make<EnemyLaser>(record, std::move(weaponSet));
}

// Frame numbers start at 1: stem "a_" with 2 frames gives a_1.png and a_2.png. frames must be at
// least 1, because names.front() is read; the constructor raises quantity to 1 for that.
engine::SpritePtr EnemyLaser::loopingPicture(const std::string& stem, int frames, double x, double y) {
    std::vector<std::string> names;
    for (int i = 1; i <= frames; ++i) names.push_back(stem + std::to_string(i) + ".png");
    auto picture = engine::Sprite::createWithSpriteFrameName(names.front());
    picture->setPosition(x, y);
    picture->setVisible(false);
    picture->runAction(engine::Forever::create(
        engine::Animate::create(engine::Animation::createWithFrameNames(names, 0.1))));
    addChild(picture);
    return picture;
}

EnemyLaser::EnemyLaser(const dataEnemy::EnemyBeam& record, std::shared_ptr<tables::WeaponSet> weaponSet)
    : attack(record.attack),
      clock_(record.firstShootTime, record.shootFrequence, record.delay),
      weaponSet_(std::move(weaponSet)) {
    engine::SpriteFrameCache::instance().loadSheet(kSheet);
    // update and byHit use weaponSet_ without a check, so a missing list is replaced by an empty
    // one of the beam's own.
    if (!weaponSet_) {
        engine::logError("enemy beam " + record.texture + " built without its owner's gun list");
        weaponSet_ = std::make_shared<tables::WeaponSet>();
    }
    setScaleX(record.scaleX);
    laser_ = loopingPicture(record.texture + "_", std::max(1, record.quantity), record.x, record.y);
    laser_->setAnchorPoint({0.5, 0});
    laser_->setRotation(180);  // hangs down from the emitter
    laser = laser_.get();
    size_ = laser_->getContentSize();
    warning_ = loopingPicture(record.texture + "_yb_", 6, record.x, record.y);
    // Cancels the node's x scale so that the strip keeps its drawn width: a scale of 0.5 gives 2,
    // and 0.5 * 2 = 1. A scale of 0 is skipped, as it cannot be divided by.
    if (record.scaleX != 0) warning_->setScaleX(1 / record.scaleX);
    warning_->setAnchorPoint({0.5, 1});  // hangs from the emitter down the beam's way
}

void EnemyLaser::update() {
    switch (clock_.update(weaponSet_->shootWait)) {
        case EnemyBeamClock::Change::Warn:
            unschedule("hide");
            warning_->setVisible(true);
            laser_->setVisible(false);
            break;
        // The warning strip is left visible here; End hides both pictures.
        case EnemyBeamClock::Change::Shine: laser_->setVisible(true); break;
        case EnemyBeamClock::Change::End:
            laser_->setVisible(false);
            warning_->setVisible(false);
            break;
        case EnemyBeamClock::Change::None: break;
    }
}

void EnemyLaser::byHit() {
    const bool showing = laser_->isVisible() || warning_->isVisible();
    clock_.cancel(weaponSet_->shootWait);
    // A timer already running keeps its first deadline, so repeated hits do not prolong the
    // pictures.
    if (!showing || isScheduled("hide")) return;
    const unsigned shot = clock_.shot();
    scheduleOnce("hide", kCancelHideSeconds, [this, shot] {
        if (clock_.shot() != shot) return;  // a new warning is up: it keeps its picture
        laser_->setVisible(false);
        warning_->setVisible(false);
    });
}

engine::Rect EnemyLaser::getBox() const {
    const engine::Vec2 e = laser_->toWorldFromAnchor({0, 0});
    // A picture 80 wide at scale 0.5 gives b = 20, so the box runs from e.x - 10 to e.x + 10.
    const double b = size_.width * getScaleX() / 2;
    return {e.x - b / 2, e.y - size_.height, b, size_.height};
}
