/*
 * Pins down how a KeyValueStore keeps its values between runs: what it reads from disk, what stays
 * in memory until a flush, and what becomes of files it cannot use. The fixture gives each test a
 * scratch directory, which the stores reach through a shared FileUtils. Tests put a file there by
 * hand or through one store, then read it back with another from nextRun, which stands for a later
 * start. Log recorders check that a problem is reported once, or that nothing is reported at all.
 */
#include <gtest/gtest.h>

#include "PlatformTestSupport.h"
#include "engine/Clock.h"
#include "engine/FileUtils.h"
#include "engine/KeyValueStore.h"

#include <limits>

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;
using engine::KeyValueStore;
using platform_test::LogRecorder;
using platform_test::readRaw;
using platform_test::TempDir;
using platform_test::writeRaw;

namespace {

class KeyValueStoreTest : public ::testing::Test {
protected:
    void SetUp() override { files.setDataDir(dir.path().string()); }
    // The clock override outlives a test; left set, it would fix the time for whatever runs next.
    void TearDown() override { engine::Clock::clearOverride(); }

    std::string storeFile() const { return dir.file(KeyValueStore::kDefaultFileName); }
    // What a later run of the game would read.
    KeyValueStore nextRun() { return KeyValueStore(files); }

    TempDir dir;
    engine::FileUtils files;
};

TEST_F(KeyValueStoreTest, MissingFileReadsAsDefaultsAndIsNotCreatedUntilFlushed) {
    LogRecorder log;
    KeyValueStore store(files);
    EXPECT_TRUE(store.getBool("FirstIn", true));
    EXPECT_FALSE(store.getBool("FirstIn", false));
    EXPECT_EQ(store.getInt("FightingGuide", 1), 1);
    EXPECT_EQ(store.getInt("DiamondNum", -7), -7);
    // A flush with nothing changed succeeds without creating a file; reading defaults does not
    // count as a change.
    EXPECT_TRUE(store.flush());
    EXPECT_FALSE(fs::exists(storeFile()));
    EXPECT_TRUE(log.empty());
}

TEST_F(KeyValueStoreTest, ValuesSurviveAReloadOnlyOnceFlushed) {
    // kMax would come back altered if it passed through a double, which has only 53 bits for its
    // digits.
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    KeyValueStore store(files);
    store.setBool("IsBgm", false);
    store.setInt("EnergyNum", 100);
    store.setInt("DiamondNum", kMax);
    store.setInt("Debt", kMin);
    EXPECT_FALSE(store.getBool("IsBgm", true)) << "visible before any flush";
    EXPECT_EQ(store.getInt("DiamondNum", 0), kMax);
    ASSERT_TRUE(store.flush());

    store.setInt("EnergyNum", 42);  // never flushed
    store.setBool("IsSound", false);
    EXPECT_EQ(store.getInt("EnergyNum", 0), 42);

    // The first pass reloads through reset() on the same object, the second through a new store.
    // Both must show 100 for EnergyNum, not the pending 42, and the default true for IsSound,
    // which never reached the file.
    for (bool sameObject : {true, false}) {
        SCOPED_TRACE(sameObject ? "reset" : "next run");
        KeyValueStore later = nextRun();
        if (sameObject) store.reset();
        KeyValueStore& reloaded = sameObject ? store : later;
        EXPECT_FALSE(reloaded.getBool("IsBgm", true));
        EXPECT_EQ(reloaded.getInt("EnergyNum", 0), 100);
        EXPECT_EQ(reloaded.getInt("DiamondNum", 0), kMax);
        EXPECT_EQ(reloaded.getInt("Debt", 0), kMin);
        EXPECT_TRUE(reloaded.getBool("IsSound", true)) << "the unflushed value is gone";
    }
}

TEST_F(KeyValueStoreTest, ResetFollowsTheWritableDirectory) {
    KeyValueStore store(files);
    store.setInt("EnergyNum", 5);
    ASSERT_TRUE(store.flush());
    TempDir elsewhere;
    files.setDataDir(elsewhere.path().string());
    // Still goes to the first directory, because the path was settled when the store loaded. The
    // next run looks in `elsewhere`, finds no file and gives 0.
    store.setInt("EnergyNum", 6);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(nextRun().getInt("EnergyNum", 0), 0) << "a loaded store keeps writing where it was loaded from";
    // Drops the 6 held in memory along with the old path, so the next read starts over in the new
    // directory.
    store.reset();
    EXPECT_EQ(store.getInt("EnergyNum", 0), 0);
    EXPECT_EQ(store.filePath(), elsewhere.file(KeyValueStore::kDefaultFileName));
}

TEST_F(KeyValueStoreTest, CorruptFileIsMovedAsideAndTheStoreStartsEmpty) {
    // Valid JSON is not enough: the array and the bare 17 parse, yet count as corrupt because the
    // top level is not an object.
    const std::vector<std::string> corrupt = {"{\"EnergyNum\": 10", "[1, 2, 3]", "", "\xff\xfe\x00garbage", "17"};
    // The name of the moved file carries the time, so a fixed clock makes it predictable: 29
    // February 2024, 08:05:00 gives 20240229-080500.
    engine::Clock::setFixed({2024, 2, 29, 8, 5, 0});
    for (const std::string& contents : corrupt) {
        SCOPED_TRACE(contents);
        // The fixed time gives the same suffix in each pass, so a directory per case keeps the
        // moved files from colliding.
        TempDir scratch;
        files.setDataDir(scratch.path().string());
        const std::string path = scratch.file(KeyValueStore::kDefaultFileName);
        writeRaw(path, contents);
        // Recording starts before the store exists, so the error is counted whether it comes on
        // construction or on the first read.
        LogRecorder log;
        KeyValueStore store(files);
        EXPECT_EQ(store.getInt("EnergyNum", 3), 3);
        EXPECT_EQ(log.errors(), 1);
        EXPECT_TRUE(log.saw(path));
        EXPECT_EQ(readRaw(path + ".bad-20240229-080500"), contents) << "nothing of the bad file is lost";

        store.setInt("EnergyNum", 4);
        ASSERT_TRUE(store.flush());
        EXPECT_EQ(nextRun().getInt("EnergyNum", 0), 4);
    }
}

TEST_F(KeyValueStoreTest, FailedFlushKeepsThePreviousFileAndThePendingValues) {
    KeyValueStore store(files);
    store.setInt("DiamondNum", 1);
    ASSERT_TRUE(store.flush());
    store.setInt("DiamondNum", 2);

    // A directory with a file in it takes the name of the temporary file, so that path cannot be
    // opened for writing. The flush then fails without relying on file permissions, which a
    // privileged user would bypass.
    const fs::path blocker = storeFile() + ".tmp";
    writeRaw(blocker / "in_the_way", "");
    {
        LogRecorder log;
        EXPECT_FALSE(store.flush());
        EXPECT_EQ(log.errors(), 1);
    }
    // Disk and memory differ here: the file still holds 1, the store 2. Writing straight over the
    // file, or forgetting the pending change on failure, would break these checks or the flush
    // below.
    EXPECT_EQ(nextRun().getInt("DiamondNum", 0), 1);
    EXPECT_EQ(store.getInt("DiamondNum", 0), 2);

    fs::remove_all(blocker);
    EXPECT_TRUE(store.flush()) << "still pending, so the next flush writes it";
    EXPECT_EQ(nextRun().getInt("DiamondNum", 0), 2);
}

// Earlier versions kept the settings in "UserDefault.json"; the game now keeps them in "settings.json".
class FormerSettingsFile : public KeyValueStoreTest {
protected:
    std::string former() const { return dir.file("UserDefault.json"); }
    std::string current() const { return dir.file("settings.json"); }
};

TEST_F(FormerSettingsFile, IsCarriedOverOnceAndThenRemoved) {
    writeRaw(former(), R"({"IsBgm": true, "DiamondNum": 5, "FightingGuide": 0})");
    LogRecorder log;
    {
        // No flush is called in this block: using the store is enough to write the new file and
        // remove the former one.
        KeyValueStore store(files);
        EXPECT_TRUE(store.getBool("IsBgm", false));
        EXPECT_EQ(store.getInt("DiamondNum", 0), 5);
    }
    EXPECT_EQ(log.errors(), 0);
    EXPECT_FALSE(fs::exists(former())) << "one settings file is left";
    ASSERT_TRUE(fs::exists(current()));
    KeyValueStore later = nextRun();
    EXPECT_TRUE(later.getBool("IsBgm", false));
    EXPECT_EQ(later.getInt("DiamondNum", 0), 5);
    // The default 1 differs from the stored 0, so this passes only if the key was carried over,
    // though the first store was never asked for it.
    EXPECT_EQ(later.getInt("FightingGuide", 1), 0);
}

TEST_F(FormerSettingsFile, IsIgnoredWhenTheNewFileIsThere) {
    writeRaw(current(), R"({"DiamondNum": 9})");
    writeRaw(former(), R"({"DiamondNum": 5})");
    EXPECT_EQ(nextRun().getInt("DiamondNum", 0), 9);
    EXPECT_EQ(readRaw(former()), R"({"DiamondNum": 5})") << "left as it was";
}

TEST_F(FormerSettingsFile, StaysUntilItsValuesAreWrittenUnderTheNewName) {
    writeRaw(former(), R"({"DiamondNum": 5})");
    const fs::path blocker = current() + ".tmp";
    writeRaw(blocker / "in_the_way", "");
    {
        LogRecorder log;
        EXPECT_EQ(nextRun().getInt("DiamondNum", 0), 5);
        EXPECT_EQ(log.errors(), 1) << "the failed write";
    }
    EXPECT_TRUE(fs::exists(former())) << "nothing is lost while the new file cannot be written";
    fs::remove_all(blocker);
    // With the way clear, this run carries the values over and removes the former file, so the 5
    // read by the run after it must come from the new one.
    EXPECT_EQ(nextRun().getInt("DiamondNum", 0), 5);
    EXPECT_FALSE(fs::exists(former()));
    EXPECT_EQ(nextRun().getInt("DiamondNum", 0), 5);
}

TEST_F(KeyValueStoreTest, HalfWrittenTemporaryFromACrashIsIgnored) {
    writeRaw(storeFile(), R"({"EnergyNum": 80})");
    // Cut off before its closing brace. Neither its 9 nor a log message about it may show up.
    writeRaw(storeFile() + ".tmp", R"({"EnergyNum": 9)");
    LogRecorder log;
    EXPECT_EQ(nextRun().getInt("EnergyNum", 0), 80);
    EXPECT_TRUE(log.empty());
}

// The store writes bools and 64-bit ints only. A value of another shape is left out (and the file kept aside
// for a look later); a value of the other kind reads as the default: a stored true is no balance of 1.
TEST_F(KeyValueStoreTest, OnlyBoolsAndIntsAreKeptAndEachReadsOnlyAsItsOwnKind) {
    engine::Clock::setFixed({2024, 2, 29, 8, 5, 0});
    // The huge value is 2^64 - 1, too wide for a signed 64-bit integer, so it is dropped like the
    // fraction, the string and the nested object.
    const std::string original = R"({"flag": true, "count": 3, "ratio": 1.5, "name": "x",
                              "huge": 18446744073709551615, "deep": {"a": [[[1]]]}, "off": false})";
    writeRaw(storeFile(), original);
    LogRecorder log;
    KeyValueStore store(files);
    struct Case {
        const char* key;
        std::int64_t asInt;
        bool asBool;
    };
    // The reads below pass -1 and true as defaults. A true for `flag` could therefore be either
    // value or default; `off` proves that a bool is really read, as its false differs from the
    // default.
    const std::vector<Case> cases = {
        {"flag", -1, true}, {"off", -1, false}, {"count", 3, true}, {"ratio", -1, true},
        {"name", -1, true}, {"huge", -1, true}, {"deep", -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(store.getInt(c.key, -1), c.asInt);
        EXPECT_EQ(store.getBool(c.key, true), c.asBool);
    }
    // The dropped keys are named in file order; a plain nlohmann::json object would list them
    // sorted, with deep first.
    EXPECT_TRUE(log.saw("\"ratio\", \"name\", \"huge\", \"deep\""));
    EXPECT_TRUE(log.saw("\"flag\" holds no whole number"));
    EXPECT_TRUE(log.saw("\"count\" holds no true or false"));
    EXPECT_EQ(readRaw(storeFile() + ".bad-20240229-080500"), original) << "nothing of the odd file is lost";
    const auto onDisk = nlohmann::json::parse(readRaw(storeFile()));
    EXPECT_EQ(onDisk, nlohmann::json::parse(R"({"flag": true, "count": 3, "off": false})"))
        << "the usable values are written back at once";
}

TEST_F(KeyValueStoreTest, RemovedKeysLeaveTheFileWithTheNextFlush) {
    KeyValueStore store(files);
    store.setBool("kept", true);
    store.setInt("stray", 7);
    store.flush();
    EXPECT_EQ(store.keys(), (std::vector<std::string>{"kept", "stray"}));
    // The result tells whether the key was there. A removal is pending just like a set value.
    EXPECT_TRUE(store.remove("stray"));
    EXPECT_FALSE(store.remove("stray")) << "nothing left to remove";
    EXPECT_EQ(nextRun().getInt("stray", -1), 7) << "the file keeps it until the flush";
    ASSERT_TRUE(store.flush());
    KeyValueStore later = nextRun();
    EXPECT_EQ(later.keys(), (std::vector<std::string>{"kept"}));
    EXPECT_TRUE(later.getBool("kept"));
}

}  // namespace
