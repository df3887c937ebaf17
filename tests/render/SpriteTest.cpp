// Sprites headless: content size from the source picture, where a trimmed or turned frame lands and which
// texels it shows, flips, texture rectangles, looks, blend and program, drawn through a recording renderer.
#include "RenderTestSupport.h"

#include "engine/Scene.h"
#include "engine/ShaderCache.h"
#include "engine/Sprite.h"

namespace render_test {
namespace {

class Sprites : public RenderTest {
protected:
    Sprites() {
        writePicture("ui.png", filled(64, 32, {255, 255, 255, 255}));
        writeFile("ui.plist", sheetStart() + frame2("plain.png", "{{0,0},{16,16}}", "{0,0}", false, "{16,16}") +
                                  frame2("trimmed.png", "{{16,0},{10,12}}", "{2,-1}", false, "{20,20}") +
                                  frame2("turned.png", "{{32,0},{12,20}}", "{0,0}", true, "{12,20}") +
                                  sheetEnd(2, "ui.png"));
        EXPECT_TRUE(SpriteFrameCache::instance().addSpriteFramesWithFile(path("ui.plist")));
        harness.runScene(Scene::create());
    }

    // The one quad a sprite on the running scene sends.
    Quad drawnQuad(Sprite& sprite) {
        RecordingRenderer recorder;
        harness.director().drawScene(recorder);
        for (const auto& d : recorder.draws)
            if (d.texture == sprite.getTexture().get()) return d.quads.at(0);
        ADD_FAILURE() << "the sprite drew nothing";
        return {};
    }

    SpritePtr onScene(const std::string& frame, Vec2 at) {
        auto sprite = Sprite::createWithSpriteFrameName(frame);
        sprite->setPosition(at);
        harness.scene()->addChild(sprite);
        return sprite;
    }
};

void expectCorner(const QuadVertex& v, double x, double y, TexCoord tex) {
    EXPECT_FLOAT_EQ(v.x, float(x));
    EXPECT_FLOAT_EQ(v.y, float(y));
    EXPECT_FLOAT_EQ(v.tex.u, tex.u);
    EXPECT_FLOAT_EQ(v.tex.v, tex.v);
}

TEST_F(Sprites, ATrimmedFrameFillsItsSourceSizeAndDrawsWhereItsPixelsWere) {
    auto sprite = onScene("trimmed.png", {100, 100});
    EXPECT_EQ(sprite->getContentSize(), Size(20, 20));
    EXPECT_EQ(sprite->getBoundingBox(), Rect(90, 90, 20, 20)) << "hit tests use the source size";
    // 10x12 of 20x20, centre moved by (2, -1): left (20-10)/2+2 = 7, bottom (20-12)/2-1 = 3.
    EXPECT_EQ(sprite->getDrawnRect(), Rect(7, 3, 10, 12));
    const Quad q = drawnQuad(*sprite);
    expectCorner(q.bl, 97, 93, {16 / 64.f, 12 / 32.f});
    expectCorner(q.tr, 107, 105, {26 / 64.f, 0});
}

TEST_F(Sprites, ATurnedFrameReadsItsTexelsAQuarterTurnBack) {
    auto sprite = onScene("turned.png", {50, 50});
    EXPECT_EQ(sprite->getContentSize(), Size(12, 20));
    const Quad q = drawnQuad(*sprite);
    // The picture lies turned clockwise in the 20x12 texels at (32, 0): its bottom-left is the top-left there.
    expectCorner(q.bl, 44, 40, {32 / 64.f, 0});
    expectCorner(q.br, 56, 40, {32 / 64.f, 12 / 32.f});
    expectCorner(q.tl, 44, 60, {52 / 64.f, 0});
    expectCorner(q.tr, 56, 60, {52 / 64.f, 12 / 32.f});
}

TEST_F(Sprites, FlipsMirrorThePictureInsideItsBox) {
    struct Case {
        bool x, y;
        Rect drawn;
        TexCoord bl;
    } cases[] = {
        {false, false, {7, 3, 10, 12}, {16 / 64.f, 12 / 32.f}},
        {true, false, {3, 3, 10, 12}, {26 / 64.f, 12 / 32.f}},
        {false, true, {7, 5, 10, 12}, {16 / 64.f, 0}},
        {true, true, {3, 5, 10, 12}, {26 / 64.f, 0}},
    };
    auto sprite = onScene("trimmed.png", {100, 100});
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "flip x " << c.x << " y " << c.y);
        sprite->setFlippedX(c.x);
        sprite->setFlippedY(c.y);
        EXPECT_EQ(sprite->getDrawnRect(), c.drawn);
        const Quad q = drawnQuad(*sprite);
        EXPECT_FLOAT_EQ(q.bl.x, float(90 + c.drawn.minX()));
        EXPECT_EQ(q.bl.tex, c.bl);
    }
}

TEST_F(Sprites, ATextureRectSetsTheContentSizeAndTheTexels) {
    auto sprite = Sprite::create(path("ui.png"));
    EXPECT_EQ(sprite->getContentSize(), Size(64, 32));
    sprite->setTextureRect(8, 4, 20, 10);
    EXPECT_EQ(sprite->getContentSize(), Size(20, 10));
    EXPECT_EQ(sprite->getTextureRect(), Rect(8, 4, 20, 10));
    sprite->setAnchorPoint({0, 0});
    harness.scene()->addChild(sprite);
    const Quad q = drawnQuad(*sprite);
    expectCorner(q.bl, 0, 0, {8 / 64.f, 14 / 32.f});
    expectCorner(q.tr, 20, 10, {28 / 64.f, 4 / 32.f});
    // Cropping again keeps the texture (a beam shortened frame by frame).
    sprite->setTextureRect(8, 4, 5, 10);
    EXPECT_EQ(sprite->getContentSize(), Size(5, 10));
    EXPECT_EQ(sprite->getTexture()->getKey(), path("ui.png"));
}

TEST_F(Sprites, ColourOpacityBlendAndProgramReachTheRenderer) {
    auto parent = Node::create();
    parent->setOpacity(128);
    parent->setColor({255, 128, 255});
    harness.scene()->addChild(parent);
    auto sprite = Sprite::createWithSpriteFrameName("plain.png");
    sprite->setColor({200, 255, 0});
    sprite->setBlendFunc(BlendFunc::additive());
    parent->addChild(sprite);
    auto gray = ShaderCache::instance().get("gray", "res/cui/newui/gray.vsh", "res/cui/newui/gray.fsh");
    ASSERT_TRUE(gray);
    EXPECT_EQ(ShaderCache::instance().get("gray", "elsewhere.vsh", "elsewhere.fsh"), gray) << "made once";
    sprite->setProgram(gray);

    RecordingRenderer recorder;
    harness.director().drawScene(recorder);
    ASSERT_EQ(recorder.draws.size(), 1u);
    const auto& d = recorder.draws[0];
    EXPECT_EQ(d.quads[0].tl.color, (Color4B{200, 128, 0, 128}));
    EXPECT_EQ(d.blend, BlendFunc::additive());
    EXPECT_EQ(d.program, gray.get());

    // The program stays through frame and texture changes.
    sprite->setSpriteFrame("trimmed.png");
    EXPECT_EQ(sprite->getProgramName(), "gray");
    sprite->setTexture(path("ui.png"));
    sprite->setTextureRect(0, 0, 4, 4);
    EXPECT_EQ(sprite->getProgramName(), "gray");
    sprite->setProgram(nullptr);
    EXPECT_EQ(sprite->getProgramName(), "");
}

TEST_F(Sprites, UnknownFramesGiveEmptySpritesAndKeepTheFrameShown) {
    auto empty = Sprite::createWithSpriteFrameName("nothing.png");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(logged("nothing.png"));
    EXPECT_EQ(empty->getContentSize(), Size(0, 0));
    harness.scene()->addChild(empty);
    RecordingRenderer recorder;
    harness.director().drawScene(recorder);
    EXPECT_TRUE(recorder.draws.empty());

    auto sprite = Sprite::createWithSpriteFrameName("plain.png");
    EXPECT_FALSE(sprite->setSpriteFrame("nothing.png"));
    EXPECT_EQ(sprite->getSpriteFrame(), SpriteFrameCache::instance().getSpriteFrameByName("plain.png"));
    EXPECT_EQ(ShaderCache::instance().get("lost", "no.vsh", "no.fsh"), nullptr);
    EXPECT_TRUE(logged("lost"));
}

}  // namespace
}  // namespace render_test
