#pragma once
// The plane on a night sky, firing as the menus' demo makes it fire: each frame it runs, fires
// without a target into its bullet array, the bullets fly, and the finished ones are dropped.
// Built on the game started headless (tables, a fresh profile with the default items).
#include <gtest/gtest.h>

#include "app/GameFiles.h"
#include "app/MyApp.h"
#include "app/sprites/BulletBatchNode.h"
#include "app/sprites/BulletLooks.h"
#include "app/sprites/Player.h"
#include "config.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "engine/testing/Harness.h"

namespace firingtest {

inline constexpr engine::Color4B kSky{12, 16, 40, 255};

class PlaneStage : public ::testing::Test {
protected:
    PlaneStage() {
        useGameResources(STARWING_SOURCE_DIR);
        MyApp::load();
        BulletLooks::reset();
        engine::SpriteFrameCache::instance().loadSheet(GAME_IMAGE::PLAYER_BULLET_FILE);
        engine::SpriteFrameCache::instance().loadSheet("res/animation/hit.plist");
        engine::SpriteFrameCache::instance().loadSheet("res/animation/burn.plist");
    }
    ~PlaneStage() override {
        engine::Director::resetInstance();
        BulletLooks::reset();
    }

    // A scene with the sky, the bullets' batch and `plane`, driven once a frame.
    void stage(PlayerPtr p) {
        plane = std::move(p);
        auto scene = engine::Scene::create();
        scene->addChild(engine::ColorLayer::create(kSky), -10);
        batch->removeFromParent();  // a stage again draws the same bullets in the new scene
        scene->addChild(batch, 1);
        scene->addChild(plane, 2);
        scene->scheduleUpdate([this](double) { frame(); });
        harness.runScene(scene);
    }

    void frame() {
        plane->run();
        plane->fire(std::nullopt, bullets, rng);
        const engine::Size screen = engine::Director::instance().getVisibleSize();
        for (Bullet& b : bullets.bullets()) b.run(screen);
        bullets.removeInactive();
    }

    engine::test::Harness harness;
    std::shared_ptr<BulletBatchNode> batch = BulletBatchNode::create(1024);
    BulletArray& bullets = batch->bullets();
    engine::Random rng{11};
    PlayerPtr plane;
};

}  // namespace firingtest
