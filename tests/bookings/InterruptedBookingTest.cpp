// Every booking that changes the profile and the stored keys together, stopped dead and made to fail at each
// of its writes: the next start shows it whole or not at all, and a failed booking leaves memory as the disk.
#include <ostream>
#include <string>
#include <vector>

#include "BookingFixture.h"
#include "app/layers/shop/LotteryRules.h"
#include "app/layers/battle/ResultLayerBooking.h"
#include "app/layers/shop/ShopRules.h"
#include "app/layers/shop/TaskRules.h"
#include "app/tables/dataProp.h"
#include "app/tables/improvement.h"
#include "app/tables/inventory.h"
#include "engine/Random.h"

namespace booking_test {
namespace {

// Depot records a booking can consume, made before it.
struct Stock {
    std::string equipment, resource;
};

struct Operation {
    const char* name;
    void (*prepare)();          // shapes the player before the booking
    bool (*run)(const Stock&);  // the booking; true when it says it was made
};

void PrintTo(const Operation& op, std::ostream* os) { *os << op.name; }

void nothingMore() {}

void levelsWon(int upTo) {
    for (int id = 1; id <= upTo; ++id) dataUser::insertLevel(id, {3, 0, 1, true});
}

void level1Started() { dataUser::insertLevel(1, {}); }
void level4Started() {
    levelsWon(3);
    dataUser::insertLevel(4, {});
}
void level1Won() { levelsWon(1); }
void strengtheningsDone() { dataUser::setTask({.task41 = 50}); }
void normalWinsDone() {
    dataUser::setTask({.task51_n = 50});
    dataUser::increaseEnergy(-60);
}
void freeDrawUsed() { writeStoredKey(STORED_KEY::FIRST_LOTTERY, false); }
// The second copy and the three materials that advancing the worn body asks for.
void advancementGathered() {
    const auto up = dataProp::getEquimentUp(dataUser::getBodyData().id);
    if (!up) return;
    dataUser::addEquipment({"", up->material1, 1, 0, 0, 0});
    for (int material : {up->material2, up->material3, up->material4}) dataUser::addMaterial(material);
}

bool win(int level, double hp, int num) {
    engine::Random random(5);
    return ResultLayer::bookWin({hp, num, level}, random).saved;
}

bool draw() {
    engine::Random random(9);
    return LotteryRules::drawLottery(LotteryRules::randomFrom(random)).has_value();
}

std::string wornBody() { return dataUser::getPlayerData().prop.body->uuid; }

const Operation kOperations[] = {
    {"first three-star win of level 1", level1Started, [](const Stock&) { return win(1, 100, 321); }},
    {"first win of level 4", level4Started, [](const Stock&) { return win(4, 50, 12); }},
    {"shop equipment", nothingMore,
     [](const Stock&) { return ShopRules::buy({31, 5000}) == ShopRules::Purchase::Bought; }},
    {"shop resource", nothingMore,
     [](const Stock&) { return ShopRules::buy({17, 300}) == ShopRules::Purchase::Bought; }},
    {"shop bomb", nothingMore, [](const Stock&) { return ShopRules::buy({100, 300}) == ShopRules::Purchase::Bought; }},
    {"dialog shields", nothingMore, [](const Stock&) { return dataUser::buyGoods(dataUser::Goods::Shields, 10, 900); }},
    {"dialog depot places", nothingMore,
     [](const Stock&) { return dataUser::buyGoods(dataUser::Goods::DepotPlaces, 10, 20000); }},
    {"showcase plane", nothingMore, [](const Stock&) { return improvement::buyPlane(4); }},
    {"sale", nothingMore,
     [](const Stock& s) { return inventory::sell({s.equipment}, {s.resource}).value_or(0) > 0; }},
    {"depot extension", nothingMore, [](const Stock&) { return inventory::extendDepot(); }},
    {"claim of chain 1", level1Won, [](const Stock&) { return TaskRules::claim(1).paid; }},
    {"claim of daily task 501", strengtheningsDone, [](const Stock&) { return TaskRules::claim(501).paid; }},
    {"claim of daily task 601", normalWinsDone, [](const Stock&) { return TaskRules::claim(601).paid; }},
    {"strengthening", nothingMore,
     [](const Stock& s) {
         return improvement::strengthen(EquipSlot::Body, wornBody(), {s.resource}, {s.equipment}, false).result ==
                improvement::StrengthenResult::Done;
     }},
    {"one-key strengthening", nothingMore,
     [](const Stock&) {
         return improvement::strengthen(EquipSlot::Body, wornBody(), {}, {}, true).result ==
                improvement::StrengthenResult::Done;
     }},
    {"advancement", advancementGathered,
     [](const Stock&) { return improvement::advance(EquipSlot::Body, wornBody(), false) == improvement::AdvanceStatus::Ready; }},
    {"one-key advancement", nothingMore,
     [](const Stock&) { return improvement::advance(EquipSlot::Body, wornBody(), true) == improvement::AdvanceStatus::Ready; }},
    {"free treasure hunt", nothingMore, [](const Stock&) { return draw(); }},
    {"paid treasure hunt", freeDrawUsed, [](const Stock&) { return draw(); }},
};

class Interrupted : public BookingTest, public ::testing::WithParamInterface<Operation> {
protected:
    // A player with star-diamonds to spend and goods to sell, shaped for the operation, on disk.
    void SetUp() override {
        dataUser::increaseDiamond(500000);
        stock_ = {dataUser::addEquipment({"", 2, 5, 0, 227, 0}), dataUser::addResource(20)};
        GetParam().prepare();
        disk_ = saveDisk();
        before_ = stateAtNextStart();
        putBackDisk(disk_);
        paths_ = runCountingWrites(run());
        after_ = stateAtNextStart();
    }
    std::function<bool()> run() const {
        return [op = GetParam(), stock = stock_] { return op.run(stock); };
    }
    // The save that makes the booking: stopped before its rename, nothing is booked; after it, everything.
    int profileWrite() const {
        for (size_t i = 0; i < paths_.size(); ++i)
            if (paths_[i] == dataUser::profilePath()) return static_cast<int>(i) + 1;
        return 0;
    }

    Stock stock_;
    std::map<std::string, std::string> disk_;
    std::string before_, after_;
    std::vector<std::string> paths_;
};

TEST_P(Interrupted, OneProfileWriteThenTheStore) {
    ASSERT_NE(before_, after_) << "the operation booked nothing";
    ASSERT_EQ(paths_.size(), 2u) << "one booking: the profile once, the stored keys once";
    EXPECT_EQ(profileWrite(), 1);
}

TEST_P(Interrupted, KilledAtAnyWriteTheNextStartShowsItWholeOrNotAtAll) {
    for (int write = 1; write <= static_cast<int>(paths_.size()); ++write)
        for (Stage stage : {Stage::Starting, Stage::Renaming}) {
            SCOPED_TRACE("killed at write " + std::to_string(write) +
                         (stage == Stage::Starting ? ", before it" : ", before its rename"));
            putBackDisk(disk_);
            ASSERT_TRUE(runKilledAt(run(), {write, stage}));
            const bool booked = write > profileWrite();
            EXPECT_EQ(stateAtNextStart(), booked ? after_ : before_);
            EXPECT_EQ(stateAtNextStart(), booked ? after_ : before_) << "and it stays so";
        }
}

TEST_P(Interrupted, AFailedWriteBooksWholeOrNothingAndMemoryFollowsTheDisk) {
    for (int write = 1; write <= static_cast<int>(paths_.size()); ++write) {
        SCOPED_TRACE("write " + std::to_string(write) + " fails");
        putBackDisk(disk_);
        const bool booked = runFailingWrite(run(), write);
        EXPECT_EQ(booked, write > profileWrite());
        const std::string inMemory = state();
        EXPECT_EQ(inMemory, booked ? after_ : before_);
        EXPECT_EQ(stateAtNextStart(), inMemory) << "memory never runs ahead of the disk";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryBooking, Interrupted, ::testing::ValuesIn(kOperations), ByName{});

// The win of a new player's first level, picked-up star-diamonds 321 with three stars: 2,321 after one win
// however the first booking was cut short, since a second three-star win pays only when the first did not.
class SecondWin : public BookingTest {
protected:
    SecondWin() {
        dataUser::insertLevel(1, {});
        disk_ = saveDisk();
    }
    static bool firstWin() { return win(1, 100, 321); }
    void winAgainAndCheck() {
        restart();
        restartUuids(2000);
        ASSERT_TRUE(firstWin());
        restart();
        EXPECT_EQ(dataUser::getDiamond(), 2321);
        EXPECT_EQ(dataUser::getLevel(1)->star, 3);
    }
    std::map<std::string, std::string> disk_;
};

TEST_F(SecondWin, AfterAnInterruptedFirstNeverPaysTwice) {
    const int writes = static_cast<int>(runCountingWrites(firstWin).size());
    restart();
    ASSERT_EQ(dataUser::getDiamond(), 2321) << "one clean win";
    for (int write = 1; write <= writes; ++write) {
        for (Stage stage : {Stage::Starting, Stage::Renaming}) {
            SCOPED_TRACE("first win killed at write " + std::to_string(write));
            putBackDisk(disk_);
            ASSERT_TRUE(runKilledAt(firstWin, {write, stage}));
            winAgainAndCheck();
        }
        SCOPED_TRACE("first win's write " + std::to_string(write) + " failed");
        putBackDisk(disk_);
        runFailingWrite(firstWin, write);
        winAgainAndCheck();
    }
}

// A start that finishes a booking the store never got can itself be stopped at its own write: the one
// after it finishes the booking again, once.
TEST_F(SecondWin, AStartStoppedWhileFinishingABookingFinishesItNextTime) {
    ASSERT_TRUE(runKilledAt(firstWin, {2, Stage::Starting}));
    ASSERT_TRUE(runKilledAt([this] { restart(); return true; }, {1, Stage::Starting}));
    restart();
    EXPECT_EQ(dataUser::getDiamond(), 2321);
    winAgainAndCheck();
}

}  // namespace
}  // namespace booking_test
