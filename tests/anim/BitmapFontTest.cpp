/*
 * Tests reading of text-format .fnt files and the label layout built on them. The parser tests
 * pass text straight to BitmapFont::parse(), where the path serves to place the page files. The
 * label tests write the same font to the scratch directory and compare sizes and glyph boxes with
 * sums worked out from its metrics. Damaged input has two outcomes: the bad line is dropped and
 * logged while the font survives, or there is no font at all.
 */
#include <string>

#include "AnimTestSupport.h"
#include "engine/BitmapLabel.h"

namespace {

using anim_test::AnimTest;
using engine::BitmapFont;
using engine::BitmapLabel;
using engine::Rect;
using engine::Size;
using engine::TextHAlignment;

// Digits, "/", a space and two Chinese glyphs (ids 20851 = 关, 21345 = 卡), with one kerning pair.
const char* kFont = R"(info face="Prices Bold" size=24 bold=1 italic=0 charset="" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing=1,1
common lineHeight=30 base=24 scaleW=128 scaleH=64 pages=1 packed=0
page id=0 file="prices_0.png"
chars count=6
char id=49   x=0  y=0  width=10 height=20 xoffset=1 yoffset=4 xadvance=12 page=0 chnl=15
char id=50   x=12 y=0  width=12 height=20 xoffset=0 yoffset=4 xadvance=13 page=0 chnl=15
char id=47   x=26 y=0  width=8  height=24 xoffset=0 yoffset=2 xadvance=8  page=0 chnl=15
char id=32   x=0  y=0  width=0  height=0  xoffset=0 yoffset=0 xadvance=6  page=0 chnl=15
char id=20851 x=36 y=0 width=24 height=24 xoffset=0 yoffset=3 xadvance=25 page=0 chnl=15
char id=21345 x=62 y=0 width=24 height=24 xoffset=0 yoffset=3 xadvance=25 page=0 chnl=15
kernings count=1
kerning first=49 second=50 amount=-2
)";

// Adds nothing of its own; the base fixture clears the font cache around each test, so tests may
// reuse the name "prices.fnt".
class BitmapFontTest : public AnimTest {};

TEST_F(BitmapFontTest, ReadsCommonPagesGlyphsAndKerning) {
    auto font = BitmapFont::parse(kFont, "res/fonts/prices.fnt");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->getFace(), "Prices Bold");
    EXPECT_EQ(font->getSize(), 24);
    EXPECT_EQ(font->getLineHeight(), 30);
    EXPECT_EQ(font->getBase(), 24);
    EXPECT_EQ(font->getPageSize(), Size(128, 64));
    ASSERT_EQ(font->getPageFiles().size(), 1u);
    // The page name in the file is relative and gets the directory of the .fnt path put before it.
    EXPECT_EQ(font->getPageFiles().at(0), "res/fonts/prices_0.png");
    EXPECT_EQ(font->getGlyphCount(), 6u);

    const auto* guan = font->getGlyph(U'关');
    ASSERT_TRUE(guan);
    EXPECT_EQ(guan->rect, Rect(36, 0, 24, 24));
    EXPECT_EQ(guan->yOffset, 3);
    EXPECT_EQ(guan->xAdvance, 25);
    EXPECT_EQ(font->getKerning(U'1', U'2'), -2);
    // Kerning depends on the order: the pair is declared for 1 then 2, so the reverse gives 0.
    EXPECT_EQ(font->getKerning(U'2', U'1'), 0);
    EXPECT_TRUE(errors.empty());
}

// What common font writers produce: a byte-order mark, metrics with fractions, fractional kerning.
TEST_F(BitmapFontTest, ReadsFractionsKerningAndAByteOrderMark) {
    // The three bytes at the start are the UTF-8 byte-order mark. The first glyph line mixes
    // fractions into its rectangle, and the second has a plus sign before its x.
    const std::string text = "\xEF\xBB\xBFinfo face=\"Soft\" size=31.5\n"
                             "common lineHeight=38.41 base=29.6 scaleW=256 scaleH=128 pages=1\n"
                             "page id=0 file=\"soft.png\"\nchars count=2\n"
                             "char id=65 x=10.6 y=0.4 width=20.5 height=30 xoffset=-0.5 yoffset=3.25 xadvance=31.64 page=0\n"
                             "char id=66 x=+40 y=0 width=20 height=30 xoffset=0 yoffset=3 xadvance=21 page=0\n"
                             "kernings count=1\nkerning first=65 second=66 amount=-1.5\n";
    auto font = BitmapFont::parse(text, "soft.fnt");
    ASSERT_TRUE(font);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(font->getFace(), "Soft") << "the mark does not hide the info line";
    EXPECT_EQ(font->getSize(), 32);
    EXPECT_DOUBLE_EQ(font->getLineHeight(), 38.41);
    EXPECT_DOUBLE_EQ(font->getBase(), 29.6);
    const auto* a = font->getGlyph(U'A');
    ASSERT_TRUE(a);
    // 10.6 becomes 11, 0.4 becomes 0 and 20.5 becomes 21. Offsets, advances and kerning keep their
    // fractions.
    EXPECT_EQ(a->rect, Rect(11, 0, 21, 30)) << "texels are whole";
    EXPECT_DOUBLE_EQ(a->xOffset, -0.5);
    EXPECT_DOUBLE_EQ(a->xAdvance, 31.64);
    ASSERT_TRUE(font->getGlyph(U'B'));
    EXPECT_EQ(font->getGlyph(U'B')->rect.minX(), 40);
    EXPECT_DOUBLE_EQ(font->getKerning(U'A', U'B'), -1.5);
}

// Damage a font writer never makes is reported: a count that does not match (a file cut short), a value
// that is no finite number, an id with a fraction, bytes that are not UTF-8.
TEST_F(BitmapFontTest, ReportsCutsBadNumbersAndBadBytes) {
    struct Case {
        const char* name;
        std::string lines;
        size_t glyphs;
    };
    const std::string head = "common lineHeight=20 base=16\npage id=0 file=\"p.png\"\n";
    const std::string a = "char id=65 x=0 y=0 width=4 height=4 xadvance=5\n";
    // Each case holds the sound glyph 65, and glyph 66 where present is damaged, so a count of 1
    // shows that just the bad line was lost. The id past Unicode is 2^32 + 66, which would pass
    // for 66 if cut to 32 bits; 1e400 is beyond the largest double, about 1.8e308; \xC3 is a lead
    // byte without its second byte.
    const Case cases[] = {
        {"fewer glyphs than declared", "chars count=2\n" + a, 1},
        {"cut inside the last line", "chars count=2\n" + a + "char id=66 x=0 y=0 wid", 1},
        {"infinite advance", "char id=66 x=0 y=0 width=4 height=4 xadvance=inf\n" + a, 1},
        {"advance past a double", "char id=66 x=0 y=0 width=4 height=4 xadvance=1e400\n" + a, 1},
        {"fractional id", "char id=66.5 x=0 y=0 width=4 height=4\n" + a, 1},
        {"id past Unicode", "char id=4294967362 x=0 y=0 width=4 height=4\n" + a, 1},
        {"not UTF-8", "char id=66 x=0 y=0 width=4 height=4 letter=\"\xC3\"\n" + a, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        errors.clear();
        auto font = BitmapFont::parse(head + c.lines, "bad.fnt");
        ASSERT_TRUE(font);
        EXPECT_EQ(font->getGlyphCount(), c.glyphs);
        EXPECT_FALSE(errors.empty());
    }
}

TEST_F(BitmapFontTest, SkipsMalformedLinesAndRejectsWhatIsNoFont) {
    struct Case {
        const char* name;
        std::string text;
        bool isFont;
        size_t glyphs;
    };
    const std::string head = "common lineHeight=20 base=16\npage id=0 file=\"p.png\"\n";
    // A font needs a common line with a line height above zero and a page; without them parse()
    // returns no value and the glyph count in the case is not looked at. The other cases lose only
    // the malformed line: "4x" is rejected whole and not read as 4.
    const Case cases[] = {
        {"glyph without id", head + "char x=0 y=0 width=4 height=4\nchar id=65 x=0 y=0 width=4 height=4\n", true, 1},
        {"number with junk", head + "char id=65 x=0 y=0 width=4x height=4\n", true, 0},
        {"open quote", head + "char id=65 x=0 y=0 width=4 height=4\npage id=1 file=\"q.png\n", true, 1},
        {"negative size", head + "char id=66 x=0 y=0 width=-4 height=4\n", true, 0},
        {"no common", "page id=0 file=\"p.png\"\nchar id=65 x=0 y=0 width=4 height=4\n", false, 0},
        {"no page", "common lineHeight=20 base=16\n", false, 0},
        {"zero line height", "common lineHeight=0\npage id=0 file=\"p.png\"\n", false, 0},
        {"not a font at all", "\x89PNG\r\n", false, 0},
    };
    for (const Case& c : cases) {
        errors.clear();
        auto font = BitmapFont::parse(c.text, "bad.fnt");
        EXPECT_EQ(font.has_value(), c.isFont) << c.name;
        if (font) {
            EXPECT_EQ(font->getGlyphCount(), c.glyphs) << c.name;
        }
        EXPECT_FALSE(errors.empty()) << c.name;
    }
}

TEST_F(BitmapFontTest, LabelSizeComesFromTheGlyphMetrics) {
    // No image is written for the page. Sizes come from the metrics alone, and the test expects no
    // error to be logged.
    const std::string path = writeFile("prices.fnt", kFont);
    auto label = BitmapLabel::create("12/关卡", path);
    // 1 (12) + kerning (-2) + 2 (13) + / (8) + 关 (25) + 卡 (25).
    EXPECT_EQ(label->getContentSize(), Size(81, 30));
    auto twoLines = BitmapLabel::create("12\n关卡", path);
    EXPECT_EQ(twoLines->getContentSize(), Size(50, 60));
    EXPECT_EQ(twoLines->getString(), "12\n关卡");

    // Glyphs hang from the line's top by their y offset; the second line sits one line height lower.
    const auto& placed = twoLines->getPlacedGlyphs();
    // Four glyphs for five characters: the line break gets no entry.
    ASSERT_EQ(placed.size(), 4u);
    EXPECT_EQ(placed[0].rect, Rect(1, 60 - 4 - 20, 10, 20));
    // The second glyph starts at 12 - 2 = 10: the advance of the first one plus the kerning. The y
    // axis points up, so the bottom edge is 60 - 4 - 20 = 36.
    EXPECT_EQ(placed[1].rect, Rect(10, 60 - 4 - 20, 12, 20));
    EXPECT_EQ(placed[2].rect, Rect(0, 30 - 3 - 24, 24, 24));

    label->setString("");
    // An empty string has no height either, not that of one empty line.
    EXPECT_EQ(label->getContentSize(), Size(0, 0));
    EXPECT_TRUE(errors.empty());
}

TEST_F(BitmapFontTest, AlignmentPlacesShortLinesWithinTheWidest) {
    const std::string path = writeFile("prices.fnt", kFont);
    struct Case {
        TextHAlignment alignment;
        double x;  // of the short line's first glyph
    };
    for (const Case c : {Case{TextHAlignment::Left, 0}, Case{TextHAlignment::Center, 12.5},
                         Case{TextHAlignment::Right, 25}}) {
        auto label = BitmapLabel::create("关卡\n关", path, 0, c.alignment);
        ASSERT_EQ(label->getPlacedGlyphs().size(), 3u);
        // Index 2 is the lone glyph of the second line. The widest line takes 50 and this one 25,
        // so 25 are left over: none, half or all of it goes before the glyph, whose x offset is 0.
        EXPECT_EQ(label->getPlacedGlyphs()[2].rect.minX(), c.x);
    }
}

TEST_F(BitmapFontTest, MissingGlyphsAndFontsAreReportedAndTheTextKept) {
    const std::string path = writeFile("prices.fnt", kFont);
    auto label = BitmapLabel::create("1x1x", path);
    // The two known digits give 2 * 12 = 24, and the missing glyph adds no width. It occurs twice
    // in the text but is reported once.
    EXPECT_EQ(label->getContentSize().width, 24);
    EXPECT_EQ(errorsMentioning("no glyph"), 1);

    // A font that cannot be read still gives a label, which keeps its string and has no size.
    auto lost = BitmapLabel::create("123", (harness.tempDir() / "missing.fnt").string());
    EXPECT_EQ(lost->getString(), "123");
    EXPECT_EQ(lost->getContentSize(), Size(0, 0));
    EXPECT_GE(errorsMentioning("missing.fnt"), 1);
}

}  // namespace
