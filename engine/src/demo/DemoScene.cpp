/*
 * Builds a scene with a dark backdrop and a square that turns 90 degrees a second.
 */
#include "engine/Demo.h"

namespace engine {

ScenePtr makeDemoScene() {
    auto scene = Scene::create();
    scene->addChild(LayerColor::create({20, 24, 48, 255}));
    const Size size = scene->getContentSize();
    auto box = make<LayerColor>(Color4B{230, 120, 40, 255}, Size{120, 120});
    box->setIgnoreAnchorPointForPosition(false);
    box->setPosition(size.width / 2, size.height / 2);
    scene->addChild(box);
    Node* spinner = box.get();
    // The raw pointer matters: a shared one held by the scheduler would keep the box alive.
    box->scheduleUpdate([spinner](double dt) { spinner->setRotation(spinner->getRotation() + 90 * dt); });
    return scene;
}

}  // namespace engine
