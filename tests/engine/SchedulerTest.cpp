/*
 * Steps a harness frame by frame and counts how often timers and updates fire. Timers are set on
 * nodes under a string key, or on the director's scheduler, which hands back a handle. A node's
 * timers advance only while it is running and not paused, so the tests run a scene first. The
 * expected frame numbers rest on 60 frames a second.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Scene.h"
#include "engine/testing/Harness.h"

using namespace engine;

TEST(Scheduler, TimersFireOnWholeFrames) {
    struct Case {
        const char* what;
        double interval;
        unsigned repeat;
        double delay;
        std::vector<int> frames;  // frames (1-based) with a call, within 40 frames
    };
    // A delay of 0.1 s ends on frame 6, and the interval of 0.25 s adds 15 frames, giving 21.
    // Without a delay the first call comes after one full interval. An interval of half a frame
    // fires twice in a frame, so four calls take two frames.
    const Case cases[] = {
        {"once after 0.5 s", 0, 1, 0.5, {30}},
        {"every 0.2 s", 0.2, kForever, 0, {12, 24, 36}},
        {"every frame", 0, 3, 0, {1, 2, 3}},
        {"delay then interval", 0.25, 2, 0.1, {6, 21}},
        {"twice per frame below a frame", 0.5 / 60, 4, 0, {1, 1, 2, 2}},
    };
    for (const Case& c : cases) {
        test::Harness h;
        auto scene = Scene::create();
        h.runScene(scene);
        std::vector<int> frames;
        scene->schedule("t", [&](double) { frames.push_back(static_cast<int>(h.frame())); }, c.interval, c.repeat,
                        c.delay);
        h.stepFrames(40);
        EXPECT_EQ(frames, c.frames) << c.what;
    }
}

TEST(Scheduler, PauseFreezesANodesTimersAndUpdatesOnly) {
    test::Harness h;
    auto scene = Scene::create();
    h.runScene(scene);
    auto a = Node::create(), b = Node::create();
    scene->addChild(a);
    scene->addChild(b);
    int ua = 0, ub = 0, timer = 0;
    a->scheduleUpdate([&](double) { ++ua; });
    b->scheduleUpdate([&](double) { ++ub; });
    a->scheduleOnce("half", 0.5, [&] { ++timer; });
    h.stepFrames(10);
    // Ten of the timer's 30 frames have passed, and the hundred paused ones must not count.
    a->pause();
    h.stepFrames(100);
    EXPECT_EQ(ua, 10);
    EXPECT_EQ(ub, 110);
    EXPECT_EQ(timer, 0);
    a->resume();
    h.stepFrames(19);
    EXPECT_EQ(timer, 0);
    h.stepFrames(1);
    EXPECT_EQ(timer, 1) << "the timer counts only running frames: 10 + 20";
}

TEST(Scheduler, KeyedTimersReplaceAndMayCancelThemselves) {
    test::Harness h;
    auto scene = Scene::create();
    h.runScene(scene);
    std::vector<int> log;
    scene->schedule("tip", [&](double) { log.push_back(1); }, 0);
    // Reusing the key drops the first timer, so 1 is never logged. The second cancels itself from
    // inside its own call.
    scene->schedule("tip", [&](double) {
        log.push_back(2);
        if (log.size() == 2) scene->unschedule("tip");
    }, 0);
    h.stepFrames(5);
    EXPECT_EQ(log, (std::vector<int>{2, 2}));
    EXPECT_FALSE(scene->isScheduled("tip"));
}

TEST(Scheduler, TimersOfANodeWaitUntilItEnters) {
    test::Harness h;
    auto scene = Scene::create();
    h.runScene(scene);
    auto dialog = Node::create();
    int fired = 0;
    // The 20 frames before the dialog enters do not count towards its delay, so six more are
    // needed.
    dialog->scheduleOnce("close", 0.1, [&] { ++fired; });
    h.stepFrames(20);
    EXPECT_EQ(fired, 0);
    scene->addChild(dialog);
    h.stepFrames(6);
    EXPECT_EQ(fired, 1);
}

TEST(Scheduler, GlobalTimersRunByHandle) {
    test::Harness h;
    auto& s = h.director().getScheduler();
    int n = 0;
    // An interval of 0.1 s is six frames, hence five calls in 30.
    auto handle = s.schedule([&](double) { ++n; }, 0.1);
    h.stepFrames(30);
    EXPECT_EQ(n, 5);
    s.unschedule(handle);
    EXPECT_FALSE(s.isScheduled(handle));
    h.stepFrames(30);
    EXPECT_EQ(n, 5);
}
