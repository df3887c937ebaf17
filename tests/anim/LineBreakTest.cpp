// Line breaking, seen through a bitmap label whose every glyph advances 10 pixels.
#include <set>
#include <string>
#include <vector>

#include "AnimTestSupport.h"
#include "engine/BitmapLabel.h"

namespace {

using anim_test::AnimTest;
using engine::BitmapLabel;

// A font of 10-pixel glyphs for every character of `texts` (ids are code points, found from UTF-8).
std::string evenFont(const std::vector<std::string>& texts) {
    std::set<char32_t> chars{U' '};
    for (const auto& t : texts) {
        for (size_t i = 0; i < t.size();) {
            const auto b = static_cast<unsigned char>(t[i]);
            const int n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
            char32_t c = n == 1 ? b : b & (0x3F >> (n - 1));
            for (int k = 1; k < n; ++k) c = (c << 6) | (static_cast<unsigned char>(t[i + k]) & 0x3F);
            chars.insert(c);
            i += n;
        }
    }
    std::string fnt = "info face=\"even\" size=10\ncommon lineHeight=12 base=10 scaleW=64 scaleH=64 pages=1\n"
                      "page id=0 file=\"even.png\"\n";
    for (char32_t c : chars)
        fnt += "char id=" + std::to_string(c) + " x=0 y=0 width=8 height=10 xoffset=1 yoffset=1 xadvance=10 page=0\n";
    return fnt;
}

class LineBreakTest : public AnimTest {};

TEST_F(LineBreakTest, BreaksAtNewlinesSpacesAndBetweenChineseCharacters) {
    struct Case {
        std::string text;
        double width;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"one\ntwo", 0, {"one", "two"}},
        {"a\n\nb", 0, {"a", "", "b"}},
        {"a long line stays whole", 0, {"a long line stays whole"}},
        {"fire at will", 70, {"fire at", "will"}},
        {"fire   at will", 50, {"fire", "at", "will"}},
        {"强化装备成功", 40, {"强化装备", "成功"}},
        {"等级Lv10", 30, {"等级", "Lv1", "0"}},
        // Closing punctuation stays with the character before it.
        {"确定，取消", 20, {"确", "定，", "取消"}},
        // A word wider than the line is cut where it overflows; nothing is lost.
        {"abcdefgh", 30, {"abc", "def", "gh"}},
        {"第一行\n第二行字", 30, {"第一行", "第二行", "字"}},
    };
    std::vector<std::string> texts;
    for (const Case& c : cases) texts.push_back(c.text);
    const std::string font = writeFile("even.fnt", evenFont(texts));
    for (const Case& c : cases) {
        auto label = BitmapLabel::create(c.text, font, c.width);
        EXPECT_EQ(label->getLines(), c.expected) << c.text << " @" << c.width;
    }
    EXPECT_TRUE(errors.empty());
}

}  // namespace
