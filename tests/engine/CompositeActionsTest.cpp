/*
 * Runs sequences, spawns and repeats on a node in a stepped scene and checks on which frame their
 * calls land, when they finish and what they leave behind. Steps are 1/60 s, so the expected frame
 * is the summed duration times 60. A Stage supplies the node and the stepping, and a CallLog tied
 * to it notes the frame of a call. Later tests cover removal of the node midway, stopping,
 * reversing and cloning.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "ActionsTestSupport.h"
#include "engine/Actions.h"

using namespace engine;
using namespace engine::actions_test;

namespace {

// Expected positions are offsets from this default, because the moves under test are relative.
const Vec2 kStart = Look{}.position;

}  // namespace

TEST(CompositeActions, CarryLeftoverTimeSoNoFrameIsLost) {
    using Make = std::function<ActionPtr(CallLog&)>;
    struct Case {
        const char* what;
        Make make;
        std::vector<int> calls;  // frames with a call
        int doneFrame;           // -1: still running after 600 frames
        std::optional<Vec2> end = std::nullopt;
    };
    // Takes the log by reference, so the case table can be built before the loop makes a log for
    // the case.
    auto mark = [](CallLog& log) { return Call::create(log.mark()); };
    const Case cases[] = {
        {"a call after a delay", [&](CallLog& l) { return Sequence::create(Delay::create(0.5), mark(l)); },
         {30}, 30},
        {"two moves",
         [](CallLog&) { return Sequence::create(MoveBy::create(0.25, {10, 0}), MoveBy::create(0.25, {0, 10})); },
         {}, 30, kStart + Vec2(10, 10)},
        {"three delays of 0.1 s",
         [&](CallLog& l) {
             // 0.1 has no exact double, so this guards against rounding: 3 x 0.1 s is 18 frames,
             // and the call must not slip to frame 19.
             return Sequence::create(Delay::create(0.1), Delay::create(0.1), Delay::create(0.1), mark(l));
         },
         {18}, 18},
        {"delays shorter than a frame",
         [&](CallLog& l) {
             // Four delays of 0.005 s make 0.02 s, or 1.2 frames, so the call lands on frame 2. If
             // a delay used up a whole frame, it would come on frame 4 or later.
             auto d = Delay::create(0.005);
             return Sequence::create(d, d->cloneFinite(), d->cloneFinite(), d->cloneFinite(), mark(l));
         },
         {2}, 2},
        {"calls in a row, one frame", [&](CallLog& l) { return Sequence::create(mark(l), mark(l), mark(l)); },
         {1, 1, 1}, 1},
        {"a sequence of sequences",
         [&](CallLog& l) {
             return Sequence::create(Sequence::create(Delay::create(0.25), mark(l)),
                                     Sequence::create(Delay::create(0.25), mark(l)));
         },
         {15, 30}, 30},
        {"spawn ends with its longest",
         [&](CallLog& l) {
             // The inner call fires on frame 1 with the spawn's start. The outer one waits for the
             // 0.5 s move, frame 30, and not for the 0.25 s delay, frame 15.
             return Sequence::create(Spawn::create(Delay::create(0.25), MoveBy::create(0.5, {4, 0}), mark(l)),
                                     mark(l));
         },
         {1, 30}, 30, kStart + Vec2(4, 0)},
        {"repeat three times",
         [&](CallLog& l) { return Repeat::create(Sequence::create(Delay::create(0.1), mark(l)), 3); },
         {6, 12, 18}, 18},
        {"repeat moves",
         [](CallLog&) { return Repeat::create(MoveBy::create(0.25, {1, 2}), 4); },
         {}, 60, kStart + Vec2(4, 8)},
        {"repeat for ever",
         [&](CallLog& l) {
             // 1.5 s is 90 frames, and 540 is the last multiple within the 600 frames watched.
             return Forever::create(Sequence::create(Delay::create(1.5), mark(l)));
         },
         {90, 180, 270, 360, 450, 540}, -1},
        {"a pulse for ever",
         [&](CallLog& l) {
             // One pulse is 0.8 s, or 48 frames. Twelve fit into 600 frames, the last ending on
             // 576.
             return Forever::create(
                 Sequence::create(ScaleTo::create(0.4, 1.1), ScaleTo::create(0.4, 1), mark(l)));
         },
         {48, 96, 144, 192, 240, 288, 336, 384, 432, 480, 528, 576}, -1},
    };
    for (const Case& c : cases) {
        // A fresh stage per case starts the frame count and the node's position anew.
        Stage s;
        CallLog log{s, {}};
        s.node->runAction(c.make(log));
        EXPECT_EQ(s.framesUntilDone(), c.doneFrame) << c.what;
        EXPECT_EQ(log.frames, c.calls) << c.what;
        if (c.end) {
            EXPECT_EQ(s.node->getPosition(), *c.end) << c.what;
        }
    }
}

TEST(CompositeActions, ACallAfterRemoveSelfStillSeesItsNode) {
    Stage s;
    std::weak_ptr<Node> watch = s.node;
    CallLog log{s, {}};
    Node* seen = nullptr;
    // Starts as non-null, so the null expected later can only come from the callback.
    Node* parentSeen = s.scene.get();
    s.node->runAction(Sequence::create(Delay::create(0.1), RemoveSelf::create(), CallWithNode::create([&](Node* n) {
                                           seen = n;
                                           parentSeen = n->getParent();
                                           EXPECT_FALSE(watch.expired());
                                       }),
                                       Delay::create(0.1), Call::create(log.mark())));
    // Kept for comparing addresses only. After the reset below the test owns the node no more, so
    // the callback shows that something else keeps it alive through its last frame.
    Node* raw = s.node.get();
    s.node.reset();
    // The 0.1 s delay ends on frame 6: nothing may have happened after five steps, and the sixth
    // brings both the removal and the call.
    s.h.stepFrames(5);
    EXPECT_EQ(seen, nullptr);
    s.h.stepFrames(1);
    EXPECT_EQ(seen, raw);
    EXPECT_EQ(parentSeen, nullptr) << "already out of the tree";
    EXPECT_TRUE(watch.expired()) << "released at the end of its frame";
    s.h.stepFrames(20);
    EXPECT_TRUE(log.frames.empty()) << "nothing that takes time runs after the removal";
    EXPECT_EQ(s.scene->getChildrenCount(), 0u);
}

TEST(CompositeActions, StoppedMidwayNothingMoreOfThemRuns) {
    Stage s;
    CallLog log{s, {}};
    s.node->runAction(Sequence::create(MoveBy::create(0.5, {30, 0}), Call::create(log.mark())));
    s.node->runAction(Forever::create(Sequence::create(Delay::create(0.1), Call::create(log.mark()))));
    // At frame 15 the loop has called on 6 and 12, and would call next on 18. The sequence's own
    // call is due on 30, so neither may appear after the stop.
    s.h.stepFrames(15);
    const Vec2 midway = s.node->getPosition();
    s.node->stopAllActions();
    s.h.stepFrames(60);
    EXPECT_EQ(s.node->getPosition(), midway);
    EXPECT_EQ(log.frames, (std::vector<int>{6, 12}));
}

TEST(CompositeActions, ReversedSequenceRunsItsReversedStepsBackwards) {
    Stage s;
    auto there =
        Sequence::create(MoveBy::create(0.25, {10, 0}), MoveBy::create(0.25, {0, 10}), ScaleBy::create(0.25, 2));
    auto back = there->reverse();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getDuration(), there->getDuration());
    // Forward and back take 45 frames each. The node's scale goes from 2 to 4 and back to 2 by
    // frame 60, then the moves undo themselves in reverse order.
    s.node->runAction(Sequence::create(there, back));
    s.h.stepFrames(45);
    EXPECT_EQ(lookOf(*s.node).scale, Vec2(4, 4));
    s.h.stepFrames(15);  // the scale came back first
    EXPECT_EQ(lookOf(*s.node).scale, Vec2(2, 2));
    EXPECT_EQ(s.node->getPosition(), kStart + Vec2(10, 10));
    s.h.stepFrames(15);  // then the second move
    EXPECT_EQ(s.node->getPosition(), kStart + Vec2(10, 0));
    EXPECT_EQ(s.framesUntilDone(), 15);
    EXPECT_EQ(lookOf(*s.node), Look{});
    // A step without a reverse leaves the whole sequence without one.
    EXPECT_EQ(Sequence::create(MoveBy::create(1, {1, 1}), MoveTo::create(1, {}))->reverse(), nullptr);
}

TEST(CompositeActions, ClonesOfOneSequenceRunOnTheirOwn) {
    Stage s;
    auto other = s.addNode();
    other->setPosition(0, 0);
    CallLog log{s, {}};
    auto bob = Sequence::create(MoveBy::create(0.25, {0, 30}), Call::create(log.mark()),
                                MoveBy::create(0.25, {0, -30}));
    s.node->runAction(bob->clone());
    s.h.stepFrames(5);
    other->runAction(bob->clone());
    s.h.stepFrames(10);
    // The first clone is at frame 15, the top of its move. The second started five frames later
    // and is 10/15 of the way up, at 20, with 20 of its 30 frames left.
    EXPECT_NEAR(s.node->getPositionY(), kStart.y + 30, 1e-9);
    EXPECT_NEAR(other->getPositionY(), 20, 1e-9);
    EXPECT_EQ(s.framesUntilDone(other), 20);
    EXPECT_EQ(log.frames, (std::vector<int>{15, 20}));
    EXPECT_EQ(s.node->getPosition(), kStart);
    EXPECT_EQ(other->getPosition(), Vec2(0, 0));
}
