#pragma once
// The demo program's scene: the engine's nodes, actions, fonts, skeletons, particles and shaders at work,
// with pictures of its own (res/engine-demo/).
#include "engine/Scene.h"

namespace demo {

engine::ScenePtr makeDemoScene();

}  // namespace demo
