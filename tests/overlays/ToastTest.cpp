// A toast stays, then rises and fades over 1 s and goes; a second toast does not wait for the first.
#include <gtest/gtest.h>

#include "OverlayFixture.h"
#include "app/layers/common/Toast.h"
#include "engine/Label.h"
#include "engine/NineSliceSprite.h"

namespace overlays_test {
namespace {

using ToastTimeline = OverlayTest;

// Looks only at direct children and returns the first label, or null if there is none. The box
// keeps ownership of it.
engine::Label* textOf(engine::Node& box) {
    for (const auto& child : box.getChildren())
        if (auto* label = dynamic_cast<engine::Label*>(child.get())) return label;
    return nullptr;
}

TEST_F(ToastTimeline, StaysThenRisesAndFadesForOneSecondThenGoes) {
    struct Case {
        double seconds;  // 0: the default
        int stayFrames;
    };
    // At 60 frames a second the default of 90 frames is 1.5 s. The 0 only marks that case and is
    // never passed to show.
    for (const Case c : {Case{1, 60}, Case{0, 90}, Case{3, 180}}) {
        SCOPED_TRACE(c.seconds);
        // Holding the pointer keeps the box alive after the scene drops it, so its parent can
        // still be read at the end.
        engine::NodePtr box = c.seconds > 0 ? Toast::show("购买成功", c.seconds) : Toast::show("购买成功");
        ASSERT_TRUE(box);
        EXPECT_EQ(box->getParent(), scene());
        EXPECT_EQ(box->getLocalZOrder(), 1000);
        EXPECT_EQ(box->getContentSize(), (engine::Size{400, 90}));
        EXPECT_EQ(box->getPosition(), (engine::Vec2{320, 480}));
        engine::Label* text = textOf(*box);
        ASSERT_TRUE(text);
        EXPECT_EQ(text->getString(), "购买成功");
        EXPECT_EQ(text->getFontSize(), 30);
        // The middle of the 400 by 90 box, in the box's own coordinates.
        EXPECT_EQ(text->getPosition(), (engine::Vec2{200, 45}));

        harness.stepFrames(c.stayFrames);
        EXPECT_NEAR(box->getPositionY(), 480, 1e-6) << "still in place when its time is up";
        EXPECT_EQ(box->getOpacity(), 255);

        harness.stepFrames(1);
        // The rise is 60 in 60 frames, so 1 a frame: 481 after the first, 510 after 30 and 539
        // after 59.
        EXPECT_NEAR(box->getPositionY(), 481, 1e-6) << "rising from the next frame on";

        harness.stepFrames(29);
        EXPECT_NEAR(box->getPositionY(), 510, 1e-9) << "half-way up";
        // Half of 255 is 127.5, and the tolerance of 1 accepts either way of rounding it.
        EXPECT_NEAR(box->getOpacity(), 127, 1);
        EXPECT_EQ(text->getDisplayedOpacity(), box->getOpacity()) << "the text fades with its box";

        harness.stepFrames(29);
        ASSERT_EQ(box->getParent(), scene()) << "there until the fade is over";
        EXPECT_NEAR(box->getPositionY(), 539, 1e-9);

        // The 60th frame ends the rise and removes the box as well, so it is never left standing
        // in the scene fully faded.
        harness.stepFrames(1);
        EXPECT_EQ(box->getParent(), nullptr) << "gone " << c.stayFrames + 60 << " frames after the call";
        // This also makes sure that the next case starts from a scene without an old toast.
        EXPECT_EQ(scene()->getChildrenCount(), 1u) << "only the control is left";
    }
}

TEST_F(ToastTimeline, ASecondToastShowsAtOnceOnTopOfTheFirst) {
    engine::NodePtr first = Toast::show("体力不足", 1);
    harness.stepFrames(30);
    engine::NodePtr second = Toast::show("请选择资源", 1);

    const auto& children = scene()->getChildren();
    // The control added by the fixture is the first child. The toasts share order 1000 and so keep
    // the order they were shown in.
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(children[1], first);
    EXPECT_EQ(children[2], second) << "drawn above the first";
    // Compared at frame 30, while the first toast still has 30 frames to stay and has not moved.
    EXPECT_EQ(second->getPosition(), first->getPosition()) << "in the same place";

    // Now at frame 90: the first is 30 frames into its rise, and the second has just used up its
    // own 60. They go at frames 120 and 150.
    harness.stepFrames(60);
    EXPECT_GT(first->getPositionY(), 480) << "the first is rising";
    EXPECT_NEAR(second->getPositionY(), 480, 1e-6) << "the second keeps its own time";
    harness.stepFrames(30);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(second->getParent(), scene());
    harness.stepFrames(30);
    EXPECT_EQ(second->getParent(), nullptr);
}

class TallScreenToast : public OverlayTest {
protected:
    // A height other than 960 shows that the place is worked out from the screen: 1136 / 2 = 568.
    TallScreenToast() : OverlayTest({640, 1136}) {}
};

TEST_F(TallScreenToast, IsCentredOnTheScreen) {
    engine::NodePtr box = Toast::show("购买成功");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->getPosition(), (engine::Vec2{320, 568}));
}

// Uses no fixture, because OverlayTest would put a scene on the harness. Here none is run, so show
// has nothing to attach a toast to and must return null.
TEST(ToastWithoutScene, IsReportedAndShowsNothing) {
    engine::test::Harness harness;
    engine::test::LogRecorder log;
    EXPECT_EQ(Toast::show("购买成功"), nullptr);
    EXPECT_EQ(log.errors(), 1);
}

}  // namespace
}  // namespace overlays_test
