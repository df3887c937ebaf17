/*
 * Adds a one-shot blast sprite to the running scene, which owns it from then on, so the caller
 * keeps nothing and its own removal does not cut the blast short.
 */
#include "app/sprites/Explosion.h"

#include "engine/Actions.h"
#include "engine/Animate.h"
#include "engine/AnimationCache.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

void explode(engine::Vec2 at, double scale, double delay) {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (!scene) return;
    auto burn = engine::AnimationCache::instance().getAnimation("burn");
    if (!burn) {
        engine::logError("explosion: the \"burn\" animation is not cached");
        return;
    }
    auto blast = engine::Sprite::createWithSpriteFrameName("burn1.png");
    blast->setPosition(at);
    blast->setScale(0);
    scene->addChild(blast, kExplosionZOrder);
    // The sprite starts at scale 0, so it stays unseen while the delay runs; the sequence then
    // gives it its size, plays the frames and removes it.
    blast->runAction(engine::Sequence::create(engine::Delay::create(delay), engine::CallWithNode::create([scale](engine::Node* n) { n->setScale(scale); }),
                                              engine::Animate::create(burn), engine::RemoveSelf::create()));
}
