// Actions stopped at awkward moments: inside their own step, inside another's step or stop, between frames,
// run again while running or after stopping (a pooled bullet's animation), or with their node gone.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "ActionsTestSupport.h"
#include "engine/Actions.h"

using namespace engine;
using namespace engine::actions_test;

namespace {

// Counts its steps and its stops; game code may run on either.
struct Probe : Action {
    int steps = 0, stops = 0;
    int endsAfter = 1000;
    std::function<void()> onStep, onStop;
    ActionPtr clone() const override { return std::make_shared<Probe>(); }
    double advance(double) override {
        ++steps;
        if (onStep) onStep();
        return 0;
    }
    bool isDone() const override { return steps >= endsAfter; }
    void stop() override {
        ++stops;
        if (onStop) onStop();
    }
};

struct Rig {
    Stage stage;
    NodePtr first = stage.node, second = stage.addNode();
    std::shared_ptr<Probe> a = std::make_shared<Probe>(), b = std::make_shared<Probe>();
    Rig() {
        a->setTag(7);
        first->runAction(a);
        second->runAction(b);
    }
    // An action's callback must not hold the action itself.
    std::function<void()> onFirstStep(Probe& p, std::function<void()> fn) {
        return [&p, fn = std::move(fn)] {
            if (p.steps == 1) fn();
        };
    }
};

}  // namespace

TEST(ActionStops, NoActionStepsAfterItsStopAndNoneStopsTwice) {
    struct Case {
        const char* what;
        std::function<void(Rig&)> arrange;
        int aSteps, aStops, bSteps, bStops;
    };
    const Case cases[] = {
        {"a stops itself in its first step",
         [](Rig& r) { r.a->onStep = r.onFirstStep(*r.a, [&r] { r.first->stopAction(r.a.get()); }); }, 1, 1, 3, 0},
        {"a stops b, which would step later in the same pass",
         [](Rig& r) { r.a->onStep = r.onFirstStep(*r.a, [&r] { r.second->stopAllActions(); }); }, 3, 0, 0, 1},
        {"b stops a by tag after a stepped in that pass",
         [](Rig& r) { r.b->onStep = r.onFirstStep(*r.b, [&r] { r.first->stopActionByTag(7); }); }, 1, 1, 3, 0},
        {"a ends on its second step and its stop stops b",
         [](Rig& r) {
             r.a->endsAfter = 2;
             r.a->onStop = [&r] { r.second->stopAllActions(); };
         },
         2, 1, 1, 1},
        {"a's stop stops a again", [](Rig& r) {
             r.a->onStop = [&r] { r.first->stopAllActions(); };
             r.first->stopAllActions();
         }, 0, 1, 3, 0},
        {"both stopped between frames", [](Rig& r) {
             r.stage.h.stepFrames(1);
             r.first->stopAllActions();
             r.second->stopAction(r.b.get());
             r.second->stopAction(r.b.get());
         }, 1, 1, 1, 1},
        {"a stops its node's actions and is run again in its step: it steps again from the next frame",
         [](Rig& r) {
             std::weak_ptr<Probe> self = r.a;
             r.a->onStep = r.onFirstStep(*r.a, [&r, self] {
                 r.first->stopAllActions();
                 r.first->runAction(self.lock());
             });
         },
         3, 1, 3, 0},
        {"a stopped between frames and run again (a pooled bullet)", [](Rig& r) {
             r.stage.h.stepFrames(1);
             r.first->stopAllActions();
             r.first->runAction(r.a);
         }, 3, 1, 3, 0},
        {"a run again while running still steps once a frame", [](Rig& r) { r.first->runAction(r.a); }, 3, 0, 3, 0},
        {"b's node leaves the scene and goes", [](Rig& r) {
             r.second->removeFromParent();
             r.second.reset();
         }, 3, 0, 0, 1},
        {"a's node is removed by b in the pass and goes", [](Rig& r) {
             r.b->onStep = r.onFirstStep(*r.b, [&r] {
                 r.first->removeFromParent();
                 r.first.reset();
             });
         }, 1, 1, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rig r;
        c.arrange(r);
        while (r.stage.frame() < 3) r.stage.h.stepFrames(1);
        EXPECT_EQ(r.a->steps, c.aSteps);
        EXPECT_EQ(r.a->stops, c.aStops);
        EXPECT_EQ(r.b->steps, c.bSteps);
        EXPECT_EQ(r.b->stops, c.bStops);
        // a runs on to the end where it was never stopped or was run again.
        const bool aRunsOn = c.aStops == 0 || c.aSteps == 3;
        if (r.first) {
            EXPECT_EQ(r.first->getNumberOfRunningActions(), aRunsOn ? 1u : 0u);
        }
    }
}

// An action stopped on one node and run on another in the same pass moves: it steps once a frame on its
// new node and never again on the old one, which keeps its other actions.
TEST(ActionStops, AnActionRunOnAnotherNodeLeavesTheFirst) {
    Rig r;
    r.first->runAction(std::make_shared<Probe>());
    r.b->onStep = r.onFirstStep(*r.b, [&r] {
        r.first->stopAction(r.a.get());
        r.second->runAction(r.a);
    });
    while (r.stage.frame() < 3) r.stage.h.stepFrames(1);
    EXPECT_EQ(r.a->steps, 3);
    EXPECT_EQ(r.a->stops, 1);
    EXPECT_EQ(r.first->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(r.second->getNumberOfRunningActions(), 2u);
}

// Actions started inside the pass, on a node with actions or on a new one, take their first step in the next.
TEST(ActionStops, ActionsStartedInThePassWaitForTheNextOne) {
    Rig r;
    auto fresh = r.stage.addNode();
    auto c = std::make_shared<Probe>(), d = std::make_shared<Probe>();
    r.b->onStep = r.onFirstStep(*r.b, [&] {
        fresh->runAction(c);
        r.first->runAction(d);
    });
    r.stage.h.stepFrames(1);
    EXPECT_EQ(c->steps + d->steps, 0);
    r.stage.h.stepFrames(2);
    EXPECT_EQ(c->steps, 2);
    EXPECT_EQ(d->steps, 2);
    EXPECT_EQ(r.first->getNumberOfRunningActions(), 2u);
}
