// The resources the configuration names are all there and readable: every file of the path tables exists,
// every sprite sheet loads, every item-art frame is in a sheet, and the bitmap fonts carry the characters of
// the texts they show. A failure names the table member and the path.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "config.h"
#include "engine/FileUtils.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/testing/Harness.h"
#include "engine/testing/LogRecorder.h"
#include "engine/ui/LayoutLoader.h"

namespace {

// Checks the game's resource files against the names in its configuration. The tables below pair
// each path with a readable name for failure messages, and the tests walk them: files must exist,
// sheets must load, item art must be found among the loaded frames. Fonts are read by a small
// parser here and compared with the decoded characters of their texts. Layouts are tested apart,
// under a harness and with their log recorded. The sheet, frame and texture caches are shared, so
// the fixture empties them around each of its tests.
struct Entry {
    std::string name;  // table::member
    std::string path;
};

// Builds both halves from one spelling, so they cannot drift apart: ENTRY(GAME_IMAGE, JET_FILE)
// gives the name "GAME_IMAGE::JET_FILE" and the value of that member. A member that no longer
// exists stops the build.
#define ENTRY(table, member) Entry{#table "::" #member, table::member}

// Used by three tests: for existence, for loading, and as the pool in which item art is looked up.
// Art whose sheet is not listed here is reported as a missing frame.
const std::vector<Entry> kSheets = {
    ENTRY(GAME_IMAGE, ANIMATION_BURN_FILE), ENTRY(GAME_IMAGE, ANIMATION_HIT_FILE),
    ENTRY(GAME_IMAGE, BB_ANIM_FILE),        ENTRY(GAME_IMAGE, CON_EFFECT_FILE),
    ENTRY(GAME_IMAGE, ENEMY_BULLET_FILE),   ENTRY(GAME_IMAGE, ENEMY_PLANE_FILE),
    ENTRY(GAME_IMAGE, FIREBALL_FILE),       ENTRY(GAME_IMAGE, GAME_OVER_FILE),
    ENTRY(GAME_IMAGE, GUIDE_FILE),          ENTRY(GAME_IMAGE, ITEM_ANIMATE_FILE),
    ENTRY(GAME_IMAGE, JET_FILE),            ENTRY(GAME_IMAGE, LOTTERY_FILE_1),
    ENTRY(GAME_IMAGE, LOTTERY_FILE_2),      ENTRY(GAME_IMAGE, NUM_ANIM_FILE),
    ENTRY(GAME_IMAGE, PLAYER_BULLET_FILE),  ENTRY(GAME_IMAGE, PROPS_FILE),
    ENTRY(GAME_IMAGE, REWARD_FILE),         ENTRY(GAME_IMAGE, TOUCH_EFFECT_FILE),
    ENTRY(GAME_IMAGE, WARNING_FILE),        ENTRY(GAME_IMAGE, WORLD_FILE),
    ENTRY(GAME_IMAGE, WORLD_STAR_FILE),     ENTRY(GAME_IMAGE, ZHANSHI_FILE),
    ENTRY(GAME_IMAGE, ZHUJIEMIAN_FILE),
    // the hub's other preloaded sheets, named by path where they are loaded
    Entry{"hub sheet 4", "res/cui/newui/qitatishi.plist"},
    Entry{"hub sheet 5", "res/cui/newui/tongyong.plist"},
    Entry{"hub sheet 7", "res/cui/newui/qitauijiemian.plist"},
    Entry{"hub sheet 8", "res/animation/ui_animate.plist"},
};

// Checked for existence only. The last two entries have no matching sheet in the table above.
const std::vector<Entry> kImages = {
    ENTRY(GAME_IMAGE, ANIMATION_BURN_IMAGE), ENTRY(GAME_IMAGE, ANIMATION_HIT_IMAGE),
    ENTRY(GAME_IMAGE, BB_ANIM_IMAGE),        ENTRY(GAME_IMAGE, CON_EFFECT_IMAGE),
    ENTRY(GAME_IMAGE, ENEMY_BULLET_IMAGE),   ENTRY(GAME_IMAGE, ENEMY_PLANE_IMAGE),
    ENTRY(GAME_IMAGE, FIREBALL_IMG),         ENTRY(GAME_IMAGE, GAME_OVER_IMAGE),
    ENTRY(GAME_IMAGE, GUIDE_IMG),            ENTRY(GAME_IMAGE, ITEM_ANIMATE_IMG),
    ENTRY(GAME_IMAGE, JET_IMAGE),            ENTRY(GAME_IMAGE, LOTTERY_IMG_1),
    ENTRY(GAME_IMAGE, LOTTERY_IMG_2),        ENTRY(GAME_IMAGE, NUM_ANIM_IMAGE),
    ENTRY(GAME_IMAGE, PLAYER_BULLET_IMAGE),  ENTRY(GAME_IMAGE, PROPS_IMAGE),
    ENTRY(GAME_IMAGE, REWARD_IMAGE),         ENTRY(GAME_IMAGE, TOUCH_EFFECT_IMAGE),
    ENTRY(GAME_IMAGE, WARNING_IMAGE),        ENTRY(GAME_IMAGE, WORLD_IMAGE),
    ENTRY(GAME_IMAGE, WORLD_STAR_IMAGE),     ENTRY(GAME_IMAGE, ZHANSHI_IMG),
    ENTRY(GAME_IMAGE, ZHUJIEMIAN_IMG),       ENTRY(GAME_IMAGE, INDEX_BG_IMAGE),
    ENTRY(GAME_IMAGE, SPLASH_IMAGE),
};

// Sounds are checked for existence, not decoded.
const std::vector<Entry> kSounds = {
    ENTRY(GAME_SOUND, MENU_BG),           ENTRY(GAME_SOUND, GAME_BG_0),
    ENTRY(GAME_SOUND, GAME_BOSS_BG),      ENTRY(GAME_SOUND, TOUCH_EFFECT),
    ENTRY(GAME_SOUND, BOOM_EFFECT),       ENTRY(GAME_SOUND, FLYAWAY_EFFECT),
    ENTRY(GAME_SOUND, GET_DIAMOND_EFFECT), ENTRY(GAME_SOUND, LEVEL_UP_EFFECT),
    ENTRY(GAME_SOUND, POWERFULL_EFFECT),  ENTRY(GAME_SOUND, REWARD_EFFECT),
    ENTRY(GAME_SOUND, LIGHTBOOM_EFFECT),  ENTRY(GAME_SOUND, SHEILD_LOSE_EFFECT),
    ENTRY(GAME_SOUND, TTO_EFFECT),        ENTRY(GAME_SOUND, WARNING_EFFECT),
    ENTRY(GAME_SOUND, LEVEL_UNLOCK_EFFECT), ENTRY(GAME_SOUND, OPEN_TRANSFORM_EFFECT),
    ENTRY(GAME_SOUND, CONSOLIDATE_EFFECT), ENTRY(GAME_SOUND, UPGRADE_EFFECT),
};

// This list serves the existence check. The glyph test keeps its own list of fonts with their
// texts, so a new font needs an entry in both to be fully covered.
const std::vector<Entry> kFonts = {
    ENTRY(GAME_FNT, SHISHANG_FNT),
    ENTRY(GAME_FNT, SS_FNT),
};

// Written by each screen with its own work; joins kFileTables once they are in.
const std::vector<Entry> kLayouts = {
    ENTRY(GAME_UI, N_TOP_UI),           ENTRY(GAME_UI, N_NORMAL_DIALOG),
    ENTRY(GAME_UI, N_XINGXING_DIALOG),  ENTRY(GAME_UI, N_SELL_DIALOG_UI),
    ENTRY(GAME_UI, N_INCREASE_DIALOG),  ENTRY(GAME_UI, N_ZHANDOULI_DIALOG),
    ENTRY(GAME_UI, N_INFO_DIALOG_UI),   ENTRY(GAME_UI, N_RM_DIALOG_UI),
    ENTRY(GAME_UI, N_MAIN_UI),          ENTRY(GAME_UI, N_PAUSE_UI),
    ENTRY(GAME_UI, N_WIN_UI),           ENTRY(GAME_UI, N_LOSE_UI),
    ENTRY(GAME_UI, N_INDEX_UI),         ENTRY(GAME_UI, N_LEVEL_INFO_UI),
    ENTRY(GAME_UI, N_LEVEL_INFO_BOSS_UI), ENTRY(GAME_UI, N_TASK_UI),
    ENTRY(GAME_UI, N_TASK_ITEM_UI),     ENTRY(GAME_UI, N_SHOP_UI),
    ENTRY(GAME_UI, N_LOTTERY_UI),       ENTRY(GAME_UI, N_PLANE_UI),
    ENTRY(GAME_UI, N_ZHUANGBEIXX_DIALOG_UI), ENTRY(GAME_UI, N_CONSOLIDATE_UI),
    ENTRY(GAME_UI, N_UPGRADE_UI),       ENTRY(GAME_UI, N_EQUIPMENT_SEL_UI),
    ENTRY(GAME_UI, N_DEPOT_UI),         ENTRY(GAME_UI, N_PLANE_SHOW_UI),
};

// The tables whose files must all exist; a new table is checked once its address is added here.
const std::vector<const std::vector<Entry>*> kFileTables = {&kSheets, &kImages, &kSounds, &kFonts};

// The array length is deduced, so a table can grow without a change here. The index goes into the
// name: the first entry of PROPS_MATERIAL_IMG is reported as "PROPS_MATERIAL_IMG[0]".
template <size_t N>
void addFrames(std::vector<Entry>& out, const char* table, const std::array<const char*, N>& frames) {
    for (size_t i = 0; i < N; ++i) out.push_back({std::string(table) + "[" + std::to_string(i) + "]", frames[i]});
}

// Collects the normal and shadow pictures of the items and the quality pictures in one list. These
// entries hold frame names inside sheets, not file paths, so they must stay out of kFileTables.
std::vector<Entry> itemArtFrames() {
    std::vector<Entry> out;
    addFrames(out, "EQUIMENT_PLANE_IMG", EQUIMENT_PLANE_IMG);
    addFrames(out, "EQUIMENT_WEAPON_IMG", EQUIMENT_WEAPON_IMG);
    addFrames(out, "EQUIMENT_WINGMAN_IMG", EQUIMENT_WINGMAN_IMG);
    addFrames(out, "EQUIMENT_ARMOR_IMG", EQUIMENT_ARMOR_IMG);
    addFrames(out, "EQUIMENT_PLANE_SHADOW_IMG", EQUIMENT_PLANE_SHADOW_IMG);
    addFrames(out, "EQUIMENT_WEAPON_SHADOW_IMG", EQUIMENT_WEAPON_SHADOW_IMG);
    addFrames(out, "EQUIMENT_WINGMAN_SHADOW_IMG", EQUIMENT_WINGMAN_SHADOW_IMG);
    addFrames(out, "EQUIMENT_ARMOR_SHADOW_IMG", EQUIMENT_ARMOR_SHADOW_IMG);
    addFrames(out, "PROPS_RESOUCE_IMG", PROPS_RESOUCE_IMG);
    addFrames(out, "PROPS_RESOUCE_SHADOW_IMG", PROPS_RESOUCE_SHADOW_IMG);
    addFrames(out, "PROPS_MATERIAL_IMG", PROPS_MATERIAL_IMG);
    addFrames(out, "PROPS_MATERIAL_SHADOW_IMG", PROPS_MATERIAL_SHADOW_IMG);
    addFrames(out, "N_EQUIMENT_QUARITY_IMG", N_EQUIMENT_QUARITY_IMG);
    return out;
}

// Turns UTF-8 into code points, the form in which a font file lists its glyphs. The input is taken
// to be well formed, as the literals of this program are. Example: 机 is E6 9C BA; the first byte
// gives length 3 and the bits 6, the next makes 0x19C, the last 0x673A.
std::u32string decodeUtf8(const std::string& s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        // Without the cast, a signed char would make bytes from 0x80 up negative, and they would
        // pass for one-byte characters.
        const unsigned char b = static_cast<unsigned char>(s[i]);
        const int len = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        // The mask strips the length marker from the first byte: for length 2 it is 0x1F, for 3 it
        // is 0x0F, for 4 it is 0x07.
        char32_t c = len == 1 ? b : b & (0xFF >> (len + 1));
        // Each following byte adds its low six bits. The second condition keeps a sequence cut off
        // by the end of the string from being read past it.
        for (int k = 1; k < len && i + k < s.size(); ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(c);
        i += len;
    }
    return out;
}

// What a bitmap font (a text .fnt file) declares: its glyphs and its page pictures.
struct FontFile {
    // A set, because the one question asked of it is whether a character is present.
    std::set<char32_t> glyphs;
    std::vector<std::string> pages;
};

// Finds key=value in a line of the font file, quoted or not, and gives an empty string if the key
// is absent. The space put before the key keeps it from matching the tail of a longer one. In
// "char id=65 x=2", "id" is found at 4, the value starts at 4 + 2 + 2 = 8 and ends before the
// space at 10, giving "65".
std::string valueOf(const std::string& line, const std::string& key) {
    const size_t at = line.find(" " + key + "=");
    if (at == std::string::npos) return {};
    size_t from = at + key.size() + 2, to = from;
    if (line[from] == '"') {
        // Steps over the opening quote first, so the search finds the closing one; a quoted file
        // name may thus contain spaces.
        to = line.find('"', ++from);
    } else {
        to = line.find(' ', from);
    }
    // A value that is last on its line has no space after it and runs to the line's end.
    return line.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

FontFile readFont(const std::string& text) {
    FontFile font;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // rfind with position 0 tests for a prefix. The space after "char" matters: it keeps out a
        // "chars count=..." line, which has no id, and std::stoul throws on the empty string that
        // would result.
        if (line.rfind("char ", 0) == 0) font.glyphs.insert(static_cast<char32_t>(std::stoul(valueOf(line, "id"))));
        if (line.rfind("page ", 0) == 0) font.pages.push_back(valueOf(line, "file"));
    }
    return font;
}

class ResourcesTest : public ::testing::Test {
protected:
    // Resets before the test as well as after it, since the caches are shared with whatever else
    // ran in this process, and leftovers could hide a missing file or raise the frame count.
    void SetUp() override {
        engine::FileUtils::resetInstance();
        engine::SpriteFrameCache::resetInstance();
        engine::TextureCache::resetInstance();
        auto& files = engine::FileUtils::instance();
        files.addSearchPath("src/");
        files.addSearchPath("res/");
    }
    void TearDown() override {
        engine::SpriteFrameCache::resetInstance();
        engine::TextureCache::resetInstance();
        engine::FileUtils::resetInstance();
    }
};

TEST_F(ResourcesTest, EveryFileTheTablesNameExists) {
    for (const auto* table : kFileTables) {
        for (const Entry& e : *table) {
            // EXPECT and not ASSERT, so one run lists all missing files.
            EXPECT_TRUE(engine::FileUtils::instance().hasFile(e.path)) << e.name << ": missing " << e.path;
        }
    }
}

TEST_F(ResourcesTest, EverySheetLoadsWithItsTexture) {
    auto& frames = engine::SpriteFrameCache::instance();
    for (const Entry& sheet : kSheets) {
        EXPECT_TRUE(frames.loadSheet(sheet.path)) << sheet.name << ": cannot load " << sheet.path;
    }
    // A floor under the total: sheets that load but bring few frames would pass the loop above.
    // The caches were empty at the start, so the count comes from these sheets alone.
    EXPECT_GT(frames.size(), 500u);
}

TEST_F(ResourcesTest, EveryItemArtFrameIsInASheet) {
    auto& frames = engine::SpriteFrameCache::instance();
    // The result is not checked here; a sheet that fails to load shows up below as missing frames,
    // and the previous test names the sheet itself.
    for (const Entry& sheet : kSheets) frames.loadSheet(sheet.path);
    for (const Entry& art : itemArtFrames()) {
        EXPECT_TRUE(frames.hasSpriteFrame(art.path)) << art.name << ": no frame " << art.path;
    }
    // the goods icons not in the tables: bomb and shield
    for (const char* frame : {"anniu.png", "hudunanniu_1.png", "dazhao.png"}) {
        EXPECT_TRUE(frames.hasSpriteFrame(frame)) << "no frame " << frame;
    }
}

// Each font shows texts of the configuration; a missing glyph would leave a gap in the caption.
TEST_F(ResourcesTest, FontsCarryTheCharactersOfTheirTexts) {
    struct Case {
        const char* font;
        // Texts are compared character by character, spaces included: "装 备" also requires a glyph
        // for U+0020.
        std::vector<const char*> texts;
    };
    const std::vector<Case> cases = {
        {GAME_FNT::SHISHANG_FNT,
         {GAME_TEXT::JITI, GAME_TEXT::FASHEQI, GAME_TEXT::FUJI, GAME_TEXT::HUJIA, GAME_TEXT::CAILIAO,
          GAME_TEXT::ZIYUAN, "Lv. 100/100 12345/s", "机械元器件UFO芯片核心技术图时空金宝石"}},
        {GAME_FNT::SS_FNT, {"单价:", "售价", "0123456789"}},
        {"res/guide/guidefont.fnt",
         {GAME_GUIDE_TEXT::TEXT_1, GAME_GUIDE_TEXT::TEXT_3, GAME_GUIDE_TEXT::TEXT_10, GAME_GUIDE_TEXT::TEXT_11,
          GAME_GUIDE_TEXT::TEXT_12, GAME_GUIDE_TEXT::TEXT_13, GAME_GUIDE_TEXT::TEXT_14, GAME_GUIDE_TEXT::TEXT_15,
          GAME_GUIDE_TEXT::TEXT_16}},
        {"res/cui/newui/font2.fnt", {"购买", "装 备", "已装备"}},
        {"res/cui/newui/font1.fnt", {"0123456789"}},
    };
    for (const Case& c : cases) {
        const auto text = engine::FileUtils::instance().readText(c.font);
        ASSERT_TRUE(text) << "cannot read " << c.font;
        const FontFile font = readFont(*text);
        // The texts must find their glyphs on a single page picture, and the ASSERT also guards
        // the use of pages[0] below.
        ASSERT_EQ(font.pages.size(), 1u) << c.font;
        // The page is named relative to the font file, so the font's folder is put in front:
        // "res/cui/newui/font2.fnt" gives "res/cui/newui/". A path without a slash would give an
        // empty folder, as npos + 1 wraps to 0.
        const std::string folder = std::string(c.font).substr(0, std::string(c.font).rfind('/') + 1);
        EXPECT_TRUE(engine::TextureCache::instance().addImage(folder + font.pages[0])) << c.font << ": no page picture";
        for (const char* text : c.texts) {
            for (char32_t ch : decodeUtf8(text)) {
                // The cast prints the code point as a number, which stays readable where the
                // character itself does not: a missing 机 is reported as U+673a.
                EXPECT_TRUE(font.glyphs.count(ch)) << c.font << " lacks U+" << std::hex << static_cast<unsigned>(ch)
                                                   << " of \"" << text << "\"";
            }
        }
    }
}

}  // namespace

// Layouts come with their screens: each one written so far must load without a single logged error, so a
// misspelt frame or key is caught here rather than on screen.
TEST(Layouts, EveryWrittenLayoutLoadsCleanly) {
    engine::test::Harness harness;
    auto& files = engine::FileUtils::instance();
    files.addSearchPath("src/");
    files.addSearchPath("res/");
    // A copy, so that the sample layout can join the list without changing the shared table.
    std::vector<Entry> layouts = kLayouts;
    layouts.push_back({"sample layout", "res/ui/sample_layout.json"});
    int written = 0;
    for (const Entry& e : layouts) {
        // A layout that does not exist yet is passed over without failing, which is why the number
        // actually loaded is counted and checked at the end.
        if (!files.hasFile(e.path)) continue;
        ++written;
        // A new recorder for each layout, so errors are charged to the layout that caused them.
        engine::test::LogRecorder log;
        EXPECT_NE(engine::ui::loadLayout(e.path), nullptr) << e.name << ": " << e.path << " does not load";
        EXPECT_EQ(log.errors(), 0) << e.name << ": " << e.path << " logs "
                                   << (log.lines().empty() ? std::string() : log.lines().front().second);
    }
    // Without this floor a wrong search path would skip every layout and the test would pass
    // having loaded none. It is a minimum, so further layouts do not break it.
    EXPECT_GE(written, 9) << "the top bar's, the dialogs' and the sample layout";
}
