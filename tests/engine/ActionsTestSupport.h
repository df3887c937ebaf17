#pragma once
// A running scene with one node on it, and the node's looks as one comparable value.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

#include "engine/Scene.h"
#include "engine/testing/Harness.h"

namespace engine::actions_test {

// Everything an action may change on a node. The defaults are the looks every test node starts with;
// none of them is a neutral value, so an action that resets a look instead of keeping it shows.
struct Look {
    Vec2 position{100, 200};
    Vec2 scale{2, 2};
    double rotation = 30;
    Vec2 skew{1, 2};
    int opacity = 200;
    Color3B color{100, 150, 200};
    bool visible = true;
    bool operator==(const Look&) const = default;
};

inline Look lookOf(const Node& n) {
    return {n.getPosition(), {n.getScaleX(), n.getScaleY()}, n.getRotation(), {n.getSkewX(), n.getSkewY()},
            n.getOpacity(),  n.getColor(),                   n.isVisible()};
}

inline void give(Node& n, const Look& l) {
    n.setPosition(l.position);
    n.setScale(l.scale.x, l.scale.y);
    n.setRotation(l.rotation);
    n.setSkewX(l.skew.x);
    n.setSkewY(l.skew.y);
    n.setOpacity(static_cast<unsigned char>(l.opacity));
    n.setColor(l.color);
    n.setVisible(l.visible);
}

inline std::ostream& operator<<(std::ostream& os, const Look& l) {
    os.precision(17);
    return os << "{pos " << l.position.x << "," << l.position.y << " scale " << l.scale.x << "," << l.scale.y
              << " rot " << l.rotation << " skew " << l.skew.x << "," << l.skew.y << " opacity " << l.opacity
              << " rgb " << int(l.color.r) << "," << int(l.color.g) << "," << int(l.color.b)
              << (l.visible ? " shown}" : " hidden}");
}

struct Stage {
    test::Harness h;
    std::shared_ptr<Scene> scene = Scene::create();
    NodePtr node = Node::create();

    Stage() {
        h.runScene(scene);
        give(*node, Look{});
        scene->addChild(node);
    }
    NodePtr addNode() {
        auto n = Node::create();
        give(*n, Look{});
        scene->addChild(n);
        return n;
    }
    // Steps frames until the node runs no action; returns the frame count, or -1 past the limit.
    int framesUntilDone(const NodePtr& n, int limit = 600) {
        for (int f = 1; f <= limit; ++f) {
            h.stepFrames(1);
            if (n->getNumberOfRunningActions() == 0) return f;
        }
        return -1;
    }
    int framesUntilDone() { return framesUntilDone(node); }
    int frame() const { return static_cast<int>(h.frame()); }
};

// Collects the frames on which its calls are made.
struct CallLog {
    const Stage& stage;
    std::vector<int> frames;
    std::function<void()> mark() {
        return [this] { frames.push_back(stage.frame()); };
    }
};

}  // namespace engine::actions_test
