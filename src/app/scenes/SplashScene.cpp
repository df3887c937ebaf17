/*
 * Builds a scene whose only child is the splash layer.
 */
#include "app/scenes/SplashScene.h"

#include "app/layers/menus/SplashLayer.h"

std::shared_ptr<SplashScene> SplashScene::create() { return engine::make<SplashScene>(); }

SplashScene::SplashScene() { addChild(SplashLayer::create(), 0); }
