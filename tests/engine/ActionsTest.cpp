/*
 * Runs the engine's actions and eases on nodes of a stepped scene and checks the node's looks at
 * chosen frames. Most tests walk a table: each case gets a fresh Stage, runs its action, steps
 * frames until the node has no running action, and compares the result with an expected Look. The
 * harness steps 60 frames to the second, so 0.5 s is 30 frames, and the frame counts in the tables
 * follow from that. End values are mostly compared exactly, because an action has to land on its
 * target without rounding drift; values midway get a tolerance of 1e-9.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "ActionsTestSupport.h"
#include "engine/Actions.h"
#include "engine/Ease.h"

using namespace engine;
using namespace engine::actions_test;

namespace {

using LookChange = std::function<void(Look&)>;

// Stands in where a case leaves the looks alone. The tests call these members unconditionally, and
// calling an empty std::function would throw.
void noChange(Look&) {}

// Taken from Look's default, which Stage gives its nodes, so expected positions follow if that
// default changes.
const Vec2 kStart = Look{}.position;

}  // namespace

// The action must be done on the very frame its duration is reached, neither one early nor one
// late, and the whole Look is compared, so an action that disturbs a property it does not own
// fails too.
TEST(Actions, EachLandsExactlyOnItsEndValueOnTheFrameItsDurationIsReached) {
    // start alters the default looks before the action runs; end then turns those starting looks
    // into the expected ones.
    struct Case {
        const char* what;
        FiniteActionPtr action;
        int frames;
        LookChange end;
        LookChange start = noChange;
    };
    // Relative actions count from the defaults: ScaleBy starts at a scale of 2, so 0.3 gives 0.6,
    // and TintBy starts at (100, 150, 200), where 150 - 200 is held at 0. Fractions such as 0.1
    // have no exact binary form, so a sum of small steps would miss the exact comparison. An
    // action with no duration, or one shorter than a frame, still takes one frame.
    const Case cases[] = {
        {"Delay", Delay::create(0.5), 30, noChange},
        {"MoveTo", MoveTo::create(0.5, {10.3, -20.7}), 30, [](Look& l) { l.position = {10.3, -20.7}; }},
        {"MoveTo over 2.5 s", MoveTo::create(2.5, {0.1, 0.2}), 150, [](Look& l) { l.position = {0.1, 0.2}; }},
        {"MoveBy", MoveBy::create(0.5, {0.1, 0.7}), 30, [](Look& l) { l.position = kStart + Vec2(0.1, 0.7); }},
        {"JumpTo", JumpTo::create(0.5, {300, 10.1}, 50, 3), 30, [](Look& l) { l.position = {300, 10.1}; }},
        {"JumpBy", JumpBy::create(0.75, {60.3, -0.3}, 40, 2), 45,
         [](Look& l) { l.position = kStart + Vec2(60.3, -0.3); }},
        {"ScaleTo, one factor", ScaleTo::create(0.25, 1.1), 15, [](Look& l) { l.scale = {1.1, 1.1}; }},
        {"ScaleTo, two factors", ScaleTo::create(0.4, 0.3, 0.7), 24, [](Look& l) { l.scale = {0.3, 0.7}; }},
        {"ScaleBy", ScaleBy::create(0.5, 0.3, 1.7), 30, [](Look& l) { l.scale = {2 * 0.3, 2 * 1.7}; }},
        {"RotateTo", RotateTo::create(0.5, -170.5), 30, [](Look& l) { l.rotation = -170.5; }},
        {"RotateBy", RotateBy::create(0.3, 180.1), 18, [](Look& l) { l.rotation = 30 + 180.1; }},
        {"SkewTo", SkewTo::create(0.5, 10.1, -20), 30, [](Look& l) { l.skew = {10.1, -20}; }},
        {"SkewBy", SkewBy::create(0.5, 5.1, -5), 30, [](Look& l) { l.skew = {1 + 5.1, 2 - 5}; }},
        {"FadeIn", FadeIn::create(0.3), 18, [](Look& l) { l.opacity = 255; }},
        {"FadeOut", FadeOut::create(1), 60, [](Look& l) { l.opacity = 0; }},
        {"FadeTo", FadeTo::create(0.2, 110), 12, [](Look& l) { l.opacity = 110; }},
        {"TintTo", TintTo::create(0.5, {255, 0, 7}), 30, [](Look& l) { l.color = {255, 0, 7}; }},
        {"TintBy, kept within 0..255", TintBy::create(0.5, 100, -200, 10), 30,
         [](Look& l) { l.color = {200, 0, 210}; }},
        {"Blink gives back the visibility", Blink::create(0.5, 3), 30, noChange},
        {"Blink of a hidden node", Blink::create(0.5, 2), 30, noChange, [](Look& l) { l.visible = false; }},
        {"Hide", Hide::create(), 1, [](Look& l) { l.visible = false; }},
        {"Show", Show::create(), 1, [](Look& l) { l.visible = true; }, [](Look& l) { l.visible = false; }},
        {"ToggleVisibility", ToggleVisibility::create(), 1, [](Look& l) { l.visible = false; }},
        {"Place", Place::create({-3.5, 7}), 1, [](Look& l) { l.position = {-3.5, 7}; }},
        {"shorter than a frame", MoveTo::create(0.01, {5, 5}), 1, [](Look& l) { l.position = {5, 5}; }},
        {"without duration", ScaleTo::create(0, 0.5), 1, [](Look& l) { l.scale = {0.5, 0.5}; }},
        {"eased MoveBy", EaseBackOut::create(MoveBy::create(0.5, {0.1, 0.7})), 30,
         [](Look& l) { l.position = kStart + Vec2(0.1, 0.7); }},
        {"eased ScaleTo", EaseElasticOut::create(ScaleTo::create(0.5, 1.3)), 30,
         [](Look& l) { l.scale = {1.3, 1.3}; }},
        {"eased FadeTo", EaseBounceOut::create(FadeTo::create(0.5, 17)), 30, [](Look& l) { l.opacity = 17; }},
    };
    for (const Case& c : cases) {
        Stage s;
        Look start;
        c.start(start);
        give(*s.node, start);
        s.node->runAction(c.action);
        EXPECT_EQ(s.framesUntilDone(), c.frames) << c.what;
        // Expected looks begin as a copy of the start, so whatever the case does not mention has
        // to stay as it was.
        Look expected = start;
        c.end(expected);
        EXPECT_EQ(lookOf(*s.node), expected) << c.what;
    }
}

// The turn is reduced to at most half a circle, and the last frame sets the given angle itself.
// From 350 to 10 the node turns by +20, passes 360 halfway and ends on 10, not 370.
TEST(Actions, RotateToTurnsTheShortWayAndLandsOnTheGivenAngle) {
    struct Case {
        double from, to;
        double halfway;  // the angle after 15 of 30 frames
    };
    // For -90 to 200 the difference of 290 becomes -70, so halfway is -90 - 35 = -125. For 720 to
    // 45 it is 45 once whole turns are dropped, so halfway is 720 + 22.5.
    const Case cases[] = {
        {30, 90, 60},
        {350, 10, 360},    // across 0, not back round
        {10, 350, 0},
        {0, 180, 90},      // exactly half a turn: clockwise
        {0, -180, 90},
        {720, 45, 742.5},  // whole turns count for nothing
        {-90, 200, -125},
    };
    for (const Case& c : cases) {
        Stage s;
        s.node->setRotation(c.from);
        s.node->runAction(RotateTo::create(0.5, c.to));
        s.h.stepFrames(15);
        EXPECT_NEAR(s.node->getRotation(), c.halfway, 1e-9) << c.from << " -> " << c.to;
        s.h.stepFrames(15);
        EXPECT_EQ(s.node->getRotation(), c.to) << c.from << " -> " << c.to;
    }
}

// A light that flips about one axis and then the other, without end: each angle of the pair turns on its own.
TEST(Actions, RotationPairsTurnEachAxisOnItsOwn) {
    Stage s;
    // Test nodes start turned by 30 degrees; the marks below count from 0 on both axes.
    s.node->setRotation(0);
    s.node->runAction(Forever::create(Sequence::create(RotateTo::create(1, 0, 180), RotateTo::create(1, 180, 360))));
    // Frames are counted from the start of the stage and must ascend, since the loop steps only
    // the difference to the next mark.
    struct Mark {
        int frame;
        double x, y;
    } marks[] = {
        {30, 0, 90}, {60, 0, 180}, {90, 90, 270}, {120, 180, 360},
        {150, 270, 450},  // round again, clockwise on both: from 180 to 0 and from 360 to 180 run on
        {180, 0, 180},    // each lands on the given angle itself
    };
    for (const Mark& m : marks) {
        s.h.stepFrames(m.frame - s.frame());
        EXPECT_NEAR(s.node->getRotationSkewX(), m.x, 1e-9) << "frame " << m.frame;
        EXPECT_NEAR(s.node->getRotationSkewY(), m.y, 1e-9) << "frame " << m.frame;
    }

    // The endless pair left the axes at 0 and 180. It has to be stopped first, or it would go on
    // turning the node along with this one. From there 0 + 90 = 90 and 180 - 30 = 150, and the
    // reverse leads back to 0 and 180.
    auto by = RotateBy::create(0.5, 90, -30);
    s.node->stopAllActions();
    s.node->runAction(Sequence::create(by, by->reverse()));
    s.h.stepFrames(30);
    EXPECT_NEAR(s.node->getRotationSkewX(), 90, 1e-9);
    EXPECT_NEAR(s.node->getRotationSkewY(), 150, 1e-9);
    s.h.stepFrames(30);
    EXPECT_NEAR(s.node->getRotationSkewX(), 0, 1e-9);
    EXPECT_NEAR(s.node->getRotationSkewY(), 180, 1e-9);
}

TEST(Actions, BlinkHidesTheFirstHalfOfEachBlink) {
    Stage s;
    // Frame 7 is at 7/15 of its blink and still hidden, frame 8 at 8/15 is shown. Frame 15 belongs
    // to the end of the first blink, not to the hidden start of the second.
    s.node->runAction(Blink::create(0.5, 2));
    std::string seen;
    for (int f = 0; f < 30; ++f) {
        s.h.stepFrames(1);
        seen += s.node->isVisible() ? 'v' : '-';
    }
    // Two blinks of 15 frames, each hidden for its first half and shown to its end.
    EXPECT_EQ(seen, "-------vvvvvvvv-------vvvvvvvv");
}

TEST(Actions, JumpByHopsAboveTheStraightPath) {
    Stage s;
    // Two hops in 60 frames take 30 each, so the top of the first is at frame 15, when a quarter
    // of the 60 px sideways is done.
    s.node->runAction(JumpBy::create(1, {60, 0}, 40, 2));
    s.h.stepFrames(15);  // the top of the first hop
    EXPECT_NEAR(s.node->getPositionX(), kStart.x + 15, 1e-9);
    EXPECT_NEAR(s.node->getPositionY(), kStart.y + 40, 1e-9);
    s.h.stepFrames(15);  // between the hops
    EXPECT_NEAR(s.node->getPositionY(), kStart.y, 1e-9);
}

TEST(Actions, MoveByAddsToOtherMovesOfTheNode) {
    // Two at once add up.
    {
        Stage s;
        s.node->runAction(MoveBy::create(0.5, {0, 30}));
        s.node->runAction(MoveBy::create(0.25, {-10, 6}));
        // The longer move decides when the node is done; the shorter one ends after 15 frames and
        // its share stays.
        EXPECT_EQ(s.framesUntilDone(), 30);
        EXPECT_NEAR(s.node->getPositionX(), kStart.x - 10, 1e-9);
        EXPECT_NEAR(s.node->getPositionY(), kStart.y + 36, 1e-9);
    }
    // Code that moves the node meanwhile keeps its move, and the move goes on from there.
    {
        Stage s;
        s.node->runAction(MoveBy::create(0.5, {0, 30}));
        s.h.stepFrames(10);
        // A move that wrote start plus progress on each frame would wipe out this shift, so MoveBy
        // has to build on the position it finds.
        s.node->setPosition(s.node->getPosition() + Vec2(100, -50));
        s.h.stepFrames(20);
        EXPECT_NEAR(s.node->getPositionX(), kStart.x + 100, 1e-9);
        EXPECT_NEAR(s.node->getPositionY(), kStart.y - 50 + 30, 1e-9);
    }
    // A bob that runs for ever keeps bobbing about a base that was moved.
    {
        Stage s;
        s.node->setPosition(320, 400);
        s.node->runAction(Forever::create(
            Sequence::create(MoveBy::create(0.3, {0, 30}), MoveBy::create(0.3, {0, -30}))));
        // One bob is 36 frames, 18 up and 18 down. The base is shifted 7 frames into a rise, and
        // the next step completes 13 whole bobs, which leaves the node on the shifted base: 320 -
        // 200 = 120 and 400 + 100 = 500.
        s.h.stepFrames(36 * 3 + 7);
        s.node->setPosition(s.node->getPosition() + Vec2(-200, 100));
        s.h.stepFrames(36 * 10 - 7);  // back at the bottom of a bob
        EXPECT_NEAR(s.node->getPositionX(), 120, 1e-9);
        EXPECT_NEAR(s.node->getPositionY(), 500, 1e-9);
        s.h.stepFrames(18);  // at the top
        EXPECT_NEAR(s.node->getPositionY(), 530, 1e-9);
    }
}

TEST(Actions, StoppedMidwayTheyLeaveTheValueWhereItWas) {
    struct Case {
        const char* what;
        FiniteActionPtr action;
    };
    const Case cases[] = {
        {"MoveTo", MoveTo::create(0.5, {0, 0})},
        {"MoveBy", MoveBy::create(0.5, {50, 50})},
        {"ScaleTo", ScaleTo::create(0.5, 0)},
        {"RotateBy", RotateBy::create(0.5, 90)},
        {"FadeOut", FadeOut::create(0.5)},
        {"TintTo", TintTo::create(0.5, {0, 0, 0})},
        {"eased JumpBy", EaseSineInOut::create(JumpBy::create(0.5, {30, 0}, 20, 1))},
    };
    for (const Case& c : cases) {
        Stage s;
        s.node->runAction(c.action);
        s.h.stepFrames(10);
        const Look midway = lookOf(*s.node);
        // Proves that the action had changed something by frame 10; without it, an action that
        // does nothing would pass the check after the stop.
        EXPECT_NE(midway, Look{}) << c.what;
        s.node->stopAllActions();
        s.h.stepFrames(30);
        EXPECT_EQ(lookOf(*s.node), midway) << c.what;
    }
    // A blink stopped while the node is hidden gives the node back its visibility.
    Stage s;
    // A single blink of 60 frames hides the node for its first half, so frame 10 falls in the
    // hidden part.
    s.node->runAction(Blink::create(1, 1));
    s.h.stepFrames(10);
    ASSERT_FALSE(s.node->isVisible());
    s.node->stopAllActions();
    EXPECT_TRUE(s.node->isVisible());
}

TEST(Actions, PauseFreezesANodesActionsAndResumeGoesOnFromTheSameFrame) {
    Stage s;
    auto other = s.addNode();
    // The callback keeps the address of this log, so the log must stay in place for as long as the
    // action may call it.
    CallLog log{s, {}};
    s.node->runAction(MoveTo::create(0.5, {0, 0}));
    s.node->runAction(Sequence::create(Delay::create(0.5), Call::create(log.mark())));
    other->runAction(MoveTo::create(0.5, {0, 0}));
    s.h.stepFrames(10);
    const Vec2 frozen = s.node->getPosition();
    s.node->pause();
    // Paused frames still count on the stage but not for the node's actions: 10 run + 50 paused +
    // 20 left puts the call after the 0.5 s delay on frame 80.
    s.h.stepFrames(50);
    EXPECT_EQ(s.node->getPosition(), frozen);
    EXPECT_EQ(other->getPosition(), Vec2(0, 0)) << "a sibling's actions go on";
    s.node->resume();
    EXPECT_EQ(s.framesUntilDone(), 20) << "the 20 frames left when paused";
    EXPECT_EQ(s.node->getPosition(), Vec2(0, 0));
    EXPECT_EQ(log.frames, (std::vector<int>{80}));
}

TEST(Actions, WaitUntilTheirNodeEntersTheRunningScene) {
    Stage s;
    auto parent = Node::create();  // not yet in the scene
    auto n = Node::create();
    parent->addChild(n);
    // The action is given while neither node is in the scene. The 20 frames that pass must not use
    // up its duration, so it still takes its full 30 once the parent is added, and adding the
    // parent is enough to start the child's.
    n->runAction(MoveBy::create(0.5, {30, 0}));
    s.h.stepFrames(20);
    EXPECT_EQ(n->getPosition(), Vec2(0, 0));
    s.scene->addChild(parent);
    EXPECT_EQ(s.framesUntilDone(n), 30);
    EXPECT_EQ(n->getPosition(), Vec2(30, 0));
}

// The reverse is made before the forward action has run, so it cannot rely on values read from a
// node. It must last as long as the original and lead back to the exact starting looks.
TEST(Actions, ReverseUndoesWhatTheActionDid) {
    struct Case {
        const char* what;
        FiniteActionPtr action;
        LookChange afterBoth = noChange;  // forward then reverse, from the start looks
    };
    // Factors 0.5 and 4 have exact inverses, and the tint stays inside 0..255, so rounding and
    // limits do not blur the comparison. FadeIn is the exception to coming back: its reverse fades
    // to 0, not to the 200 the node started with.
    const Case cases[] = {
        {"MoveBy", MoveBy::create(0.5, {10, -20})},
        {"JumpBy", JumpBy::create(0.5, {10, -20}, 30, 2)},
        {"ScaleBy", ScaleBy::create(0.5, 0.5, 4)},
        {"RotateBy", RotateBy::create(0.5, 45)},
        {"SkewBy", SkewBy::create(0.5, 3, -4)},
        {"TintBy", TintBy::create(0.5, 10, -20, 30)},
        {"Delay", Delay::create(0.5)},
        {"Blink", Blink::create(0.5, 2)},
        {"FadeIn, then FadeOut", FadeIn::create(0.5), [](Look& l) { l.opacity = 0; }},
        {"Hide, then Show", Hide::create()},
        {"ToggleVisibility", ToggleVisibility::create()},
        {"EaseIn of MoveBy", EaseIn::create(MoveBy::create(0.5, {10, -20}), 3)},
        {"EaseElasticOut of RotateBy", EaseElasticOut::create(RotateBy::create(0.5, 90))},
    };
    for (const Case& c : cases) {
        Stage s;
        auto back = c.action->reverse();
        ASSERT_NE(back, nullptr) << c.what;
        EXPECT_EQ(back->getDuration(), c.action->getDuration()) << c.what;
        s.node->runAction(Sequence::create(c.action, back));
        s.framesUntilDone();
        Look expected;
        c.afterBoth(expected);
        EXPECT_EQ(lookOf(*s.node), expected) << c.what;
    }
    // An ease backwards is the mirrored ease.
    EXPECT_NE(std::dynamic_pointer_cast<EaseOut>(EaseIn::create(MoveBy::create(1, {1, 0}))->reverse()), nullptr);
    // The cast gives null for any other ease type, so this checks the kind of ease and not only
    // that a reverse exists.
    EXPECT_NE(std::dynamic_pointer_cast<EaseBounceIn>(EaseBounceOut::create(Delay::create(1))->reverse()),
              nullptr);
}

TEST(Actions, ThoseToAnAbsoluteValueHaveNoReverse) {
    // An absolute target does not tell where the node came from. ScaleBy with factor 0 is here
    // because no factor undoes it, and an ease has no reverse when the action inside has none.
    const FiniteActionPtr none[] = {
        MoveTo::create(1, {}),        JumpTo::create(1, {}, 1, 1), ScaleTo::create(1, 2),
        RotateTo::create(1, 3),       SkewTo::create(1, 1, 1),     FadeTo::create(1, 9),
        TintTo::create(1, {}),        Place::create({}),           RemoveSelf::create(),
        ScaleBy::create(1, 0),        EaseIn::create(MoveTo::create(1, {}), 2),
    };
    for (const auto& a : none) EXPECT_EQ(a->reverse(), nullptr);
}

TEST(Actions, ClonesStartAfreshAndRunOnTheirOwn) {
    Stage s;
    auto b = s.addNode(), c = s.addNode();
    // A different start shows that a clone takes its starting position from its own node and not
    // from the node of the action it was copied from.
    b->setPosition(-40, 0);
    auto move = EaseSineOut::create(MoveBy::create(0.5, {10, 20}));
    s.node->runAction(move);
    s.h.stepFrames(10);
    // Cloned 10 frames into the original's run: the copy must carry over neither the elapsed time
    // nor the distance already covered.
    b->runAction(move->clone());
    c->runAction(move->clone());
    s.h.stepFrames(20);
    EXPECT_EQ(s.node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(s.node->getPosition(), kStart + Vec2(10, 20));
    EXPECT_EQ(s.framesUntilDone(b), 10) << "a clone of an action 10 frames in runs its full 30";
    EXPECT_EQ(b->getPosition(), Vec2(-40, 0) + Vec2(10, 20));
    EXPECT_EQ(c->getPosition(), kStart + Vec2(10, 20));
}

namespace {

// Records the progress an ease hands to the action it wraps.
class ProgressProbe : public ActionInterval {
public:
    explicit ProgressProbe(double duration) : ActionInterval(duration) {}
    // The copy has the same duration but an empty record.
    ActionPtr clone() const override { return make<ProgressProbe>(duration_); }
    // Only records and leaves the node alone, so a test sees the eased values themselves and not
    // their effect on a look.
    void update(double progress) override { seen.push_back(progress); }
    std::vector<double> seen;
};

}  // namespace

// An ease must pass on exactly 0 and exactly 1, or the wrapped action would start with a jump or
// miss its end value. In between, one value at half time tells the curves apart.
TEST(Eases, KeepBothEndsExactAndFollowTheirCurve) {
    using Make = std::function<FiniteActionPtr(std::shared_ptr<ActionInterval>)>;
    struct Case {
        const char* what;
        Make make;
        double halfway;  // the eased progress at 0.5
    };
    // In and out forms mirror each other, so the two halfway values of a pair add up to 1, as 0.25
    // and 0.75 do. The exponential one is (2^5 - 1) / (2^10 - 1), scaled so that it begins at
    // exactly 0. Back and elastic go outside 0..1, as -1/64 and 1 + 1/64 show.
    const Case cases[] = {
        {"EaseIn 2", [](auto a) { return EaseIn::create(a, 2); }, 0.25},
        {"EaseOut 2", [](auto a) { return EaseOut::create(a, 2); }, 0.75},
        {"EaseInOut 3", [](auto a) { return EaseInOut::create(a, 3); }, 0.5},
        {"EaseSineIn", [](auto a) { return EaseSineIn::create(a); }, 1 - std::sqrt(0.5)},
        {"EaseSineOut", [](auto a) { return EaseSineOut::create(a); }, std::sqrt(0.5)},
        {"EaseSineInOut", [](auto a) { return EaseSineInOut::create(a); }, 0.5},
        {"EaseExponentialIn", [](auto a) { return EaseExponentialIn::create(a); }, 31.0 / 1023},
        {"EaseExponentialOut", [](auto a) { return EaseExponentialOut::create(a); }, 1 - 31.0 / 1023},
        {"EaseBackIn", [](auto a) { return EaseBackIn::create(a); }, 0.25 * (2.70158 / 2 - 1.70158)},
        {"EaseBackOut", [](auto a) { return EaseBackOut::create(a); }, 1 - 0.25 * (2.70158 / 2 - 1.70158)},
        {"EaseElasticIn", [](auto a) { return EaseElasticIn::create(a); }, -1.0 / 64},
        {"EaseElasticOut", [](auto a) { return EaseElasticOut::create(a); }, 1 + 1.0 / 64},
        {"EaseBounceIn", [](auto a) { return EaseBounceIn::create(a); }, 1 - 0.765625},
        {"EaseBounceOut", [](auto a) { return EaseBounceOut::create(a); }, 0.765625},
    };
    for (const Case& c : cases) {
        Stage s;
        auto probe = make<ProgressProbe>(0.5);
        auto eased = c.make(probe);
        // Progress 0 is fed in by hand, because a run in the scene reports its first progress only
        // after one frame, at 1/30.
        eased->startWithTarget(s.node.get());
        std::static_pointer_cast<ActionInterval>(eased)->update(0);
        ASSERT_EQ(probe->seen.size(), 1u);
        EXPECT_EQ(probe->seen[0], 0.0) << c.what;
        // Drops the value from the manual update, so that the record holds one entry for each
        // frame of the run below.
        probe->seen.clear();

        s.node->runAction(eased);
        EXPECT_EQ(s.framesUntilDone(), 30) << c.what;
        ASSERT_EQ(probe->seen.size(), 30u) << c.what;
        // Index 14 is the 15th of 30 frames, where the progress before easing is 0.5.
        EXPECT_NEAR(probe->seen[14], c.halfway, 1e-9) << c.what;
        EXPECT_EQ(probe->seen.back(), 1.0) << c.what;
    }
}
