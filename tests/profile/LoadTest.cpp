// What the game finds at start-up and what it makes of it: every platform, first-run flag, profile file and
// stored balance combination.
#include "ProfileFixture.h"

#include <set>

namespace profile_test {
namespace {

// Unset is a store that has never recorded a run; False says the first run is over. A stored true
// is not among the cases.
enum class FlagState { Unset, False };
// describe uses the value as an index into its list of names, so both must keep the same order.
enum class FileState { Absent, Valid, Corrupt };
enum class Outcome {
    FirstRun,   // the seeded profile with the first-run gifts
    FromFile,   // the player's file
    StartOver,  // no usable file on a later run: starting items, no gifts
};

// The first four fields set the scene and the rest are what load must make of it. Only the first
// four go into the test's name.
struct LoadCase {
    engine::Platform platform;
    FlagState firstIn;
    FileState file;
    bool balancesStored;
    Outcome outcome;
    std::int64_t energy, diamond;
    bool fileMovedAside;
};

// The file a player left behind: distinct from every default.
constexpr std::int64_t kFileEnergy = 55, kFileDiamond = 777;
// These differ from the file's 55 and 777 and from the defaults, so the number a test finds tells
// which source it was taken from.
constexpr std::int64_t kStoredEnergy = 40, kStoredDiamond = 12345;
constexpr int kFileBombs = 9;

// Builds a profile whose nine bombs, single level and "file-eq" record are what the FromFile
// outcome looks for; neither gifts nor starting items could produce them.
std::string playerFile() {
    int n = 0;
    PlayerData data = makeDefaultPlayerData([&] { return "file-" + std::to_string(++n); });
    data.energy = kFileEnergy;
    data.diamond = kFileDiamond;
    data.boomNum = kFileBombs;
    data.levels.push_back(std::make_shared<LevelRecord>(LevelRecord{2, 1, 1, std::nullopt}));
    data.depot.equipment["file-eq"] = std::make_shared<EquipmentRecord>(EquipmentRecord{"file-eq", 5, 10, 30, 300, 0});
    return encodePlayerData(data);
}

using P = engine::Platform;
using O = Outcome;
constexpr auto A = FileState::Absent;
constexpr auto V = FileState::Valid;
constexpr auto C = FileState::Corrupt;
constexpr auto Unset = FlagState::Unset;
constexpr auto False = FlagState::False;

// Covers all 24 combinations of two platforms, two flags, three file states and stored or unset
// balances. Stored balances win over the file's copies and over the starting 100 and 0, but a
// first run ignores them and gives 100 and 2000. An unreadable file is moved aside in each case.
// With the flag unset it still means a first run on Android, but starting over on the Mac, where
// the file does exist.
const LoadCase kLoadCases[] = {
    // Phone: the stored flag decides; a reset store never costs a real profile.
    {P::Android, Unset, A, false, O::FirstRun, 100, 2000, false},
    {P::Android, Unset, A, true, O::FirstRun, 100, 2000, false},
    {P::Android, Unset, V, false, O::FromFile, kFileEnergy, kFileDiamond, false},
    {P::Android, Unset, V, true, O::FromFile, kStoredEnergy, kStoredDiamond, false},
    {P::Android, Unset, C, false, O::FirstRun, 100, 2000, true},
    {P::Android, Unset, C, true, O::FirstRun, 100, 2000, true},
    {P::Android, False, A, false, O::StartOver, 100, 0, false},
    {P::Android, False, A, true, O::StartOver, kStoredEnergy, kStoredDiamond, false},
    {P::Android, False, V, false, O::FromFile, kFileEnergy, kFileDiamond, false},
    {P::Android, False, V, true, O::FromFile, kStoredEnergy, kStoredDiamond, false},
    {P::Android, False, C, false, O::StartOver, 100, 0, true},
    {P::Android, False, C, true, O::StartOver, kStoredEnergy, kStoredDiamond, true},
    // Desktop Mac: the missing file decides, whatever the flag says.
    {P::MacOS, Unset, A, false, O::FirstRun, 100, 2000, false},
    {P::MacOS, Unset, A, true, O::FirstRun, 100, 2000, false},
    {P::MacOS, Unset, V, false, O::FromFile, kFileEnergy, kFileDiamond, false},
    {P::MacOS, Unset, V, true, O::FromFile, kStoredEnergy, kStoredDiamond, false},
    {P::MacOS, Unset, C, false, O::StartOver, 100, 0, true},
    {P::MacOS, Unset, C, true, O::StartOver, kStoredEnergy, kStoredDiamond, true},
    {P::MacOS, False, A, false, O::FirstRun, 100, 2000, false},
    {P::MacOS, False, A, true, O::FirstRun, 100, 2000, false},
    {P::MacOS, False, V, false, O::FromFile, kFileEnergy, kFileDiamond, false},
    {P::MacOS, False, V, true, O::FromFile, kStoredEnergy, kStoredDiamond, false},
    {P::MacOS, False, C, false, O::StartOver, 100, 0, true},
    {P::MacOS, False, C, true, O::StartOver, kStoredEnergy, kStoredDiamond, true},
};

// Names the conditions only, not the outcome. The text also becomes the test's name, so it must
// differ from row to row.
std::string describe(const LoadCase& c) {
    const char* file[] = {"absent", "valid", "corrupt"};
    return std::string(engine::platformName(c.platform)) + ", FirstIn " +
           (c.firstIn == FlagState::Unset ? "unset" : "false") + ", file " + file[static_cast<int>(c.file)] +
           ", balances " + (c.balancesStored ? "stored" : "unset");
}

std::ostream& operator<<(std::ostream& os, const LoadCase& c) { return os << describe(c); }

class LoadMatrix : public ProfileTest, public ::testing::WithParamInterface<LoadCase> {};

// Sets up the platform, store and file, runs a single load, then compares four things: balances in
// memory and store, the profile's contents, the flag on disk, and the files left behind.
TEST_P(LoadMatrix, SeedsReadsOrStartsOverAndAlwaysLeavesASoundFile) {
    const LoadCase& c = GetParam();
    SCOPED_TRACE(describe(c));
    engine::setPlatformOverride(c.platform);
    auto& kv = engine::KeyValueStore::instance();
    if (c.firstIn == FlagState::False) kv.setBool("FirstIn", false);
    if (c.balancesStored) storeBalances(kStoredEnergy, kStoredDiamond);
    // Puts the flag and balances on disk before the reset below drops the store's copy in memory,
    // so that load reads them as a newly started game would.
    kv.flush();
    // Breaks off inside a level, after a complete energy of 55. No row with a corrupt file expects
    // 55, so a reader that kept the readable part would be caught.
    const std::string corrupt = "{\"energy\": 55, \"levels\": [{\"star\"";
    if (c.file == FileState::Valid) writeRaw(profileFile(), playerFile());
    if (c.file == FileState::Corrupt) writeRaw(profileFile(), corrupt);
    kv.reset();

    // Must exist before load runs, as the StartOver case looks for a message logged during it.
    LogRecorder log;
    dataUser::load();

    const PlayerData& data = dataUser::getPlayerData();
    EXPECT_EQ(dataUser::getEnergy(), c.energy);
    EXPECT_EQ(dataUser::getDiamond(), c.diamond);
    EXPECT_EQ(storedInt(GAME_KEY::ENERGY_NUM), c.energy) << "balances are in the store after every load";
    EXPECT_EQ(storedInt(GAME_KEY::DIAMOND_NUM), c.diamond);
    switch (c.outcome) {
        case Outcome::FirstRun:
            EXPECT_EQ(data.boomNum, 2);
            EXPECT_EQ(data.protectNum, 2);
            // Asserted rather than expected, because the next line dereferences begin().
            ASSERT_EQ(data.depot.resource.size(), 1u);
            EXPECT_EQ(data.depot.resource.begin()->second->id, 24);
            break;
        case Outcome::FromFile:
            EXPECT_EQ(data.boomNum, kFileBombs);
            EXPECT_EQ(data.levels.size(), 1u);
            EXPECT_EQ(data.depot.equipment.count("file-eq"), 1u);
            break;
        case Outcome::StartOver:
            EXPECT_EQ(data.boomNum, 0);
            EXPECT_TRUE(data.depot.resource.empty());
            EXPECT_TRUE(data.levels.empty());
            EXPECT_TRUE(log.saw("starting from a new profile"));
            break;
    }
    EXPECT_EQ(data.prop.body->id, 1);
    // Uses a second store object, which has to read the file, so this shows the flag is on disk
    // and not just in the live instance. The default is true, so a missing flag fails as well.
    EXPECT_FALSE(engine::KeyValueStore(engine::FileUtils::instance()).getBool("FirstIn", true));

    // Whatever was found, the file on disk now holds the profile in memory.
    ASSERT_TRUE(fs::exists(profileFile()));
    // FromFile is left out because stored balances can differ from the file's copies: memory may
    // hold 12345 star-diamonds while the file still says 777.
    if (c.outcome != Outcome::FromFile) {
        EXPECT_EQ(fileText(), memoryText());
    }
    const auto aside = filesAside();
    ASSERT_EQ(aside.size(), c.fileMovedAside ? 1u : 0u);
    if (c.fileMovedAside) {
        EXPECT_EQ(readRaw(aside[0]), corrupt) << "the unreadable file is kept, not lost";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryStart, LoadMatrix, ::testing::ValuesIn(kLoadCases),
                         [](const auto& info) { return testName(describe(info.param)); });

TEST_F(ProfileTest, FirstRunOnAPhoneSeedsTheGiftsAndTheFileEqualsMemory) {
    dataUser::load();
    const auto file = fileProfile();
    ASSERT_TRUE(file);
    // Compares the encoded texts, so a difference in any encoded field shows without listing the
    // fields here.
    EXPECT_EQ(encodePlayerData(*file), memoryText());
    EXPECT_EQ(file->diamond, 2000);
    EXPECT_EQ(file->energy, 100);
    const PlayerData& data = dataUser::getPlayerData();
    const std::vector<std::pair<Ref<EquipmentRecord>, int>> starting = {
        {data.prop.body, 1}, {data.prop.armor, 28}, {data.prop.wingman, 19}, {data.prop.weapon, 10}};
    // Four equipped items and one gifted resource make the five uuids expected at the end; a
    // shared one would leave the set smaller.
    std::set<std::string> uuids;
    for (const auto& [item, id] : starting) {
        EXPECT_EQ(item->id, id);
        EXPECT_EQ(item->level, 1);
        EXPECT_EQ(item->tag, 1);
        uuids.insert(item->uuid);
    }
    uuids.insert(data.depot.resource.begin()->first);
    EXPECT_EQ(uuids.size(), 5u) << "every record has its own uuid";
}

TEST_F(ProfileTest, SecondRunTakesTheStoredBalancesOverTheFilesCopies) {
    startNewPlayer();
    // 2000 + 500 = 2500 goes to the store only, which leaves the two sources apart for the restart
    // to choose between.
    dataUser::increaseDiamond(500);  // the file still says 2000
    ASSERT_EQ(fileProfile()->diamond, 2000);
    restart();
    EXPECT_EQ(dataUser::getDiamond(), 2500);
    EXPECT_EQ(dataUser::getPlayerData().depot.resource.size(), 1u) << "no second set of gifts";
}

TEST_F(ProfileTest, DeletingTheFileBetweenRunsIsAFreshStartOnlyOnTheMac) {
    for (const auto platform : {engine::Platform::MacOS, engine::Platform::Android}) {
        SCOPED_TRACE(std::string(engine::platformName(platform)));
        engine::setPlatformOverride(platform);
        // Both the profile and the store must go, or the second platform would begin with what the
        // first left behind. The store's memory is reset before its file is deleted.
        fs::remove(profileFile());
        engine::KeyValueStore::instance().reset();
        fs::remove(engine::KeyValueStore::instance().filePath());
        startNewPlayer();
        // Leaves 2000 - 1500 = 500, which is neither the first-run 2000 nor the starting 0. The
        // Mac takes the missing file for a first run and gives 2000 again; the phone goes by its
        // flag, keeps the stored 500 and gives no bombs.
        dataUser::increaseDiamond(-1500);
        fs::remove(profileFile());
        restart();
        const bool mac = platform == engine::Platform::MacOS;
        EXPECT_EQ(dataUser::getDiamond(), mac ? 2000 : 500);
        EXPECT_EQ(dataUser::getBoomNum(), mac ? 2 : 0);
    }
}

TEST_F(ProfileTest, ARepairedFileKeepsEverythingUsableAndNamesWhatItMended) {
    startNewPlayer();
    // Level 20 sets this item apart from the starting items at level 1, so the text replacement
    // below finds the right record.
    const std::string uuid = dataUser::addEquipment({"", 3, 20, 0, 400, 0});
    auto text = fileText();
    // The armor slot holds a body, a depot item names no catalogue row, and the kept item has a bad level.
    auto replace = [&](const std::string& from, const std::string& to) {
        const auto at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    };
    replace("\"id\": 28", "\"id\": 2");
    replace("\"level\": 20", "\"level\": 999");
    // Cuts the text at its last "resource" key and writes the ending by hand, so the gifted
    // resource is gone as well. That is why the depot's resources must be empty once the stranger
    // is dropped.
    const std::string withStranger = text.substr(0, text.rfind("\"resource\"")) +
                                     "\"resource\": {\"x\": {\"uuid\": \"x\", \"id\": 77}}, \"material\": {}}}\n";
    writeRaw(profileFile(), withStranger);

    LogRecorder log;
    restart();
    const PlayerData& data = dataUser::getPlayerData();
    EXPECT_EQ(data.prop.armor->id, 28) << "the armor slot gets its starting item back";
    ASSERT_EQ(data.depot.equipment.count(uuid), 1u);
    EXPECT_EQ(data.depot.equipment.at(uuid)->level, 60) << "held to the item's maximum level";
    EXPECT_TRUE(data.depot.resource.empty());
    EXPECT_TRUE(log.saw("equipped armor"));
    EXPECT_TRUE(log.saw("goods 77"));
    // Mending the file must not be taken for a new start or cost the player anything: the balance
    // is still the first run's.
    EXPECT_EQ(dataUser::getDiamond(), 2000);
}

// The first-run set-up's file save fails (the disk full, the game killed): the gifts must not be lost, so
// the next start is a first run again.
TEST_F(ProfileTest, AFailedFirstRunSaveLeavesTheNextStartAFirstRun) {
    // A directory stands where the save needs its temporary file. The one inside it matters too: a
    // plain remove deletes an empty directory but fails on one with contents.
    const fs::path blocker = profileFile().string() + ".tmp";
    fs::create_directories(blocker / "in_the_way");
    {
        LogRecorder log;
        startNewPlayer();
        EXPECT_TRUE(log.saw("first-run profile not saved"));
    }
    EXPECT_FALSE(fs::exists(profileFile()));
    // Read through a new store object, so from disk. The flag must not have been written as false,
    // or a phone's next start would skip the gifts.
    EXPECT_TRUE(engine::KeyValueStore(engine::FileUtils::instance()).getBool("FirstIn", true));

    fs::remove_all(blocker);
    restart();
    ASSERT_TRUE(fileProfile());
    EXPECT_EQ(fileProfile()->boomNum, 2);
    EXPECT_EQ(fileProfile()->protectNum, 2);
    EXPECT_EQ(fileProfile()->depot.resource.size(), 1u);
    EXPECT_EQ(dataUser::getDiamond(), 2000);
    EXPECT_FALSE(engine::KeyValueStore(engine::FileUtils::instance()).getBool("FirstIn", true));
}

// A stored balance that is no whole number the store wrote (a bool, a number past 64 bits, a fraction) is
// not taken as it stands: the profile's copy stands in for it, and the store is written again.
TEST_F(ProfileTest, AStoredBalanceOfTheWrongKindTakesTheProfilesCopy) {
    // The second value is 2^64 - 1, which is above the largest signed 64-bit integer.
    const std::vector<std::pair<std::string, std::string>> stored = {
        {"true", "a bool"}, {"18446744073709551615", "past 64 bits"}, {"2.5", "a fraction"}, {"\"7\"", "a text"}};
    for (const auto& [value, what] : stored) {
        SCOPED_TRACE(what);
        startNewPlayer();
        dataUser::increaseDiamond(1000);
        // Without this the file would still hold 2000, and the copy that stands in could not be
        // told from a first run's amount.
        flushJson();  // the file's copies: 3000 star-diamonds, 100 stamina
        const std::string store = engine::KeyValueStore::instance().filePath();
        // Drops the live store's values before the file is replaced, so the restart works from the
        // text written here.
        engine::KeyValueStore::instance().reset();
        writeRaw(store, "{\"FirstIn\": false, \"" + std::string(GAME_KEY::DIAMOND_NUM) + "\": " + value + ", \"" +
                            GAME_KEY::ENERGY_NUM + "\": " + value + "}");
        LogRecorder log;
        restart();
        EXPECT_EQ(dataUser::getDiamond(), 3000);
        EXPECT_EQ(dataUser::getEnergy(), 100);
        EXPECT_TRUE(log.saw(GAME_KEY::DIAMOND_NUM));
        EXPECT_EQ(storedInt(GAME_KEY::DIAMOND_NUM), 3000) << "the store holds a whole number again";
        // Clears the file and the store so that the next value starts from a new player with 2000
        // again.
        fs::remove(profileFile());
        fs::remove(store);
        engine::KeyValueStore::instance().reset();
    }
}

}  // namespace
}  // namespace profile_test
