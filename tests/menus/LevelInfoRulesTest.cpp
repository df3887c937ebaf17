// The level panel's rules without the panel: the story cut, the drop preview, the attempts left, the
// player's power and the outcome of Start for each refusal and for a launch.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "MenuFixture.h"
#include "app/layers/common/GoodsIcon.h"
#include "app/layers/menus/LevelInfoRules.h"
#include "app/tables/dataLevel.h"

namespace menus_test {
namespace {

using LevelInfoRules::StartOutcome;

// times counts pieces, not bytes: "敌" takes 3 bytes in UTF-8, so 24 of them make 72 bytes. Zero
// times gives an empty string.
std::string repeat(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

// Checks the structure only: each lead byte must be followed by its full number of continuation
// bytes. That is enough to find a character cut in two; overlong forms are not looked for.
bool isValidUtf8(const std::string& text) {
    for (size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        // The lead byte's top bits give the number of bytes that follow: 0xE6, which begins "敌",
        // shifted right by 4 is 0xE, so 2. A continuation byte such as 0x95 matches no pattern and
        // gets 9, the mark for invalid.
        const size_t extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : 9;
        // For longer characters the last byte's index must lie inside the text: with only two
        // bytes of "敌" left at i = 0, 0 + 2 >= 2 fails. The added 1 for single bytes keeps this
        // test from rejecting them.
        if (extra == 9 || i + extra >= text.size() + (extra == 0)) return false;  // unknown or cut short
        for (size_t k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        i += extra + 1;
    }
    return true;
}

// The limits count bytes per line: 72 bytes hold 24 of these 3-byte characters and 81 hold 27. Of
// 60 characters at 72 bytes, 48 are shown and 12 dropped. An empty story still gives the line
// break.
TEST(StoryCut, FortyChineseCharactersMakeTwoLinesOfTheirPanelsWidth) {
    const std::string story = repeat("敌", 40);
    EXPECT_EQ(LevelInfoRules::cutStory(story, LevelInfoRules::kNormalStoryBytes), repeat("敌", 24) + "\n" + repeat("敌", 16));
    EXPECT_EQ(LevelInfoRules::cutStory(story, LevelInfoRules::kBossStoryBytes), repeat("敌", 27) + "\n" + repeat("敌", 13));
    EXPECT_EQ(LevelInfoRules::cutStory(repeat("敌", 60), 72), repeat("敌", 24) + "\n" + repeat("敌", 24))
        << "what lies beyond the second line is not shown";
    EXPECT_EQ(LevelInfoRules::cutStory("", 72), "\n");
}

// In these cases the limit falls inside a character, so the line has to end earlier. "A" and 23
// characters make 70 bytes, and a 24th would reach 73, past 72. With 4-byte characters and a limit
// of 81, the line ends at 80.
TEST(StoryCut, ACutNeverSplitsACharacter) {
    struct Case {
        const char* name;
        std::string story;
        size_t bytes;
    };
    const Case cases[] = {
        {"one_ascii_letter_first", "A" + repeat("敌", 40), 72},
        {"two_ascii_letters_first", "AB" + repeat("敌", 40), 81},
        {"four_byte_characters", repeat("\xF0\x9F\x9A\x80", 40), 81},
        {"two_byte_characters", "x" + repeat("\xC3\xA9", 80), 72},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string cut = LevelInfoRules::cutStory(c.story, c.bytes);
        const size_t lineBreak = cut.find('\n');
        ASSERT_NE(lineBreak, std::string::npos);
        EXPECT_TRUE(isValidUtf8(cut.substr(0, lineBreak)));
        EXPECT_TRUE(isValidUtf8(cut.substr(lineBreak + 1)));
        EXPECT_LE(lineBreak, c.bytes);
        EXPECT_LE(cut.size() - 1, 2 * c.bytes);
        // A character takes at most 4 bytes, so a line that stops only when the next one does not
        // fit falls short of the limit by 3 bytes at most.
        EXPECT_GT(lineBreak + 4, c.bytes) << "the first line ends at the last character that fits";
        // rfind with position 0 tests for a prefix: the two lines joined without the break must be
        // the start of the story.
        EXPECT_EQ(c.story.rfind(cut.substr(0, lineBreak) + cut.substr(lineBreak + 1), 0), 0u) << "nothing is lost in between";
    }
}

TEST_F(MenuTest, TheDropPreviewTakesFourDifferentGoodsBestFirst) {
    const auto drops = [](std::initializer_list<int> ids) {
        std::vector<dataLevel::DropCandidate> out;
        for (int id : ids) out.push_back({id, 1});
        return LevelInfoRules::dropPreview(out);
    };
    const std::vector<int> shown = drops({17, 17, 16, 4, 31, 40});
    ASSERT_EQ(shown.size(), 4u) << "17, 16, 4 and 31: the second 17 and the fifth goods stay out";
    // The ids are compared without regard to order, and the loop below checks the order by quality
    // alone, because goods of equal quality may stand either way round.
    EXPECT_EQ(std::multiset<int>(shown.begin(), shown.end()), (std::multiset<int>{4, 16, 17, 31}));
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_GE(GoodsIcon::qualityOf(shown[i - 1]), GoodsIcon::qualityOf(shown[i]));
    EXPECT_TRUE(drops({}).empty());
    EXPECT_EQ(drops({5, 5, 5}), std::vector<int>{5});
}

TEST_F(MenuTest, EqualQualitiesMayChangePlacesAsTheSwapSortLeavesThem) {
    // Three goods of qualities 2, 2, 3 in list order A, B, C end as C, B, A.
    std::vector<int> two, three;
    // Picks the ids by their quality in the tables, so the test needs no fixed goods. The asserts
    // below guard the indexing.
    for (int id = 1; id <= 30; ++id) {
        const int q = GoodsIcon::qualityOf(id);
        if (q == 2) two.push_back(id);
        if (q == 3) three.push_back(id);
    }
    ASSERT_GE(two.size(), 2u);
    ASSERT_GE(three.size(), 1u);
    const std::vector<dataLevel::DropCandidate> list = {{two[0], 1}, {two[1], 1}, {three[0], 1}};
    // A is compared with B and stays, then changes places with C, giving C, B, A; B and A are
    // equal and stay. A stable sort would give C, A, B instead.
    EXPECT_EQ(LevelInfoRules::dropPreview(list), (std::vector<int>{three[0], two[1], two[0]}));
}

TEST_F(MenuTest, AttemptsLeftCountTodaysWinsAgainstTheLimit) {
    const auto info = dataLevel::getLevelInfo(1);
    ASSERT_TRUE(info);
    EXPECT_EQ(LevelInfoRules::attemptsText(1, *info), "30/30") << "no record yet";
    LevelRecord record;
    // time holds the day's wins, so 4 of the 30 leave 26.
    record.time = 4;
    dataUser::insertLevel(1, record);
    EXPECT_EQ(LevelInfoRules::attemptsText(1, *info), "26/30");
}

TEST_F(MenuTest, ANewPlayersPowerClearsLevelOne) {
    EXPECT_EQ(LevelInfoRules::playerPower(), 4000);
    EXPECT_GE(LevelInfoRules::playerPower(), dataLevel::getLevelInfo(1)->enemyPower);
}

// Level 1 costs 5 stamina and allows 30 wins a day; its recommended power is 1500.
struct StartCase {
    // Lets a failing test print the case's name instead of the struct's raw bytes.
    friend std::ostream& operator<<(std::ostream& os, const StartCase& c) { return os << c.name; }
    // Also becomes part of the generated test's name, so it must be unique and hold only letters,
    // digits and underscores.
    const char* name;
    std::int64_t energy;
    std::optional<int> winsToday;  // nullopt: no record before the press
    double power;
    bool depotFull;
    StartOutcome outcome;
    // Whether the press uses up the panel's latch. Launch and DepotFull set it; the other refusals
    // leave it open for another press.
    bool latched;
};

// MenuTest already brings the test base class, so only the parameter interface is added here;
// TestWithParam would bring in a second base.
class StartChecks : public MenuTest, public ::testing::WithParamInterface<StartCase> {};

// Cases with two obstacles show which check comes first: 3 stamina with 30 wins gives
// RefillStamina, and power 1000 with a full depot gives PowerWarning.
TEST_P(StartChecks, RunInOrderAndLeaveTheRecord) {
    const StartCase& c = GetParam();
    setBalances(c.energy, 0);
    // Without wins in the case no record is inserted, so the record found after the restart must
    // come from pressStart itself.
    if (c.winsToday) {
        LevelRecord record;
        record.time = *c.winsToday;
        dataUser::insertLevel(1, record);
    }
    if (c.depotFull) fillDepot();
    const auto info = dataLevel::getLevelInfo(1);
    ASSERT_TRUE(info);
    LevelInfoRules::StartLatch latch;
    EXPECT_EQ(LevelInfoRules::pressStart(1, *info, c.power, latch), c.outcome);
    EXPECT_EQ(latch.set, c.latched);
    EXPECT_EQ(dataUser::getEnergy(), c.energy) << "Start charges no stamina";
    // The record exists on disk even when the Start was refused; a count past the day's limit, which no play
    // makes, reads back held to the limit.
    restart();
    ASSERT_NE(dataUser::getLevel(1), nullptr);
    // No earlier record reads back as 0 wins, and 31 reads back as 30.
    EXPECT_EQ(dataUser::getLevel(1)->time, std::min(c.winsToday.value_or(0), 30));
}

// The boundary cases fix the comparisons: stamina 5 and power 1500 are just enough, 1499 is not,
// and the 30th win of the day may be started but not a 31st.
INSTANTIATE_TEST_SUITE_P(
    Level1, StartChecks,
    ::testing::Values(
        StartCase{"launch", 100, std::nullopt, 4000, false, StartOutcome::Launch, true},
        StartCase{"stamina_equal_to_the_cost", 5, std::nullopt, 4000, false, StartOutcome::Launch, true},
        StartCase{"stamina_short", 3, std::nullopt, 4000, false, StartOutcome::RefillStamina, false},
        StartCase{"stamina_short_before_the_daily_limit", 3, 30, 4000, false, StartOutcome::RefillStamina, false},
        StartCase{"one_attempt_left", 100, 29, 4000, false, StartOutcome::Launch, true},
        StartCase{"daily_limit_reached", 100, 30, 4000, false, StartOutcome::DailyLimit, false},
        StartCase{"past_the_daily_limit", 100, 31, 4000, false, StartOutcome::DailyLimit, false},
        StartCase{"power_short", 100, std::nullopt, 1499, false, StartOutcome::PowerWarning, false},
        StartCase{"power_equal", 100, std::nullopt, 1500, false, StartOutcome::Launch, true},
        StartCase{"power_short_before_the_depot", 100, std::nullopt, 1000, true, StartOutcome::PowerWarning, false},
        StartCase{"depot_full", 100, std::nullopt, 4000, true, StartOutcome::DepotFull, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A warning leaves the latch open, so two presses can leave two warnings waiting. The first
// confirm launches and sets the latch, after which both a confirm and a new press give Nothing,
// the press even though the power is still short.
TEST_F(MenuTest, FightingAnywayLaunchesOncePerPanel) {
    const auto info = dataLevel::getLevelInfo(1);
    LevelInfoRules::StartLatch latch;
    EXPECT_EQ(LevelInfoRules::pressStart(1, *info, 1000, latch), StartOutcome::PowerWarning);
    EXPECT_EQ(LevelInfoRules::pressStart(1, *info, 1000, latch), StartOutcome::PowerWarning) << "a second warning";
    EXPECT_EQ(LevelInfoRules::fightAnyway(latch), StartOutcome::Launch);
    EXPECT_EQ(LevelInfoRules::fightAnyway(latch), StartOutcome::Nothing) << "the second warning's confirm";
    EXPECT_EQ(LevelInfoRules::pressStart(1, *info, 1000, latch), StartOutcome::Nothing);

    LevelInfoRules::StartLatch full;
    fillDepot();
    // Confirming skips the power check but not the depot check, and the depot's refusal sets the
    // latch as a launch does.
    EXPECT_EQ(LevelInfoRules::fightAnyway(full), StartOutcome::DepotFull);
    EXPECT_EQ(LevelInfoRules::fightAnyway(full), StartOutcome::Nothing) << "one depot dialog";
}

}  // namespace
}  // namespace menus_test
