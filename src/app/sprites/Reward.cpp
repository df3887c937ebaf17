/*
 * Shows one pickup as a looping picture and leaves its movement to a separate motion model. The
 * kind picks the picture, loop and scale; stars get a random tilt, the others a turning ring. Each
 * frame run copies the node's position into the model, advances it and copies the result back,
 * until hit marks the pickup inactive and takes it off its parent.
 */
#include "app/sprites/Reward.h"

#include <string>
#include <vector>

#include "engine/Actions.h"
#include "engine/Animate.h"
#include "engine/AnimationCache.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"

namespace {

struct RewardLook {
    const char* stem;
    int frames;
    double scale;
};

RewardLook lookOf(int kind) {
    switch (kind) {
        case R_STAR1: return {"green", 6, 0.8};
        case R_STAR2: return {"blue", 6, 1.3};
        case R_STAR3: return {"purple", 6, 1.7};
        case R_WEAPON_UP1: return {"upgrade20", 4, 1};
        case R_WEAPON_UP2: return {"upgrade30", 4, 1};
        case R_PROTECT: return {"protect", 4, 1};
        // R_HP_UP lands here; checkedKind has already replaced kinds outside R_STAR1 to R_HP_UP.
        default: return {"hp", 4, 1};
    }
}

// Each kind's loop is built once and kept under the name of its first frame.
engine::AnimationPtr loopOf(const RewardLook& look) {
    const std::string first = std::string(look.stem) + "1.png";
    auto& cache = engine::AnimationCache::instance();
    if (auto cached = cache.getAnimation(first)) return cached;
    std::vector<std::string> names;
    // Picture numbers start at 1: the stem green with 6 frames gives green1.png to green6.png.
    for (int i = 1; i <= look.frames; ++i) names.push_back(std::string(look.stem) + std::to_string(i) + ".png");
    auto animation = engine::Animation::createWithFrameNames(names, 0.1);
    cache.addAnimation(animation, first);
    return animation;
}

int checkedKind(int kind) {
    if (kind >= R_STAR1 && kind <= R_HP_UP) return kind;
    engine::logError("pickup of unknown kind " + std::to_string(kind) + ": a small star-diamond instead");
    return R_STAR1;
}

}  // namespace

RewardPtr createReward(double x, double y, int kind, engine::Random& random) {
    return engine::make<Reward>(x, y, kind, random);
}

RewardPtr createReward(double x, double y, int kind) { return createReward(x, y, kind, engine::globalRandom()); }

// The kind is checked before the motion receives it, so an unknown one becomes a small star in
// both movement and looks.
Reward::Reward(double x, double y, int kind, engine::Random& random)
    : motion_(checkedKind(kind), {x, y}), random_(random) {
    // The sheet has to be loaded first, as the pictures below are looked up by frame name.
    engine::SpriteFrameCache::instance().loadSheet(kSheet);
    const RewardLook look = lookOf(motion_.type);
    setSpriteFrame(std::string(look.stem) + "1.png");
    setScale(look.scale);
    setPosition(x, y);
    runAction(engine::Forever::create(engine::Animate::create(loopOf(look))));
    if (isStarReward(motion_.type)) {
        setRotation(static_cast<double>(random_.randInt(0, 360)));
    } else {
        auto ring = engine::Sprite::createWithSpriteFrameName("circle.png");
        // Half the picture's size centres the ring on it; as a child it then moves along with the
        // pickup.
        ring->setPosition(getContentSize().width / 2, getContentSize().height / 2);
        ring->runAction(engine::Forever::create(engine::RotateBy::create(0.8, -360)));
        addChild(ring, 1);
    }
}

// The node is where the pickup is: an action run on it (the boss shower's jump) moves it too, and the
// pickup's own motion goes on from wherever that left it.
void Reward::setTarget(std::optional<engine::Vec2> point) {
    motion_.pos = getPosition();
    motion_.setTarget(point, random_);
}

void Reward::setFree() { motion_.setFree(); }

void Reward::run() {
    if (motion_.state == R_STATE_INACTIVE) return;
    motion_.pos = getPosition();
    motion_.run(engine::Director::instance().getVisibleSize(), random_);
    setPosition(motion_.pos);
}

void Reward::hit() {
    // Marked first, so a later run call on a pickup still held elsewhere returns without moving
    // it.
    motion_.state = R_STATE_INACTIVE;
    removeFromParent();
}
