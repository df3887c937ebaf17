// The sample layout drawn for real in an offscreen window: the panels, the 9-sliced buttons and bars, the
// check marks and the Chinese texts show where the layout puts them. With STARWING_UI_SCREENSHOT set to a
// file name, the frame is also saved there as a PNG to look at.
#include <cstdlib>

#include "../render/RenderTestSupport.h"
#include "UiTestSupport.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/WidgetLookup.h"

namespace ui_test {
namespace {

class SampleScreen : public UiTest {
protected:
    // The pixel at a design point (the 640x960 window is one pixel a design pixel).
    static Color4B at(const Image& frame, Vec2 p) {
        return frame.pixel(static_cast<int>(p.x), frame.height - 1 - static_cast<int>(p.y));
    }
    // Where a point of a widget's box is on screen, as a share of its size.
    Vec2 onScreen(const char* name, double fx, double fy) const {
        auto* w = findWidget(root.get(), name);
        return w->toWorld({w->getContentSize().width * fx, w->getContentSize().height * fy});
    }
    // Whether some pixel of the widget's box is bright: text or a mark drawn over a darker ground.
    bool hasBrightPixel(const Image& frame, const char* name) const {
        auto* w = findWidget(root.get(), name);
        const Rect box = w->getParent()->getNodeToWorldTransform().applyToRect(w->getBoundingBox());
        for (double y = box.minY() + 1; y < box.maxY() - 1; ++y)
            for (double x = box.minX() + 1; x < box.maxX() - 1; ++x) {
                const Color4B c = at(frame, {x, y});
                if (c.r > 180 && c.g > 180) return true;
            }
        return false;
    }

    render_test::GlWindow window;
    WidgetPtr root;
};

TEST_F(SampleScreen, ControlsAndChineseTextShowWhereTheLayoutPutsThem) {
    REQUIRE_GL(window);
    root = loadLayout("res/ui/sample_layout.json");
    ASSERT_NE(root, nullptr);
    show(root);
    harness.stepFrames(1);
    const Image frame = window.frame();
    ASSERT_EQ(frame.width, 640);
    if (const char* out = std::getenv("STARWING_UI_SCREENSHOT")) {
        EXPECT_TRUE(saveImagePng(frame, out));
    }

    // The screen's own colour beside the dialog.
    EXPECT_EQ(at(frame, {8, 700}), (Color4B{20, 24, 48, 255}));
    // The texts and the check mark are drawn.
    for (const char* name : {"Label_title", "Label_heading", "Label_music", "Label_energy"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(hasBrightPixel(frame, name));
    }
    // The energy bar is filled to 60% and shows its grey ground beyond.
    EXPECT_NE(at(frame, onScreen("ProgressBar_energy", 0.55, 0.5)), (Color4B{50, 50, 50, 255}));
    EXPECT_EQ(at(frame, onScreen("ProgressBar_energy", 0.65, 0.5)), (Color4B{50, 50, 50, 255}));
    // The list's first row is shown and its last row lies below the list, clipped away.
    EXPECT_EQ(at(frame, onScreen("ListView_rows", 0.97, 0.9)), (Color4B{70, 80, 130, 255}));
    EXPECT_EQ(at(frame, {70, 115}), (Color4B{20, 24, 48, 255}));
}

}  // namespace
}  // namespace ui_test
