/*
 * Shows a ring animation at the point where a touch begins, reusing one sprite for every touch.
 * The constructor puts the animation into the shared cache and adds the hidden sprite; onEnter
 * then connects a touch listener that hands each new touch to onTouch. There the sprite is moved
 * and, if it is idle, started, and the last step of its action sequence hides it and clears
 * playing_ for the next touch.
 */
#include "app/layers/common/TouchEffectLayer.h"

#include <string>
#include <vector>

#include "engine/Actions.h"
#include "engine/Animate.h"
#include "engine/AnimationCache.h"
#include "engine/Director.h"
#include "engine/Event.h"

namespace {

// Seven rings, ending back on the first so an idle ripple is ready to start again.
void registerAnimation() {
    std::vector<std::string> names;
    for (int i = 1; i <= 7; ++i) names.push_back("TE_000" + std::to_string(i) + ".png");
    // Seven frames of 1/7 s each make a ripple last one second.
    auto animation = engine::Animation::createWithFrameNames(names, TouchEffectLayer::kFrameSeconds);
    animation->setRestoreOriginalFrame(true);
    engine::AnimationCache::instance().addAnimation(animation, TouchEffectLayer::kAnimationName);
}

}  // namespace

std::shared_ptr<TouchEffectLayer> TouchEffectLayer::create() { return engine::make<TouchEffectLayer>(); }

TouchEffectLayer::TouchEffectLayer() {
    registerAnimation();
    ripple_ = engine::Sprite::createWithSpriteFrameName("TE_0001.png");
    ripple_->setVisible(false);
    addChild(ripple_);
}

void TouchEffectLayer::onEnter() {
    engine::Layer::onEnter();
    // A layer can enter a scene more than once; a second listener would call onTouch twice for one
    // touch.
    if (listening_) return;
    listening_ = true;
    auto listener = engine::TouchListener::create();
    listener->swallowTouches = false;
    listener->onTouchBegan = [this](engine::Touch& touch) {
        onTouch(touch.location);
        return true;
    };
    engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, this);
}

void TouchEffectLayer::onTouch(engine::Vec2 worldPoint) {
    ripple_->setPosition(toLocal(worldPoint));
    // A second sequence on the same sprite would run beside the first, and the first to end would
    // hide the ripple while the other still played.
    if (playing_) return;
    playing_ = true;
    ripple_->setVisible(true);
    auto animation = engine::AnimationCache::instance().getAnimation(kAnimationName);
    ripple_->runAction(engine::Sequence::create(engine::Animate::create(animation), engine::Call::create([this] {
                                                    ripple_->setVisible(false);
                                                    playing_ = false;
                                                })));
}
