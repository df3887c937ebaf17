// The window's input and pacing without a window: pointers to touches in design pixels, and the frame
// pacer's waits and catch-up steps.
#include "RenderTestSupport.h"

#include <cmath>

#include "../../engine/src/backend/sdl/FramePacer.h"
#include "../../engine/src/backend/sdl/PointerInput.h"
#include "engine/Scene.h"

namespace render_test {
namespace {

struct Seen {
    TouchPhase phase;
    int id;
    Vec2 at, previous, start;
};

class PointerTouches : public ::testing::Test {
protected:
    // A 540x960 window shows the 640-wide screen at 0.84375 pixels a design pixel: 640 x 1137.78.
    PointerTouches() : harness({540, 960}) {
        harness.runScene(Scene::create());
        auto l = TouchListener::create();
        auto log = [this](TouchPhase p) {
            return [this, p](Touch& t) { seen.push_back({p, t.id, t.location, t.previousLocation, t.startLocation}); };
        };
        l->onTouchBegan = [this, log](Touch& t) {
            log(TouchPhase::Began)(t);
            return true;
        };
        l->onTouchMoved = log(TouchPhase::Moved);
        l->onTouchEnded = log(TouchPhase::Ended);
        l->onTouchCancelled = log(TouchPhase::Cancelled);
        harness.director().getEventDispatcher().addEventListenerWithSceneGraphPriority(l, harness.scene());
    }

    test::Harness harness;
    PointerInput pointers;
    std::vector<Seen> seen;
};

void expectNear(Vec2 got, Vec2 want) {
    EXPECT_NEAR(got.x, want.x, 1e-9);
    EXPECT_NEAR(got.y, want.y, 1e-9);
}

TEST_F(PointerTouches, WindowPointsBecomeDesignPixelsWithYUp) {
    EXPECT_NEAR(harness.director().getVisibleSize().height, 960 / 0.84375, 1e-9);
    struct Case {
        Vec2 window, design;
    } cases[] = {
        {{0, 0}, {0, 960 / 0.84375}},
        {{540, 960}, {640, 0}},
        {{270, 480}, {320, 480 / 0.84375}},
        {{54, 900}, {64, 60 / 0.84375}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window.x << "," << c.window.y);
        seen.clear();
        pointers.pressed(0, c.window);
        pointers.released(0, c.window);
        ASSERT_EQ(seen.size(), 2u);
        expectNear(seen[0].at, c.design);
        expectNear(seen[1].at, c.design);
    }
}

TEST_F(PointerTouches, DragsCarryTheirStartAndPreviousPointAndOnlyPressedPointersSend) {
    const double s = 1 / 0.84375, h = 960 * s;
    pointers.moved(0, {10, 10});  // hovering: no touch
    EXPECT_TRUE(seen.empty());
    pointers.pressed(0, {54, 96});
    pointers.pressed(3, {108, 96});
    pointers.moved(0, {54, 192});
    pointers.moved(0, {54, 192});  // no motion, no event
    pointers.released(0, {108, 192});
    pointers.cancelAll();
    pointers.released(3, {0, 0});  // already cancelled
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[0].phase, TouchPhase::Began);
    EXPECT_EQ(seen[1].id, 3);
    EXPECT_EQ(seen[2].phase, TouchPhase::Moved);
    expectNear(seen[2].at, {54 * s, h - 192 * s});
    expectNear(seen[2].previous, {54 * s, h - 96 * s});
    EXPECT_EQ(seen[3].phase, TouchPhase::Ended);
    expectNear(seen[3].previous, {54 * s, h - 192 * s});
    expectNear(seen[3].start, {54 * s, h - 96 * s});
    EXPECT_EQ(seen[4].phase, TouchPhase::Cancelled);
    EXPECT_EQ(seen[4].id, 3);
}

TEST(FramePacing, WaitsWhenEarlyAndDropsTheTimeALateFrameLost) {
    constexpr double step = 1.0 / 60;
    struct Shown {
        double at;  // in steps since the first one ran at 0
        double wait;
    } frames[] = {
        {0.25, 0.75},  // early: wait for the step due at 1
        {1.5, 0.5},    // the step at 2 is due in half a step
        {2.9, 0.1},
        {4.3, 0},      // late by less than a step: the step due at 4 runs now and the beat holds
        {4.6, 0.4},    // so the next is due at 5
        {8.5, 0},      // two and a half steps late: one step runs now, the lost time is dropped
        {8.9, 0.6},    // next due one step after the late frame, at 9.5
        {40, 0},       // a long stall: still one step
        {40.5, 0.5},
    };
    FramePacer pacer(step);
    pacer.start(0);
    for (const auto& f : frames) {
        SCOPED_TRACE(f.at);
        EXPECT_NEAR(pacer.frameShown(f.at * step).waitSeconds, f.wait * step, 1e-9);
    }
}

// A display that shows a frame on each of its refreshes (the swap waits for the next one): the game steps 60
// times a second on fast displays, and a slow one slows it down rather than making it skip.
TEST(FramePacing, SixtyStepsASecondOnAnyRefresh) {
    struct Display {
        double hz;
        int stepsPerSecond;
    } displays[] = {{60, 60}, {75, 60}, {120, 60}, {144, 60}, {240, 60}, {30, 30}, {45, 45}};
    for (const auto& d : displays) {
        SCOPED_TRACE(d.hz);
        FramePacer pacer(1.0 / 60);
        double now = 0;
        pacer.start(now);
        int steps = 0;
        while (now < 1.0 - 1e-9) {
            ++steps;  // a step runs at `now`, and its frame is shown on the next refresh
            now = (std::floor(now * d.hz + 1e-6) + 1) / d.hz;
            now += pacer.frameShown(now).waitSeconds;
        }
        EXPECT_EQ(steps, d.stepsPerSecond);
    }
}

}  // namespace
}  // namespace render_test
