#pragma once
// The first scene: the splash screen and nothing else.
#include <memory>

#include "engine/Scene.h"

class SplashScene : public engine::Scene {
public:
    static std::shared_ptr<SplashScene> create();
    SplashScene();
};
