// The profile's record of the last booking's stored keys, as a start finds it: newer than the store (the game
// stopped between the two writes) it is stored then; not newer, or damaged, it changes nothing.
#include <optional>
#include <string>

#include "BookingFixture.h"

namespace booking_test {
namespace {

struct StartCase {
    const char* name;
    std::string record;          // the profile's "pendingKeys" member, as it stands in the file
    std::int64_t storeApplied;   // the last booking the store holds
    bool applied;                // the record's values are the player's afterwards
    std::int64_t storeAfter;     // the last booking the store holds afterwards
    const char* logged;          // a line the start logs, or nullptr
};

const StartCase kStarts[] = {
    {"NewerThanTheStore", R"({"id": 8, "ints": {"EnergyNum": 55, "DiamondNum": 4321}, "flags": {"onePass4Level": true}})",
     7, true, 8, "booking 8 reached the profile but not the stored keys"},
    {"AStoreNeverBooked", R"({"id": 1, "ints": {"EnergyNum": 55, "DiamondNum": 4321}, "flags": {"onePass4Level": true}})",
     0, true, 1, "booking 1"},
    {"AlreadyInTheStore", R"({"id": 7, "ints": {"EnergyNum": 55, "DiamondNum": 4321}, "flags": {"onePass4Level": true}})",
     7, false, 7, nullptr},
    {"OlderThanTheStore", R"({"id": 3, "ints": {"EnergyNum": 55, "DiamondNum": 4321}, "flags": {"onePass4Level": true}})",
     7, false, 7, nullptr},
    {"NoId", R"({"ints": {"EnergyNum": 55, "DiamondNum": 4321}, "flags": {}})", 0, false, 0, "pendingKeys"},
    {"IdZero", R"({"id": 0, "ints": {"EnergyNum": 55, "DiamondNum": 4321}, "flags": {}})", 0, false, 0, "pendingKeys"},
    {"ATextForANumber", R"({"id": 8, "ints": {"EnergyNum": "55", "DiamondNum": 4321}, "flags": {}})", 0, false, 0,
     "pendingKeys"},
    {"NoFlags", R"({"id": 8, "ints": {"EnergyNum": 55, "DiamondNum": 4321}})", 0, false, 0, "pendingKeys"},
    {"NotARecord", R"([8])", 0, false, 0, "pendingKeys"},
    {"Null", R"(null)", 0, false, 0, nullptr},
};

class StartWithPendingKeys : public BookingTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartWithPendingKeys, StoresThemOnlyWhenNewerAndWhole) {
    const StartCase& c = GetParam();
    std::string text = encodePlayerData(dataUser::getPlayerData());
    text.insert(text.rfind('}'), ",\n  \"pendingKeys\": " + c.record + "\n");
    writeRaw(profileFile(), text);
    auto& store = engine::KeyValueStore::instance();
    store.setInt(GAME_KEY::ENERGY_NUM, 90);
    store.setInt(GAME_KEY::DIAMOND_NUM, 2000);
    store.setInt(STORED_KEY::BOOKING_APPLIED.name, c.storeApplied);
    store.flush();

    LogRecorder log;
    restart();
    EXPECT_EQ(dataUser::getEnergy(), c.applied ? 55 : 90);
    EXPECT_EQ(dataUser::getDiamond(), c.applied ? 4321 : 2000);
    EXPECT_EQ(readStoredKey(STORED_KEY::ONE_PASS_4_LEVEL), c.applied);
    if (c.logged) {
        EXPECT_TRUE(log.saw(c.logged));
    }
    EXPECT_FALSE(dataUser::getPlayerData().pendingKeys) << "nothing is left pending once the store has it";

    restart();  // the store has it on disk: a second start changes nothing more
    EXPECT_EQ(dataUser::getDiamond(), c.applied ? 4321 : 2000);
    EXPECT_EQ(readStoredKey(STORED_KEY::BOOKING_APPLIED), c.storeAfter);
}

INSTANTIATE_TEST_SUITE_P(Records, StartWithPendingKeys, ::testing::ValuesIn(kStarts), ByName{});

// A profile of the shape written before bookings carried their keys loads as it did, and is written again
// in that same shape while nothing is pending.
TEST_F(BookingTest, AProfileWithoutTheRecordHasNothingPendingAndKeepsItsShape) {
    const std::string before = fileText();
    ASSERT_EQ(before.find("pendingKeys"), std::string::npos);
    restart();
    EXPECT_FALSE(dataUser::getPlayerData().pendingKeys);
    writePlayerData2File();
    EXPECT_EQ(fileText(), before);
}

// The ids go on rising across starts, so a later booking is never taken for one the store already has.
TEST_F(BookingTest, EveryBookingTakesAnIdAboveTheLast) {
    std::int64_t last = readStoredKey(STORED_KEY::BOOKING_APPLIED);
    for (int round = 0; round < 3; ++round) {
        restart();
        ASSERT_TRUE(dataUser::buyGoods(dataUser::Goods::Bombs, 1, 10));
        const std::int64_t now = readStoredKey(STORED_KEY::BOOKING_APPLIED);
        EXPECT_GT(now, last);
        last = now;
    }
    EXPECT_FALSE(dataUser::getPlayerData().pendingKeys) << "the store has the last one: nothing pending";
}

}  // namespace
}  // namespace booking_test
