#pragma once
// The first scene. Shell: the splash screen itself (its sprite sheets, its label and the ripple) comes with
// the splash layer; until then a tap anywhere enters the hub.
#include <memory>

#include "engine/Scene.h"

class SplashScene : public engine::Scene {
public:
    static std::shared_ptr<SplashScene> create();
    void onEnter() override;

private:
    bool entered_ = false;
};
