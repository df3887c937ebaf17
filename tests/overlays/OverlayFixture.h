#pragma once
// What the overlay tests share: a running scene on a fresh harness (which empties the caches) with the sheets the overlays draw from
// loaded (the splash and the hub preload them in the game), a record of logged errors, and a control under
// the overlays that counts the taps reaching it.
#include <gtest/gtest.h>

#include <memory>

#include "config.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "engine/testing/Harness.h"
#include "engine/testing/LogRecorder.h"

namespace overlays_test {

// A screen-wide control beneath the overlays: it claims and swallows every touch that reaches it.
class Control : public engine::Layer {
public:
    Control() {
        auto listener = engine::TouchListener::create();
        listener->swallowTouches = true;
        listener->onTouchBegan = [this](engine::Touch&) {
            ++taps;
            return true;
        };
        engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, this);
    }
    int taps = 0;
};

class OverlayTest : public ::testing::Test {
protected:
    explicit OverlayTest(engine::Size screen = {640, 960}) : harness(screen) {
        engine::FileUtils::instance().setResourceRoot(STARWING_SOURCE_DIR);
        engine::SpriteFrameCache& frames = engine::SpriteFrameCache::instance();
        frames.loadSheet(GAME_IMAGE::GUIDE_FILE, GAME_IMAGE::GUIDE_IMG);
        frames.loadSheet("res/cui/newui/qitatishi.plist", "res/cui/newui/qitatishi.png");
        harness.runScene(engine::Scene::create());
        control = engine::make<Control>();
        scene()->addChild(control);
    }
    ~OverlayTest() override {
        EXPECT_EQ(log.errors(), 0) << "every picture, font and skeleton the overlays name exists";
    }

    engine::Scene* scene() const { return harness.scene(); }
    // Whether a tap at the point reached the control beneath.
    bool reachesControl(engine::Vec2 point) {
        const int before = control->taps;
        harness.tap(point);
        return control->taps > before;
    }

    engine::test::Harness harness;
    engine::test::LogRecorder log;
    std::shared_ptr<Control> control;
};

}  // namespace overlays_test
