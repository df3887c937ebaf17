/*
 * Checks how a text label measures, wraps and picks its font, against the real default font file.
 * The default font path is static and so shared by all labels in the process; since one test
 * points it at a file that does not exist, the fixture puts it back both before and after each
 * test. Sizes are mostly compared with one another, so the tests hold for small differences in
 * glyph metrics.
 */
#include <filesystem>
#include <string>

#include "AnimTestSupport.h"
#include "engine/Label.h"

namespace {

using anim_test::AnimTest;
using engine::Label;
using engine::Size;

class LabelTest : public AnimTest {
protected:
    void SetUp() override {
        AnimTest::SetUp();
        Label::setDefaultFontPath(Label::kDefaultFontPath);
        // GoogleTest still calls TearDown after a skip here, so the base setup must already have
        // run.
        if (!std::filesystem::exists(Label::kDefaultFontPath)) GTEST_SKIP() << "the CJK font is not installed";
    }
    void TearDown() override {
        Label::setDefaultFontPath(Label::kDefaultFontPath);
        AnimTest::TearDown();
    }
};

// Headless, the label is measured with the real font: the sizes a layout sees are the window's.
TEST_F(LabelTest, ContentSizeIsTheTextsSizeInTheFont) {
    auto label = Label::create("关卡", 24);
    const Size one = label->getContentSize();
    EXPECT_EQ(label->getString(), "关卡");
    EXPECT_GT(one.width, 40);
    // Two full-width glyphs at size 24 come to about 48 pixels; the bounds allow 8 either way.
    EXPECT_LT(one.width, 56);
    EXPECT_GE(one.height, 24);
    EXPECT_EQ(one.height, label->getLineHeight());

    label->setString("关卡关卡");
    EXPECT_NEAR(label->getContentSize().width, 2 * one.width, 2);

    label->setString("关卡\n关卡关卡");
    EXPECT_NEAR(label->getContentSize().width, 2 * one.width, 2);
    EXPECT_EQ(label->getContentSize().height, 2 * one.height);

    label->setFontSize(48);
    // The longest line has twice the characters of the first text, at twice the font size.
    EXPECT_NEAR(label->getContentSize().width, 4 * one.width, 4);

    label->setString("");
    EXPECT_EQ(label->getContentSize(), Size(0, 0));
    EXPECT_TRUE(errors.empty());
}

TEST_F(LabelTest, WrapWidthBreaksChineseAndSpacedText) {
    auto label = Label::create("每日任务已经全部完成", 20);
    const double full = label->getContentSize().width;
    // Ten equal glyphs: half the width holds five, and the extra pixel keeps rounding from pushing
    // the fifth out.
    label->setMaxLineWidth(full / 2 + 1);
    ASSERT_EQ(label->getLines().size(), 2u);
    EXPECT_EQ(label->getLines()[0], "每日任务已");
    EXPECT_EQ(label->getLines()[1], "经全部完成");
    EXPECT_LE(label->getContentSize().width, full / 2 + 1);
    EXPECT_EQ(label->getContentSize().height, 2 * label->getLineHeight());

    auto spaced = Label::create("tap to start", 20);
    // One pixel too narrow forces a single break, at the last space, which belongs to neither
    // line.
    spaced->setMaxLineWidth(spaced->getContentSize().width - 1);
    EXPECT_EQ(spaced->getLines(), (std::vector<std::string>{"tap to", "start"}));
}

// A system font name stands for the default font; a font file that is missing is reported once.
TEST_F(LabelTest, FontNamesFallBackToTheDefaultFont) {
    const Size base = Label::create("Lv 10", 22)->getContentSize();
    EXPECT_EQ(Label::create("Lv 10", 22, "arial")->getContentSize(), base);
    const std::string missing = (harness.tempDir() / "none.ttf").string();
    EXPECT_EQ(Label::create("Lv 10", 22, missing)->getContentSize(), base);
    EXPECT_EQ(Label::create("Lv 10", 22, missing)->getContentSize(), base);
    EXPECT_EQ(errorsMentioning("none.ttf"), 1);
}

TEST_F(LabelTest, WithoutTheFontSizesAreEstimatedAndReportedOnce) {
    Label::setDefaultFontPath((harness.tempDir() / "gone.ttc").string());
    auto label = Label::create("关卡ab", 20);
    EXPECT_EQ(label->getContentSize(), Size(20 + 20 + 11 + 11, 25));
    label->setString("关卡ab\n关");
    // The estimated width is that of the longest line, still 62; the height is two lines of 25.
    EXPECT_EQ(label->getContentSize(), Size(62, 50));
    EXPECT_EQ(errorsMentioning("gone.ttc"), 1);
}

}  // namespace
