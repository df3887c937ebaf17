/*
 * Sends touches, back keys and custom events through the director's dispatcher and checks who
 * hears them and in what order. Listeners tied to a node follow the scene's drawing order from the
 * top down, while those with a fixed priority run by number. The listeners append names to a log,
 * which is compared with the expected sequence. The last test leaves the dispatcher aside and
 * checks the value holder that custom events carry.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

EventDispatcher& events() { return Director::instance().getEventDispatcher(); }

// One row of a touch test: z is the child order in the scene, claims is what the began callback
// returns, and swallows is copied to the listener's flag. A swallow takes effect only together
// with a claim.
struct Screen {
    friend std::ostream& operator<<(std::ostream& os, const Screen& c) { return os << c.name; }
    std::string name;
    int z;
    bool claims;
    bool swallows;
};

// Adds one node per screen to the scene, each with a touch listener that logs its name.
std::vector<NodePtr> addScreens(Scene& scene, const std::vector<Screen>& screens, std::vector<std::string>& log) {
    std::vector<NodePtr> nodes;
    for (const Screen& s : screens) {
        auto n = Node::create();
        scene.addChild(n, s.z);
        auto l = TouchListener::create();
        l->swallowTouches = s.swallows;
        // The row is captured by copy, because the loop's reference ends before a touch arrives;
        // the log is captured by reference and collects from all the listeners.
        l->onTouchBegan = [&log, s](Touch&) {
            log.push_back(s.name + ".began");
            return s.claims;
        };
        // Reached only if began returned true, so a screen that declines leaves no "ended" in the
        // log.
        l->onTouchEnded = [&log, s](Touch&) { log.push_back(s.name + ".ended"); };
        // The node decides the listener's place: its z first, then its arrival among equals.
        events().addEventListenerWithSceneGraphPriority(l, n.get());
        nodes.push_back(n);
    }
    return nodes;
}

}  // namespace

TEST(Events, TouchesGoTopmostFirstAndStopAtASwallow) {
    struct Case {
        const char* what;
        std::vector<Screen> screens;  // added in this order
        std::vector<std::string> expected;
    };
    // Take the claimed swallow: "dialog" at z 1 hears began first, claims and swallows it, so
    // "under" gets neither that began nor the ended that follows.
    const Case cases[] = {
        {"same z: the later arrival is on top",
         {{"a", 0, true, false}, {"b", 0, true, false}},
         {"b.began", "a.began", "b.ended", "a.ended"}},
        {"higher z first whatever the arrival",
         {{"top", 5, false, false}, {"low", 0, false, false}},
         {"top.began", "low.began"}},
        {"a claimed swallow stops the touch",
         {{"under", 0, true, false}, {"dialog", 1, true, true}},
         {"dialog.began", "dialog.ended"}},
        {"a declined swallow lets it through",
         {{"under", 0, true, false}, {"dialog", 1, false, true}},
         {"dialog.began", "under.began", "under.ended"}},
        {"claimed without swallowing still reaches lower listeners",
         {{"map", 0, true, false}, {"ripple", 1000, true, false}},
         {"ripple.began", "map.began", "ripple.ended", "map.ended"}},
    };
    for (const Case& c : cases) {
        test::Harness h;
        auto scene = Scene::create();
        h.runScene(scene);
        std::vector<std::string> log;
        auto keep = addScreens(*scene, c.screens, log);
        // A tap is a began followed by an ended at the same point, hence up to two entries per
        // screen.
        h.tap({100, 100});
        EXPECT_EQ(log, c.expected) << c.what;
    }
}

TEST(Events, NestedNodesListenAboveTheirParentsAndNodesOffSceneHearNothing) {
    test::Harness h;
    auto scene = Scene::create();
    h.runScene(scene);
    std::vector<std::string> log;
    auto nodes = addScreens(*scene, {{"panel", 0, false, false}, {"other", 0, false, false}}, log);
    // A child of the first panel draws after it, but under the later sibling.
    auto button = Node::create();
    nodes[0]->addChild(button);
    auto l = TouchListener::create();
    // Declining lets the touch travel on, so the log shows the full order in which the listeners
    // are asked.
    l->onTouchBegan = [&](Touch&) { log.push_back("button.began"); return false; };
    events().addEventListenerWithSceneGraphPriority(l, button.get());
    // Never added to the scene, so its listener is registered but must stay silent.
    auto offstage = Node::create();
    auto l2 = TouchListener::create();
    l2->onTouchBegan = [&](Touch&) { log.push_back("offstage.began"); return false; };
    events().addEventListenerWithSceneGraphPriority(l2, offstage.get());
    h.tap({1, 1});
    // Drawing goes panel, button, other, and touches run the other way. A child beats its parent
    // but not a sibling that its parent lies under.
    EXPECT_EQ(log, (std::vector<std::string>{"other.began", "button.began", "panel.began"}));
}

TEST(Events, AllAtOnceListenersGetOnlyUnswallowedTouches) {
    for (bool swallow : {false, true}) {
        test::Harness h;
        auto scene = Scene::create();
        h.runScene(scene);
        std::vector<std::string> log;
        auto keep = addScreens(*scene, {{"button", 1, true, swallow}}, log);
        auto drag = MultiTouchListener::create();
        int began = 0, moved = 0, ended = 0;
        // Adds the number of touches, not of calls, so an unswallowed drag by one finger gives 1 +
        // 1 + 1 = 3.
        drag->onTouchesBegan = [&](const std::vector<Touch*>& t) { began += static_cast<int>(t.size()); };
        drag->onTouchesMoved = [&](const std::vector<Touch*>&) { ++moved; };
        drag->onTouchesEnded = [&](const std::vector<Touch*>&) { ++ended; };
        // Bound to the scene itself, below the button. The button claims the touch in both rounds,
        // so the swallow flag alone makes the difference between 3 and 0.
        events().addEventListenerWithSceneGraphPriority(drag, scene.get());
        h.touchBegan({5, 5});
        h.touchMoved({5, 50});
        h.touchEnded({5, 50});
        EXPECT_EQ(began + moved + ended, swallow ? 0 : 3) << "swallow " << swallow;
    }
}

TEST(Events, BackKeyReachesOnlyTheTopmostScreenThatTakesIt) {
    struct Case {
        const char* what;
        bool topTakes;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"the top takes it", true, {"top"}},
        {"the top ignores it: the next one down gets it", false, {"top", "middle"}},
    };
    for (const Case& c : cases) {
        test::Harness h;
        auto scene = Scene::create();
        h.runScene(scene);
        std::vector<std::string> log;
        std::vector<NodePtr> keep;
        for (auto [name, z, takes] : std::vector<std::tuple<std::string, int, bool>>{
                 {"bottom", 0, true}, {"middle", 1, true}, {"top", 2, c.topTakes}}) {
            auto n = Node::create();
            scene->addChild(n, z);
            auto l = KeyListener::create();
            // Name and answer are copied, since the loop variables are gone by the time the key is
            // pressed.
            l->onKeyReleased = [&log, name, takes](int code) {
                // Other keys are passed on without a log entry.
                if (code != kKeyBack) return false;
                log.push_back(name);
                return takes;
            };
            events().addEventListenerWithSceneGraphPriority(l, n.get());
            keep.push_back(n);
        }
        h.pressBack();
        // "bottom" would take the key too but never appears, because "middle" takes it first.
        EXPECT_EQ(log, c.expected) << c.what;
    }
}

TEST(Events, ListenerChangesDuringADispatchTakeEffectAfterIt) {
    test::Harness h;
    auto scene = Scene::create();
    h.runScene(scene);
    std::vector<std::string> log;
    // Declared ahead of the first listener, whose callback captures it by reference and reads it
    // only at dispatch, when it has been assigned. Holding it here also keeps the pointer valid
    // for the second removal, in the second dispatch.
    std::shared_ptr<CustomListener> second;
    events().addCustomEventListener("RefreshDiamond", [&](EventCustom&) {
        log.push_back("first");
        // Added now: not called in this dispatch.
        events().addCustomEventListener("RefreshDiamond", [&](EventCustom&) { log.push_back("added"); });
        // Removed now: not called again, even later in this dispatch.
        events().removeEventListener(second.get());
    });
    second = events().addCustomEventListener("RefreshDiamond", [&](EventCustom&) { log.push_back("second"); });
    events().dispatchCustomEvent("RefreshDiamond");
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    log.clear();
    events().dispatchCustomEvent("RefreshDiamond");
    // The second dispatch adds yet another listener, which again has to wait; that is why "added"
    // appears once and not twice.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "added"}));
}

TEST(Events, CustomEventOrderAndNodeBinding) {
    test::Harness h;
    auto scene = Scene::create();
    h.runScene(scene);
    std::vector<std::string> log;
    // The returned callback owns a copy of the name, so it can outlive this call.
    auto logAs = [&](std::string name) { return [&log, name](EventCustom&) { log.push_back(name); }; };
    events().addEventListenerWithFixedPriority(CustomListener::create("MainLayer", logAs("after")), 5);
    // Registered after the listener with 5 but runs before it. Negative numbers come ahead of the
    // node-bound listeners and positive ones after them.
    events().addEventListenerWithFixedPriority(CustomListener::create("MainLayer", logAs("before")), -1);
    auto screen = Node::create();
    scene->addChild(screen);
    events().addEventListenerWithSceneGraphPriority(CustomListener::create("MainLayer", logAs("screen")),
                                                    screen.get());
    events().addCustomEventListener("Other", logAs("other"));
    int payload = 0;
    // Dereferences without a check, so every "MainLayer" event sent in this test has to carry an
    // int.
    events().addCustomEventListener("MainLayer", [&](EventCustom& e) { payload = *e.userData.get<int>(); });

    events().dispatchCustomEvent("MainLayer", 42);
    EXPECT_EQ(log, (std::vector<std::string>{"before", "screen", "after"}));
    EXPECT_EQ(payload, 42);

    // A node's listeners go with it.
    log.clear();
    // The test still holds the node, so leaving the scene is enough to silence its listener; the
    // node need not be destroyed.
    screen->removeFromParent();
    events().dispatchCustomEvent("MainLayer", 1);
    EXPECT_EQ(log, (std::vector<std::string>{"before", "after"}));
}

// What an event carries: kept inside it when small, on the heap when large; it travels by copy and by move,
// and is read back only as the type it holds.
TEST(EventData, AMessageOfAnySizeSurvivesCopiesMovesAndAssignment) {
    // The string member means a plain byte copy would not do: copying and moving must run the
    // type's own constructors.
    struct Small {
        std::string type;
        double value;
    };
    struct Large {
        double values[32];
    };
    // Keeps the two types on either side of the inline limit. If the limit is raised to 256 bytes,
    // the size of 32 doubles, this stops the build instead of letting the heap path go untested.
    static_assert(sizeof(Small) <= EventData::kInlineSize && sizeof(Large) > EventData::kInlineSize);
    Large large{};
    // Marks the last element, so a copy that is cut short shows up.
    large.values[31] = 7;
    for (const EventData& sent : {EventData(Small{"bossHP_1", 37.5}), EventData(large)}) {
        // The list's elements are const, so this has to copy, and the original is checked again
        // below.
        EventData copy = sent;
        EventData moved = std::move(copy);
        EXPECT_FALSE(copy.has_value()) << "a moved-from message is empty";
        EventData assigned;
        assigned = moved;
        // The casts give the list one element type: &sent is already a pointer to const, the other
        // two are not.
        for (const EventData* d : {&sent, static_cast<const EventData*>(&moved), static_cast<const EventData*>(&assigned)}) {
            ASSERT_TRUE(d->has_value());
            // A null result means the message holds the other type, so this test also picks the
            // branch.
            if (const Small* m = d->get<Small>()) {
                EXPECT_EQ(m->type, "bossHP_1");
                EXPECT_EQ(m->value, 37.5);
            } else {
                ASSERT_TRUE(d->get<Large>());
                EXPECT_EQ(d->get<Large>()->values[31], 7);
            }
            EXPECT_EQ(d->get<int>(), nullptr) << "another type reads as nothing";
        }
        // Assigning an empty message must drop the value held before.
        assigned = EventData();
        EXPECT_FALSE(assigned.has_value());
    }
}
