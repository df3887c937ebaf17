/*
 * Runs a preview plane through its fire levels on a timer and carries its bullets across the
 * screen. Each update first advances the clock and passes a change on to the plane, then attaches
 * the new shots, then moves the bullets. The plane's callbacks are optional, so a plane with none
 * of them just stands there.
 */
#include "app/layers/PlaneDemo.h"

#include "app/layers/GoodsIcon.h"
#include "app/tables/dataUser.h"
#include "config.h"
#include "engine/Director.h"
#include "engine/Sprite.h"

// With a step of 2 and a super time of 5, levels 2, 3 and 4 come at 2, 4 and 6 s, super at 8 s and
// level 1 again at 13 s. The timer is reset, not topped up, so a long frame moves one phase at
// most and its excess is dropped.
PlaneDemoClock::Change PlaneDemoClock::advance(double dt) {
    timer_ -= dt;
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

// Stand-in until the battle's plane can be built outside a battle: the equipped body's picture, which
// neither fires nor changes with its fire level.
DemoPlane createMenuPlane() {
    DemoPlane plane;
    const int position = GoodsIcon::blockPosition(dataUser::getBodyData().id);
    plane.node = engine::Sprite::createWithSpriteFrameName(EQUIMENT_PLANE_IMG[static_cast<size_t>(position) - 1]);
    if (!plane.node) plane.node = engine::Node::create();
    return plane;
}

PlaneDemo::PlaneDemo(DemoPlane plane, engine::Node* bulletNode, double stepSeconds, int bulletTag, double superSeconds)
    : plane_(std::move(plane)), bulletNode_(bulletNode), tag_(bulletTag), clock_(stepSeconds, superSeconds) {
    // The clock starts at level 1 without reporting a change, so the plane has to be told here.
    if (plane_.setLevel) plane_.setLevel(1);
}

void PlaneDemo::update(double dt) {
    switch (clock_.advance(dt)) {
        case PlaneDemoClock::Change::Level:
            if (plane_.setLevel) plane_.setLevel(clock_.level());
            break;
        case PlaneDemoClock::Change::Super:
            if (plane_.powerful) plane_.powerful();
            break;
        case PlaneDemoClock::Change::None: break;
    }
    if (plane_.runAndFire && bulletNode_)
        for (engine::NodePtr& bullet : plane_.runAndFire()) bulletNode_->addChild(bullet, 0, tag_);
    moveBullets();
}

void PlaneDemo::moveBullets() {
    if (!bulletNode_) return;
    const engine::Size screen = engine::Director::instance().getVisibleSize();
    bulletNode_->forEachChild([&](engine::Node* child) {
        // The node may hold children that are not the demo's; those are neither moved nor removed.
        if (child->getTag() != tag_) return;
        if (plane_.moveBullet) plane_.moveBullet(*child);
        const engine::Vec2 p = child->getPosition();
        if (p.x < 0 || p.x > screen.width || p.y < 0 || p.y > screen.height) bulletNode_->removeChild(child);
    });
}
