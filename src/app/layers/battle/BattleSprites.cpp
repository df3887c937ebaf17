/*
 * Looks names up in the shared frame cache, so a frame's sheet has to be loaded before its sprite
 * is asked for.
 */
#include "app/layers/battle/BattleSprites.h"

#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"

engine::SpritePtr battleSprite(const std::string& frame) {
    if (auto found = engine::SpriteFrameCache::instance().getSpriteFrameByName(frame))
        return engine::Sprite::createWithSpriteFrame(std::move(found));
    engine::logError("battle: no sprite frame \"" + frame + "\" is loaded");
    return engine::Sprite::create();
}
