// Clipping nodes headless: where the clipped children show (for hit tests), the order of the renderer's
// clip bracket, and a stencil that lives with its clipping node.
#include "RenderTestSupport.h"

#include "engine/ClippingNode.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

namespace render_test {
namespace {

class Clipping : public RenderTest {
protected:
    Clipping() { harness.runScene(Scene::create()); }

    // A clipping node at (100, 0) whose stencil is a 100x100 square at (50, 50) of its space.
    ClippingNodePtr squareClip() {
        auto square = make<ColorLayer>(Color4B{255, 255, 255, 255}, Size{100, 100});
        square->setPosition(50, 50);
        auto clip = ClippingNode::create(square);
        clip->setPosition(100, 0);
        harness.scene()->addChild(clip);
        return clip;
    }
};

TEST_F(Clipping, ChildrenShowInsideTheStencilOrOutsideItWhenInverted) {
    auto clip = squareClip();
    struct Case {
        Vec2 world;
        bool inside;
    } cases[] = {{{200, 100}, true}, {{150, 50}, true}, {{250, 150}, true}, {{120, 100}, false},
                 {{200, 200}, false}, {{60, 60}, false}};
    for (bool inverted : {false, true}) {
        clip->setInverted(inverted);
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "inverted " << inverted << " at " << c.world.x << "," << c.world.y);
            EXPECT_EQ(clip->isPointShown(c.world), c.inside != inverted);
        }
    }
    // The stencil turns with its clipping node, and a hidden stencil hides everything.
    clip->setInverted(false);
    clip->setRotation(90);  // clockwise about its origin: the square now spans x 150..250, y -150..-50
    EXPECT_TRUE(clip->isPointShown({200, -100}));
    EXPECT_FALSE(clip->isPointShown({200, 100}));
    clip->getStencil()->setVisible(false);
    EXPECT_FALSE(clip->isPointShown({200, -100}));
    clip->setStencil(nullptr);
    EXPECT_TRUE(clip->isPointShown({200, -100})) << "without a stencil nothing is clipped";
}

TEST_F(Clipping, TheStencilIsDrawnInsideTheClipBracketBeforeTheChildren) {
    writePicture("dot.png", filled(4, 4, {255, 255, 255, 255}));
    auto clip = ClippingNode::create(Sprite::create(path("dot.png")));
    clip->setInverted(true);
    clip->addChild(Sprite::create(path("dot.png")));
    harness.scene()->addChild(clip);
    harness.scene()->addChild(Sprite::create(path("dot.png")));
    RecordingRenderer recorder;
    harness.director().drawScene(recorder);
    EXPECT_EQ(recorder.calls,
              (std::vector<std::string>{"beginClip inverted", "quads", "applyClip", "quads", "endClip", "quads"}));
}

TEST_F(Clipping, TheStencilRunsItsTimersOnlyWhileTheClipIsOnScreen) {
    auto stencil = Node::create();
    int ticks = 0;
    stencil->scheduleUpdate([&](double) { ++ticks; });
    auto clip = ClippingNode::create(stencil);
    harness.stepFrames(2);
    EXPECT_EQ(ticks, 0);
    harness.scene()->addChild(clip);
    EXPECT_TRUE(stencil->isRunning());
    harness.stepFrames(3);
    EXPECT_EQ(ticks, 3);
    clip->removeFromParent();
    EXPECT_FALSE(stencil->isRunning());
    harness.stepFrames(3);
    EXPECT_EQ(ticks, 3);
}

}  // namespace
}  // namespace render_test
