/*
 * Checks skeletal animation from the JSON file to the pose on screen. The fixture writes one small
 * skeleton to disk, loads it into the skeleton cache and builds armatures from it by name; a
 * callback collects movement events while the harness steps whole game frames. A movement's
 * duration counts those game frames, so the tests step to the frame before an expected event,
 * check that it is still absent, then step once more. The later tests turn to the cache itself:
 * removing and reloading files, the sprite sheets they bring along, and damaged input.
 */
#include <string>
#include <utility>
#include <vector>

#include "AnimTestSupport.h"
#include "engine/Image.h"
#include "engine/Scene.h"

namespace {

using anim_test::AnimTest;
using engine::Armature;
using engine::SkeletonCache;
using engine::MovementEventType;
using engine::Size;
using engine::Vec2;

// body: 40 x 20 centred on the origin, with a second display; arm: 20 x 10 hanging right from x 30;
// tail: no display showing, half opacity. The rest box is x -20..50, y -10..10.
const char* kLoading = R"({
  "armatures": [{
    "name": "loading",
    "bones": [
      {"name": "body", "displays": [{"frame": "body.png"}, {"frame": "body_broken.png"}]},
      {"name": "arm", "parent": "body", "x": 30, "z": 1,
       "displays": [{"frame": "arm.png", "anchorX": 0, "anchorY": 0.5}]},
      {"name": "tail", "parent": "body", "x": -30, "opacity": 128, "display": -1, "displays": [{"frame": "arm.png"}]}
    ],
    "movements": [
      {"name": "loading1", "duration": 30,
       "bones": {"arm": [{"frame": 0}, {"frame": 30, "rotation": 90}],
                 "body": [{"frame": 0, "x": 0}, {"frame": 30, "x": 60, "opacity": 0}]}},
      {"name": "loading2", "duration": 20, "loop": true},
      {"name": "loading3", "duration": 0}
    ]
  }]
})";

using Event = std::pair<MovementEventType, std::string>;

// Every test starts with the "loading" skeleton cached and an empty scene running, so an armature
// added to harness.scene() is driven by stepFrames() at once.
class ArmatureTest : public AnimTest {
protected:
    void SetUp() override {
        // Must come first: the base SetUp clears the caches and would wipe out frames added before
        // it.
        AnimTest::SetUp();
        addFrame("body.png", 40, 20);
        addFrame("body_broken.png", 30, 16);
        addFrame("arm.png", 20, 10);
        writeFile("loading.json", kLoading);
        // The path is given without ".json", as other calls here also do. A failed ASSERT in SetUp
        // makes GoogleTest skip the test body, so no test runs on a missing skeleton.
        ASSERT_TRUE(SkeletonCache::instance().addFile((harness.tempDir() / "loading").string()));
        harness.runScene(engine::Scene::create());
    }
    // A "loading" armature at (100, 100) in the running scene that writes its events into `events`.
    Armature* addLoading() {
        auto armature = Armature::create("loading");
        armature->setPosition(100, 100);
        armature->getAnimation().setMovementEventCallback(
            [this](Armature&, MovementEventType type, const std::string& name) { events.emplace_back(type, name); });
        harness.scene()->addChild(armature);
        // The scene owns the armature through its shared pointer, so the raw pointer is good only
        // until the armature is removed from the scene.
        return armature.get();
    }
    // World position of the anchor of a bone's display: the centre for "body", the middle of the
    // left edge for "arm". The bone must exist and be showing a display; "tail" starts with none,
    // so its null display node would be dereferenced here.
    static Vec2 worldOf(const Armature* a, const std::string& bone) {
        const engine::Sprite* display = a->getBone(bone)->getDisplayNode();
        return display->toWorldFromAnchor({0, 0});
    }
    // Events in order of arrival, from all armatures whose callback writes here; tests clear it
    // between phases.
    std::vector<Event> events;
};

TEST_F(ArmatureTest, SizeAtCreationBonesAndMovementNames) {
    Armature* a = addLoading();
    // The rest box spans x -20 to 50 and y -10 to 10, which gives 70 x 20. The hidden tail at x
    // -30 does not widen it.
    EXPECT_EQ(a->getContentSize(), Size(70, 20));
    // The anchor sits on the skeleton's origin, so the position places the origin.
    EXPECT_EQ(a->getAnchorPoint(), Vec2(20.0 / 70, 0.5));
    EXPECT_EQ(worldOf(a, "body"), Vec2(100, 100));
    EXPECT_EQ(worldOf(a, "arm"), Vec2(130, 100));
    EXPECT_EQ(a->getBone("tail")->getDisplayNode(), nullptr);
    EXPECT_EQ(a->getBone("wing"), nullptr);
    EXPECT_EQ(a->getAnimation().getMovementNames(), (std::vector<std::string>{"loading1", "loading2", "loading3"}));

    // Anchored at its lower-left corner, the armature's box starts at its position.
    a->setAnchorPoint({0, 0});
    // The box's corner now lies at (100, 100), and the skeleton's origin is 20 to the right of it
    // and 10 above it, hence (120, 110).
    EXPECT_EQ(worldOf(a, "body"), Vec2(120, 110));
    EXPECT_TRUE(errors.empty());
}

TEST_F(ArmatureTest, AMovementCompletesOnItsLastFrameWithItsName) {
    Armature* a = addLoading();
    // Index 0 is "loading1"; indices follow the order of the movements in the file.
    a->getAnimation().playWithIndex(0);
    harness.stepFrames(1);
    EXPECT_EQ(events, (std::vector<Event>{{MovementEventType::Start, "loading1"}}));
    // Frames 1 + 14 = 15 of 30. The step that reported Start already moved the animation on by one
    // frame.
    harness.stepFrames(14);
    // Halfway: the body has moved 30 of its 60 pixels, the arm turned 45 degrees.
    EXPECT_NEAR(worldOf(a, "body").x, 130, 1e-9);
    EXPECT_NEAR(a->getBone("arm")->getRotation(), 45, 1e-9);
    // Frame 29, the last one before the end: still playing, and Start is still the sole event.
    harness.stepFrames(14);
    EXPECT_EQ(events.size(), 1u);
    EXPECT_TRUE(a->getAnimation().isPlaying());
    harness.stepFrames(1);
    EXPECT_EQ(events.back(), Event(MovementEventType::Complete, "loading1"));
    EXPECT_TRUE(a->getAnimation().isComplete());
    EXPECT_FALSE(a->getAnimation().isPlaying());
    // It stays on its last pose, and says nothing more.
    harness.stepFrames(60);
    EXPECT_EQ(events.size(), 2u);
    // 100 + 60: the pose of the last keyframe is held, not reset to the rest pose.
    EXPECT_NEAR(worldOf(a, "body").x, 160, 1e-9);
    EXPECT_NEAR(a->getBone("arm")->getRotation(), 90, 1e-9);
    EXPECT_EQ(a->getBone("body")->getDisplayNode()->getOpacity(), 0);
}

// Runs "loading2", 20 frames long and marked as looping in the file, under each loop argument. -1
// gives the same result as the file's own flag, 1 loops, and 0 plays once in spite of the flag.
// Rounds end on frames 20, 40 and 60, so 61 frames hold three LoopComplete events.
TEST_F(ArmatureTest, LoopingMovementsReportEachRoundAndNeverComplete) {
    struct Case {
        int loop;  // as play() takes it
        std::vector<MovementEventType> after61Frames;
    };
    using T = MovementEventType;
    const Case cases[] = {
        {-1, {T::Start, T::LoopComplete, T::LoopComplete, T::LoopComplete}},
        {1, {T::Start, T::LoopComplete, T::LoopComplete, T::LoopComplete}},
        {0, {T::Start, T::Complete}},
    };
    for (const Case& c : cases) {
        events.clear();
        Armature* a = addLoading();
        a->getAnimation().play("loading2", c.loop);
        // One frame short of the first round's end, so only Start has arrived.
        harness.stepFrames(19);
        EXPECT_EQ(events.size(), 1u) << c.loop;
        harness.stepFrames(42);
        std::vector<MovementEventType> types;
        for (const auto& e : events) {
            types.push_back(e.first);
            EXPECT_EQ(e.second, "loading2");
        }
        EXPECT_EQ(types, c.after61Frames) << c.loop;
        EXPECT_EQ(a->getAnimation().isPlaying(), c.loop != 0);
        // Takes this armature out before the next case, since a looping one left in the scene
        // would go on adding events to the shared list.
        a->removeFromParent();
    }
}

// The hub's pattern: when one movement completes, the callback plays the next.
TEST_F(ArmatureTest, ACallbackMayStartTheNextMovement) {
    Armature* a = addLoading();
    // Replaces the callback set by addLoading(), so it has to record events itself. The name check
    // ends the chain: without it, the Complete of "loading3" would start "loading3" again.
    a->getAnimation().setMovementEventCallback([this](Armature& armature, MovementEventType type, const std::string& name) {
        events.emplace_back(type, name);
        if (type == MovementEventType::Complete && name == "loading1") armature.getAnimation().playWithIndex(2);
    });
    a->getAnimation().play("loading1");
    // "loading1" completes on frame 30 and the callback starts "loading3" there. With a duration
    // of 0, that one has reported both Start and Complete by frame 31.
    harness.stepFrames(31);
    using T = MovementEventType;
    EXPECT_EQ(events, (std::vector<Event>{{T::Start, "loading1"}, {T::Complete, "loading1"},
                                          {T::Start, "loading3"}, {T::Complete, "loading3"}}));
    EXPECT_EQ(a->getAnimation().getCurrentMovementName(), "loading3");
}

TEST_F(ArmatureTest, StopPauseAndUnknownMovements) {
    Armature* a = addLoading();
    a->getAnimation().play("loading1");
    harness.stepFrames(10);
    a->getAnimation().pause();
    // Paused time does not count: 10 frames before the pause and 20 after it make up the 30 of the
    // movement.
    harness.stepFrames(100);
    EXPECT_EQ(events.size(), 1u);
    a->getAnimation().resume();
    harness.stepFrames(20);
    EXPECT_EQ(events.back().first, MovementEventType::Complete);

    events.clear();
    a->getAnimation().play("loading1");
    // Stopped before any frame is stepped, so not even Start is reported: play() sends no event by
    // itself, it arrives with a later step.
    a->getAnimation().stop();
    harness.stepFrames(40);
    EXPECT_TRUE(events.empty());

    a->getAnimation().play("loading9");
    // One past the end, as the file has movements 0 to 2. Both bad requests are logged and leave
    // the current movement's name as it was.
    a->getAnimation().playWithIndex(3);
    EXPECT_EQ(errorsMentioning("loading9"), 1);
    EXPECT_EQ(errorsMentioning("movement 3"), 1);
    EXPECT_EQ(a->getAnimation().getCurrentMovementName(), "loading1");
}

TEST_F(ArmatureTest, BonesTurnHideAndSwitchDisplays) {
    Armature* a = addLoading();
    engine::Bone* arm = a->getBone("arm");
    // Kept apart from the keyframes: halfway through "loading1" the animation gives 45 degrees,
    // and 45 + 30 = 75.
    arm->setUserRotation(30);
    a->getAnimation().play("loading1");
    harness.stepFrames(15);
    // The game's own rotation comes on top of the animated one.
    EXPECT_NEAR(arm->getRotation(), 75, 1e-9);

    engine::Bone* body = a->getBone("body");
    body->changeDisplayIndex(1);
    EXPECT_EQ(body->getDisplayIndex(), 1);
    EXPECT_EQ(body->getDisplayNode()->getContentSize(), Size(30, 16));
    // The body has displays 0 and 1 only. An index out of range is logged and the display in use
    // stays.
    body->changeDisplayIndex(2);
    EXPECT_EQ(body->getDisplayIndex(), 1);
    EXPECT_EQ(errorsMentioning("no display 2"), 1);

    body->setDisplayVisible(false);
    EXPECT_FALSE(body->getDisplayNode()->isVisible());
    // Hiding a bone's display leaves its children showing.
    EXPECT_TRUE(arm->getDisplayNode()->isVisibleInTree());
    // The armature's size is the one it had when it was made.
    EXPECT_EQ(a->getContentSize(), Size(70, 20));
}

TEST_F(ArmatureTest, OpacityAndColourReachTheDisplays) {
    Armature* a = addLoading();
    // The tail starts at display -1 and has no display node until one is chosen, so this must
    // precede the check on its opacity.
    a->getBone("tail")->changeDisplayIndex(0);
    a->setOpacity(128);
    a->setColor({255, 0, 0});
    const engine::Sprite* body = a->getBone("body")->getDisplayNode();
    const engine::Sprite* arm = a->getBone("arm")->getDisplayNode();
    EXPECT_EQ(body->getDisplayedOpacity(), 128);
    EXPECT_EQ(arm->getDisplayedOpacity(), 128);
    // Opacities multiply down the tree: the tail's own 128 under the armature's 128 gives 128 *
    // 128 / 255, about 64.
    EXPECT_EQ(a->getBone("tail")->getDisplayNode()->getDisplayedOpacity(), 64);
    EXPECT_EQ(arm->getDisplayedColor(), (engine::Color3B{255, 0, 0}));
    // A part that flashes sets its display's own colour.
    a->getBone("arm")->getDisplayNode()->setColor({255, 255, 0});
    // The display's yellow is tinted by the armature's red, whose green of 0 wins, so the colour
    // shown is still pure red.
    EXPECT_EQ(arm->getDisplayedColor(), (engine::Color3B{255, 0, 0}));
}

TEST_F(ArmatureTest, MovementsRunOnlyInTheRunningScene) {
    auto a = Armature::create("loading");
    a->getAnimation().setMovementEventCallback(
        [this](Armature&, MovementEventType type, const std::string& name) { events.emplace_back(type, name); });
    a->getAnimation().play("loading1");
    // Outside the scene no time passes for the movement. Once added it still needs its full 30
    // frames, and gives Start and Complete only then.
    harness.stepFrames(60);
    EXPECT_TRUE(events.empty());
    harness.scene()->addChild(a);
    harness.stepFrames(30);
    EXPECT_EQ(events.size(), 2u);
    // Taken out and put back (a cleanup drops its timers), it plays again.
    a->removeFromParent();
    harness.scene()->addChild(a);
    a->getAnimation().play("loading2");
    harness.stepFrames(20);
    EXPECT_EQ(events.back(), Event(MovementEventType::LoopComplete, "loading2"));
}

TEST_F(ArmatureTest, RemovingAFileForgetsItsArmaturesButNotTheBuiltOnes) {
    Armature* a = addLoading();
    // Takes the full file name, with ".json", although the file was added without it.
    SkeletonCache::instance().removeFile((harness.tempDir() / "loading.json").string());
    EXPECT_FALSE(SkeletonCache::instance().hasArmature("loading"));
    a->getAnimation().play("loading1");
    harness.stepFrames(30);
    EXPECT_EQ(events.size(), 2u);

    // An unknown name gives an empty armature and a logged error, not a null pointer, so callers
    // can go on using the result.
    auto missing = Armature::create("loading");
    EXPECT_EQ(missing->getContentSize(), Size(0, 0));
    EXPECT_EQ(missing->getAnimation().getMovementCount(), 0u);
    EXPECT_EQ(errorsMentioning("no armature named loading"), 1);
    // Loaded again afresh, as the hub does.
    EXPECT_TRUE(SkeletonCache::instance().addFile((harness.tempDir() / "loading").string()));
    EXPECT_TRUE(SkeletonCache::instance().hasArmature("loading"));
}

TEST_F(ArmatureTest, TheFileBringsItsSpriteSheets) {
    engine::Image picture(64, 32, {200, 40, 40, 255});
    ASSERT_TRUE(engine::saveImagePng(picture, (harness.tempDir() / "boss.png").string()));
    writeFile("boss.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>w1.png</key><dict><key>frame</key><string>{{0,0},{32,32}}</string><key>offset</key><string>{0,0}</string>
      <key>rotated</key><false/><key>sourceSize</key><string>{32,32}</string></dict>
  </dict>
  <key>metadata</key><dict><key>format</key><integer>2</integer><key>textureFileName</key><string>boss.png</string></dict>
</dict></plist>)");
    writeFile("boss.json", R"({"sheets": ["boss.plist"], "armatures": [{"name": "b1",
        "bones": [{"name": "w1", "displays": [{"frame": "w1.png"}]}], "movements": [{"name": "b1_b1", "duration": 6}]}]})");
    const std::string path = (harness.tempDir() / "boss.json").string();
    ASSERT_TRUE(SkeletonCache::instance().addFile(path));
    EXPECT_TRUE(engine::SpriteFrameCache::instance().hasSpriteFrame("w1.png"));
    // The armature is a temporary that is gone at the end of this statement, so nothing holds
    // "w1.png" when the unused frames are dropped below.
    EXPECT_EQ(Armature::create("b1")->getContentSize(), Size(32, 32));
    // The loading screen clears the frames nothing holds while the skeleton stays cached; adding the file
    // again brings its frames back before any armature asks for them.
    engine::SpriteFrameCache::instance().dropUnusedFrames();
    ASSERT_FALSE(engine::SpriteFrameCache::instance().hasSpriteFrame("w1.png"));
    ASSERT_TRUE(SkeletonCache::instance().addFile(path));
    EXPECT_TRUE(engine::SpriteFrameCache::instance().hasSpriteFrame("w1.png"));
    // Removing the skeleton file also takes out the frames its sheets brought in.
    SkeletonCache::instance().removeFile(path);
    EXPECT_FALSE(engine::SpriteFrameCache::instance().hasSpriteFrame("w1.png"));
    EXPECT_TRUE(errors.empty());
}

// Two kinds of damage: a file without a usable "armatures" list fails to load, while a bad bone,
// display, movement or keyframe is logged and the rest still loads. Each case must log its own
// message exactly once.
TEST_F(ArmatureTest, BrokenPartsOfAFileAreReportedAndLeftOut) {
    struct Case {
        const char* name;
        const char* json;
        bool loads;
        const char* logged;
    };
    const Case cases[] = {
        {"not json", "{\"armatures\": [", false, "not an armature file"},
        {"no armatures", "{\"bones\": []}", false, "no armatures"},
        {"unknown parent", R"({"armatures":[{"name":"x","bones":[{"name":"a","parent":"zz"}]}]})", true, "parent zz"},
        {"two displays in one", R"({"armatures":[{"name":"x","bones":[{"name":"a","displays":[{"frame":"f","file":"g"}]}]}]})",
         true, "exactly one"},
        {"keys for no bone", R"({"armatures":[{"name":"x","movements":[{"name":"m","bones":{"q":[{"frame":0}]}}]}]})",
         true, "which is no bone"},
        {"duration text", R"({"armatures":[{"name":"x","movements":[{"name":"m","duration":"30"}]}]})", true,
         "duration is not a number"},
        {"repeated bone", R"({"armatures":[{"name":"x","bones":[{"name":"a"},{"name":"a"}]}]})", true, "repeats"},
        {"bone at x = 2^31", R"({"armatures":[{"name":"x","bones":[{"name":"far","x":2147483648}]}]})", true,
         "bone far: x 2147483648.000000 lies beyond 100000 pixels"},
        {"keyframe at y = -2^31",
         R"({"armatures":[{"name":"x","bones":[{"name":"b"}],"movements":[{"name":"m","bones":{"b":[{"frame":0,"y":-2147483648}]}}]}]})",
         true, "bone b: y -2147483648.000000 lies beyond"},
    };
    int n = 0;
    for (const Case& c : cases) {
        errors.clear();
        // A fresh name for each case, broken0 onwards, so no case reads a file written by another.
        const std::string file = "broken" + std::to_string(n++);
        writeFile(file + ".json", c.json);
        EXPECT_EQ(SkeletonCache::instance().addFile((harness.tempDir() / file).string()), c.loads) << c.name;
        EXPECT_EQ(errorsMentioning(c.logged), 1) << c.name;
    }
    // What was sound in them is there.
    ASSERT_TRUE(SkeletonCache::instance().hasArmature("x"));
}

}  // namespace
