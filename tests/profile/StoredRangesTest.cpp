// Values on disk that no play could have put there (a damaged or edited file) load held to what the game can
// make of them, each with one log line that names the file and the field, instead of changing silently.
#include "ProfileFixture.h"

#include <functional>

#include "engine/testing/LogRecorder.h"

namespace profile_test {
namespace {

// Each case damages one value of a sound profile or store, restarts the game on it, and checks
// both the value that was loaded and the log line about it. The profile cases swap a piece of text
// in the file, while the balance cases store a bad number through the key-value store. Both then
// save again, to show that the held value replaces the bad one and the complaint is not repeated.
struct BadValue {
    const char* name;
    const char* from;  // text of the sound file...
    const char* to;    // ...put in its place
    const char* logged;  // the line after the file's path
    std::function<void()> expect;
};

// Level 1 has a daily limit of 30 wins.
const BadValue kBadProfileValues[] = {
    {"stars_below_the_smallest_number", "\"star\": 3", "\"star\": 1e-400",
     "data5.dat: levels.0.star: a number too small to hold, read as 0",
     [] { EXPECT_EQ(dataUser::getLevel(1)->star, 0); }},
    {"negative_wins_ever", "\"total\": 4", "\"total\": -7", "data5.dat: levels[1].total: -7 is no count of wins, dropped",
     [] { EXPECT_FALSE(dataUser::getLevel(1)->total); }},
    {"wins_today_past_the_limit", "\"time\": 2", "\"time\": 1e9", "data5.dat: levels[1].time: 1000000000 held to 0..30",
     [] { EXPECT_EQ(dataUser::getLevel(1)->time, 30); }},
    {"negative_wins_today", "\"time\": 2", "\"time\": -3", "data5.dat: levels[1].time: -3 held to 0..30",
     [] { EXPECT_EQ(dataUser::getLevel(1)->time, 0); }},
    {"depot_between_extensions", "\"depotCapacity\": 60", "\"depotCapacity\": 55",
     "data5.dat: depotCapacity: 55 is no capacity the depot grows to, held to 50",
     [] { EXPECT_EQ(dataUser::getDepotMaxCapacity(), 50); }},
    {"depot_below_its_start", "\"depotCapacity\": 60", "\"depotCapacity\": -10",
     "data5.dat: depotCapacity: -10 is no capacity the depot grows to, held to 50",
     [] { EXPECT_EQ(dataUser::getDepotMaxCapacity(), 50); }},
};

class BadProfileValue : public ProfileTest, public ::testing::WithParamInterface<BadValue> {};

// The texts in the table must match the file this setup writes. One extension takes the depot from
// 50 to 60, which is why a stored 55 is held to 50, the last size reached. In the logged lines
// levels.0 counts positions and levels[1] gives the level's number, yet both mean the one record
// inserted here.
TEST_P(BadProfileValue, LoadsHeldToWhatPlayCanMakeWithOneLineNamingFileAndField) {
    const BadValue& c = GetParam();
    startNewPlayer();
    LevelRecord won;
    won.star = 3;
    won.time = 2;
    won.total = 4;
    dataUser::insertLevel(1, won);
    dataUser::increaseDepotMaxCapacity();
    // The larger depot waits in memory until a file save, so without this the file would lack the
    // 60 that two cases replace.
    flushJson();
    std::string text = fileText();
    const auto at = text.find(c.from);
    // Stops the case when the file's wording or spacing has changed; otherwise replace would throw
    // on a position that does not exist.
    ASSERT_NE(at, std::string::npos) << c.from << " in\n" << text;
    writeRaw(profileFile(), text.replace(at, std::string_view(c.from).size(), c.to));

    {
        // Qualified because profile_test has a LogRecorder of its own, without count(). The block
        // ends this recorder before the second one starts with an empty list.
        engine::test::LogRecorder log;
        restart();
        EXPECT_EQ(log.count(c.logged), 1) << c.logged;
        c.expect();
        EXPECT_TRUE(filesAside().empty()) << "one bad value does not cost the player the profile";
        EXPECT_EQ(dataUser::getBoomNum(), 2) << "the rest of the profile loads as it was";
    }
    flushJson();
    engine::test::LogRecorder log;
    restart();
    EXPECT_TRUE(log.empty()) << "the next save writes the held value, and the start after it is quiet";
    c.expect();
}

INSTANTIATE_TEST_SUITE_P(EveryBadValue, BadProfileValue, ::testing::ValuesIn(kBadProfileValues), ByName());

// The two balances in the key-value store: a count outside 0..100 stamina or below 0 star-diamonds.
struct BadBalance {
    const char* name;
    const char* key;
    std::int64_t stored;
    std::int64_t loaded;
    // The middle of the log line: the test puts "stored key " before it and the store's path and
    // the numbers after it.
    const char* logged;
};

// The held value is the nearest end of the range: 1000 stamina becomes 100, and -1 becomes 0.
const BadBalance kBadBalances[] = {
    {"negative_star_diamonds", GAME_KEY::DIAMOND_NUM, -5, 0, "DiamondNum in "},
    {"stamina_past_100", GAME_KEY::ENERGY_NUM, 1000, 100, "EnergyNum in "},
    {"negative_stamina", GAME_KEY::ENERGY_NUM, -1, 0, "EnergyNum in "},
};

class BadStoredBalance : public ProfileTest, public ::testing::WithParamInterface<BadBalance> {};

TEST_P(BadStoredBalance, LoadsHeldToItsRangeWithOneLineNamingTheStoreAndTheKey) {
    const BadBalance& c = GetParam();
    startNewPlayer();
    auto& store = engine::KeyValueStore::instance();
    store.setInt(c.key, c.stored);
    store.flush();
    // Copied before the restart, which resets the store.
    const std::string storePath = store.filePath();

    engine::test::LogRecorder log;
    restart();
    // Made a std::string so that == compares the characters of the key and not two addresses.
    const std::int64_t loaded = std::string(c.key) == GAME_KEY::ENERGY_NUM ? dataUser::getEnergy() : dataUser::getDiamond();
    EXPECT_EQ(loaded, c.loaded);
    // For the second case this gives "stored key EnergyNum in <path>: 1000 is out of range, held
    // to 100".
    const std::string line = std::string("stored key ") + c.logged + storePath + ": " + std::to_string(c.stored) +
                             " is out of range, held to " + std::to_string(c.loaded);
    EXPECT_EQ(log.count(line), 1) << line;
    EXPECT_EQ(storedInt(c.key), c.loaded) << "the store is written again with the held value";
    // Saves the profile and then the rest of the data, so a complaint tied to saving would raise
    // the count above 1.
    flushJson();
    dataUser::flushData();
    EXPECT_EQ(log.count(c.logged), 1) << "said once, not at every save";
}

INSTANTIATE_TEST_SUITE_P(EveryBadBalance, BadStoredBalance, ::testing::ValuesIn(kBadBalances), ByName());

}  // namespace
}  // namespace profile_test
