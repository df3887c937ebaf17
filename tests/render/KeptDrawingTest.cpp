// A subtree that did not change sends the renderer what it sent the frame before; every change deep inside
// must still show. Each case draws a tree until its drawing is kept, changes it, and compares the frames that
// follow with those of the same tree built with the change and drawn for the first time.
#include "RenderTestSupport.h"

#include <cstdio>
#include <functional>
#include <map>

#include "engine/BitmapLabel.h"
#include "engine/Label.h"
#include "engine/NineSliceSprite.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ProgressBar.h"

namespace render_test {
namespace {

// Writes down every call, quads corner by corner, textures by name, so two frames compare as text.
class CallLog : public Renderer {
public:
    // The map is keyed by a texture's address, but only the name reaches the text, so logs of two
    // trees with their own textures can still be equal.
    explicit CallLog(std::map<const Texture*, std::string> names) : names_(std::move(names)) {}
    bool isDrawing() const override { return true; }
    void drawQuads(const Texture& texture, const ShaderProgram*, BlendFunc blend, std::span<const Quad> quads) override {
        // Calls are counted apart from the lines. Replaying kept drawing may put the same quads
        // into fewer calls, which must change this number and leave the text as it was.
        ++drawQuadsCalls;
        for (const Quad& q : quads) {
            // Looking up a texture that is not in the map adds it with an empty name, so quads of
            // the bar or of the texts begin with " blend" and are told apart by their corners
            // alone.
            std::string line = names_[&texture] + " blend " + std::to_string(blend.src) + "/" + std::to_string(blend.dst);
            for (const QuadVertex& v : {q.bl, q.br, q.tl, q.tr}) line += corner(v);
            lines.push_back(line);
        }
    }
    void drawSolidRect(const AffineTransform& w, Size size, Color4B c) override {
        // Positions and the transform are rounded to three decimals and the size to one, so
        // smaller differences between two frames do not count.
        char text[160];
        std::snprintf(text, sizeof text, "rect %.3f %.3f %.3f %.3f %.3f %.3f  %.1fx%.1f  %d,%d,%d,%d", w.a, w.b, w.c,
                      w.d, w.tx, w.ty, size.width, size.height, c.r, c.g, c.b, c.a);
        lines.emplace_back(text);
    }
    // Clip calls go into the same list as the quads, so clipping that opens or closes around the
    // wrong drawing makes the lines differ. The second argument is not written down.
    void beginClip(bool inverted, float) override { lines.push_back(inverted ? "beginClip inverted" : "beginClip"); }
    void applyClip() override { lines.emplace_back("applyClip"); }
    void endClip() override { lines.emplace_back("endClip"); }

    std::vector<std::string> lines;
    int drawQuadsCalls = 0;

private:
    // Colour is written for each corner, so a tint or fade passed down from a parent shows here.
    // Four decimals are enough for texture coordinates: one texel of the 16 wide texture is
    // 0.0625.
    static std::string corner(const QuadVertex& v) {
        char text[96];
        std::snprintf(text, sizeof text, " | %.3f,%.3f %d,%d,%d,%d %.4f,%.4f", v.x, v.y, v.color.r, v.color.g,
                      v.color.b, v.color.a, v.tex.u, v.tex.v);
        return text;
    }
    std::map<const Texture*, std::string> names_;
};

// root > layer > [background (a colour layer, behind), group (turned, scaled) > [back, deep, front, hidden],
// beside, panel (a coloured panel) > [bar (a bar half full), nine (9-sliced), label (a bitmap text), words (a
// written text)]].
// Sprites of one texture in a row share a draw call once the drawing is kept.
struct Tree {
    TexturePtr red = Texture::create(filled(8, 8, {255, 0, 0, 255}));
    TexturePtr blue = Texture::create(filled(16, 8, {0, 0, 255, 255}));
    // The tree is owned from here down. The plain pointers below only borrow nodes, and each is
    // good only while its node has a parent or another owner.
    NodePtr root = Node::create();
    Node* layer = nullptr;
    Node* group = nullptr;
    ColorLayer* background = nullptr;
    Sprite *back = nullptr, *deep = nullptr, *front = nullptr, *hidden = nullptr, *beside = nullptr;
    ui::Layout* panel = nullptr;
    ui::ProgressBar* bar = nullptr;
    NineSliceSprite* nine = nullptr;
    BitmapLabel* label = nullptr;
    Label* words = nullptr;

    explicit Tree(const std::string& barPicture) {
        auto l = Node::create();
        l->setPosition(40, 60);
        layer = l.get();
        root->addChild(l);
        auto bg = make<ColorLayer>(Color4B{10, 20, 30, 200}, Size{100, 50});
        background = bg.get();
        layer->addChild(bg, -1);
        auto g = Node::create();
        g->setPosition(100, 100);
        g->setRotation(30);
        g->setScale(1.5);
        group = g.get();
        layer->addChild(g);
        // Back and deep follow each other in drawing order and share the red texture, so they can
        // go out in one call once kept. The test's check for fewer calls relies on such runs.
        back = add(red, {-10, 0}, -1);
        deep = add(red, {0, 0}, 0);
        front = add(blue, {10, 5}, 1);
        hidden = add(blue, {0, 20}, 0);
        // It is part of the tree but hidden from the start, so the case that shows it has to bring
        // in a quad that no earlier frame contained.
        hidden->setVisible(false);
        auto b = Sprite::createWithTexture(red);
        b->setPosition(300, 40);
        beside = b.get();
        layer->addChild(b);
        addPanel(barPicture);
    }

    void addPanel(const std::string& barPicture) {
        auto p = ui::Layout::create();
        p->setContentSize({200, 100});
        p->setPosition(20, 500);
        p->setBackgroundColor({0, 90, 0});
        panel = p.get();
        layer->addChild(p);
        auto b = ui::ProgressBar::create(barPicture);
        b->setPosition(100, 20);
        b->setPercent(50);
        bar = b.get();
        panel->addChild(b);
        // The insets give the centre of the 16x8 frame: x 4, y 2, 8 wide, 4 high. That leaves caps
        // of 4 left and right and 2 above and below, so at 60x30 the centre stretches to 52x26.
        auto n = NineSliceSprite::createWithSpriteFrame(SpriteFrame::create(blue, {0, 0, 16, 8}), {4, 2, 8, 4});
        n->setContentSize({60, 30});
        n->setPosition(50, 60);
        nine = n.get();
        panel->addChild(n);
        auto t = BitmapLabel::create("0123", "res/engine-demo/r2_demo_font.fnt");
        t->setPosition(150, 80);
        label = t.get();
        panel->addChild(t);
        auto w = Label::create("你好 hello", 18);
        w->setPosition(100, 40);
        words = w.get();
        panel->addChild(w);
    }

    // Positions are in the group's turned and scaled space. The group keeps the sprite alive after
    // the local pointer goes, so the returned pointer is good until the sprite is removed.
    Sprite* add(const TexturePtr& texture, Vec2 at, int z) {
        auto s = Sprite::createWithTexture(texture);
        s->setPosition(at);
        group->addChild(s, z);
        return s.get();
    }

    // Each call draws one whole frame into a new log. It also moves the tree one step on towards
    // replaying, so calling it an extra time changes what the next call tests.
    CallLog frame() {
        CallLog log({{red.get(), "red"}, {blue.get(), "blue"}});
        root->visit(log, AffineTransform::identity());
        return log;
    }
};

TEST_F(RenderTest, AChangeDeepInAKeptSubtreeShowsOnTheNextFrame) {
    struct Case {
        const char* what;
        // The change is run on two separate trees, so it may use only what it reaches through its
        // argument.
        std::function<void(Tree&)> change;
    };
    const Case cases[] = {
        {"a deep sprite moved", [](Tree& t) { t.deep->setPosition(3, -4); }},
        {"a deep sprite scaled", [](Tree& t) { t.deep->setScale(2); }},
        {"a deep sprite hidden", [](Tree& t) { t.deep->setVisible(false); }},
        {"a hidden sprite shown", [](Tree& t) { t.hidden->setVisible(true); }},
        {"a deep sprite recoloured", [](Tree& t) { t.deep->setColor({0, 255, 0}); }},
        {"a deep sprite faded", [](Tree& t) { t.deep->setOpacity(90); }},
        {"the group faded, its sprites with it", [](Tree& t) { t.group->setOpacity(128); }},
        {"the group tinted, its sprites with it", [](Tree& t) { t.group->setColor({255, 128, 0}); }},
        {"the group stops passing its colour on",
         [](Tree& t) {
             // Both calls fall between two frames, so no frame with the colour passed on is drawn
             // in between.
             t.group->setColor({0, 128, 255});
             t.group->setCascadeColorEnabled(false);
         }},
        {"a deep sprite put in front of its siblings", [](Tree& t) { t.deep->setLocalZOrder(5); }},
        {"a deep sprite put behind the group's own drawing", [](Tree& t) { t.front->setLocalZOrder(-2); }},
        {"a deep sprite shows another texture", [](Tree& t) { t.deep->setTexture(t.blue); }},
        {"a deep sprite shows part of its texture", [](Tree& t) { t.deep->setTextureRect(2, 2, 4, 4); }},
        {"a deep sprite flipped", [](Tree& t) { t.deep->setFlippedX(true); }},
        {"a deep sprite blends additively", [](Tree& t) { t.deep->setBlendFunc(BlendFunc::additive()); }},
        {"a deep sprite removed", [](Tree& t) { t.deep->removeFromParent(); }},
        {"a sprite added deep", [](Tree& t) { t.add(t.blue, {5, 5}, 0)->setColor({9, 9, 9}); }},
        {"a sprite added behind", [](Tree& t) { t.add(t.red, {5, 5}, -3); }},
        {"every sprite of the group removed", [](Tree& t) { t.group->removeAllChildren(); }},
        {"the parent moved", [](Tree& t) { t.layer->setPosition(0, 0); }},
        {"the group turned", [](Tree& t) { t.group->setRotation(45); }},
        {"the group's anchor moved", [](Tree& t) {
             // The anchor is a fraction of the content size, so the group needs a size for it to
             // matter: (1, 1) of 20x20 shifts the sprites by 20 units each way, 30 after the
             // group's scale of 1.5.
             t.group->setContentSize({20, 20});
             t.group->setAnchorPoint({1, 1});
         }},
        {"the background recoloured", [](Tree& t) { t.background->setColor({200, 100, 0}); }},
        {"the background resized", [](Tree& t) { t.background->setContentSize({10, 10}); }},
        {"a texture given bigger pixels", [](Tree& t) { t.red->setImage(filled(16, 16, {255, 0, 0, 255})); }},
        {"the group hidden", [](Tree& t) { t.group->setVisible(false); }},
        {"a deep sprite moved while its group was hidden, then the group shown",
         [](Tree& t) {
             // No frame is drawn between these calls. The group ends as visible as it was, so the
             // move made while it was hidden must itself make the old drawing stale.
             t.group->setVisible(false);
             t.deep->setPosition(7, 7);
             t.group->setVisible(true);
         }},
        {"a sprite moved to another parent", [](Tree& t) {
             // The tree holds only a plain pointer to the sprite, so this reference keeps it alive
             // between its two parents. Its position stays (0, 0), now measured from the layer at
             // (40, 60) without the group's offset, turn or scale.
             NodePtr keep = t.deep->shared();
             t.deep->removeFromParent(false);
             t.layer->addChild(keep);
         }},
        {"the panel's background recoloured", [](Tree& t) { t.panel->setBackgroundColor({90, 0, 90}); }},
        {"the panel's background more see-through", [](Tree& t) { t.panel->setBackgroundColorOpacity(40); }},
        {"the panel's background taken away", [](Tree& t) { t.panel->removeBackgroundColor(); }},
        {"the panel clips what it holds", [](Tree& t) { t.panel->setClippingEnabled(true); }},
        {"the bar filled further", [](Tree& t) { t.bar->setPercent(80); }},
        {"the bar filled from the other side", [](Tree& t) { t.bar->setDirection(ui::ProgressBar::Direction::Right); }},
        {"the bar turned", [](Tree& t) { t.bar->setRotation(20); }},
        {"the 9-sliced picture resized", [](Tree& t) { t.nine->setContentSize({90, 40}); }},
        {"the 9-sliced picture's insets changed", [](Tree& t) { t.nine->setCapInsets({2, 2, 12, 4}); }},
        {"the 9-sliced picture shows another frame",
         [](Tree& t) { t.nine->setSpriteFrame(SpriteFrame::create(t.red, {0, 0, 8, 8})); }},
        {"the 9-sliced picture blends additively", [](Tree& t) { t.nine->setBlendFunc(BlendFunc::additive()); }},
        {"the text changed", [](Tree& t) { t.label->setString("98"); }},
        {"the text wrapped", [](Tree& t) { t.label->setMaxLineWidth(20); }},
        {"the text tinted", [](Tree& t) { t.label->setColor({255, 0, 0}); }},
        {"the text blends additively", [](Tree& t) { t.label->setBlendFunc(BlendFunc::additive()); }},
        {"the written text changed", [](Tree& t) { t.words->setString("再见"); }},
        {"the written text centred", [](Tree& t) {
             // Centring shows only when the line has room to move, so the text gets a width larger
             // than its own.
             t.words->setMaxLineWidth(200);
             t.words->setHorizontalAlignment(TextHAlignment::Center);
         }},
        {"the written text larger", [](Tree& t) { t.words->setFontSize(30); }},
    };
    const std::string barPicture = writePicture("bar.png", filled(40, 10, {255, 255, 0, 255}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new tree for each case keeps one change from leaking into the next.
        Tree kept(barPicture);
        const CallLog first = kept.frame();
        kept.frame();  // records what it sends
        const CallLog replayed = kept.frame();
        ASSERT_EQ(replayed.lines, first.lines) << "the kept frame is the frame";
        // Without this check the case would also pass if nothing were ever kept, as every frame
        // would then be drawn afresh. A failed ASSERT ends the whole test, so the cases after it
        // do not run.
        ASSERT_LT(replayed.drawQuadsCalls, first.drawQuadsCalls) << "the third frame is sent from what was kept";

        c.change(kept);
        // This tree gets the change before its first frame, so it has no earlier drawing that
        // could be stale.
        Tree fresh(barPicture);
        c.change(fresh);
        const CallLog expected = fresh.frame();
        // These three checks look alike but each draws another frame: the tree goes again through
        // drawing, recording and replaying. A wrong recording could show only in the last.
        EXPECT_EQ(kept.frame().lines, expected.lines) << "the frame of the change";
        EXPECT_EQ(kept.frame().lines, expected.lines) << "the frame that keeps it";
        EXPECT_EQ(kept.frame().lines, expected.lines) << "the frame sent from what was kept";
    }
}

// Draws a quad where it is told without telling the tree: nothing around it may keep its drawing.
class Wanderer : public Node {
public:
    explicit Wanderer(TexturePtr texture) : texture_(std::move(texture)) {}
    double x = 0;
    void draw(Renderer& renderer, const AffineTransform& world) override {
        // The quad is 4x4 at x in the node's own space and shows a 4x4 part of an 8x8 texture, the
        // size of the red one it is given.
        const Quad q = makeQuad(world, {x, 0, 4, 4}, texCoordsForRect({0, 0, 4, 4}, {8, 8}), {255, 255, 255, 255});
        renderer.drawQuads(*texture_, nullptr, BlendFunc::normal(), {&q, 1});
    }
    // This answer makes a plain write to x enough. If the drawing could be kept, the parents would
    // go on sending the quad at its old place.
    bool drawIsKept() const override { return false; }

private:
    TexturePtr texture_;
};

TEST_F(RenderTest, ASubtreeAroundADrawingNotKeptIsDrawnAfreshEachFrame) {
    Tree tree(writePicture("bar.png", filled(40, 10, {255, 255, 0, 255})));
    auto wanderer = make<Wanderer>(tree.red);
    Wanderer* w = wanderer.get();
    // Inside the group it has siblings and several ancestors, and none of those ancestors may
    // replay a drawing that includes it.
    tree.group->addChild(wanderer);
    // The test above reaches a replayed frame on its third draw, so four frames leave time for a
    // wrongly kept drawing to settle in.
    for (int frame = 0; frame < 4; ++frame) tree.frame();
    const CallLog before = tree.frame();
    // A bare field is set, with no setter that could report a change to the parents.
    w->x = 30;
    const CallLog after = tree.frame();
    EXPECT_NE(after.lines, before.lines) << "the wanderer's new place shows";
    // One line is written per quad, so an equal count means the move neither dropped nor doubled
    // anything.
    EXPECT_EQ(after.lines.size(), before.lines.size());
}

}  // namespace
}  // namespace render_test
