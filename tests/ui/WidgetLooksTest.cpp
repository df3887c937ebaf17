// What widgets show and how large they are: button looks by state, check boxes set from code or by a tap,
// progress bars, pictures from files and frames, and texts.
#include <functional>

#include "UiTestSupport.h"
#include "engine/BitmapLabel.h"
#include "engine/NineSliceSprite.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/BitmapText.h"

namespace ui_test {
namespace {

// Every test here starts with the fixture sheet's frames loaded, so they can be named with
// TextureResType::Plist without further setup.
class Looks : public UiTest {
protected:
    // The base constructor has already reset the caches and set the search paths that the sheet is
    // found by. The load sits in a void helper because ASSERT_TRUE returns from the function it
    // stands in, which a constructor cannot do with a value.
    Looks() { loadParts(); }

    // A button from the fixture frames, centred at (320, 480): it covers 270..370 x 460..500.
    ButtonPtr button(bool withPressed = true) {
        auto b = Button::create("part_button.png", withPressed ? "part_button_down.png" : "",
                                "part_button_off.png", TextureResType::Plist);
        b->setPosition(320, 480);
        return show(b);
    }
};

TEST_F(Looks, AButtonShowsTheLookOfItsState) {
    using Look = Button::Look;
    // One row: what is done to a fresh button and which look must show afterwards. The default of
    // withPressed lets all rows but the last leave it out.
    struct Case {
        const char* what;
        std::function<void(Button&, test::Harness&)> setup;
        Look shown;
        bool withPressed = true;
    };
    // The rows fix the precedence of the looks: dimming wins over a highlight, a highlight wins
    // over rest, and a held button without a pressed look stays Normal. Only setBright(false)
    // brings up the disabled look; setEnabled(false) alone leaves the button looking as before.
    const Case cases[] = {
        {"at rest", [](Button&, test::Harness&) {}, Look::Normal},
        {"held down", [](Button&, test::Harness& h) { h.touchBegan({320, 480}); }, Look::Pressed},
        {"held, then dragged off",
         [](Button&, test::Harness& h) {
             // The button's top edge is at y = 500, so moving from 480 to 600 takes the finger off
             // it while still down. The pressed look must go at once, not only on release.
             h.touchBegan({320, 480});
             h.touchMoved({320, 600});
         },
         Look::Normal},
        {"tapped", [](Button&, test::Harness& h) { h.tap({320, 480}); }, Look::Normal},
        {"highlighted", [](Button& b, test::Harness&) { b.setHighlighted(true); }, Look::Pressed},
        {"highlighted, then tapped",
         [](Button& b, test::Harness& h) {
             // A highlight set from code must outlast a tap: the release ends the press but does
             // not clear the highlight, so Pressed is still shown.
             b.setHighlighted(true);
             h.tap({320, 480});
         },
         Look::Pressed},
        {"dimmed", [](Button& b, test::Harness&) { b.setBright(false); }, Look::Disabled},
        {"dimmed and highlighted",
         [](Button& b, test::Harness&) {
             b.setBright(false);
             b.setHighlighted(true);
         },
         Look::Disabled},
        {"disabled", [](Button& b, test::Harness&) { b.setEnabled(false); }, Look::Normal},
        {"held down, without a pressed look", [](Button&, test::Harness& h) { h.touchBegan({320, 480}); },
         Look::Normal, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The last row's button stands at the same spot and would be hit by this row's touches
        // too.
        harness.scene()->removeAllChildren();
        auto b = button(c.withPressed);
        c.setup(*b, harness);
        EXPECT_EQ(b->getShownLook(), c.shown);
        // Not only the reported look counts: of the renderers that exist, just the one for that
        // look may be visible. A look without a picture has no renderer, as Pressed in the last
        // row, and is skipped.
        for (Look look : {Look::Normal, Look::Pressed, Look::Disabled})
            if (Node* r = b->getLookRenderer(look)) {
                EXPECT_EQ(r->isVisible(), look == c.shown);
            }
        // Some rows leave the finger down; it is lifted here, so that the next row does not begin
        // with a touch still in progress.
        harness.touchEnded({320, 480});
    }
}

TEST_F(Looks, AButtonIsAsLargeAsItsLookUnless9Sliced) {
    auto b = Button::create();
    // This size does not last: without 9-slicing, loading the picture below sets the button to the
    // frame's own 100x40.
    b->setContentSize({300, 80});
    b->loadTextureNormal("part_button.png", TextureResType::Plist);
    EXPECT_EQ(b->getContentSize(), (Size{100, 40}));
    b->setScale9Enabled(true);
    b->setContentSize({300, 80});
    // Loaded after the size was set, to show that a 9-sliced button keeps its 300x80 and stretches
    // the new look to it instead of taking the frame's size.
    b->loadTexturePressed("part_button_down.png", TextureResType::Plist);
    EXPECT_EQ(b->getContentSize(), (Size{300, 80}));
    // Normal was loaded before 9-slicing was turned on and Pressed after it; both must end up as
    // nine-slice sprites, filling the button and centred at half its size, (150, 40).
    for (auto look : {Button::Look::Normal, Button::Look::Pressed}) {
        auto* s9 = dynamic_cast<NineSliceSprite*>(b->getLookRenderer(look));
        ASSERT_NE(s9, nullptr);
        EXPECT_EQ(s9->getContentSize(), (Size{300, 80}));
        EXPECT_EQ(s9->getPosition(), (Vec2{150, 40}));
    }
    // A picture that cannot be found leaves the look out and the size as it was.
    EXPECT_FALSE(b->loadTextureDisabled("no_such_frame.png", TextureResType::Plist));
    EXPECT_GE(log.errors(), 1);
    EXPECT_EQ(b->getContentSize(), (Size{300, 80}));
    // The disabled picture failed to load, so a dimmed button has no look of its own to show and
    // falls back to Normal.
    b->setBright(false);
    EXPECT_EQ(b->getShownLook(), Button::Look::Normal);
}

TEST_F(Looks, AButtonTitleInATrueTypeOrABitmapFont) {
    auto b = button();
    b->setTitleText("确定");
    b->setTitleColor({255, 255, 0});
    b->setTitleFontSize(30);
    // The title's renderer comes as a general node; the cast tells which kind of font is in use.
    // Its place (50, 20) is the middle of the 100x40 button.
    auto* label = dynamic_cast<Label*>(b->getTitleRenderer());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "确定");
    EXPECT_EQ(label->getFontSize(), 30);
    EXPECT_EQ(label->getColor(), (Color3B{255, 255, 0}));
    EXPECT_EQ(label->getPosition(), (Vec2{50, 20}));
    // From here on the title is drawn by another kind of node, so `label` must not be used any
    // more.
    b->setTitleBMFont("digits.fnt");
    b->setTitleText("12");
    auto* bitmap = dynamic_cast<BitmapLabel*>(b->getTitleRenderer());
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->getString(), "12");
    // The colour was set while the title was still a Label and is not set again: it has to carry
    // over to the new renderer.
    EXPECT_EQ(bitmap->getColor(), (Color3B{255, 255, 0}));
    EXPECT_EQ(b->getTitleText(), "12");
}

TEST_F(Looks, ACheckBoxChangesSilentlyFromCodeAndLoudlyByATap) {
    struct Case {
        const char* what;
        std::function<void(CheckBox&, test::Harness&)> act;
        bool selected;
        const char* heard;  // what the change callback heard
    };
    // The box is 40x40 and centred at `on`, so it ends at y = 500; `off` is well above it.
    const Vec2 on{320, 480}, off{320, 600};
    const Case cases[] = {
        {"set from code", [](CheckBox& b, test::Harness&) { b.setSelected(true); }, true, ""},
        {"set and cleared from code",
         [](CheckBox& b, test::Harness&) {
             b.setSelected(true);
             b.setSelected(false);
         },
         false, ""},
        {"tapped", [on](CheckBox&, test::Harness& h) { h.tap(on); }, true, "on "},
        {"tapped twice",
         [on](CheckBox&, test::Harness& h) {
             // Each tap flips the state and reports the new one, so two taps are heard as "on off
             // " and leave the box cleared.
             h.tap(on);
             h.tap(on);
         },
         false, "on off "},
        {"set, then tapped",
         [on](CheckBox& b, test::Harness& h) {
             // The change from code is not heard, but the tap starts from it: it clears the box
             // and reports only "off ".
             b.setSelected(true);
             h.tap(on);
         },
         false, "off "},
        {"pressed, let go outside",
         [on, off](CheckBox&, test::Harness& h) {
             // The choice is made on release, and only inside the box. Let go outside, the touch
             // changes nothing and the callback stays silent.
             h.touchBegan(on);
             h.touchMoved(off);
             h.touchEnded(off);
         },
         false, ""},
        {"tapped while disabled",
         [on](CheckBox& b, test::Harness& h) {
             b.setEnabled(false);
             h.tap(on);
         },
         false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        harness.scene()->removeAllChildren();
        auto box = CheckBox::create("part_box.png", "part_box_down.png", "part_mark.png", "part_box_off.png",
                                    "part_mark.png", TextureResType::Plist);
        box->setPosition(320, 480);
        show(box);
        // The callback keeps a reference to this string while the box stays in the scene until the
        // next row clears it, so no touch may be sent between the two.
        std::string heard;
        box->onChange([&](CheckBox*, bool selected) { heard += selected ? "on " : "off "; });
        c.act(*box, harness);
        EXPECT_EQ(box->isSelected(), c.selected);
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(box->isShowing(CheckBox::Part::Cross), c.selected);
    }
}

TEST_F(Looks, ACheckBoxShowsItsPartsByState) {
    using Part = CheckBox::Part;
    auto box = CheckBox::create("part_box.png", "part_box_down.png", "part_mark.png", "part_box_off.png",
                                "part_mark.png", TextureResType::Plist);
    box->setPosition(320, 480);
    show(box);
    EXPECT_EQ(box->getContentSize(), (Size{40, 40}));
    // Names the parts on show in the order of the table, joined by spaces, so that one comparison
    // also catches a part that should be hidden. A ticked box at rest gives "box mark".
    auto showing = [&] {
        std::string out;
        const std::pair<Part, const char*> parts[] = {{Part::Background, "box"},
                                                      {Part::BackgroundSelected, "down"},
                                                      {Part::Cross, "mark"},
                                                      {Part::BackgroundDisabled, "dimbox"},
                                                      {Part::CrossDisabled, "dimmark"}};
        for (const auto& [part, name] : parts)
            if (box->isShowing(part)) out += std::string(out.empty() ? "" : " ") + name;
        return out;
    };
    EXPECT_EQ(showing(), "box");
    harness.touchBegan({320, 480});
    // While held, the pressed background takes the place of the plain one; the mark is still
    // missing because the box is ticked only on release.
    EXPECT_EQ(showing(), "down");
    harness.touchEnded({320, 480});
    EXPECT_EQ(showing(), "box mark");
    box->setEnabled(false);  // the picker's mark: disabled, but looking as before
    EXPECT_EQ(showing(), "box mark");
    // Dimming swaps both the background and the mark for their disabled parts, which shows that
    // the tick itself is kept.
    box->setBright(false);
    EXPECT_EQ(showing(), "dimbox dimmark");
    box->setUserValue(1250.5);
    EXPECT_EQ(box->getUserValue(), 1250.5);
}

TEST_F(Looks, AProgressBarFillsItsShareOfTheWidth) {
    struct Case {
        double percent;
        ProgressBar::Direction direction;
        double stored;
        Rect fill;
    };
    // The bar is 200 wide, so 37.5% fills 75. Direction::Right fills from the right end: 25% is 50
    // wide and starts at 200 - 50 = 150. Percentages outside 0..100 are stored as the nearer
    // limit.
    const Case cases[] = {
        {-5, ProgressBar::Direction::Left, 0, {0, 0, 0, 20}},
        {0, ProgressBar::Direction::Left, 0, {0, 0, 0, 20}},
        {37.5, ProgressBar::Direction::Left, 37.5, {0, 0, 75, 20}},
        {100, ProgressBar::Direction::Left, 100, {0, 0, 200, 20}},
        {150, ProgressBar::Direction::Left, 100, {0, 0, 200, 20}},
        {25, ProgressBar::Direction::Right, 25, {150, 0, 50, 20}},
    };
    auto bar = ProgressBar::create("part_bar.png", TextureResType::Plist);
    EXPECT_EQ(bar->getContentSize(), (Size{200, 20}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        // One bar serves all rows, so both values are set each time and nothing is left over from
        // the row before.
        bar->setDirection(c.direction);
        bar->setPercent(c.percent);
        EXPECT_EQ(bar->getPercent(), c.stored);
        EXPECT_EQ(bar->getFillRect(), c.fill);
    }
}

TEST_F(Looks, PicturesFromFilesAndFramesTakeTheirOwnSizeUnless9Sliced) {
    auto image = ImageView::create("part_picture.png");
    EXPECT_EQ(image->getContentSize(), (Size{64, 32}));
    EXPECT_TRUE(image->loadTexture("part_bar.png", TextureResType::Plist));
    EXPECT_EQ(image->getContentSize(), (Size{200, 20}));
    EXPECT_EQ(image->getTextureResType(), TextureResType::Plist);
    image->setFlippedX(true);
    // This check guards the static_cast below, which is only valid while the picture is drawn by a
    // plain Sprite.
    ASSERT_NE(dynamic_cast<Sprite*>(image->getRenderer()), nullptr);
    EXPECT_TRUE(static_cast<Sprite*>(image->getRenderer())->isFlippedX());

    image->setScale9Enabled(true);
    // Set before the panel's picture is loaded: the insets must reach the sprite that shows the
    // new picture.
    image->setCapInsets({8, 8, 32, 32});
    image->loadTexture("part_panel.png", TextureResType::Plist);
    image->setContentSize({300, 120});
    auto* s9 = dynamic_cast<NineSliceSprite*>(image->getRenderer());
    ASSERT_NE(s9, nullptr);
    EXPECT_EQ(s9->getContentSize(), (Size{300, 120}));
    EXPECT_EQ(s9->getCapInsets(), (Rect{8, 8, 32, 32}));

    // A failed load also takes down the picture shown before, so `s9` is not to be used after it;
    // the size set from code stays.
    EXPECT_FALSE(image->loadTexture("missing.png"));
    EXPECT_EQ(image->getRenderer(), nullptr);
    EXPECT_EQ(image->getContentSize(), (Size{300, 120}));
}

TEST_F(Looks, TextsAreAsLargeAsTheirText) {
    auto text = Text::create("战斗力", "", 24);
    const Size one = text->getContentSize();
    EXPECT_GT(one.width, 0);
    EXPECT_GT(one.height, 0);
    text->setString("战斗力战斗力");
    // Glyph sizes depend on the font, so the text is measured against itself: twice the characters
    // should be about twice as wide, with 1.8 leaving some slack.
    EXPECT_GT(text->getContentSize().width, one.width * 1.8);
    text->setTextColor({10, 20, 30});
    EXPECT_EQ(text->getLabel()->getColor(), (Color3B{10, 20, 30}));
    // A fixed area replaces the measured size, and the six characters have to wrap to fit its
    // width of 100.
    text->setTextAreaSize({100, 200});
    EXPECT_EQ(text->getContentSize(), (Size{100, 200}));
    EXPECT_GT(text->getLabel()->getLines().size(), 1u);

    auto digits = BitmapText::create("123", "digits.fnt");
    // Each digit of this font advances 12, so three make 36 and one makes 12; the height stays 20.
    EXPECT_EQ(digits->getContentSize(), (Size{36, 20}));
    digits->setString("1");
    EXPECT_EQ(digits->getContentSize(), (Size{12, 20}));
}

}  // namespace
}  // namespace ui_test
