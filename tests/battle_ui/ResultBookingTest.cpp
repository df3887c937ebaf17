// What a won battle books: stars from the hit points left, the drop roll, the star-diamonds (a three-star
// win pays once), the pass, the stamina, the day's win and the task of the level's kind; all of it on disk.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "BattleUiFixture.h"
#include "app/layers/battle/ResultLayerBooking.h"
#include "app/tables/dataLevel.h"

namespace {

using battle_ui_test::BattleUiTest;
using battle_ui_test::ByName;

// The stream operator gives a failing case a readable name; without it GoogleTest would print the
// struct's raw bytes.
struct StarCase {
    friend std::ostream& operator<<(std::ostream& os, const StarCase& c) { return os << c.name; }
    const char* name;
    double hp;
    int stars;
};

// The two thresholds treat equality differently: 80 itself still earns three stars, but 30 itself
// earns only one. So 79.9 and 30.01 both give two, and anything above 80, even 120, stays at
// three.
const StarCase kStarCases[] = {
    {"Full", 100, 3},        {"Exactly80", 80, 3},    {"JustBelow80", 79.9, 2}, {"JustAbove30", 30.01, 2},
    {"Exactly30", 30, 1},    {"Scratched", 0.5, 1},   {"AboveFull", 120, 3},
};

// Needs no profile or game fixture, because starsFromHp is a static function of the hit points
// alone.
class Stars : public ::testing::TestWithParam<StarCase> {};

TEST_P(Stars, FromHitPointsLeft) { EXPECT_EQ(ResultLayer::starsFromHp(GetParam().hp), GetParam().stars); }

INSTANTIATE_TEST_SUITE_P(Thresholds, Stars, ::testing::ValuesIn(kStarCases), ByName{});

// Goods used below and their qualities: 1 (q1), 15 (q5), 16 (q1), 17 (q2); equipment 31 (body 1, q1),
// 39 (body 9, q5), 66 (armor 36).
struct DropCase {
    friend std::ostream& operator<<(std::ostream& os, const DropCase& c) { return os << c.name; }
    const char* name;
    // Each entry is a goods number and its chance. The cases use only 1 (sure) and 0 (never), so
    // the expected list can be written down exactly.
    std::vector<dataLevel::DropCandidate> candidates;
    int leaveLimit;
    // Compared as a vector, so the order counts as well as the contents.
    std::vector<int> drops;
};

// The cut to leaveLimit comes before the ordering by quality. In the first case the winners line
// up as 31, 39, 16, 15, 17 and the cut drops 17, though its quality beats that of 16 and 31. The
// exchange then swaps 31 with 39 and 31 with 15, giving 39, 15, 16, 31. With a limit of 1,
// LimitBelowWins likewise keeps 16 and loses the better 15.
const DropCase kDropCases[] = {
    // Equipment first (31, 39), then the goods in list order, four taken, then the exchange by quality.
    {"AllWinEquipmentFirstThenQuality", {{16, 1}, {31, 1}, {15, 1}, {39, 1}, {17, 1}}, 4, {39, 15, 16, 31}},
    {"FiveSureFourTaken", {{17, 1}, {16, 1}, {17, 1}, {16, 1}, {66, 1}}, 4, {66, 17, 17, 16}},
    {"NeverAtZero", {{15, 0}, {17, 1}, {39, 0}}, 4, {17}},
    {"SameGoodsTwice", {{16, 1}, {16, 1}}, 4, {16, 16}},
    // Ties are not kept in list order: the exchange moves 16 behind 1 when 17 swaps forward.
    {"ExchangeOrderOfTies", {{16, 1}, {1, 1}, {17, 1}}, 4, {17, 1, 16}},
    {"LimitBelowWins", {{16, 1}, {17, 1}, {15, 1}}, 1, {16}},
    {"LimitZero", {{16, 1}}, 0, {}},
    {"NoGoodsNumberSkipped", {{70, 1}, {16, 1}, {0, 1}}, 4, {16}},
};

// WithParamInterface is used instead of TestWithParam because BattleUiTest already brings in
// ::testing::Test, and a second copy of that base would be ambiguous.
class DropRoll : public BattleUiTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropRoll, TakesInOrder) {
    dataLevel::LevelInfoRow level;
    level.name = "test";
    level.prop = GetParam().candidates;
    level.leaveLimit = GetParam().leaveLimit;
    // The seed has no influence on the expected drops, since every chance in the table is 0 or 1.
    engine::Random random(7);
    EXPECT_EQ(ResultLayer::rollDrops(level, random), GetParam().drops);
}

INSTANTIATE_TEST_SUITE_P(Candidates, DropRoll, ::testing::ValuesIn(kDropCases), ByName{});

TEST_F(BattleUiTest, DropRollDrawsOncePerCandidateAgainstItsChance) {
    dataLevel::LevelInfoRow level;
    // Above the four candidates, so the cut never removes a winner and the result depends on the
    // draws alone.
    level.leaveLimit = 10;
    level.prop = {{16, 0.5}, {70, 0.5}, {17, 0.25}, {15, 0.75}};
    // Two generators with the same seed: one is used up by rollDrops, the other replays its draws
    // here to work out the expected winners.
    engine::Random random(42), replay(42);
    const std::vector<int> drops = ResultLayer::rollDrops(level, random);
    std::vector<int> expected;
    for (const auto& c : level.prop) {
        // The draw is made before 70 is ruled out; skipping it for 70 would shift the numbers that
        // 17 and 15 are compared with.
        const bool won = c.propProbability > replay.rand01();
        if (won && c.propID != 70) expected.push_back(c.propID);
    }
    // 15 has the highest quality, 17 the next: the exchange puts them first.
    std::vector<int> byQuality;
    // The qualities 5, 2 and 1 all differ, so the order is unambiguous whichever of the three were
    // won.
    for (int id : {15, 17, 16})
        if (std::find(expected.begin(), expected.end(), id) != expected.end()) byQuality.push_back(id);
    EXPECT_EQ(drops, byQuality);
    // Equal next values show that both generators have advanced equally far.
    EXPECT_EQ(random.nextU64(), replay.nextU64()) << "one draw per candidate, the skipped one included";
    EXPECT_TRUE(log.saw("goods 70"));
}

TEST_F(BattleUiTest, DropsGoIntoTheDepotByKind) {
    const size_t materials = dataUser::getDepotMaterial().size();
    const size_t resources = dataUser::getDepotResource().size();
    const size_t equipment = dataUser::getDepotEquiment().size();
    // One goods number for each depot: 15 is a material, 16 a resource and 66 a piece of
    // equipment. The sizes are compared with those taken before, so the starting profile need not
    // be empty.
    for (int propID : {15, 16, 66}) ResultLayer::grantDrop(propID);

    const auto material = dataUser::getDepotMaterial();
    ASSERT_EQ(material.size(), materials + 1);
    EXPECT_EQ(dataUser::getDepotResource().size(), resources + 1);
    const auto depot = dataUser::getDepotEquiment();
    ASSERT_EQ(depot.size(), equipment + 1);
    const auto armor = dataProp::getPlayerEquip(36);
    ASSERT_TRUE(armor);
    // Without this flag the test would pass silently if no record had id 36, as the checks in the
    // loop would not run.
    bool found = false;
    for (const auto& record : depot)
        if (record->id == 36) {
            found = true;
            EXPECT_EQ(record->level, armor->minLevel);
            EXPECT_EQ(record->attack, armor->initAttack);
            EXPECT_EQ(record->tag, 0);
            EXPECT_EQ(record->experience, 0);
        }
    EXPECT_TRUE(found) << "goods 66 is armor 36";
}

// One win booked on a prepared profile.
struct WinCase {
    friend std::ostream& operator<<(std::ostream& os, const WinCase& c) { return os << c.name; }
    const char* name;
    int level;
    double hp;
    int num;
    // An empty value means no three-star payment has been made yet.
    std::optional<bool> stateBefore;  // the level's three-star payment already made
    std::int64_t energyBefore;
    // What follows.
    int stars;
    std::int64_t diamondsGained;
    std::int64_t energyAfter;
    int task;  // the daily task counted: 51, 52 or 53
};

// A win pays num unless it has three stars and the payment was already made, so 85 hit points with
// state true gain 0 while 50 gain 37. Stamina stops at zero: level 1 costs 5, so 3 becomes 0 and
// not -2.
const WinCase kWinCases[] = {
    // name                      level hp   num state         energy stars gained energy' task
    {"FirstThreeStarPays",         12, 100, 37, std::nullopt, 80,    3,    37,    74,     51},
    {"LaterThreeStarPaysNothing",  12, 85,  37, true,         80,    3,    0,     74,     51},
    {"TwoStarsPayAfterThePayment", 12, 50,  37, true,         80,    2,    37,    74,     51},
    {"OneStarPaysBeforeIt",        12, 30,  9,  std::nullopt, 80,    1,    9,     74,     51},
    {"EliteCountsTask52",          8,  90,  5,  std::nullopt, 80,    3,    5,     70,     52},
    {"BossCountsTask53",           11, 90,  5,  std::nullopt, 80,    3,    5,     60,     53},
    {"StaminaChargedDownToZero",   1,  90,  5,  std::nullopt, 3,     3,    5,     0,      51},
};

class WinBooking : public BattleUiTest, public ::testing::WithParamInterface<WinCase> {};

TEST_P(WinBooking, BooksAndSaves) {
    const WinCase& c = GetParam();
    const auto level = dataLevel::getLevelInfo(c.level);
    ASSERT_TRUE(level);
    // The level panel makes the record before the battle.
    LevelRecord record;
    record.state = c.stateBefore;
    // The earlier three stars let the two-star case prove that a worse win does not lower the best
    // result: max(2, 3) stays 3.
    if (c.stateBefore) record.star = 3, record.total = 1;
    dataUser::insertLevel(c.level, record);
    setBalances(c.energyBefore, 1000);
    // A copy, not a reference, so the counts from before the win remain available for the
    // differences below.
    const TaskProgress tasks = *dataUser::getTask();
    const size_t depot = dataUser::getDepotEquiment().size() + dataUser::getDepotResource().size() +
                         dataUser::getDepotMaterial().size();

    // The drops are left to the seed, so the depot is checked against booked.drops and the level's
    // limit, not against fixed goods.
    engine::Random random(3);
    const ResultLayer::WinBooking booked = ResultLayer::bookWin({c.hp, c.num, c.level}, random);

    restart();  // everything below is read back from disk
    EXPECT_EQ(booked.stars, c.stars);
    EXPECT_EQ(booked.paid, c.diamondsGained > 0);
    EXPECT_EQ(dataUser::getDiamond(), 1000 + c.diamondsGained);
    EXPECT_EQ(dataUser::getEnergy(), c.energyAfter);
    const Ref<LevelRecord> after = dataUser::getLevel(c.level);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->star, std::max(c.stars, record.star));
    EXPECT_EQ(after->total, record.total.value_or(0) + 1);
    EXPECT_EQ(after->time, 1);
    // Only a three-star win sets the state; one or two stars leave it as it was, empty included.
    EXPECT_EQ(after->state, c.stars == 3 ? std::optional(true) : c.stateBefore);
    const TaskProgress& now = *dataUser::getTask();
    EXPECT_EQ(now.task51.num - tasks.task51.num, c.task == 51 ? 1 : 0);
    EXPECT_EQ(now.task52.num - tasks.task52.num, c.task == 52 ? 1 : 0);
    EXPECT_EQ(now.task53.num - tasks.task53.num, c.task == 53 ? 1 : 0);
    EXPECT_EQ(dataUser::getDepotEquiment().size() + dataUser::getDepotResource().size() +
                  dataUser::getDepotMaterial().size(),
              depot + booked.drops.size());
    EXPECT_LE(booked.drops.size(), static_cast<size_t>(level->leaveLimit));
}

INSTANTIATE_TEST_SUITE_P(Wins, WinBooking, ::testing::ValuesIn(kWinCases), ByName{});

TEST_F(BattleUiTest, ThreeStarPaymentComesOnceOverManyWins) {
    dataUser::insertLevel(2, {});
    setBalances(100, 0);
    engine::Random random(1);
    // Three wins with three stars pay 50 once. The two-star win after them pays another 50, making
    // 100, and still counts towards the total of 4.
    for (int win = 0; win < 3; ++win) ResultLayer::bookWin({100, 50, 2}, random);
    EXPECT_EQ(dataUser::getDiamond(), 50);
    ResultLayer::bookWin({60, 50, 2}, random);
    EXPECT_EQ(dataUser::getDiamond(), 100);
    restart();
    EXPECT_EQ(dataUser::getDiamond(), 100);
    EXPECT_EQ(dataUser::getLevel(2)->total, 4);
    EXPECT_EQ(dataUser::getLevel(2)->star, 3);
}

TEST_F(BattleUiTest, FirstWinOfLevel4IsStoredOnce) {
    auto& store = engine::KeyValueStore::instance();
    dataUser::insertLevel(4, {});
    dataUser::insertLevel(5, {});
    engine::Random random(1);
    // Level 5 is won first to show that a win of another level leaves the flag unset.
    ResultLayer::bookWin({90, 1, 5}, random);
    EXPECT_FALSE(store.getBool(STORED_KEY::ONE_PASS_4_LEVEL.name, false));
    ResultLayer::bookWin({90, 1, 4}, random);
    ResultLayer::bookWin({90, 1, 4}, random);
    // Resetting the store before the read makes the check depend on what was flushed, not on a
    // value still held in memory.
    store.reset();
    EXPECT_TRUE(store.getBool(STORED_KEY::ONE_PASS_4_LEVEL.name, false)) << "flushed when set";
}

TEST_F(BattleUiTest, WinWithoutALevelBooksNothing) {
    const std::string before = profileInMemory();
    const std::int64_t diamonds = dataUser::getDiamond();
    engine::Random random(1);
    const ResultLayer::WinBooking booked = ResultLayer::bookWin({90, 40, std::nullopt}, random);
    EXPECT_EQ(booked.stars, 0);
    EXPECT_EQ(dataUser::getDiamond(), diamonds);
    // The disk is compared with the memory as it was before the call, so the two must already
    // agree when the test starts.
    EXPECT_EQ(profileOnDisk(), before);
    EXPECT_TRUE(log.saw("without its level"));
}

}  // namespace
