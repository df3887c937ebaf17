// Text drawn for real: the glyphs of a TTF label and of a bitmap-font label reach the screen inside the
// label's box, in the label's colour, and nothing is drawn outside it.
#include "RenderTestSupport.h"

#include "engine/BitmapLabel.h"
#include "engine/Label.h"
#include "engine/Scene.h"

namespace render_test {
namespace {

class GlText : public RenderTest {
protected:
    GlText() { harness.runScene(Scene::create()); }

    struct Ink {
        int inside = 0;   // lit pixels within the label's box
        int outside = 0;  // lit pixels in a margin around it
        int yellowish = 0;
    };

    // Counts lit pixels in the node's on-screen box and in a 12 px ring around it.
    static Ink inkOf(const Image& frame, const Node& label) {
        const Rect box = label.getBoundingBox();
        Ink ink;
        for (int y = static_cast<int>(box.minY()) - 12; y < static_cast<int>(box.maxY()) + 12; ++y) {
            for (int x = static_cast<int>(box.minX()) - 12; x < static_cast<int>(box.maxX()) + 12; ++x) {
                const Color4B c = pixelAt(frame, x + 0.5, y + 0.5);
                if (brightness(c) < 150) continue;
                const bool in = box.containsPoint({x + 0.5, y + 0.5});
                (in ? ink.inside : ink.outside) += 1;
                if (in && c.r > 150 && c.g > 120 && c.b < 100) ++ink.yellowish;
            }
        }
        return ink;
    }

    GlWindow window;
};

TEST_F(GlText, GlyphsOfBothKindsOfLabelAreDrawnInsideTheirBox) {
    REQUIRE_GL(window);
    auto ttf = Label::create("星钻补满体力", 40);
    ttf->setColor({252, 203, 0});
    ttf->setPosition(320, 700);
    harness.scene()->addChild(ttf);
    auto bitmap = BitmapLabel::create("位图字体 0123", "res/engine-demo/r2_demo_font.fnt");
    bitmap->setColor({252, 203, 0});
    bitmap->setPosition(320, 300);
    harness.scene()->addChild(bitmap);

    const Image frame = window.frame();
    for (const Node* label : {static_cast<const Node*>(ttf.get()), static_cast<const Node*>(bitmap.get())}) {
        const Ink ink = inkOf(frame, *label);
        const Size size = label->getContentSize();
        ASSERT_GT(size.width, 60) << "the label has a size";
        // Strokes cover a real share of the box but not all of it: glyphs, not a filled rectangle.
        EXPECT_GT(ink.inside, size.width * size.height * 0.05);
        EXPECT_LT(ink.inside, size.width * size.height * 0.9);
        EXPECT_GT(ink.yellowish, ink.inside / 2) << "drawn in the label's colour";
        EXPECT_EQ(ink.outside, 0);
    }
}

}  // namespace
}  // namespace render_test
