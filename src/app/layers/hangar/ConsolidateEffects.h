#pragma once
// The bursts that strengthening and advancement play: their sheet and the two animations "Animation1"
// (nine frames at 1/9 s) and "Animation2" (ten frames at 0.1 s), registered while a screen that plays them
// is up and removed when it goes.
#include "engine/Node.h"

namespace ConsolidateEffects {

inline constexpr const char* kBurst = "Animation1";
inline constexpr const char* kConsume = "Animation2";

void load();
void unload();
// A sprite on the first frame of the animation, placed on the parent, that plays it `times` times
// (after `delay` seconds hidden) and removes itself.
void play(engine::Node& parent, const char* animation, engine::Vec2 position, unsigned times, double delay = 0,
          int z = 0);

}  // namespace ConsolidateEffects
