// Which save every operation makes, what a file save does to records handed out before it, and what a
// broken write leaves behind.
#include "ProfileFixture.h"

#include <sys/resource.h>

#include <csignal>
#include <functional>

namespace profile_test {
namespace {

// The tests tell these kinds apart from outside, by three signs: whether prop.body is a new
// object, whether the profile's text on disk changed, and whether the store's file changed. Tables
// of cases drive one shared test body each, and the fixture gives each case its own directory and
// first-run profile. Because a file save replaces the profile's records, handles used for
// comparison are fetched after the setup calls. When a save breaks there is no read back, so the
// records and the changes in them stay.
enum class Save {
    File,      // written and read back: the profile's records are new ones
    Balances,  // the two balances stored; the file untouched
    Waits,     // only in memory until the next file save
};

// Depot records that the sales can remove.
struct Stock {
    // The uuids that the add calls in the setup return; the sell calls take them back.
    std::string equipment, resource, material;
};

// gtest prints a failing case through operator<<, so the report shows the name. ByName also builds
// the test's name from it with '_' for anything but letters and digits, so two names must still
// differ after that: "increaseLevelTime, no record" becomes increaseLevelTime__no_record.
struct OperationCase {
    friend std::ostream& operator<<(std::ostream& os, const OperationCase& c) { return os << c.name; }
    const char* name;
    std::function<void(const Stock&)> run;
    Save save;
};

// The arguments lean on the test's setup: level 1 has a record, level 30 has none, and the sales
// take their uuids from Stock. For the boom and protect numbers the sign decides, a gain going to
// the file and a spend waiting. A Waits case must change the profile's text, or the comparison
// with the text before it fails.
const OperationCase kOperations[] = {
    {"increaseEnergy", [](const Stock&) { dataUser::increaseEnergy(-5.5); }, Save::Balances},
    {"increaseDiamond", [](const Stock&) { dataUser::increaseDiamond(10.7); }, Save::Balances},
    {"increaseBoomNum gain", [](const Stock&) { dataUser::increaseBoomNum(10); }, Save::File},
    {"increaseBoomNum spend", [](const Stock&) { dataUser::increaseBoomNum(-1); }, Save::Waits},
    {"increaseProtectNum gain", [](const Stock&) { dataUser::increaseProtectNum(1); }, Save::File},
    {"increaseProtectNum spend", [](const Stock&) { dataUser::increaseProtectNum(-1); }, Save::Waits},
    {"increaseDepotMaxCapacity", [](const Stock&) { dataUser::increaseDepotMaxCapacity(); }, Save::Waits},
    {"setIsFirstPass", [](const Stock&) { dataUser::setIsFirstPass(true); }, Save::File},
    {"setDaily", [](const Stock&) { dataUser::setDaily(2024, 3, 10); }, Save::File},
    {"setEnergyUpdate", [](const Stock&) { dataUser::setEnergyUpdate(2024, 3, 10, 9, 5, 0); }, Save::File},
    {"insertLevel", [](const Stock&) { dataUser::insertLevel(2, {}); }, Save::File},
    {"passLevel", [](const Stock&) { dataUser::passLevel(1, 2); }, Save::File},
    {"increaseLevelTime", [](const Stock&) { dataUser::increaseLevelTime(1); }, Save::File},
    {"increaseLevelTime, no record", [](const Stock&) { dataUser::increaseLevelTime(30); }, Save::File},
    {"freshLevelTime", [](const Stock&) { dataUser::freshLevelTime(); }, Save::File},
    {"setLevelsState", [](const Stock&) { dataUser::setLevelsState(1, true); }, Save::Waits},
    {"setTask", [](const Stock&) { dataUser::setTask({.task41 = 3}); }, Save::File},
    {"addEquipment", [](const Stock&) { dataUser::addEquipment({"", 4, 20, 0, 404, 0}); }, Save::File},
    {"addResource", [](const Stock&) { dataUser::addResource(17); }, Save::File},
    {"addMaterial", [](const Stock&) { dataUser::addMaterial(4); }, Save::File},
    {"gift_addEquipment", [](const Stock&) { dataUser::gift_addEquipment({"", 4, 20, 0, 404, 0}); }, Save::Waits},
    {"gift_addResource", [](const Stock&) { dataUser::gift_addResource(17); }, Save::Waits},
    {"gift_addMaterial", [](const Stock&) { dataUser::gift_addMaterial(4); }, Save::Waits},
    {"sellEquipment", [](const Stock& s) { dataUser::sellEquipment(s.equipment); }, Save::Waits},
    {"sellResource", [](const Stock& s) { dataUser::sellResource(s.resource); }, Save::Waits},
    {"sellMaterial", [](const Stock& s) { dataUser::sellMaterial(s.material); }, Save::Waits},
};

class OperationSave : public ProfileTest, public ::testing::WithParamInterface<OperationCase> {};

TEST_P(OperationSave, SavesAsTheOperationPromises) {
    const OperationCase& op = GetParam();
    startNewPlayer();
    dataUser::insertLevel(1, {});
    dataUser::setTask({.task42 = 1});
    // Braced initialisers run left to right, so the adds happen in this order. The last is itself
    // a file save, which leaves file and memory equal before the operation runs.
    Stock stock{dataUser::addEquipment({"", 2, 5, 0, 227, 0}), dataUser::addResource(20), dataUser::addMaterial(9)};
    const std::string fileBefore = fileText();
    const std::string memoryBefore = memoryText();
    const auto kvFile = engine::KeyValueStore::instance().filePath();
    const std::string storeBefore = readRaw(kvFile);
    // Fetched after the setup, whose file saves would have replaced it. Holding the reference
    // keeps the old record alive, so a new one cannot land at the same address and pass for it.
    const Ref<EquipmentRecord> bodyBefore = dataUser::getPlayerData().prop.body;

    op.run(stock);

    // Compares addresses, not contents: a record that was read back can hold equal values and
    // still be another object.
    const bool readBack = dataUser::getPlayerData().prop.body != bodyBefore;
    switch (op.save) {
        case Save::File:
            EXPECT_TRUE(readBack) << "a file save reads the profile back";
            EXPECT_EQ(fileText(), memoryText());
            break;
        case Save::Balances:
            EXPECT_FALSE(readBack);
            EXPECT_EQ(fileText(), fileBefore);
            EXPECT_NE(readRaw(kvFile), storeBefore);
            // storedInt opens a second store on the same file, so this sets the number on disk
            // against the one in memory.
            EXPECT_EQ(storedInt(GAME_KEY::ENERGY_NUM), dataUser::getEnergy());
            EXPECT_EQ(storedInt(GAME_KEY::DIAMOND_NUM), dataUser::getDiamond());
            break;
        case Save::Waits: {
            EXPECT_FALSE(readBack);
            EXPECT_EQ(fileText(), fileBefore) << "nothing written yet";
            // Copied before the flush, since a file save replaces the records that memoryText
            // reads from.
            const std::string pending = memoryText();
            EXPECT_NE(pending, memoryBefore) << "the change is in memory";
            flushJson();
            EXPECT_EQ(fileText(), pending) << "the next file save takes the change along";
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryOperation, OperationSave, ::testing::ValuesIn(kOperations), ByName());

// ------------------------------------------------------------------------------------ records handed out

// A field of a live record, fetched anew on each call, and the same field as the file holds it.
struct HandleCase {
    friend std::ostream& operator<<(std::ostream& os, const HandleCase& c) { return os << c.name; }
    const char* name;
    // Gives a pointer into the record instead of a copy of the number, so a write through it shows
    // whether the record still belongs to the profile.
    std::function<std::shared_ptr<int>()> fetch;
    std::function<int(const PlayerData&)> inFile;
};

template <class Record>
std::shared_ptr<int> fieldOf(const Ref<Record>& record, int Record::*field) {
    // The aliasing constructor of shared_ptr: the result points at the field but shares ownership
    // of the whole record, so it stays valid after the profile has dropped that record. The record
    // must not be null.
    return {record, &((*record).*field)};
}

// Looks the record up by uuid, so the case does not depend on the order of the list. The result is
// null when nothing matches, and fieldOf needs a real record, so the uuid has to be present.
Ref<EquipmentRecord> byUuid(const std::vector<Ref<EquipmentRecord>>& list, const std::string& uuid) {
    for (const auto& r : list)
        if (r->uuid == uuid) return r;
    return nullptr;
}

// These rely on the records the test creates: uuid-6 is the weapon added after the five first-run
// uuids, and index 0 of the levels is the record inserted for level 1.
const HandleCase kHandles[] = {
    {"equipped armor",
     [] { return fieldOf(dataUser::getAllArmor()[0], &EquipmentRecord::level); },
     [](const PlayerData& d) { return d.prop.armor->level; }},
    {"depot equipment",
     [] { return fieldOf(byUuid(dataUser::getAllWeapon(false), "uuid-6"), &EquipmentRecord::level); },
     [](const PlayerData& d) { return d.depot.equipment.at("uuid-6")->level; }},
    {"depot resource",
     [] { return fieldOf(dataUser::getDepotResource()[0], &DepotItemRecord::id); },
     [](const PlayerData& d) { return d.depot.resource.begin()->second->id; }},
    {"level record",
     [] { return fieldOf(dataUser::getLevel(1), &LevelRecord::star); },
     [](const PlayerData& d) { return d.levels[0]->star; }},
    {"levels array",
     [] { return fieldOf(dataUser::getLevels()[0], &LevelRecord::time); },
     [](const PlayerData& d) { return d.levels[0]->time; }},
};

class HandedOutRecord : public ProfileTest, public ::testing::WithParamInterface<HandleCase> {};

TEST_P(HandedOutRecord, IsDetachedByAFileSaveAndFetchedAgainAfterIt) {
    const HandleCase& h = GetParam();
    startNewPlayer();  // uuids 1-5
    // The table spells out "uuid-6", so a first run that used another number of uuids must stop
    // the test here, before a lookup comes back empty.
    ASSERT_EQ(dataUser::addEquipment({"", 12, 3, 0, 250, 0}), "uuid-6");
    dataUser::insertLevel(1, {.star = 1, .time = 1});
    // Has to differ from the starting value of the fields in the table; otherwise a write that got
    // through would look like one that did not.
    constexpr int kChanged = 17;

    const auto stale = h.fetch();
    // A copy of the number, because the pointer's target is overwritten below.
    const int before = *stale;
    dataUser::setTask({.task1 = 2});  // any operation that saves the file
    *stale = kChanged;
    // Unlike the operations that save, this writes without reading back, so it shows what the
    // profile holds without detaching anything.
    writePlayerData2File();
    EXPECT_EQ(h.inFile(*fileProfile()), before) << "a record from before the save reaches neither file...";
    EXPECT_EQ(*h.fetch(), before) << "...nor the profile";

    const auto fresh = h.fetch();
    *fresh = kChanged;
    writePlayerData2File();
    EXPECT_EQ(h.inFile(*fileProfile()), kChanged) << "fetched again after the save, it is the profile's own";
    // Compares the two pointers, so the record must be the same object and not just hold 17 again.
    EXPECT_EQ(h.fetch(), fresh) << "writing the file reads nothing back";
}

INSTANTIATE_TEST_SUITE_P(EveryLiveRecord, HandedOutRecord, ::testing::ValuesIn(kHandles), ByName());

TEST_F(ProfileTest, AReaderKeepsTheValuesItFetchedAcrossASave) {
    startNewPlayer();
    const auto task = dataUser::getTask();
    const auto daily = dataUser::getDaily();
    const auto stamp = dataUser::getEnergyUpdate();
    dataUser::setIsFirstPass(true);  // the handles above are the old profile's from here on
    dataUser::setTask({.task1 = 5});
    dataUser::setDaily(2024, 5, 6);
    dataUser::setEnergyUpdate(2024, 5, 6, 7, 8, 9);
    EXPECT_EQ(task->task1, 1);
    EXPECT_EQ(*daily, DateStamp{});
    EXPECT_EQ(*stamp, TimeStamp{});
    EXPECT_EQ(dataUser::getTask()->task1, 5);
    // The extra parentheses are needed: the preprocessor would split the braces at their commas
    // and see too many macro arguments.
    EXPECT_EQ(*dataUser::getDaily(), (DateStamp{2024, 5, 6}));
    EXPECT_EQ(*dataUser::getEnergyUpdate(), (TimeStamp{2024, 5, 6, 7, 8, 9}));
}

// ------------------------------------------------------------------------------------ broken writes

// The ways a save can break: the disk refuses the file outright, or takes only its first bytes (a full disk,
// a crash mid-write).
struct BrokenWrite {
    friend std::ostream& operator<<(std::ostream& os, const BrokenWrite& c) { return os << c.name; }
    const char* name;
    // Each breakIt needs its mend afterwards, before the test expects a save to work again.
    std::function<void(const fs::path& profile)> breakIt;
    std::function<void(const fs::path& profile)> mend;
};

// Shared by the two "torn" functions: breakIt stores the limit here and mend puts it back.
rlimit gSavedLimit{};

// In "refused", a directory occupies the profile's path plus ".tmp", so no file can be opened for
// writing under that name. In "torn", the process may not grow a file past 200 bytes, so a longer
// write stops partway.
const BrokenWrite kBrokenWrites[] = {
    {"refused",
     [](const fs::path& p) { fs::create_directory(p.string() + ".tmp"); },
     [](const fs::path& p) { fs::remove(p.string() + ".tmp"); }},
    {"torn",
     [](const fs::path&) {
         // Going past the limit raises SIGXFSZ, which ends the process by default. Ignored, it
         // lets the write fail with an error that the save can report.
         std::signal(SIGXFSZ, SIG_IGN);
         getrlimit(RLIMIT_FSIZE, &gSavedLimit);
         rlimit small = gSavedLimit;
         // Lowers just the soft limit. The hard limit stays as it was, so mend can raise the soft
         // one again without special rights.
         small.rlim_cur = 200;
         setrlimit(RLIMIT_FSIZE, &small);
     },
     [](const fs::path&) {
         // The limit goes back first, so there is no moment when the small limit and the deadly
         // default signal are both in force.
         setrlimit(RLIMIT_FSIZE, &gSavedLimit);
         std::signal(SIGXFSZ, SIG_DFL);
     }},
};

class BrokenSave : public ProfileTest, public ::testing::WithParamInterface<BrokenWrite> {};

TEST_P(BrokenSave, LeavesTheFileAndTheProfileInMemoryIntact) {
    const BrokenWrite& broken = GetParam();
    startNewPlayer();
    dataUser::insertLevel(1, {});
    const std::string fileBefore = fileText();
    const Ref<EquipmentRecord> body = dataUser::getPlayerData().prop.body;

    std::string memoryAfter;
    {
        LogRecorder log;
        broken.breakIt(profileFile());
        dataUser::passLevel(1, 3);
        dataUser::increaseBoomNum(5);
        memoryAfter = memoryText();
        // Comes before the checks because the small file limit holds for the whole process,
        // including a test report redirected to a file.
        broken.mend(profileFile());
        EXPECT_TRUE(log.saw("cannot save")) << "the disk refused the write";
        EXPECT_TRUE(log.saw("keeps it in memory"));
    }
    EXPECT_EQ(fileText(), fileBefore) << "the last good file stays";
    // A new player has 2, and the 5 gained during the broken save make 7.
    EXPECT_EQ(dataUser::getBoomNum(), 7) << "the profile in memory keeps the changes";
    EXPECT_EQ(dataUser::getLevel(1)->star, 3);
    // Reading back after a failed save would load the old file over the new star and boom numbers,
    // so the record must still be the same object.
    EXPECT_EQ(dataUser::getPlayerData().prop.body, body) << "nothing was read back";

    flushJson();
    EXPECT_EQ(fileText(), memoryAfter) << "the next save that works writes them";
}

INSTANTIATE_TEST_SUITE_P(EveryBreak, BrokenSave, ::testing::ValuesIn(kBrokenWrites), ByName());

TEST_F(ProfileTest, AFileThatCannotBeDecodedIsNotReadOverTheProfile) {
    startNewPlayer();
    // Moves the profile away from its first-run state, so that falling back to a fresh profile
    // would also show up as a difference.
    dataUser::increaseBoomNum(3);
    const std::string memoryBefore = memoryText();
    // Cut off in the middle of an object: it begins like a profile but does not parse as JSON.
    writeRaw(profileFile(), "{\"energy\": 1, \"prop\": ");
    LogRecorder log;
    dataUser::readPlayerDataFromFile();
    EXPECT_EQ(memoryText(), memoryBefore);
    EXPECT_TRUE(log.saw("not a profile"));
}

}  // namespace
}  // namespace profile_test
