// The treasure hunt's draw: the chances that come out of the shipped tables when every k and m is tried,
// the boundaries where a running sum meets r, a seeded generator's spread over the tiers, the free first
// draw and the paid draw's price.
#include <map>

#include "ShopTestSupport.h"
#include "app/layers/shop/LotteryRules.h"
#include "engine/Random.h"

namespace {

using namespace shop_test;

using LotteryRules::Prize;
using LotteryTest = shop_test::GameTest;

// A source that hands out the given numbers in turn and records the ranges asked for.
struct ScriptedRandom {
    // Used up in order across calls, so a script can feed several draws in a row.
    std::vector<std::int64_t> values;
    std::vector<std::pair<std::int64_t, std::int64_t>> asked;
    // The returned function points back to this object, which must stay alive and in place while
    // the function is used.
    LotteryRules::RandomInt source() {
        return [this](std::int64_t lo, std::int64_t hi) {
            asked.emplace_back(lo, hi);
            // The range was recorded just before, so the index is the size minus one. at() throws
            // when more numbers are asked for than were scripted; an empty script thus fails on
            // the first request.
            const std::int64_t v = values.at(asked.size() - 1);
            return v;
        };
    }
};

TEST_F(LotteryTest, EveryKAndMGiveTheChancesThePlayerIsPromised) {
    const auto tiers = dataProp::getLottery2();
    std::map<int, int> tierPercent;
    // Each k from 1 to 10 stands for ten percent: 1 to 6 give tier 2, 7 and 8 tier 3, 9 tier 4 and
    // 10 tier 5.
    for (int k = 1; k <= 10; ++k) tierPercent[*LotteryRules::tierFor(tiers, k)] += 10;
    EXPECT_EQ(tierPercent, (std::map<int, int>{{2, 60}, {3, 20}, {4, 10}, {5, 10}}));

    const std::map<int, std::map<int, int>> expected{
        {2, {{2, 14}, {4, 8}, {31, 10}, {20, 16}, {11, 16}, {22, 10}, {13, 16}, {29, 10}}},
        {3, {{16, 8}, {32, 7}, {34, 7}, {5, 10}, {21, 8}, {3, 10}, {23, 8}, {12, 10}, {25, 7}, {7, 10}, {14, 7}, {30, 8}}},
        {4, {{15, 15}, {17, 15}, {35, 10}, {24, 10}, {26, 10}, {33, 10}, {8, 15}, {6, 15}}},
        {5, {{36, 27}, {27, 27}, {18, 27}, {9, 19}}},
    };
    const auto lists = dataProp::getLottery();
    for (const auto& [tier, items] : expected) {
        std::map<int, int> percent;
        // Each m is worth one percent, so a rounding error in a running sum would move a whole
        // percent from one item to its neighbour and break the exact comparison.
        for (int m = 1; m <= 100; ++m) percent[*LotteryRules::itemFor(lists.at(tier), m)] += 1;
        EXPECT_EQ(percent, items) << "tier " << tier;
    }
}

TEST_F(LotteryTest, ARunningSumEqualToRReachesIt) {
    const auto tiers = dataProp::getLottery2();
    const auto lists = dataProp::getLottery();
    struct Case {
        int tier;  // 0: the tier list, with k
        int n;
        int expected;
    };
    // The numbers sit on both sides of a boundary. In tier 5 three items of 27 percent end at 81,
    // so 81 still gives item 18 and 82 gives item 9; in tier 3 the last item has 8 percent, so it
    // begins at 93.
    const Case cases[] = {{0, 6, 2}, {0, 7, 3}, {0, 8, 3}, {0, 9, 4}, {0, 10, 5},
                          {3, 92, 14}, {3, 93, 30}, {5, 81, 18}, {5, 82, 9}, {5, 100, 9}, {2, 100, 29}};
    for (const Case& c : cases) {
        const auto got = c.tier == 0 ? LotteryRules::tierFor(tiers, c.n) : LotteryRules::itemFor(lists.at(c.tier), c.n);
        EXPECT_EQ(got, c.expected) << "tier " << c.tier << " n " << c.n;
    }
    // The single row reaches 0.5 while 51 asks for 0.51, so the result is empty rather than the
    // last item.
    EXPECT_EQ(LotteryRules::itemFor({{7, 0.5}}, 51), std::nullopt) << "a list short of 1 reaches nothing";
}

TEST_F(LotteryTest, ADrawAsksForKThenMAndPairsTheTierWithItsItem) {
    // The 8 selects tier 3, and 93 is then looked up in that tier's list, giving item 30. Swapping
    // the two requests would change both the prize and the recorded ranges.
    ScriptedRandom script{{8, 93}, {}};
    EXPECT_EQ(LotteryRules::drawPrize(script.source()), (Prize{3, 30}));
    EXPECT_EQ(script.asked, (std::vector<std::pair<std::int64_t, std::int64_t>>{{1, 10}, {1, 100}}));
}

TEST_F(LotteryTest, ASeededGeneratorSpreadsTheDrawsOverTheTiersAtTheirChances) {
    engine::Random generator(20240607);
    const auto random = LotteryRules::randomFrom(generator);
    constexpr int kDraws = 20000;
    std::map<int, int> tiers;
    for (int i = 0; i < kDraws; ++i) {
        const Prize prize = LotteryRules::drawPrize(random);
        ++tiers[prize.tier];
        ASSERT_TRUE(dataProp::getPlayerEquip(prize.equipmentId)) << prize.equipmentId;
    }
    const std::map<int, double> chance{{2, 0.6}, {3, 0.2}, {4, 0.1}, {5, 0.1}};
    // The tolerance of 0.015 is 300 of the 20000 draws, so tier 2 may come up between 11700 and
    // 12300 times. The fixed seed makes the result repeatable.
    for (const auto& [tier, p] : chance) EXPECT_NEAR(tiers[tier] / double(kDraws), p, 0.015) << "tier " << tier;
}

TEST_F(LotteryTest, TheFirstDrawIsFreeAndAlwaysEquipmentFourAtTwoStars) {
    ASSERT_TRUE(LotteryRules::isFreeDraw());
    const std::int64_t balance = dataUser::getDiamond();
    // With no values scripted, any request for a number would throw, so the free draw must settle
    // its prize without the source.
    ScriptedRandom never;  // no number is drawn
    const auto prize = LotteryRules::drawLottery(never.source());
    ASSERT_TRUE(prize);
    EXPECT_EQ(*prize, (Prize{2, 4}));
    EXPECT_TRUE(never.asked.empty());
    EXPECT_EQ(dataUser::getDiamond(), balance);
    EXPECT_EQ(dataUser::getTask()->task45, 1);
    const auto items = depotItems(4);
    ASSERT_EQ(items.size(), 1u);
    const auto row = *dataProp::getPlayerEquip(4);
    EXPECT_EQ(items[0].level, row.buyLevel);
    EXPECT_EQ(items[0].experience, 0);
    EXPECT_DOUBLE_EQ(items[0].attack, row.initAttack);
    restart();
    // Checked after a restart, so both the used-up free draw and the item must have been saved.
    EXPECT_FALSE(LotteryRules::isFreeDraw());
    EXPECT_EQ(depotItems(4).size(), 1u);
}

TEST_F(LotteryTest, APaidDrawNeedsThePriceAndTakesItAfterBookingThePrize) {
    writeStoredKey(STORED_KEY::FIRST_LOTTERY, false);
    setDiamond(LotteryRules::kPrice - 1);
    // The refused draw takes no number, so the pair 1, 1 is still there for the first paid draw
    // and gives item 2 of tier 2. The pair 10, 100 then gives item 9 of tier 5.
    ScriptedRandom script{{1, 1, 10, 100}, {}};
    EXPECT_EQ(LotteryRules::drawLottery(script.source()), std::nullopt);
    EXPECT_TRUE(script.asked.empty());
    EXPECT_EQ(dataUser::getDiamond(), LotteryRules::kPrice - 1);
    EXPECT_EQ(dataUser::getTask()->task45, 0);

    setDiamond(LotteryRules::kPrice);
    EXPECT_EQ(LotteryRules::drawLottery(script.source()), (Prize{2, 2}));
    EXPECT_EQ(dataUser::getDiamond(), 0);
    EXPECT_EQ(depotItems(2).size(), 1u);
    EXPECT_EQ(dataUser::getTask()->task45, 1);

    // Enough for two draws with 5 left over; one draw must take a single price and leave 20005.
    setDiamond(2 * LotteryRules::kPrice + 5);
    EXPECT_EQ(LotteryRules::drawLottery(script.source()), (Prize{5, 9}));
    EXPECT_EQ(dataUser::getDiamond(), LotteryRules::kPrice + 5);
    EXPECT_EQ(dataUser::getTask()->task45, 2);
    restart();
    EXPECT_EQ(dataUser::getDiamond(), LotteryRules::kPrice + 5);
    EXPECT_EQ(depotItems(9).size(), 1u);
}

}  // namespace
