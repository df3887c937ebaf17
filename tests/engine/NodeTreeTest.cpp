/*
 * Builds small node trees under a test harness and checks what the tree does as it changes. Where
 * drawing matters, Marker nodes append their names to a vector that the test owns, so a visit
 * leaves a list that can be compared with the expected order. Other tests read the tree directly:
 * child lists, lookups by name, transforms, displayed opacity and colour, and running state. A
 * harness is made before the nodes in each test; where timers or entering matter, the scene must
 * be run first, and frames then pass through stepFrames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

// Records the order in which nodes draw themselves, by name.
class Marker : public Node {
public:
    // The log is borrowed, not owned. Tests declare the vector before the nodes, so it outlives
    // any draw that writes to it.
    explicit Marker(std::string name, std::vector<std::string>* log) : log_(log) { setName(name); }
    void draw(Renderer&, const AffineTransform&) override { log_->push_back(getName()); }
    // Every draw is logged, so none may be skipped by sending the frame before again.
    bool drawIsKept() const override { return false; }

private:
    std::vector<std::string>* log_;
};


}  // namespace

// The walk draws children of negative z first, then the parent itself, then the remaining children
// by rising z. Nodes of equal z keep the order in which they were added.
TEST(NodeTree, DrawOrderFollowsZThenArrival) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, int>> children;  // name, z, added in this order
        std::vector<std::string> expected;                   // "P" is the parent itself
    };
    // In the last case a and c have z 0 and b has z 5. Although c arrives after b, it is placed
    // behind a and before b, so the log reads P, a, c, b.
    const Case cases[] = {
        {"arrival breaks ties", {{"a", 0}, {"b", 0}, {"c", 0}}, {"P", "a", "b", "c"}},
        {"higher z on top", {{"a", 2}, {"b", 1}, {"c", 0}}, {"P", "c", "b", "a"}},
        {"negative z under the parent", {{"a", 1}, {"b", -1}, {"c", -1}}, {"b", "c", "P", "a"}},
        {"newcomer behind its z group", {{"a", 0}, {"b", 5}, {"c", 0}}, {"P", "a", "c", "b"}},
    };
    for (const Case& c : cases) {
        test::Harness h;
        std::vector<std::string> log;
        auto scene = Scene::create();
        auto parent = make<Marker>("P", &log);
        scene->addChild(parent);
        for (const auto& [name, z] : c.children) parent->addChild(make<Marker>(name, &log), z);
        h.runScene(scene);
        Renderer r;
        // The scene is not a Marker, so it leaves no name of its own; the log holds just the
        // parent and its children.
        scene->visit(r, AffineTransform::identity());
        EXPECT_EQ(log, c.expected) << c.what;
    }
}

// Children come and go in any order (bullets leave from the middle of their layer): the rest keep their
// order, lookups and counts stay right, and newcomers still sort by z.
TEST(NodeTree, ChildrenRemovedFromAnywhereLeaveTheOthersInOrder) {
    // One edit to the child list. For '-' and '*' the z is ignored, and '*' ignores the name as
    // well.
    struct Step {
        char op;  // '+' add (name, z), '-' remove by name, 'z' reorder (name, z), '*' remove all
        std::string name;
        int z;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        std::vector<std::string> expected;
    };
    // In "reordered past a hole", removing b leaves a and c. Raising a to z 3 gives c, a, and the
    // newcomer d of z 0 goes after c but before a, so the result is c, d, a. The removal before
    // the insertion is the point: a gap left in the middle must not upset the place found for
    // later nodes.
    const Case cases[] = {
        {"middle and first go", {{'+', "a", 0}, {'+', "b", 0}, {'+', "c", 0}, {'+', "d", 0}, {'-', "b", 0},
                                 {'-', "a", 0}}, {"c", "d"}},
        {"the last goes, a newcomer takes the end", {{'+', "a", 0}, {'+', "b", 0}, {'-', "b", 0}, {'+', "c", 0}},
         {"a", "c"}},
        {"a newcomer of lower z after a removal", {{'+', "a", 0}, {'+', "b", 2}, {'+', "c", 2}, {'-', "b", 0},
                                                   {'+', "d", 1}}, {"a", "d", "c"}},
        {"reordered past a hole", {{'+', "a", 0}, {'+', "b", 0}, {'+', "c", 0}, {'-', "b", 0}, {'z', "a", 3},
                                   {'+', "d", 0}}, {"c", "d", "a"}},
        {"all go, then one comes", {{'+', "a", 0}, {'+', "b", 0}, {'-', "a", 0}, {'*', "", 0}, {'+', "e", 0}},
         {"e"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::Harness h;
        auto parent = Node::create();
        for (const Step& st : c.steps) {
            if (st.op == '+') parent->addChild(Node::create(), st.z, st.name);
            if (st.op == '-') parent->removeChildByName(st.name);
            if (st.op == 'z') parent->getChildByName(st.name)->setLocalZOrder(st.z);
            if (st.op == '*') parent->removeAllChildren();
        }
        EXPECT_EQ(parent->getChildrenCount(), c.expected.size());
        std::vector<std::string> names;
        // The same order is read twice, by the walk and by the child list, because a removal could
        // leave one of them right and the other stale.
        parent->forEachChild([&](Node* n) { names.push_back(n->getName()); });
        EXPECT_EQ(names, c.expected) << "walked";
        names.clear();
        for (const auto& n : parent->getChildren()) names.push_back(n->getName());
        EXPECT_EQ(names, c.expected) << "listed";
        // Takes the survivors out one at a time from the front. Each lookup therefore runs against
        // a list that earlier removals have already shifted, and the name must stop resolving as
        // soon as its node has gone.
        for (const auto& name : c.expected) {
            Node* n = parent->getChildByName(name);
            // Asserted rather than expected, since the next line dereferences the pointer.
            ASSERT_NE(n, nullptr) << name;
            n->removeFromParent();
            EXPECT_EQ(parent->getChildByName(name), nullptr) << name << " removed by itself";
        }
        EXPECT_EQ(parent->getChildrenCount(), 0u);
    }
}

// After the three additions the order is c, a, b. Setting a to the z it already has makes it c, b,
// a, and raising c to 2 puts it last: b, a, c. Setting an equal z is thus not a no-op, and
// skipping it as an optimisation would break this.
TEST(NodeTree, ReorderingMovesANodeBehindItsNewZGroup) {
    test::Harness h;
    std::vector<std::string> log;
    auto parent = make<Marker>("P", &log);
    auto a = make<Marker>("a", &log), b = make<Marker>("b", &log), c = make<Marker>("c", &log);
    parent->addChild(a, 1);
    parent->addChild(b, 1);
    parent->addChild(c, 0);
    a->setLocalZOrder(1);  // same z, but it arrives again: now after b
    c->setLocalZOrder(2);
    Renderer r;
    parent->visit(r, AffineTransform::identity());
    EXPECT_EQ(log, (std::vector<std::string>{"P", "b", "a", "c"}));
}

// Hiding a node stops the walk at that node, so its children are not drawn although their own
// visible flag was not touched. isVisibleInTree has to take the ancestors into account to report
// false for the child.
TEST(NodeTree, HiddenSubtreeIsNotDrawn) {
    test::Harness h;
    std::vector<std::string> log;
    auto root = make<Marker>("root", &log);
    auto hidden = make<Marker>("hidden", &log);
    hidden->addChild(make<Marker>("child", &log));
    root->addChild(hidden);
    hidden->setVisible(false);
    Renderer r;
    root->visit(r, AffineTransform::identity());
    EXPECT_EQ(log, (std::vector<std::string>{"root"}));
    EXPECT_FALSE(hidden->getChildren()[0]->isVisibleInTree());
}

TEST(NodeTree, NodeRemovedInItsOwnCallbackLivesUntilTheCallbackReturns) {
    test::Harness h;
    auto scene = Scene::create();
    h.runScene(scene);
    int calls = 0;
    std::string nameAfterRemoval;
    {
        // The inner scope drops the local owning pointer when it ends. From then on the test holds
        // no owner of its own, so the node's life depends on the tree and the engine.
        auto n = Node::create();
        n->setName("self-removing");
        scene->addChild(n);
        Node* raw = n.get();
        // The callback captures the raw pointer. Capturing the owning one would let the timer keep
        // the node alive and hide what the test is after. At 60 frames a second, 0.1 s falls on
        // the sixth of the ten frames stepped below.
        raw->scheduleOnce("bye", 0.1, [raw, &calls, &nameAfterRemoval] {
            ++calls;
            raw->removeFromParent();
            // Touching the node after its removal is safe until the frame ends.
            nameAfterRemoval = raw->getName();
            raw->setPosition(1, 2);
        });
    }
    h.stepFrames(10);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(nameAfterRemoval, "self-removing");
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    h.stepFrames(10);
    EXPECT_EQ(calls, 1) << "a removed node's timers stop";
}

// The walk goes over a snapshot. Visiting a removes a and b; visiting b finds it already detached
// and removes c; visiting c removes d; visiting d finds the layer empty. All four are still
// visited, and removing a node that has no parent must do nothing.
TEST(NodeTree, ChildrenMayRemoveSiblingsDuringAWalkOrAVisit) {
    test::Harness h;
    std::vector<std::string> log;
    auto scene = Scene::create();
    h.runScene(scene);
    auto layer = Node::create();
    scene->addChild(layer);
    for (const char* name : {"a", "b", "c", "d"}) layer->addChild(make<Marker>(name, &log));
    // Each child visited removes itself and the next one, as bullets do when they hit.
    std::vector<std::string> walked;
    layer->forEachChild([&](Node* n) {
        walked.push_back(n->getName());
        n->removeFromParent();
        // The check for an empty list matters on the last visit, where front() would have no
        // element to return.
        if (!layer->getChildren().empty()) layer->getChildren().front()->removeFromParent();
    });
    EXPECT_EQ(walked, (std::vector<std::string>{"a", "b", "c", "d"})) << "the snapshot keeps its order";
    EXPECT_EQ(layer->getChildrenCount(), 0u);

    // A draw that removes a sibling neither crashes nor draws a removed node.
    class Remover : public Node {
    public:
        void draw(Renderer&, const AffineTransform&) override {
            // The remover is added first and so draws first, taking out the Marker behind it
            // before its turn comes. The count check keeps it from removing itself when it is the
            // last child left.
            if (getParent() && getParent()->getChildrenCount() > 1) getParent()->getChildren().back()->removeFromParent();
        }
    };
    layer->addChild(make<Remover>());
    layer->addChild(make<Marker>("gone", &log));
    log.clear();
    h.director().setRenderer(nullptr);
    Renderer r;
    scene->visit(r, AffineTransform::identity());
    EXPECT_TRUE(log.empty());
    h.stepFrames(1);
}

// Each case is checked both ways, so toLocal must undo toWorld.
TEST(NodeTree, ConversionsBetweenNodeAndWorldSpace) {
    struct Case {
        const char* what;
        Vec2 parentPos;
        double parentScale, parentRotation;
        Vec2 childPos, childAnchor;
        Size childSize;
        Vec2 local, world;
    };
    // With the parent scaled by 2, the child's offset and the local point are both doubled: (10 +
    // 5) * 2 = 30 and 10 * 2 = 20. In the anchor case the local point (20, 10) is the middle of a
    // 40 by 20 node, which is what sits at its position (100, 100).
    const Case cases[] = {
        {"translation", {100, 200}, 1, 0, {10, 20}, {0, 0}, {50, 50}, {0, 0}, {110, 220}},
        {"anchor centre", {0, 0}, 1, 0, {100, 100}, {0.5, 0.5}, {40, 20}, {20, 10}, {100, 100}},
        {"parent scale", {0, 0}, 2, 0, {10, 10}, {0, 0}, {10, 10}, {5, 0}, {30, 20}},
        {"clockwise rotation", {0, 0}, 1, 90, {0, 0}, {0, 0}, {10, 10}, {0, 10}, {10, 0}},
    };
    for (const Case& c : cases) {
        test::Harness h;
        auto parent = Node::create();
        parent->setPosition(c.parentPos);
        parent->setScale(c.parentScale);
        parent->setRotation(c.parentRotation);
        auto child = Node::create();
        child->setAnchorPoint(c.childAnchor);
        child->setContentSize(c.childSize);
        child->setPosition(c.childPos);
        parent->addChild(child);
        const Vec2 w = child->toWorld(c.local);
        EXPECT_NEAR(w.x, c.world.x, 1e-9) << c.what;
        EXPECT_NEAR(w.y, c.world.y, 1e-9) << c.what;
        const Vec2 back = child->toLocal(c.world);
        EXPECT_NEAR(back.x, c.local.x, 1e-9) << c.what;
        EXPECT_NEAR(back.y, c.local.y, 1e-9) << c.what;
    }
}

// Turning a 40 by 20 node a quarter about its centre swaps its sides, so the box spans x from 90
// to 110 and y from 80 to 120.
TEST(NodeTree, BoundingBoxOfARotatedNodeIsAxisAligned) {
    test::Harness h;
    auto n = Node::create();
    n->setContentSize({40, 20});
    n->setAnchorPoint({0.5, 0.5});
    n->setPosition(100, 100);
    n->setRotation(90);
    const Rect box = n->getBoundingBox();
    EXPECT_NEAR(box.minX(), 90, 1e-9);
    EXPECT_NEAR(box.minY(), 80, 1e-9);
    EXPECT_NEAR(box.size.width, 20, 1e-9);
    EXPECT_NEAR(box.size.height, 40, 1e-9);
}

// The two axes turn apart: X turns the vertical axis, Y the horizontal one, clockwise; equal angles rotate.
// Each case checks the node's transform column by column and where its corners land.
TEST(NodeTree, RotationSkewTurnsEachAxisOnItsOwn) {
    struct Case {
        const char* what;
        double rotationX, rotationY, scale;
        AffineTransform expected;  // at the origin, anchor at the lower-left corner
        Vec2 topRight;             // where the corner (10, 20) lands for a 10x20 node centred on (100, 50)
    };
    // The first two entries of a transform are where the horizontal axis goes, the next two where
    // the vertical one goes. For 30 degrees on Y the horizontal axis becomes (0.866, -0.5). The
    // corner lies (5, 10) from the anchor, so it lands at 100 + 5 * 0.866 = 104.33 and 50 - 5 *
    // 0.5 + 10 = 57.5.
    const Case cases[] = {
        {"plain", 0, 0, 1, {1, 0, 0, 1, 0, 0}, {105, 60}},
        {"quarter turn clockwise", 90, 90, 1, {0, -1, 1, 0, 0, 0}, {110, 45}},
        {"horizontal axis half turned: mirrored left to right", 0, 180, 1, {-1, 0, 0, 1, 0, 0}, {95, 60}},
        {"both half turned, then the horizontal one on: upside down", 180, 360, 1, {1, 0, 0, -1, 0, 0}, {105, 40}},
        {"vertical axis a quarter: leans onto the horizontal", 90, 0, 2, {2, 0, 2, 0, 0, 0}, {115, 50}},
        {"horizontal axis 30 degrees", 0, 30, 1, {0.8660254037844386, -0.5, 0, 1, 0, 0}, {104.33012701892219, 57.5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::Harness h;
        auto n = Node::create();
        n->setRotationSkewX(c.rotationX);
        n->setRotationSkewY(c.rotationY);
        n->setScale(c.scale);
        EXPECT_EQ(n->getRotationSkewX(), c.rotationX);
        EXPECT_EQ(n->getRotationSkewY(), c.rotationY);
        // Read before any size or position is set, so both translation entries are expected to be
        // zero.
        const AffineTransform t = n->getNodeToParentTransform();
        const double got[] = {t.a, t.b, t.c, t.d, t.tx, t.ty};
        const double want[] = {c.expected.a, c.expected.b, c.expected.c, c.expected.d, c.expected.tx, c.expected.ty};
        for (int i = 0; i < 6; ++i) EXPECT_NEAR(got[i], want[i], 1e-12) << "entry " << i;

        // The expected corners are given for scale 1, so the case's own scale is taken off first.
        n->setScale(1);
        n->setContentSize({10, 20});
        n->setAnchorPoint({0.5, 0.5});
        n->setPosition(100, 50);
        const Vec2 corner = n->toWorld({10, 20});
        EXPECT_NEAR(corner.x, c.topRight.x, 1e-9);
        EXPECT_NEAR(corner.y, c.topRight.y, 1e-9);
        // The local point (5, 10) is the centre anchor of the 10 by 20 node, which no turn may
        // move.
        EXPECT_NEAR(n->toWorld({5, 10}).x, 100, 1e-9) << "the anchor stays put";
    }
    test::Harness h;
    auto n = Node::create();
    n->setRotationSkewY(40);
    n->setRotation(15);
    EXPECT_EQ(n->getRotationSkewX(), 15);
    EXPECT_EQ(n->getRotationSkewY(), 15) << "setRotation sets both";
}

// Displayed values are the node's own multiplied by the parent's and divided by 255. The loner
// shows 200 * 102 / 255 = 80; the text's red is 255 * 128 / 255 = 128.
TEST(NodeTree, OpacityAndColourCascadeToChildren) {
    test::Harness h;
    auto box = Node::create();
    auto text = Node::create();
    auto loner = Node::create();
    box->addChild(text);
    box->addChild(loner);
    loner->setOpacity(200);
    text->setColor({255, 0, 128});
    // Colour has to be switched on to reach the children, while opacity cascades here without
    // being asked to.
    box->setCascadeColorEnabled(true);
    box->setOpacity(102);  // 40 %
    box->setColor({128, 255, 255});
    EXPECT_EQ(text->getDisplayedOpacity(), 102);
    EXPECT_EQ(loner->getDisplayedOpacity(), 200 * 102 / 255);
    EXPECT_EQ(text->getDisplayedColor(), (Color3B{128, 0, 128}));
    // Switching the cascade off must bring back the text's own 255, so a node's own opacity has to
    // be kept apart from the displayed one.
    box->setCascadeOpacityEnabled(false);
    EXPECT_EQ(text->getDisplayedOpacity(), 255);
    auto late = Node::create();
    box->setCascadeOpacityEnabled(true);
    box->addChild(late);
    EXPECT_EQ(late->getDisplayedOpacity(), 102) << "a child added later takes the parent's opacity";
}

// Adding nodes to a scene that is not running does not make them run; running the scene enters the
// whole subtree, and detaching the parent stops the child with it. The log shows one enter and one
// exit, so neither callback may be repeated.
TEST(NodeTree, EnterAndExitFollowTheRunningScene) {
    test::Harness h;
    auto scene = Scene::create();
    auto parent = Node::create();
    auto child = Node::create();
    std::vector<std::string> log;
    parent->setOnEnterCallback([&] { log.push_back("enter"); });
    parent->setOnExitCallback([&] { log.push_back("exit"); });
    parent->addChild(child);
    scene->addChild(parent);
    EXPECT_FALSE(child->isRunning());
    h.runScene(scene);
    EXPECT_TRUE(child->isRunning());
    parent->removeFromParent(false);
    EXPECT_FALSE(child->isRunning());
    EXPECT_EQ(log, (std::vector<std::string>{"enter", "exit"}));
}
