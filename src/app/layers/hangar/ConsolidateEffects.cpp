/*
 * Loads the sheet of burst effects, registers its two animations by name and plays them as
 * throwaway sprites. The calls run in the order load, play, unload: play takes its clip and first
 * frame from the shared engine caches, so nothing is held here between calls.
 */
#include "app/layers/hangar/ConsolidateEffects.h"

#include <string>
#include <vector>

#include "config.h"
#include "engine/Actions.h"
#include "engine/Animate.h"
#include "engine/AnimationCache.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

namespace ConsolidateEffects {
namespace {

// Numbers start at 1 and are not padded: "CEC_000" with a count of 10 runs from CEC_0001.png to
// CEC_00010.png.
std::vector<std::string> frames(const std::string& stem, int count) {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i) names.push_back(stem + std::to_string(i) + ".png");
    return names;
}

void add(const char* name, const std::vector<std::string>& names, double delay) {
    auto animation = engine::Animation::createWithFrameNames(names, delay);
    animation->setRestoreOriginalFrame(true);
    engine::AnimationCache::instance().addAnimation(animation, name);
}

}  // namespace

void load() {
    // The sheet comes before the animations because they are built from its frame names.
    engine::SpriteFrameCache::instance().loadSheet(GAME_IMAGE::CON_EFFECT_FILE, GAME_IMAGE::CON_EFFECT_IMAGE);
    add(kBurst, frames("CE_000", 9), 1.0 / 9);
    add(kConsume, frames("CEC_000", 10), 0.1);
}

void unload() {
    engine::SpriteFrameCache::instance().removeSpriteFramesFromFile(GAME_IMAGE::CON_EFFECT_FILE);
    engine::TextureCache::instance().removeTextureForKey(GAME_IMAGE::CON_EFFECT_IMAGE);
    engine::AnimationCache::instance().removeAnimation(kBurst);
    engine::AnimationCache::instance().removeAnimation(kConsume);
}

void play(engine::Node& parent, const char* animation, engine::Vec2 position, unsigned times, double delay, int z) {
    auto clip = engine::AnimationCache::instance().getAnimation(animation);
    // Wrapping kBurst in std::string compares the text; comparing two char pointers would compare
    // addresses.
    const std::string first = animation == std::string(kBurst) ? "CE_0001.png" : "CEC_0001.png";
    auto sprite = engine::Sprite::createWithSpriteFrameName(first);
    if (!clip || !sprite) return;
    sprite->setPosition(position);
    std::vector<engine::FiniteActionPtr> steps;
    // Hidden during the wait, so the first frame does not stand still on screen before the burst.
    if (delay > 0) {
        sprite->setVisible(false);
        steps.push_back(engine::Delay::create(delay));
        steps.push_back(engine::Show::create());
    }
    steps.push_back(engine::Repeat::create(engine::Animate::create(clip), times));
    // Last in the sequence, so the sprite leaves its parent once the repeats are done.
    steps.push_back(engine::RemoveSelf::create());
    sprite->runAction(std::make_shared<engine::Sequence>(std::move(steps)));
    parent.addChild(sprite, z);
}

}  // namespace ConsolidateEffects
