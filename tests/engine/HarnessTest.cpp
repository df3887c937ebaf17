/*
 * Tests the test harness itself: that a new one starts clean, that stepping on a condition stops
 * at the right frame, and that its two observers report truthfully. The recording renderer counts
 * quads and draw calls of the frames it is given, and the event recorder lists custom events with
 * their frame and payload. Other tests build on these counts and orders, so the expected values
 * here are exact.
 */
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/KeyValueStore.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/testing/EventRecorder.h"
#include "engine/testing/Harness.h"

using namespace engine;

// Every harness starts clean, so one test's saves and settings never leak into the next.
TEST(Harness, EachHarnessStartsFromACleanSlate) {
    std::filesystem::path firstDir;
    uint64_t firstDraw = 0;
    {
        // The inner scope ends this harness before the checks below, which need its folder removed
        // and its settings undone.
        test::Harness h;
        firstDir = h.tempDir();
        // Joining with "" adds a trailing separator. Paths with and without one compare unequal,
        // and dataDir() has it.
        EXPECT_EQ(std::filesystem::path(FileUtils::instance().dataDir()), firstDir / "");
        KeyValueStore::instance().setInt("FightingGuide", 0);
        ASSERT_TRUE(KeyValueStore::instance().flush());
        h.setPlatform(Platform::Android);
        h.setClock({2026, 1, 31, 23, 58, 0});
        // 300 seconds from 23:58 on 31 January carry over minute, hour, day and month to 00:03 on
        // 1 February.
        h.advanceClock(5 * 60);
        EXPECT_EQ(Clock::now(), (LocalDateTime{2026, 2, 1, 0, 3, 0}));
        firstDraw = globalRandom().nextU64();
        // Moves the generator further on, so an equal first draw later shows it was put back to
        // its start.
        globalRandom().nextU64();
    }
    EXPECT_FALSE(std::filesystem::exists(firstDir));
    test::Harness h;
    EXPECT_NE(h.tempDir(), firstDir);
    // The saved value was 0, so getting the default 1 proves the key is gone.
    EXPECT_EQ(KeyValueStore::instance().getInt("FightingGuide", 1), 1);
    EXPECT_EQ(currentPlatform(), nativePlatform());
    EXPECT_FALSE(Clock::isOverridden());
    EXPECT_EQ(globalRandom().nextU64(), firstDraw);
}

TEST(Harness, StepUntilStopsOnTheFrameTheConditionHoldsAndNamesWhatNeverCame) {
    test::Harness h;
    EXPECT_TRUE(h.stepUntil([&] { return h.frame() == 7; }, 10));
    EXPECT_EQ(h.frame(), 7u) << "no frame after the one that made it hold";
    EXPECT_TRUE(h.stepUntil([] { return true; }, 0)) << "already holding needs no frame";

    testing::TestPartResultArray failures;
    // Starts true, so the false expected later must come from the call.
    bool reached = true;
    {
        // Catches the failure that stepUntil reports, which would otherwise fail this test. Its
        // scope ends before the checks, so they report normally.
        testing::ScopedFakeTestPartResultReporter intercept(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        reached = h.stepUntil([] { return false; }, 5, "the boss");
    }
    EXPECT_FALSE(reached);
    // Seven frames from the first wait plus the full limit of five.
    EXPECT_EQ(h.frame(), 12u) << "stops at the limit";
    ASSERT_EQ(failures.size(), 1);
    EXPECT_THAT(failures.GetTestPartResult(0).message(), testing::HasSubstr("the boss still does not hold after 5 frames"));
}

// Draw calls are counted the way the window's renderer batches: one per run of quads sharing texture,
// program and blend; a clip or a solid rectangle between them starts a new one.
TEST(Harness, TheRecordingRendererDrawsEveryFrameAndCountsQuadsAndCalls) {
    test::Harness h;
    h.runScene(Scene::create());
    auto red = Texture::create(Image(2, 2, {255, 0, 0, 255}), "red");
    auto blue = Texture::create(Image(2, 2, {0, 0, 255, 255}), "blue");
    // The order matters: red, red, blue, red has three runs, so four quads need three draw calls.
    for (const auto& texture : {red, red, blue, red}) h.scene()->addChild(Sprite::createWithTexture(texture));
    auto& recorder = h.recordDrawing();
    h.stepFrames(1);
    EXPECT_EQ(recorder.quads(), 4u);
    EXPECT_EQ(recorder.drawCalls(), 3u);
    ASSERT_EQ(recorder.draws.size(), 4u);
    EXPECT_EQ(recorder.draws[2].texture, blue.get());

    // Hiding the blue sprite joins the reds into one run: three quads, one call. Only framesDrawn
    // keeps adding up over frames.
    h.scene()->getChildren()[2]->setVisible(false);
    h.stepFrames(1);
    EXPECT_EQ(recorder.drawCalls(), 1u) << "the last frame only";
    EXPECT_EQ(recorder.draws.size(), 3u);
    EXPECT_EQ(recorder.framesDrawn(), 2u);
    // Asking again returns the same recorder, so the reference taken earlier stays good.
    EXPECT_EQ(&h.recordDrawing(), &recorder);

    // This mode keeps the totals but leaves the lists empty. Drawing straight into it steps no
    // frame.
    test::RecordingRenderer counter(test::RecordingRenderer::Keep::CountsOnly);
    h.director().drawScene(counter);
    EXPECT_EQ(counter.quads(), 3u);
    EXPECT_TRUE(counter.draws.empty());
    EXPECT_TRUE(counter.calls.empty());
}

// The recorder watches without taking part: listeners hear in their own order, and an event a listener
// stopped is still recorded.
TEST(Harness, TheEventRecorderKeepsNamedEventsInOrderWithoutChangingDelivery) {
    test::Harness h;
    auto& events = h.director().getEventDispatcher();
    std::vector<std::string> heard;
    auto first = CustomListener::create("MainLayer", [&](EventCustom& e) {
        heard.push_back("first");
        // The pointer is null for a payload of another type, so it is tested before it is read.
        if (const int* n = e.userData.get<int>(); n && *n == 2) e.stopPropagation();
    });
    auto second = CustomListener::create("MainLayer", [&](EventCustom&) { heard.push_back("second"); });
    events.addEventListenerWithFixedPriority(first, 1);
    events.addEventListenerWithFixedPriority(second, 2);

    test::EventRecorder all;
    // The filter matches whole names: "MainLayerUI" is left out although it begins with
    // "MainLayer".
    test::EventRecorder battleOnly{"MainLayer"};
    events.dispatchCustomEvent("MainLayer", 1);
    h.stepFrames(2);
    events.dispatchCustomEvent("MainLayerUI", std::string("dead"));
    events.dispatchCustomEvent("MainLayer", 2);

    // Event 1 reaches both listeners; event 2 is stopped by the first, yet both recorders still
    // list it.
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second", "first"}));
    EXPECT_EQ(all.names(), (std::vector<std::string>{"MainLayer", "MainLayerUI", "MainLayer"}));
    EXPECT_EQ(battleOnly.payloads<int>("MainLayer"), (std::vector<int>{1, 2}));
    EXPECT_EQ(all.payloads<std::string>("MainLayerUI"), (std::vector<std::string>{"dead"}));
    EXPECT_EQ(all.count("MainLayer"), 2u);
    EXPECT_EQ(all.events()[0].frame, 0u);
    // Stamped with the frame at dispatch: 0 before any step, 2 after the two steps above.
    EXPECT_EQ(all.events()[1].frame, 2u);
    EXPECT_EQ(battleOnly.count("MainLayerUI"), 0u);
    // Two recorders are active, but only the two real listeners count.
    EXPECT_EQ(events.listenerCount(), 2u);
}
