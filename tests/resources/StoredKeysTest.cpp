// The registry of key-value keys: every key reads its default before anything wrote it, and a write is on
// disk at once (a store opened afresh on the same directory reads it back).
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>

#include "config.h"
#include "engine/FileUtils.h"
#include "engine/KeyValueStore.h"

namespace {

namespace fs = std::filesystem;

class StoredKeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("stored-keys-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir_);
        files_.setDataDir(dir_.string() + "/");
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path dir_;
    engine::FileUtils files_;
};

// The default of every key the game keeps. A key added to the game and not here fails the check below.
struct Expected {
    const char* name;
    std::int64_t value;
};
const Expected kDefaults[] = {
    {STORED_KEY::IS_AUDIO_INIT.name, false}, {STORED_KEY::IS_BGM.name, false},
    {STORED_KEY::IS_SOUND.name, false},      {STORED_KEY::FIRST_IN.name, true},
    {STORED_KEY::FIRST_LOTTERY.name, true},  {STORED_KEY::ONE_PASS_4_LEVEL.name, false},
    {STORED_KEY::ENERGY_NUM.name, 0},        {STORED_KEY::DIAMOND_NUM.name, 0},
    {STORED_KEY::LOTTERY_PROGRESS.name, 1},  {STORED_KEY::FIGHTING_GUIDE.name, 1},
    {STORED_KEY::PROTECT_TIP.name, 1},       {STORED_KEY::BOMB_TIP.name, 1},
    {STORED_KEY::BAO_ZOU_TIP.name, 1},       {STORED_KEY::CONSOLIDATE_PROGRESS.name, 1},
    {STORED_KEY::BOOKING_APPLIED.name, 0},
};

std::optional<std::int64_t> expectedDefault(std::string_view name) {
    for (const Expected& e : kDefaults)
        if (name == e.name) return e.value;
    return std::nullopt;
}

TEST_F(StoredKeysTest, EveryKeyReadsItsDefaultBeforeAnyWrite) {
    engine::KeyValueStore store(files_);
    for (const StoredBoolKey& key : STORED_KEY::kBool) {
        const auto expected = expectedDefault(key.name);
        ASSERT_TRUE(expected) << key.name << " has no default in this test";
        EXPECT_EQ(readStoredKey(store, key), *expected != 0) << key.name;
    }
    for (const StoredIntKey& key : STORED_KEY::kInt) {
        const auto expected = expectedDefault(key.name);
        ASSERT_TRUE(expected) << key.name << " has no default in this test";
        EXPECT_EQ(readStoredKey(store, key), *expected) << key.name;
    }
    EXPECT_EQ(std::size(STORED_KEY::kBool) + std::size(STORED_KEY::kInt), std::size(kDefaults))
        << "a key this test knows is gone from the game";
}

TEST_F(StoredKeysTest, AWriteIsFlushedAtOnce) {
    {
        engine::KeyValueStore store(files_);
        writeStoredKey(store, STORED_KEY::FIGHTING_GUIDE, 0);
        writeStoredKey(store, STORED_KEY::FIRST_LOTTERY, false);
        writeStoredKey(store, STORED_KEY::DIAMOND_NUM, 123456789012);
    }
    engine::KeyValueStore reopened(files_);
    EXPECT_EQ(readStoredKey(reopened, STORED_KEY::FIGHTING_GUIDE), 0);
    EXPECT_FALSE(readStoredKey(reopened, STORED_KEY::FIRST_LOTTERY));
    EXPECT_EQ(readStoredKey(reopened, STORED_KEY::DIAMOND_NUM), 123456789012);
    EXPECT_EQ(readStoredKey(reopened, STORED_KEY::BOMB_TIP), 1);
}

// Two keys under one name would overwrite each other's values.
TEST_F(StoredKeysTest, NoTwoKeysShareAName) {
    std::set<std::string> names;
    for (const StoredBoolKey& key : STORED_KEY::kBool) EXPECT_TRUE(names.insert(key.name).second) << key.name;
    for (const StoredIntKey& key : STORED_KEY::kInt) EXPECT_TRUE(names.insert(key.name).second) << key.name;
}

}  // namespace
