#include "app/scenes/IndexScene.h"

IndexScene::IndexScene(IndexSceneArg arg) : arg_(std::move(arg)) {
    addChild(engine::Layer::create(), kContentZ, kContentTag);
}

std::shared_ptr<IndexScene> IndexScene::create(IndexSceneArg arg) { return engine::make<IndexScene>(std::move(arg)); }
