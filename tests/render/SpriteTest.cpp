// Sprites headless: content size from the source picture, where a trimmed or turned frame lands and which
// texels it shows, flips, texture rectangles, looks, blend and program, drawn through a recording renderer.
#include "RenderTestSupport.h"

#include <functional>

#include "engine/Scene.h"
#include "engine/ShaderCache.h"
#include "engine/Sprite.h"

namespace render_test {
namespace {

// Draws sprites without a window and checks the quads that reach a RecordingRenderer: corner
// positions, texture coordinates, colours, blend and program. The fixture loads one small sheet
// and runs an empty scene; a test puts a sprite on it, and drawnQuad() draws the scene and finds
// the quad by the sprite's texture. Frames of the sheet share that texture, so a test keeps one
// such sprite on the scene at a time. Positions count upwards from the bottom left, while the v of
// a texture counts down from the top, so a bottom corner has the larger v in an unflipped,
// unturned frame.
class Sprites : public RenderTest {
protected:
    // Runs after the base fixture has reset the caches and made the harness. EXPECT is used for
    // the load because the ASSERT macros return from the function, which a constructor does not
    // allow.
    Sprites() {
        writePicture("ui.png", filled(64, 32, {255, 255, 255, 255}));
        writeFile("ui.plist", sheetStart() + frame2("plain.png", "{{0,0},{16,16}}", "{0,0}", false, "{16,16}") +
                                  frame2("trimmed.png", "{{16,0},{10,12}}", "{2,-1}", false, "{20,20}") +
                                  frame2("turned.png", "{{32,0},{12,20}}", "{0,0}", true, "{12,20}") +
                                  sheetEnd(2, "ui.png"));
        EXPECT_TRUE(SpriteFrameCache::instance().loadSheet(path("ui.plist")));
        harness.runScene(Scene::create());
    }

    // The one quad a sprite on the running scene sends.
    Quad drawnQuad(Sprite& sprite) {
        RecordingRenderer recorder;
        harness.director().drawScene(recorder);
        // Takes the first draw with this texture, so another sprite of the same sheet on the scene
        // could be returned in its place.
        for (const auto& d : recorder.draws)
            if (d.texture == sprite.getTexture().get()) return d.quads.at(0);
        // Marks the test as failed and lets it go on with an empty quad.
        ADD_FAILURE() << "the sprite drew nothing";
        return {};
    }

    // The sprite keeps its default centre anchor, so the point given is the middle of its box. It
    // stays on the scene until the test removes it.
    SpritePtr onScene(const std::string& frame, Vec2 at) {
        auto sprite = Sprite::createWithSpriteFrameName(frame);
        sprite->setPosition(at);
        harness.scene()->addChild(sprite);
        return sprite;
    }
};

// Positions are world coordinates and tex is a fraction of the texture's size.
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
    // The box starts at (90, 90), so the drawn part starts at 90 + 7 = 97 and 90 + 3 = 93. The
    // frame covers x 16 to 26 and y 0 to 12 in the 64x32 texture, and its bottom edge is at y 12.
    expectCorner(q.bl, 97, 93, {16 / 64.f, 12 / 32.f});
    expectCorner(q.tr, 107, 105, {26 / 64.f, 0});
}

TEST_F(Sprites, ATurnedFrameReadsItsTexelsAQuarterTurnBack) {
    auto sprite = onScene("turned.png", {50, 50});
    EXPECT_EQ(sprite->getContentSize(), Size(12, 20));
    const Quad q = drawnQuad(*sprite);
    // The picture lies turned clockwise in the 20x12 texels at (32, 0): its bottom-left is the top-left there.
    expectCorner(q.bl, 44, 40, {32 / 64.f, 0});
    // Going along the picture's width moves down the texture, v from 0 to 12, and going up its
    // height moves right, u from 32 to 52.
    expectCorner(q.br, 56, 40, {32 / 64.f, 12 / 32.f});
    expectCorner(q.tl, 44, 60, {52 / 64.f, 0});
    expectCorner(q.tr, 56, 60, {52 / 64.f, 12 / 32.f});
}

TEST_F(Sprites, FlipsMirrorThePictureInsideItsBox) {
    // A flip mirrors the empty margins along with the texels. The drawn part has 7 free on the
    // left and 20 - 17 = 3 on the right, so flipping x starts it at 3; it has 3 below and 20 - 15
    // = 5 above, so flipping y starts it at 5.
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
        // 90 is the left edge of the 20 wide box centred on 100.
        EXPECT_FLOAT_EQ(q.bl.x, float(90 + c.drawn.minX()));
        EXPECT_EQ(q.bl.tex, c.bl);
    }
}

// A batch that draws records with the free quad helper shows exactly what a sprite node of the same frame,
// placement and looks would: trimmed, turned and flipped frames, any anchor, rotation and scale.
TEST_F(Sprites, TheSharedQuadHelperDrawsARecordAsTheSpriteWouldBe) {
    // Where the two rotations differ the node is skewed or mirrored and not just turned, so those
    // rows check that the helper treats the axes separately.
    struct Case {
        const char* frame;
        Vec2 anchor;
        bool flipX, flipY;
        double rotationX, rotationY, scaleX, scaleY;
    } cases[] = {
        {"plain.png", {0.5, 0.5}, false, false, 0, 0, 1, 1},
        {"trimmed.png", {0.5, 0.5}, true, false, 30, 30, 2, 1},
        {"trimmed.png", {0.5, 0}, false, true, 0, 180, 1, 0.5},
        {"turned.png", {0, 1}, true, true, -45, -45, 1.5, 1.5},
        {"turned.png", {1, 0.25}, false, false, 90, 0, 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frame << " anchor " << c.anchor.x << "," << c.anchor.y);
        auto sprite = onScene(c.frame, {120, 80});
        sprite->setAnchorPoint(c.anchor);
        sprite->setFlippedX(c.flipX);
        sprite->setFlippedY(c.flipY);
        sprite->setRotationSkewX(c.rotationX);
        sprite->setRotationSkewY(c.rotationY);
        sprite->setScale(c.scaleX, c.scaleY);
        sprite->setColor({10, 20, 30});
        sprite->setOpacity(40);
        const Quad want = drawnQuad(*sprite);
        // Has to go before the next case: the frames share one texture, and drawnQuad() would
        // otherwise find this older sprite first.
        sprite->removeFromParent();

        // Repeats the sprite's position, rotations and scale; the sprite is a direct child of the
        // scene, so no parent adds to them.
        const Placement place{{120, 80}, c.rotationX, c.rotationY, c.scaleX, c.scaleY, 0, 0, {}};
        // The opacity of 40 set on the sprite is the alpha of the colour here.
        const SpriteLook look{c.anchor, {}, c.flipX, c.flipY, {10, 20, 30, 40}};
        const Quad got = makeSpriteQuad(*SpriteFrameCache::instance().getSpriteFrameByName(c.frame),
                                        place.toTransform(), look);
        // Both lists name the corners in the same order, so one index compares the same corner of
        // the two quads.
        const QuadVertex* g[] = {&got.bl, &got.br, &got.tl, &got.tr};
        const QuadVertex* w[] = {&want.bl, &want.br, &want.tl, &want.tr};
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(testing::Message() << "corner " << i);
            // Positions may differ by rounding, since the two transforms are worked out
            // separately. Texture coordinates and colours must match exactly.
            EXPECT_NEAR(g[i]->x, w[i]->x, 1e-3);
            EXPECT_NEAR(g[i]->y, w[i]->y, 1e-3);
            EXPECT_EQ(g[i]->tex, w[i]->tex);
            EXPECT_EQ(g[i]->color, w[i]->color);
        }
    }
}

TEST_F(Sprites, ATextureRectSetsTheContentSizeAndTheTexels) {
    auto sprite = Sprite::create(path("ui.png"));
    EXPECT_EQ(sprite->getContentSize(), Size(64, 32));
    sprite->setTextureRect(8, 4, 20, 10);
    EXPECT_EQ(sprite->getContentSize(), Size(20, 10));
    EXPECT_EQ(sprite->getTextureRect(), Rect(8, 4, 20, 10));
    // With the anchor and position at zero, the corners are the content size itself.
    sprite->setAnchorPoint({0, 0});
    harness.scene()->addChild(sprite);
    const Quad q = drawnQuad(*sprite);
    // The rectangle is measured from the top of the picture: its bottom edge is at 4 + 10 = 14 and
    // its right edge at 8 + 20 = 28.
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
    // The paths are relative to the resource root, which the base fixture sets to the source
    // directory.
    auto gray = ShaderCache::instance().get("gray", "res/cui/newui/gray.vsh", "res/cui/newui/gray.fsh");
    ASSERT_TRUE(gray);
    // The name alone is the key: these other paths do not exist as a pair the test has made, yet
    // the first program comes back.
    EXPECT_EQ(ShaderCache::instance().get("gray", "elsewhere.vsh", "elsewhere.fsh"), gray) << "made once";
    sprite->setProgram(gray);

    RecordingRenderer recorder;
    harness.director().drawScene(recorder);
    ASSERT_EQ(recorder.draws.size(), 1u);
    const auto& d = recorder.draws[0];
    // Parent and sprite multiply channel by channel: green is 255 * 128 / 255 = 128, red stays
    // 200, blue stays 0, and the alpha is the parent's 128.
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

// Compares floats exactly on purpose: a kept quad must be identical to the last one, and a slight
// change must count as a change.
bool sameQuad(const Quad& a, const Quad& b) {
    auto same = [](const QuadVertex& p, const QuadVertex& q) {
        return p.x == q.x && p.y == q.y && p.color == q.color && p.tex == q.tex;
    };
    return same(a.bl, b.bl) && same(a.br, b.br) && same(a.tl, b.tl) && same(a.tr, b.tr);
}

// A standing sprite is drawn from the quad it kept; whatever it depends on, its own or an ancestor's, brings
// the quad up to date on the next frame.
TEST_F(Sprites, AKeptQuadFollowsEveryChangeOfTheSpriteAndItsAncestors) {
    auto outer = Node::create(), inner = Node::create();
    harness.scene()->addChild(outer);
    outer->addChild(inner);
    auto sprite = Sprite::createWithSpriteFrameName("plain.png");
    sprite->setPosition(50, 60);
    inner->addChild(sprite);
    // The changes pile up on the same three nodes, so their order matters: a row is compared with
    // the state the row above it left.
    struct Case {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"the grandparent moves", [&] { outer->setPosition(10, 20); }},
        {"the parent turns", [&] { inner->setRotation(30); }},
        {"the parent is scaled", [&] { inner->setScale(2); }},
        {"the sprite moves", [&] { sprite->setPosition(70, 60); }},
        {"the grandparent's colour cascades", [&] { outer->setColor({255, 0, 0}); }},
        {"the parent fades", [&] { inner->setOpacity(100); }},
        {"another frame", [&] { sprite->setSpriteFrame("trimmed.png"); }},
        {"a texture rectangle", [&] { sprite->setTextureRect(1, 1, 6, 6); }},
        {"a flip", [&] { sprite->setFlippedX(true); }},
        {"another size", [&] { sprite->setContentSize({30, 12}); }},
    };
    Quad before = drawnQuad(*sprite);
    // A second draw with nothing touched must repeat the first quad.
    EXPECT_TRUE(sameQuad(drawnQuad(*sprite), before)) << "nothing changed";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        const Quad now = drawnQuad(*sprite);
        EXPECT_FALSE(sameQuad(now, before));
        // Differing from the last quad is not enough; the drawn one must also equal a quad
        // computed afresh from the current transform, so a partly updated quad is caught.
        EXPECT_TRUE(sameQuad(now, sprite->computeQuad(sprite->getNodeToWorldTransform())));
        before = now;
    }
}

TEST_F(Sprites, UnknownFramesGiveEmptySpritesAndKeepTheFrameShown) {
    // An unknown name gives a usable sprite with no size and not a null pointer, and unlike a
    // plain lookup in the frame cache it is logged.
    auto empty = Sprite::createWithSpriteFrameName("nothing.png");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(logged("nothing.png"));
    EXPECT_EQ(empty->getContentSize(), Size(0, 0));
    harness.scene()->addChild(empty);
    RecordingRenderer recorder;
    // Drawn directly because drawnQuad() would report the expected lack of draws as a failure.
    harness.director().drawScene(recorder);
    EXPECT_TRUE(recorder.draws.empty());

    auto sprite = Sprite::createWithSpriteFrameName("plain.png");
    EXPECT_FALSE(sprite->setSpriteFrame("nothing.png"));
    // The refused change leaves the very frame object from the cache in place.
    EXPECT_EQ(sprite->getSpriteFrame(), SpriteFrameCache::instance().getSpriteFrameByName("plain.png"));
    // Shader files that cannot be found give null and an error that names the program.
    EXPECT_EQ(ShaderCache::instance().get("lost", "no.vsh", "no.fsh"), nullptr);
    EXPECT_TRUE(logged("lost"));
}

}  // namespace
}  // namespace render_test
