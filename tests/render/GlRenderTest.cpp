// Drawing for real in an offscreen GL context, read back pixel by pixel: sprite colours and blending, turned
// frames, clipping, the grey program, 9-slice pieces, batching and screenshots.
#include "RenderTestSupport.h"

#include <cstdlib>

#include "engine/ClippingNode.h"
#include "engine/NineSliceSprite.h"
#include "engine/Scene.h"
#include "engine/ShaderCache.h"
#include "engine/Sprite.h"
#include "engine/ui/ProgressBar.h"

namespace render_test {
namespace {

// The tests build a small scene, have the window draw it in an offscreen context and compare
// single pixels of the returned image with colours worked out by hand. Probes are given in design
// points with y going up, and at() turns them into image rows. The scene set by the constructor is
// the parent of what a test draws, and siblings added later are drawn over earlier ones unless a z
// order says otherwise. A few tests read the renderer's frame counters as well, or repeat a frame
// to see that nothing changes when the scene stands still.
class GlRender : public RenderTest {
protected:
    GlRender() { harness.runScene(Scene::create()); }

    // The pixel at a design point (the 640x960 window is one pixel a design pixel).
    static Color4B at(const Image& frame, double x, double y) {
        // Image rows count from the top and design y from the bottom, so in a frame 960 high the
        // point (100, 100) is column 100, row 859. The casts drop the fraction: 79.5 probes pixel
        // 79.
        return frame.pixel(static_cast<int>(x), frame.height - 1 - static_cast<int>(y));
    }

    // The sprite is centred on the position, so the default size reaches 20 to each side. It is
    // already in the scene when returned; callers use the result only to change its looks.
    SpritePtr spriteOf(const std::string& name, Color4B colour, Vec2 position, Size size = {40, 40}) {
        auto sprite = Sprite::create(writePicture(name, filled(int(size.width), int(size.height), colour)));
        sprite->setPosition(position);
        harness.scene()->addChild(sprite);
        return sprite;
    }

    // As a member of the derived class the window is made after the base's harness and destroyed
    // before it.
    GlWindow window;
};

// Only red, green and blue are compared; alpha is ignored. The differences are taken as int, so 0
// against 255 is 255 and does not wrap.
testing::AssertionResult colourNear(Color4B got, Color4B want, int tolerance) {
    auto off = [](int a, int b) { return std::abs(a - b); };
    if (off(got.r, want.r) <= tolerance && off(got.g, want.g) <= tolerance && off(got.b, want.b) <= tolerance)
        return testing::AssertionSuccess();
    // The int casts print the channels as numbers rather than characters.
    return testing::AssertionFailure() << "got (" << int(got.r) << "," << int(got.g) << "," << int(got.b)
                                       << "), want (" << int(want.r) << "," << int(want.g) << "," << int(want.b) << ")";
}

TEST_F(GlRender, SpritesShowTheirColourTintOpacityAndBlend) {
    REQUIRE_GL(window);
    // The sprites are 40 wide and stand 100 apart, so they do not touch, apart from the pair at
    // 400 that is meant to overlap.
    spriteOf("red.png", {255, 0, 0, 255}, {100, 100});
    spriteOf("white.png", {255, 255, 255, 255}, {200, 100})->setColor({0, 255, 255});
    spriteOf("half.png", {255, 255, 255, 255}, {300, 100})->setOpacity(128);
    auto under = spriteOf("blue.png", {0, 0, 255, 255}, {400, 100});
    // Added after the blue one and so drawn over it: red plus blue gives magenta, where normal
    // blending would leave plain red.
    spriteOf("addred.png", {255, 0, 0, 255}, {400, 100})->setBlendFunc(BlendFunc::additive());
    spriteOf("seethrough.png", {0, 255, 0, 0}, {500, 100});

    const Image frame = window.frame();
    ASSERT_EQ(frame.width, 640);
    ASSERT_EQ(frame.height, 960);
    EXPECT_TRUE(colourNear(at(frame, 100, 100), Color4B{255, 0, 0, 255}, 0));
    EXPECT_TRUE(colourNear(at(frame, 200, 100), Color4B{0, 255, 255, 255}, 0));
    // White at opacity 128 over black gives 255 * 128 / 255 = 128; the tolerance of 1 allows for
    // rounding.
    EXPECT_TRUE(colourNear(at(frame, 300, 100), Color4B{128, 128, 128, 255}, 1));
    EXPECT_TRUE(colourNear(at(frame, 400, 100), Color4B{255, 0, 255, 255}, 0));
    EXPECT_TRUE(colourNear(at(frame, 500, 100), Color4B{0, 0, 0, 255}, 0));
    // The sprite covers exactly its 40x40 box around its position.
    EXPECT_TRUE(colourNear(at(frame, 80.5, 100), Color4B{255, 0, 0, 255}, 0));
    // The box runs from 80 to 120, so pixel 80 is the first one inside and 79 the first outside.
    // The next two checks do the same at the top, with rows 119 and 120.
    EXPECT_TRUE(colourNear(at(frame, 79.5, 100), Color4B{0, 0, 0, 255}, 0));
    EXPECT_TRUE(colourNear(at(frame, 100, 119.5), Color4B{255, 0, 0, 255}, 0));
    EXPECT_TRUE(colourNear(at(frame, 100, 120.5), Color4B{0, 0, 0, 255}, 0));
}

// A scene that stands still is drawn from what it sent the frame before: the pixels must be the same, and a
// sprite that moves must move on screen on the frame it moved, and stay there once the frame is kept again.
TEST_F(GlRender, AKeptFrameShowsAsTheFrameItWasKeptFrom) {
    REQUIRE_GL(window);
    auto group = Node::create();
    group->setPosition(100, 100);
    harness.scene()->addChild(group);
    // With the group at 100 the squares are centred on x 100, 140 and 180, and 220 is still empty.
    for (int i = 0; i < 3; ++i) {
        auto sprite = Sprite::create(writePicture("square" + std::to_string(i) + ".png", filled(20, 20, {255, 0, 0, 255})));
        sprite->setPosition(i * 40, 0);
        group->addChild(sprite);
    }
    const Image first = window.frame();
    // This frame is drawn only to be followed by another, so that the comparison is made on a
    // scene that has stood still for a while.
    window.frame();
    EXPECT_EQ(window.frame().rgba, first.rgba);
    EXPECT_TRUE(colourNear(at(first, 180, 100), Color4B{255, 0, 0, 255}, 0));
    EXPECT_TRUE(colourNear(at(first, 220, 100), Color4B{0, 0, 0, 255}, 0));
    // The last square goes from x 180 to 220 on screen. The very next frame must show both the
    // empty old place and the filled new one.
    group->getChildren().back()->setPosition(120, 0);
    const Image moved = window.frame();
    EXPECT_TRUE(colourNear(at(moved, 180, 100), Color4B{0, 0, 0, 255}, 0));
    EXPECT_TRUE(colourNear(at(moved, 220, 100), Color4B{255, 0, 0, 255}, 0));
    window.frame();
    EXPECT_EQ(window.frame().rgba, moved.rgba);
}

TEST_F(GlRender, ATurnedFrameIsDrawnUpright) {
    REQUIRE_GL(window);
    // A 20x10 picture with four coloured quarters, stored turned a quarter clockwise in a 10x20 sheet.
    const Color4B tl{255, 0, 0, 255}, tr{0, 0, 255, 255}, bl{0, 255, 0, 255}, br{255, 255, 255, 255};
    // The sheet is 10 wide and 20 high because the picture is stored lying on its side.
    Image sheet(10, 20);
    for (int py = 0; py < 10; ++py)
        for (int px = 0; px < 20; ++px) {
            const Color4B c = py < 5 ? (px < 10 ? tl : tr) : (px < 10 ? bl : br);
            // A clockwise quarter turn: the picture's top left pixel (0, 0) goes to the sheet's
            // top right (9, 0), and its bottom left (0, 9) to the sheet's top left (0, 0).
            sheet.setPixel(9 - py, px, c);
        }
    writePicture("turned.png", sheet);
    // The rectangle gives the upright size, 20x10, although the pixels take up 10x20 in the sheet;
    // the true flag marks the frame as turned.
    writeFile("turned.plist", sheetStart() + frame2("q.png", "{{0,0},{20,10}}", "{0,0}", true, "{20,10}") +
                                  sheetEnd(2, "turned.png"));
    ASSERT_TRUE(SpriteFrameCache::instance().loadSheet(path("turned.plist")));
    auto sprite = Sprite::createWithSpriteFrameName("q.png");
    // With the anchor in the corner the scaled sprite covers x 200..280 and y 200..240.
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(200, 200);
    sprite->setScale(4);  // 80x40 on screen
    harness.scene()->addChild(sprite);

    const Image frame = window.frame();
    // Screen y goes up, so the picture's top half is y 220..240. A frame drawn without turning it
    // back, or turned the wrong way, would put other colours at these four points.
    EXPECT_TRUE(colourNear(at(frame, 210, 230), tl, 0));
    EXPECT_TRUE(colourNear(at(frame, 270, 230), tr, 0));
    EXPECT_TRUE(colourNear(at(frame, 210, 210), bl, 0));
    EXPECT_TRUE(colourNear(at(frame, 270, 210), br, 0));
}

TEST_F(GlRender, ClippedChildrenShowOnlyWhereTheStencilIs) {
    REQUIRE_GL(window);
    // A 60x60 picture: an opaque 20x20 middle in a transparent margin.
    Image ring(60, 60, {255, 255, 255, 0});
    for (int y = 20; y < 40; ++y)
        for (int x = 20; x < 40; ++x) ring.setPixel(x, y, {255, 255, 255, 255});
    const std::string ringFile = writePicture("ring.png", ring);
    const Color4B green{0, 255, 0, 255}, black{0, 0, 0, 255};
    // At threshold 1 the stencil counts as its whole rectangle, transparent margin included; at
    // 0.5 only its opaque pixels count. Inverting swaps what shows and what is hidden in either
    // case.
    struct Case {
        const char* what;
        bool inverted;
        float threshold;
        // Probes in the stencil's space: its middle, its transparent margin, outside it.
        Color4B middle, margin, outside;
    } cases[] = {
        {"rectangle", false, 1.0f, green, green, black},
        {"inverted rectangle", true, 1.0f, black, black, green},
        {"picture's shape", false, 0.5f, green, black, black},
        {"inverted shape", true, 0.5f, black, green, green},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        harness.scene()->removeAllChildren();
        auto stencil = Sprite::create(ringFile);
        // The stencil covers 270..330 both ways and its opaque middle 290..310, so the probes at
        // 300, 275 and 200 fall in the middle, in the margin and outside.
        stencil->setPosition(300, 300);
        auto clip = ClippingNode::create(stencil);
        clip->setInverted(c.inverted);
        clip->setAlphaThreshold(c.threshold);
        // The green layer fills the window, so wherever green is missing the clip has removed it.
        clip->addChild(make<ColorLayer>(green, Size{640, 960}));
        harness.scene()->addChild(clip);
        // Drawn after the clip: the clip must not leak onto it.
        auto after = make<ColorLayer>(Color4B{255, 0, 0, 255}, Size{20, 20});
        // This spot is outside the stencil: if a clip that is not inverted stayed in force, the
        // red square would vanish.
        after->setPosition(600, 900);
        harness.scene()->addChild(after);

        const Image frame = window.frame();
        EXPECT_TRUE(colourNear(at(frame, 300, 300), c.middle, 0));
        EXPECT_TRUE(colourNear(at(frame, 275, 275), c.margin, 0));
        EXPECT_TRUE(colourNear(at(frame, 200, 300), c.outside, 0));
        EXPECT_TRUE(colourNear(at(frame, 610, 910), Color4B{255, 0, 0, 255}, 0));
    }
}

TEST_F(GlRender, NestedClipsShowOnlyWhereBothLetThrough) {
    REQUIRE_GL(window);
    auto square = [](double x, double y, double size) {
        auto s = make<ColorLayer>(Color4B{255, 255, 255, 255}, Size{size, size});
        s->setPosition(x, y);
        return s;
    };
    // The stencils cover 100..300 and 200..400 both ways and share only 200..300. The probe at 250
    // is in both, 150 in the outer one only and 350 in the inner one only.
    auto outer = ClippingNode::create(square(100, 100, 200));
    auto inner = ClippingNode::create(square(200, 200, 200));
    inner->addChild(make<ColorLayer>(Color4B{0, 255, 0, 255}, Size{640, 960}));
    outer->addChild(inner);
    harness.scene()->addChild(outer);
    const Image frame = window.frame();
    EXPECT_TRUE(colourNear(at(frame, 250, 250), Color4B{0, 255, 0, 255}, 0));
    EXPECT_TRUE(colourNear(at(frame, 150, 150), Color4B{0, 0, 0, 255}, 0));
    EXPECT_TRUE(colourNear(at(frame, 350, 350), Color4B{0, 0, 0, 255}, 0));
}

// Clips one after another on a frame, of both kinds, as a HUD has them: each shows its own area only, none
// leaves its stencil behind for the next, and a rectangle inside a stencil clip is cut by both.
TEST_F(GlRender, ClipsInTurnEachShowOnlyTheirOwnArea) {
    REQUIRE_GL(window);
    const Color4B green{0, 255, 0, 255}, blue{0, 0, 255, 255}, black{0, 0, 0, 255};
    auto square = [](double x, double y, double size) {
        auto s = make<ColorLayer>(Color4B{255, 255, 255, 255}, Size{size, size});
        s->setPosition(x, y);
        return s;
    };
    auto greenScreen = [&] { return make<ColorLayer>(green, Size{640, 960}); };
    // The bar is 200x20 and fills from its anchored corner: 25 percent is 50 pixels, 50 percent is
    // 100.
    auto bar = [&](Vec2 at, double rotation, double percent) {
        auto b = ui::ProgressBar::create(writePicture("bar.png", filled(200, 20, green)));
        b->setAnchorPoint({0, 0});
        b->setPosition(at);
        b->setRotation(rotation);
        b->setPercent(percent);
        return b;
    };
    // The two clips have full-window children of different colours, so a probe tells which one
    // painted it: green in the first square would mean that the second clip also drew through the
    // first one's stencil.
    auto first = ClippingNode::create(square(100, 100, 50));
    first->addChild(make<ColorLayer>(blue, Size{640, 960}));
    auto second = ClippingNode::create(square(300, 100, 50));
    second->addChild(greenScreen());
    auto outer = ClippingNode::create(square(100, 600, 100));
    auto inside = bar({50, 620}, 0, 50);  // fills 50..150 across, of which 100..150 is in the stencil
    outer->addChild(inside);
    // The list type is spelled out because the elements are pointers to different node classes and
    // need a common type. The order here is the drawing order, with the plain bars between the
    // stencil clips.
    for (const NodePtr& n : std::initializer_list<NodePtr>{first, second, bar({100, 400}, 0, 25),
                                                            bar({400, 500}, 90, 50), outer})
        harness.scene()->addChild(n);

    const Image frame = window.frame();
    // The turned bar runs down from y 500 to 300 at x 400..420, and its half fill ends at 400, so
    // y 450 is filled and 350 is not. The bar at (100, 400) is filled from x 100 to 150, between
    // the probes at 140 and 160.
    struct Probe {
        const char* what;
        Vec2 at;
        Color4B colour;
    } probes[] = {
        {"the first clip's square, not painted by the second", {125, 125}, blue},
        {"the second clip's square", {325, 125}, green},
        {"beside the second square, where the first was", {200, 125}, black},
        {"an upright bar's fill", {140, 410}, green},
        {"an upright bar past its fill", {160, 410}, black},
        {"a turned bar's fill", {410, 450}, green},
        {"a turned bar past its fill", {410, 350}, black},
        {"a bar inside a clip, in both", {120, 630}, green},
        {"a bar inside a clip, outside the stencil", {80, 630}, black},
        {"a bar inside a clip, past the fill", {170, 630}, black},
    };
    for (const auto& p : probes) EXPECT_TRUE(colourNear(at(frame, p.at.x, p.at.y), p.colour, 0)) << p.what;
    // Drawing the unchanged scene again must give the same result, so no clip state may carry over
    // from the end of the first frame.
    const Image next = window.frame();
    for (const auto& p : probes) EXPECT_TRUE(colourNear(at(next, p.at.x, p.at.y), p.colour, 0)) << p.what << ", next frame";
}

// Pixels read from a file are let go once on the GPU; the size stays, and asking for them reads the file.
TEST_F(GlRender, APictureOnTheGpuKeepsItsSizeAndGivesItsPixelsBackWhenAsked) {
    REQUIRE_GL(window);
    auto sprite = spriteOf("red.png", {255, 0, 0, 255}, {100, 100});
    const TexturePtr texture = sprite->getTexture();
    // Before the first draw the pixels are still in memory; without this check the later one could
    // not show that drawing let them go.
    ASSERT_TRUE(texture->holdsPixels());
    EXPECT_TRUE(colourNear(at(window.frame(), 100, 100), Color4B{255, 0, 0, 255}, 0));
    EXPECT_FALSE(texture->holdsPixels());
    // The size and the box are checked before getImage is called, because that call brings the
    // pixels back and the checks would then no longer show that the size outlives them.
    EXPECT_EQ(texture->getContentSize(), Size(40, 40));
    EXPECT_EQ(sprite->getBoundingBox(), Rect(80, 80, 40, 40));
    // This reads red.png again, so the file must still be on disk at this point.
    EXPECT_EQ(texture->getImage().pixel(5, 5), (Color4B{255, 0, 0, 255}));
    EXPECT_TRUE(texture->holdsPixels());

    // Pixels made in code stay: there is no file to read them from.
    auto made = Texture::create(filled(8, 8, {0, 0, 255, 255}));
    auto drawn = Sprite::createWithTexture(made);
    drawn->setPosition(300, 300);
    harness.scene()->addChild(drawn);
    EXPECT_TRUE(colourNear(at(window.frame(), 300, 300), Color4B{0, 0, 255, 255}, 0));
    EXPECT_TRUE(made->holdsPixels());
}

TEST_F(GlRender, TheGreyProgramDrawsLuminanceAsLightAndStaysThroughFrameChanges) {
    REQUIRE_GL(window);
    auto gray = ShaderCache::instance().get("gray", "res/cui/newui/gray.vsh", "res/cui/newui/gray.fsh");
    ASSERT_TRUE(gray);
    // The z order of -1 keeps the blue layer behind the sprites, where it shows how much the grey
    // sprites let through.
    harness.scene()->addChild(make<ColorLayer>(Color4B{0, 0, 255, 255}, Size{640, 960}), -1);
    auto sprite = spriteOf("warm.png", {200, 100, 50, 255}, {100, 100});
    sprite->setProgram(gray);
    spriteOf("dark.png", {0, 0, 0, 255}, {300, 100})->setProgram(gray);
    auto plain = spriteOf("plain.png", {200, 100, 50, 255}, {200, 100});
    // Luminance 0.299 * 200 + 0.587 * 100 + 0.114 * 50 = 124.2, as colour and as alpha (0.487) over the blue.
    Image frame = window.frame();
    // Luminance serves twice: 124.2 * 0.487 is about 60 in each channel, and the blue behind adds
    // 255 * 0.513, about 131, which makes 191.
    EXPECT_TRUE(colourNear(at(frame, 100, 100), Color4B{60, 60, 191, 255}, 3));
    // Black has luminance 0 and therefore alpha 0, so only the blue layer is left.
    EXPECT_TRUE(colourNear(at(frame, 300, 100), Color4B{0, 0, 255, 255}, 1)) << "black drops out";
    // A sprite without the program keeps its own colours, even though it is drawn in the same
    // frame as those that use it.
    EXPECT_TRUE(colourNear(at(frame, 200, 100), Color4B{200, 100, 50, 255}, 0));

    // Only the picture is replaced; the program is not set again and must still be in force. Green
    // gives 0.587 * 255 = 150 at alpha 0.587, so 88, plus 105 of the blue behind.
    sprite->setTexture(writePicture("green.png", filled(40, 40, {0, 255, 0, 255})));
    frame = window.frame();
    EXPECT_TRUE(colourNear(at(frame, 100, 100), Color4B{88, 88, 193, 255}, 3));  // 0.587 * 255 at 0.587
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GlRender, ABrokenProgramIsLoggedAndDrawsAsTheDefault) {
    REQUIRE_GL(window);
    const std::string vsh = writeFile("bad.vsh", "this is not GLSL");
    // The fragment shader is valid and would paint white, so a red pixel shows that the default
    // program drew the sprite.
    const std::string fsh = writeFile("bad.fsh", "void main() { gl_FragColor = vec4(1.0); }");
    auto sprite = spriteOf("red.png", {255, 0, 0, 255}, {100, 100});
    sprite->setProgram(ShaderCache::instance().get("bad", vsh, fsh));
    const Image frame = window.frame();
    EXPECT_TRUE(colourNear(at(frame, 100, 100), Color4B{255, 0, 0, 255}, 0));
    // The log has to mention "bad", which is in the program's name and in both of its file names.
    EXPECT_TRUE(logged("bad"));
}

TEST_F(GlRender, NineSlicePiecesKeepTheirCornersAndStretchTheMiddle) {
    REQUIRE_GL(window);
    // 30x30: red 10x10 corners, blue edges, white middle.
    Image panel(30, 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            // A pixel in an outer band both ways belongs to a corner, in one band only to an edge,
            // and in neither to the middle.
            const bool edgeX = x < 10 || x >= 20, edgeY = y < 10 || y >= 20;
            panel.setPixel(x, y, edgeX && edgeY ? Color4B{255, 0, 0, 255}
                                 : edgeX || edgeY ? Color4B{0, 0, 255, 255} : Color4B{255, 255, 255, 255});
        }
    auto nine = NineSliceSprite::create(writePicture("panel.png", panel), {}, {10, 10, 10, 10});
    nine->setAnchorPoint({0, 0});
    nine->setPosition(100, 100);
    // The panel now covers x 100..400 and y 100..300. With insets of 10 the lower left corner is
    // 100..110 both ways and the upper right one 390..400 by 290..300, which is where the two red
    // probes lie.
    nine->setPreferredSize({300, 200});
    harness.scene()->addChild(nine);
    const Image frame = window.frame();
    EXPECT_TRUE(colourNear(at(frame, 105, 105), Color4B{255, 0, 0, 255}, 0));
    EXPECT_TRUE(colourNear(at(frame, 395, 295), Color4B{255, 0, 0, 255}, 0));
    EXPECT_TRUE(colourNear(at(frame, 250, 105), Color4B{0, 0, 255, 255}, 0)) << "past the corner: the edge";
    EXPECT_TRUE(colourNear(at(frame, 105, 200), Color4B{0, 0, 255, 255}, 0));
    EXPECT_TRUE(colourNear(at(frame, 250, 200), Color4B{255, 255, 255, 255}, 0));
    EXPECT_TRUE(colourNear(at(frame, 405, 200), Color4B{0, 0, 0, 255}, 0));
}

TEST_F(GlRender, QuadsBatchUntilTextureProgramOrBlendChanges) {
    REQUIRE_GL(window);
    writePicture("sheet.png", filled(32, 32, {255, 255, 255, 255}));
    writeFile("sheet.plist", sheetStart() + frame2("a.png", "{{0,0},{16,16}}", "{0,0}", false, "{16,16}") +
                                 frame2("b.png", "{{16,16},{16,16}}", "{0,0}", false, "{16,16}") + sheetEnd(2, "sheet.png"));
    ASSERT_TRUE(SpriteFrameCache::instance().loadSheet(path("sheet.plist")));
    auto gray = ShaderCache::instance().get("gray", "res/cui/newui/gray.vsh", "res/cui/newui/gray.fsh");
    // The expected count is the number of runs of neighbouring sprites that share texture, program
    // and blend. Changing the blend on every other sprite gives 100 runs of one, while switching
    // to grey at sprite 50 gives two runs of 50.
    struct Case {
        const char* what;
        std::function<void(Sprite&, int)> vary;
        size_t drawCalls;
    } cases[] = {
        {"one sheet, two frames", [](Sprite& s, int i) { s.setSpriteFrame(i % 2 ? "a.png" : "b.png"); }, 1},
        {"looks do not break a batch", [](Sprite& s, int i) { s.setColor({static_cast<unsigned char>(i), 0, 0}); s.setOpacity(static_cast<unsigned char>(i)); }, 1},
        {"blend alternates", [](Sprite& s, int i) { if (i % 2) s.setBlendFunc(BlendFunc::additive()); }, 100},
        {"grey from the middle on", [&](Sprite& s, int i) { if (i >= 50) s.setProgram(gray); }, 2},
        {"own texture each", [&](Sprite& s, int i) {
             // Three files taken in turn are enough, since a sprite never has the same texture as
             // the one before it.
             s.setTexture(writePicture("own" + std::to_string(i % 3) + ".png", filled(4, 4, {1, 1, 1, 255})));
         }, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        harness.scene()->removeAllChildren();
        for (int i = 0; i < 100; ++i) {
            auto s = Sprite::createWithSpriteFrameName("a.png");
            // The sprites are 16 wide and only 6 apart, so neighbours overlap and the order in
            // which they are drawn matters.
            s->setPosition(6.0 * i, 100);
            c.vary(*s, i);
            harness.scene()->addChild(s);
        }
        harness.stepFrames(1);
        const auto stats = window.renderer().getFrameStats();
        // The quad count is the same in all cases, so fewer draw calls can only come from merging,
        // not from sprites left undrawn.
        EXPECT_EQ(stats.quads, 100u);
        EXPECT_EQ(stats.drawCalls, c.drawCalls);
    }
}

// The frame's quads go up together when it ends: a picture repainted between two of its draws must still
// show as it was in the first, and a frame of more quads than one draw call indexes must show every one.
class Repainter : public Node {
public:
    Repainter(TexturePtr texture, Image image) : texture_(std::move(texture)), image_(std::move(image)) {}
    // Sends no quads of its own; it repaints the shared texture at its place in the drawing order,
    // between the siblings before and after it.
    void draw(Renderer&, const AffineTransform&) override { texture_->setImage(image_); }
    // The repaint is a side effect of draw, so the call must not be replaced by a replay of what
    // an earlier frame sent.
    bool drawIsKept() const override { return false; }

private:
    TexturePtr texture_;
    Image image_;
};

TEST_F(GlRender, QuadsSentBeforeAPictureChangesShowItAsItWas) {
    REQUIRE_GL(window);
    auto before = spriteOf("shared.png", {255, 0, 0, 255}, {100, 100});
    // Both sprites use one texture and this node stands between them. If quads sent earlier were
    // drawn only after the repaint, the first sprite would come out blue as well.
    harness.scene()->addChild(make<Repainter>(before->getTexture(), filled(40, 40, {0, 0, 255, 255})));
    auto after = Sprite::createWithTexture(before->getTexture());
    after->setPosition(200, 100);
    harness.scene()->addChild(after);
    const Image frame = window.frame();
    EXPECT_TRUE(colourNear(at(frame, 100, 100), Color4B{255, 0, 0, 255}, 0));
    EXPECT_TRUE(colourNear(at(frame, 200, 100), Color4B{0, 0, 255, 255}, 0));
}

TEST_F(GlRender, AFrameOfMoreQuadsThanOneDrawIndexesShowsThemAll) {
    REQUIRE_GL(window);
    // 1x1 squares in rows of 640: more than 16-bit indices reach in one draw, with a blend change between
    // the batches so a draw starts part way into the frame's vertices.
    const std::string white = writePicture("dot.png", filled(1, 1, {255, 255, 255, 255}));
    // 16-bit indices reach 65536 vertices, which is 16384 quads of four, so 40000 dots need
    // several draws even with one texture.
    constexpr int kDots = 40000;
    for (int i = 0; i < kDots; ++i) {
        auto dot = Sprite::create(white);
        dot->setAnchorPoint({0, 0});
        // The dots fill 62 rows of 640 and half of the next, 320 dots in row 62.
        dot->setPosition(i % 640, i / 640);
        if (i == 20000) dot->setBlendFunc(BlendFunc::additive());
        harness.scene()->addChild(dot);
    }
    const Image frame = window.frame();
    const auto stats = window.renderer().getFrameStats();
    EXPECT_EQ(stats.quads, size_t(kDots));
    // The first 20000 dots split into 16384 and 3616, the additive dot is a draw of its own, and
    // the remaining 19999 need two more.
    EXPECT_EQ(stats.drawCalls, 5u) << "two draws to the additive dot, which starts part way into a base, and two after";
    // The probes sit where a draw could drop or misplace a quad: around 16384, around the blend
    // change at 20000, and around 20000 + 16384. The added 0.5 aims at the middle of the one-pixel
    // dot.
    for (int i : {0, 16382, 16383, 16384, 19999, 20000, 20001, 36383, 36384, kDots - 1})
        EXPECT_TRUE(colourNear(at(frame, i % 640 + 0.5, i / 640 + 0.5), Color4B{255, 255, 255, 255}, 0)) << "dot " << i;
    // The first free place after the last dot, x 320 in row 62, must still be black.
    EXPECT_TRUE(colourNear(at(frame, kDots % 640 + 0.5, kDots / 640 + 0.5), Color4B{0, 0, 0, 255}, 0));
}

TEST_F(GlRender, AScreenshotSavesTheLastFrameAsAPng) {
    REQUIRE_GL(window);
    spriteOf("red.png", {255, 0, 0, 255}, {320, 480});
    harness.stepFrames(2);
    ASSERT_TRUE(window.backend().saveScreenshot(path("shot.png")));
    // The file is read back from disk, so the check covers the saved PNG and not just the pixels
    // in memory.
    auto shot = loadImageFile(path("shot.png"));
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width, 640);
    EXPECT_EQ(shot->height, 960);
    EXPECT_TRUE(colourNear(at(*shot, 320, 480), Color4B{255, 0, 0, 255}, 0));
    // A point far from the sprite shows that the background was saved too.
    EXPECT_TRUE(colourNear(at(*shot, 10, 10), Color4B{0, 0, 0, 255}, 0));
}

}  // namespace
}  // namespace render_test
