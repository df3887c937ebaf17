/*
 * Builds a single scene in code, with no input of its own. makeDemoScene lays down a full
 * background and a turning box, then passes the scene and its size to two helpers, which add their
 * nodes straight to it. Sheets and skeletons go into shared caches, so each must be loaded before
 * a node is created from one of its names. After that, actions and scheduled callbacks do the
 * moving.
 */
#include "DemoScene.h"

#include "engine/Actions.h"
#include "engine/Animate.h"
#include "engine/Armature.h"
#include "engine/BitmapLabel.h"
#include "engine/Label.h"
#include "engine/ParticleSystem.h"
#include "engine/NineSliceSprite.h"
#include "engine/ShaderCache.h"
#include "engine/SpriteFrameCache.h"

namespace demo {

using namespace engine;

namespace {

// Text in both kinds of font, a frame animation, a skeleton and a fountain of sparks, in the lower half.
void addAnimationDemo(Scene& scene, Size size) {
    auto title = Label::create("引擎演示：中文标签", 34);
    title->setColor({252, 203, 0});
    title->setPosition(size.width / 2, size.height - 60);
    scene.addChild(title);
    auto wrapped = Label::create("标签可以自动换行，也可以按空格断开 like this one.", 24);
    wrapped->setMaxLineWidth(300);
    wrapped->setHorizontalAlignment(TextHAlignment::Center);
    wrapped->setPosition(size.width / 2, size.height - 140);
    scene.addChild(wrapped);
    auto bitmap = BitmapLabel::create("位图字体 0123456789", "res/engine-demo/r2_demo_font.fnt");
    bitmap->setPosition(size.width / 2, 420);
    scene.addChild(bitmap);

    SpriteFrameCache::instance().loadSheet("res/engine-demo/r2_pulse.plist");
    std::vector<std::string> names;
    // Builds r2_pulse_1.png to r2_pulse_8.png, the count starting at 1. The first name also gives
    // the sprite its picture until the animation takes its first step.
    for (int i = 1; i <= 8; ++i) names.push_back("r2_pulse_" + std::to_string(i) + ".png");
    auto pulse = Sprite::createWithSpriteFrameName(names.front());
    pulse->setPosition(110, 250);
    pulse->runAction(Forever::create(Animate::create(Animation::createWithFrameNames(names, 0.08))));
    scene.addChild(pulse);

    SkeletonCache::instance().addFile("res/engine-demo/r2_walker");
    auto walker = Armature::create("r2_walker");
    walker->setPosition(size.width / 2, 200);
    walker->getAnimation().play("wave");
    scene.addChild(walker);

    // The result is tested, so without a particle system the scene just lacks the sparks.
    if (auto sparks = ParticleSystem::create("res/engine-demo/r2_spark.plist")) {
        sparks->setPosition(size.width - 110, 160);
        scene.addChild(sparks);
    }
}

// A 9-slice panel holding sprites from one sheet: a plain frame, a frame stored turned (drawn additive), a
// trimmed frame spinning, and the plain one again through the grey program.
void addSpriteDemo(Scene& scene, Size size) {
    SpriteFrameCache::instance().loadSheet("res/engine-demo/demo.plist");
    // The panel follows the scene's width, but the sprites on it have fixed x values from 150 to
    // 490. Their middle is 320, so the two line up at a width of 640.
    const double y = size.height / 2 + 250;
    auto panel = NineSliceSprite::create("res/engine-demo/panel.png", {}, {16, 16, 16, 16});
    panel->setPreferredSize({560, 240});
    panel->setPosition(size.width / 2, y);
    scene.addChild(panel);

    auto ship = Sprite::createWithSpriteFrameName("ship.png");
    ship->setPosition(150, y);
    // The two moves cancel out, so the ship ends each 1.6 s round where it began and doesn't
    // drift.
    ship->runAction(Forever::create(
        Sequence::create(MoveBy::create(0.8, {0, 30}), MoveBy::create(0.8, {0, -30}))));
    scene.addChild(ship);
    auto beam = Sprite::createWithSpriteFrameName("beam.png");
    beam->setPosition(260, y);
    beam->setBlendFunc(BlendFunc::additive());
    scene.addChild(beam);
    auto star = Sprite::createWithSpriteFrameName("star.png");
    star->setPosition(370, y);
    // Each round starts from the angle the last one reached, so the 180 degrees per second run on
    // without a jump.
    star->runAction(Forever::create(RotateBy::create(2, 360)));
    scene.addChild(star);
    auto grey = Sprite::createWithSpriteFrameName("ship.png");
    grey->setPosition(490, y);
    grey->setProgram(ShaderCache::instance().get("gray", "res/engine-demo/gray.vsh", "res/engine-demo/gray.fsh"));
    scene.addChild(grey);
}

}  // namespace

ScenePtr makeDemoScene() {
    auto scene = Scene::create();
    scene->addChild(ColorLayer::create({20, 24, 48, 255}));
    const Size size = scene->getContentSize();
    auto box = make<ColorLayer>(Color4B{230, 120, 40, 255}, Size{120, 120});
    box->setIgnoreAnchorPointForPosition(false);
    box->setPosition(size.width / 2, size.height / 2);
    scene->addChild(box);
    // The callback is held for the box itself, so it captures a plain pointer; a shared one would
    // make the box keep itself alive. At 90 degrees per second, a turn takes 4 s.
    Node* spinner = box.get();
    box->scheduleUpdate([spinner](double dt) { spinner->setRotation(spinner->getRotation() + 90 * dt); });
    addAnimationDemo(*scene, size);
    addSpriteDemo(*scene, size);
    return scene;
}

}  // namespace demo
