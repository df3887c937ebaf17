/*
 * Hands both battle parameters to its loading layer and keeps copies for callers.
 */
#include "app/scenes/LoadingScene.h"

#include "app/layers/battle/LoadingLayer.h"

LoadingScene::LoadingScene(int levelId, int enemyPower) : levelId_(levelId), enemyPower_(enemyPower) {
    addChild(LoadingLayer::create(levelId, enemyPower));
}
