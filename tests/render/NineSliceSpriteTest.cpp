// 9-slice geometry: which part of the picture each piece shows and where it goes, at sizes above, at and
// below the caps, for trimmed pictures and default caps.
#include "RenderTestSupport.h"

#include <functional>
#include <set>

#include "engine/NineSliceSprite.h"
#include "engine/Scene.h"

namespace render_test {
namespace {

// The distinct piece edges along each axis, in node space.
struct Edges {
    std::set<double> x, y;
};

Edges edgesOf(const std::vector<NineSliceSprite::Piece>& pieces) {
    Edges e;
    auto near = [](double v) { return std::round(v * 1000) / 1000; };
    for (const auto& p : pieces) {
        e.x.insert(near(p.local.minX()));
        e.x.insert(near(p.local.maxX()));
        e.y.insert(near(p.local.minY()));
        e.y.insert(near(p.local.maxY()));
    }
    return e;
}

using NineSlices = RenderTest;

TEST_F(NineSlices, PiecesStretchBetweenFixedCapsAndShrinkWhenTheTargetIsSmaller) {
    // 120x100 with the centre at (30, 55) 50x32: caps left 30, right 40, top 55, bottom 13.
    const std::string file = writePicture("panel.png", filled(120, 100, {255, 255, 255, 255}));
    struct Case {
        Size size;
        size_t pieces;
        std::set<double> x, y;
    } cases[] = {
        {{120, 100}, 9, {0, 30, 80, 120}, {0, 13, 45, 100}},
        {{300, 200}, 9, {0, 30, 260, 300}, {0, 13, 145, 200}},
        // 60 < 30 + 40: both caps shrink by 60/70 and the centre column vanishes.
        {{60, 200}, 6, {0, 25.714, 60}, {0, 13, 145, 200}},
        // 50 < 55 + 13 as well.
        {{60, 50}, 4, {0, 25.714, 60}, {0, 9.559, 50}},
    };
    auto panel = NineSliceSprite::create(file, {}, {30, 55, 50, 32});
    EXPECT_EQ(panel->getContentSize(), Size(120, 100)) << "the picture's size until one is preferred";
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.width << "x" << c.size.height);
        panel->setPreferredSize(c.size);
        const auto pieces = panel->computePieces();
        EXPECT_EQ(pieces.size(), c.pieces);
        const Edges e = edgesOf(pieces);
        EXPECT_EQ(e.x, c.x);
        EXPECT_EQ(e.y, c.y);
    }
}

TEST_F(NineSlices, CornersShowTheirOwnTexels) {
    const std::string file = writePicture("sheet.png", filled(64, 64, {255, 255, 255, 255}));
    // A 30x30 picture at (10, 20) of the texture, caps 10 all round.
    auto panel = NineSliceSprite::create(file, {10, 20, 30, 30}, {10, 10, 10, 10});
    panel->setPreferredSize({100, 50});
    const auto pieces = panel->computePieces();
    ASSERT_EQ(pieces.size(), 9u);
    // The first piece is the top-left corner: 10x10 at the top of the box, texels (10..20, 20..30).
    EXPECT_EQ(pieces[0].local, Rect(0, 40, 10, 10));
    EXPECT_EQ(pieces[0].tex.tl, (TexCoord{10 / 64.f, 20 / 64.f}));
    EXPECT_EQ(pieces[0].tex.br, (TexCoord{20 / 64.f, 30 / 64.f}));
    // The last is the bottom-right corner.
    EXPECT_EQ(pieces[8].local, Rect(90, 0, 10, 10));
    EXPECT_EQ(pieces[8].tex.br, (TexCoord{40 / 64.f, 50 / 64.f}));
}

TEST_F(NineSlices, ATrimmedPictureKeepsItsMarginsAndDefaultCapsAreThirds) {
    writePicture("ui.png", filled(64, 64, {255, 255, 255, 255}));
    // 20x20 trimmed out of 30x30, centred: 5 px of margin all round.
    writeFile("ui.plist", sheetStart() + frame2("box.png", "{{0,0},{20,20}}", "{0,0}", false, "{30,30}") + sheetEnd(2, "ui.png"));
    ASSERT_TRUE(SpriteFrameCache::instance().loadSheet(path("ui.plist")));
    auto panel = NineSliceSprite::createWithSpriteFrameName("box.png", {10, 10, 10, 10});
    EXPECT_EQ(panel->getContentSize(), Size(30, 30));
    panel->setPreferredSize({60, 60});
    const auto pieces = panel->computePieces();
    ASSERT_EQ(pieces.size(), 9u);
    EXPECT_EQ(pieces[0].local, Rect(5, 50, 5, 5)) << "the top-left corner less its trimmed margin";
    EXPECT_EQ(pieces[4].local, Rect(10, 10, 40, 40));
    EXPECT_EQ(edgesOf(pieces).x, (std::set<double>{5, 10, 50, 55}));

    auto thirds = NineSliceSprite::createWithSpriteFrameName("box.png");
    EXPECT_EQ(thirds->getEffectiveCapInsets(), Rect(10, 10, 10, 10));
    // Caps beyond the picture are held to it.
    thirds->setCapInsets({20, -5, 50, 10});
    EXPECT_EQ(thirds->getEffectiveCapInsets(), Rect(20, 0, 10, 5));
    // A new frame keeps a preferred size.
    panel->setSpriteFrame("box.png");
    EXPECT_EQ(panel->getPreferredSize(), Size(60, 60));
    EXPECT_FALSE(panel->setSpriteFrame("none.png"));
    EXPECT_TRUE(logged("none.png"));
}

TEST_F(NineSlices, DrawsAllPiecesInOneCallWithItsLooks) {
    const std::string file = writePicture("panel.png", filled(30, 30, {255, 255, 255, 255}));
    harness.runScene(Scene::create());
    auto panel = NineSliceSprite::create(file, {}, {10, 10, 10, 10});
    panel->setPreferredSize({200, 80});
    panel->setOpacity(100);
    harness.scene()->addChild(panel);
    RecordingRenderer recorder;
    harness.director().drawScene(recorder);
    ASSERT_EQ(recorder.draws.size(), 1u);
    EXPECT_EQ(recorder.draws[0].quads.size(), 9u);
    EXPECT_EQ(recorder.draws[0].quads[0].bl.color.a, 100);
}

// The pieces are kept from frame to frame, and worked out again when what they are cut from changes.
TEST_F(NineSlices, KeptPiecesFollowANewSizeNewInsetsAndANewFrame) {
    const std::string file = writePicture("panel.png", filled(30, 30, {255, 255, 255, 255}));
    const std::string other = writePicture("wide.png", filled(60, 30, {255, 255, 255, 255}));
    harness.runScene(Scene::create());
    auto panel = NineSliceSprite::create(file, {}, {10, 10, 10, 10});
    panel->setAnchorPoint({0, 0});
    harness.scene()->addChild(panel);
    auto expectDrawnAsComputed = [&] {
        RecordingRenderer recorder;
        harness.director().drawScene(recorder);
        ASSERT_EQ(recorder.draws.size(), 1u);
        const auto pieces = panel->computePieces();
        const auto& quads = recorder.draws[0].quads;
        ASSERT_EQ(quads.size(), pieces.size());
        for (size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_FLOAT_EQ(quads[i].bl.x, float(pieces[i].local.minX()));
            EXPECT_FLOAT_EQ(quads[i].tr.y, float(pieces[i].local.maxY()));
            EXPECT_EQ(quads[i].tr.tex, pieces[i].tex.tr);
        }
    };
    struct Case {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"as made", [] {}},
        {"a bigger size", [&] { panel->setPreferredSize({200, 80}); }},
        {"a size below the caps", [&] { panel->setPreferredSize({12, 8}); }},
        {"other insets", [&] { panel->setCapInsets({5, 5, 20, 20}); }},
        {"another frame", [&] { panel->setSpriteFrame(SpriteFrame::create(TextureCache::instance().addImage(other), {0, 0, 60, 30})); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        expectDrawnAsComputed();
    }
}

}  // namespace
}  // namespace render_test
