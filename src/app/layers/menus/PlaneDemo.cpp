/*
 * Takes a preview plane through its fire levels and flies its bullets, one frame per call of
 * update. PlaneDemoClock only counts frames and reports changes. PlaneDemo turns each report into
 * a call on the plane, then runs the plane, its beams and its guns, and moves the bullets last.
 * Both constructors hang the bullet batch beside the plane, so the plane needs its parent by then.
 */
#include "app/layers/menus/PlaneDemo.h"

#include <cmath>

#include "app/sprites/BulletBatchNode.h"
#include "app/sprites/PlayerBeamModel.h"
#include "engine/Director.h"

namespace {
int framesOf(double seconds) { return static_cast<int>(std::lround(seconds * 60)); }
}  // namespace

PlaneDemoClock::PlaneDemoClock(double stepSeconds, double superSeconds)
    : step_(framesOf(stepSeconds)), super_(framesOf(superSeconds)), timer_(step_) {}

PlaneDemoClock::Change PlaneDemoClock::advance() {
    --timer_;
    // With steps of 2 s and a super phase of 5 s, level 2 comes in call 120, level 3 in 240, level
    // 4 in 360, super mode in 480 and level 1 again in 780.
    if (level_ < kSuperPhase && timer_ <= 0) {
        timer_ = step_;
        ++level_;
        if (level_ == kSuperPhase) {
            timer_ = super_;
            return Change::Super;
        }
        return Change::Level;
    }
    if (level_ == kSuperPhase && timer_ <= 0) {
        restart();
        return Change::Level;
    }
    return Change::None;
}

void PlaneDemoClock::restart() {
    timer_ = step_;
    level_ = 1;
}

PlaneDemo::PlaneDemo(PlayerPtr plane, double stepSeconds, int bulletTag, double superSeconds)
    : plane_(std::move(plane)), clock_(stepSeconds, superSeconds) {
    plane_->setLevel(1);
    if (engine::Node* holder = plane_->getParent()) holder->addChild(batch_, 0, bulletTag);
}

PlaneDemo::PlaneDemo(PlayerPtr plane, const PlaneDemoClock& clock, int bulletTag)
    : plane_(std::move(plane)), clock_(clock) {
    plane_->setLevel(clock_.level());
    if (engine::Node* holder = plane_->getParent()) holder->addChild(batch_, 0, bulletTag);
}

void PlaneDemo::restart() {
    clock_.restart();
    plane_->setLevel(1);
}

void PlaneDemo::update() {
    switch (clock_.advance()) {
        case PlaneDemoClock::Change::Level: plane_->setLevel(clock_.level()); break;
        case PlaneDemoClock::Change::Super: plane_->powerful(); break;
        case PlaneDemoClock::Change::None: break;
    }
    plane_->run();
    for (PlayerGuns group : {PlayerGuns::Body, PlayerGuns::WingmanLeft, PlayerGuns::WingmanRight, PlayerGuns::Weapon})
        if (const LaserPtr& beam = plane_->laser().of(group)) {
            beam->setTargetTag1(-1);
            beam->setLength(kBeamFullLength);
            beam->update();
        }
    plane_->fire(std::nullopt, batch_->bullets(), random_);
    moveBullets();
}

void PlaneDemo::moveBullets() {
    // Bullets fly in the holder's coordinates; the screen's rectangle there bounds them.
    const engine::Size screen = engine::Director::instance().getVisibleSize();
    for (Bullet& bullet : batch_->bullets().bullets()) {
        const std::optional<engine::Vec2> at = bullet.run(screen);
        if (at && (at->x < 0 || at->x > screen.width || at->y < 0 || at->y > screen.height))
            bullet.state = B_STATE_INACTIVE;
    }
    // Bullets are only marked inside the loop and removed after it, so the container does not
    // change while it is being walked.
    batch_->bullets().removeInactive();
}
