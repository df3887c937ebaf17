#pragma once
// The engine's own demo scene: what the window shows before a game is started in it.
#include "engine/Scene.h"

namespace engine {

ScenePtr makeDemoScene();

}  // namespace engine
