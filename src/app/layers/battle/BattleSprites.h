#pragma once
// A sprite of a named frame from the battle's sheets. A frame that no loaded sheet has is logged and gives
// an empty sprite, so the timing of whatever the sprite carries is kept.
#include <string>

#include "engine/Sprite.h"

engine::SpritePtr battleSprite(const std::string& frame);
