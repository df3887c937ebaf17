/*
 * Steps a headless director frame by frame and checks when scenes change over, what input and
 * timers do meanwhile, how window sizes map to the design screen and when posted completions run.
 * Logging scenes write their enter and exit frames into a shared list, so one comparison checks
 * both order and timing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

// A scene that logs when it enters and exits, with the frame it happened on.
ScenePtr loggingScene(const std::string& name, std::vector<std::string>& log) {
    auto s = Scene::create();
    // The log is held by reference and must outlive the scene; the name is copied, since the
    // parameter is gone when the callback runs.
    s->setOnEnterCallback([&log, name] { log.push_back(name + ".enter@" + std::to_string(Director::instance().getTotalFrames())); });
    s->setOnExitCallback([&log, name] { log.push_back(name + ".exit@" + std::to_string(Director::instance().getTotalFrames())); });
    return s;
}

}  // namespace

TEST(Director, FadeSwitchesScenesHalfwayAndBlocksInputThroughout) {
    std::vector<std::string> log;  // outlives the harness, whose teardown still logs the last exit
    test::Harness h;
    h.runScene(loggingScene("splash", log));
    int taps = 0;
    auto count = [&](Scene* s) {
        auto l = TouchListener::create();
        // Returning true claims the touch; the count goes up on the began alone, so one tap adds
        // one.
        l->onTouchBegan = [&](Touch&) { ++taps; return true; };
        Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(l, s);
    };
    count(h.scene());
    ASSERT_TRUE(h.director().replaceScene(loggingScene("hub", log), 0.5));
    count(h.director().getRunningScene());  // still the splash
    std::vector<int> tappedFrames;
    for (int f = 1; f <= 32; ++f) {
        h.stepFrames(1);
        const int before = taps;
        h.tap({10, 10});
        if (taps > before) tappedFrames.push_back(f);
    }
    // 0.5 s = 30 frames: the splash leaves and the hub enters on frame 15; input comes back after frame 30.
    EXPECT_EQ(log, (std::vector<std::string>{"splash.enter@0", "splash.exit@15", "hub.enter@15"}));
    // Frames 31 and 32 are past the block but still count nothing: the splash has left and the hub
    // gets its listener only below.
    EXPECT_EQ(tappedFrames, (std::vector<int>{}));
    Scene* hub = h.scene();
    count(hub);
    h.tap({10, 10});
    EXPECT_EQ(taps, 1);
}

TEST(Director, TheFirstSceneChangeWinsWhileOneIsPending) {
    std::vector<std::string> log;  // outlives the harness, whose teardown still logs the last exit
    test::Harness h;
    h.runScene(loggingScene("a", log));
    EXPECT_TRUE(h.director().replaceScene(loggingScene("b", log), 0.5));
    // A refused scene is dropped, not queued: "c" never shows up in the log.
    EXPECT_FALSE(h.director().replaceScene(loggingScene("c", log), 0.5));
    h.stepFrames(40);
    // Without a duration the switch comes on the very next step, frame 41 after the 40 already
    // run.
    EXPECT_TRUE(h.director().replaceScene(loggingScene("d", log)));
    h.stepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a.enter@0", "a.exit@15", "b.enter@15", "b.exit@41", "d.enter@41"}));
}

TEST(Director, OutgoingSceneStopsItsTimersAtTheSwitch) {
    std::vector<std::string> log;  // outlives the harness, whose teardown still logs the last exit
    test::Harness h;
    auto a = loggingScene("a", log);
    h.runScene(a);
    int ticks = 0;
    // An interval of 0 ticks once per frame, so the count equals the frames the scene was alive.
    a->schedule("tick", [&](double) { ++ticks; }, 0);
    h.director().replaceScene(Scene::create(), 0.5);
    h.stepFrames(30);
    EXPECT_EQ(ticks, 14) << "frames 1-14 run before the switch on frame 15";
}

TEST(Director, VisibleSizeKeepsTheDesignWidth) {
    struct Case {
        Size window;
        Size visible;
    };
    // The width is pinned at 640 and the height follows the window's shape: 540x960 gives 960 x
    // 640 / 540, about 1137.8.
    const Case cases[] = {{{640, 960}, {640, 960}}, {{640, 1136}, {640, 1136}}, {{540, 960}, {640, 960 * 640.0 / 540}},
                          {{1080, 1920}, {640, 1920 * 640.0 / 1080}}};
    for (const Case& c : cases) {
        test::Harness h(c.window);
        EXPECT_DOUBLE_EQ(h.director().getVisibleSize().width, c.visible.width);
        EXPECT_DOUBLE_EQ(h.director().getVisibleSize().height, c.visible.height);
    }
    test::Harness h({320, 480});
    // A 320 wide window scales by 2, so x 160 becomes 320. Window y counts down from the top and
    // design y up from the bottom, so 0 becomes 960.
    const Vec2 p = h.director().windowToDesign({160, 0});
    EXPECT_DOUBLE_EQ(p.x, 320);
    EXPECT_DOUBLE_EQ(p.y, 960) << "the window's top edge is the design screen's top";
}

TEST(Director, CompletionsRunOnALaterFrame) {
    test::Harness h;
    h.runScene(Scene::create());
    std::vector<uint64_t> ran;
    // The timer fires on frame 1, its completion runs on frame 2, and the one posted from inside
    // that waits for frame 3 instead of running in the same pass.
    h.scene()->scheduleOnce("load", 0, [&] {
        Director::instance().postCompletion([&] {
            ran.push_back(Director::instance().getTotalFrames());
            Director::instance().postCompletion([&] { ran.push_back(Director::instance().getTotalFrames()); });
        });
    });
    h.stepFrames(5);
    EXPECT_EQ(ran, (std::vector<uint64_t>{2, 3}));
}
