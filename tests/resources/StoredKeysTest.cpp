// The registry of key-value keys: every key reads its default before anything wrote it, and a write is on
// disk at once (a store opened afresh on the same directory reads it back).
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <set>
#include <string>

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
        files_.setWritablePath(dir_.string() + "/");
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path dir_;
    engine::FileUtils files_;
};

TEST_F(StoredKeysTest, EveryKeyReadsItsDefaultBeforeAnyWrite) {
    engine::KeyValueStore store(files_);
    const struct {
        StoredBoolKey key;
        bool expected;
    } bools[] = {
        {STORED_KEY::IS_AUDIO_INIT, false}, {STORED_KEY::IS_BGM, false},           {STORED_KEY::IS_SOUND, false},
        {STORED_KEY::FIRST_IN, true},       {STORED_KEY::FIRST_LOTTERY, true},     {STORED_KEY::ONE_PASS_4_LEVEL, false},
    };
    for (const auto& c : bools) EXPECT_EQ(readStoredKey(store, c.key), c.expected) << c.key.name;
    const struct {
        StoredIntKey key;
        std::int64_t expected;
    } ints[] = {
        {STORED_KEY::ENERGY_NUM, 0},       {STORED_KEY::DIAMOND_NUM, 0}, {STORED_KEY::LOTTERY_PROGRESS, 1},
        {STORED_KEY::FIGHTING_GUIDE, 1},   {STORED_KEY::PROTECT_TIP, 1}, {STORED_KEY::BOMB_TIP, 1},
        {STORED_KEY::BAO_ZOU_TIP, 1},      {STORED_KEY::CONSOLIDATE_PROGRESS, 1}, {STORED_KEY::BOOKING_APPLIED, 0},
    };
    for (const auto& c : ints) EXPECT_EQ(readStoredKey(store, c.key), c.expected) << c.key.name;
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
    const std::set<std::string> names = {
        STORED_KEY::IS_AUDIO_INIT.name, STORED_KEY::IS_BGM.name,          STORED_KEY::IS_SOUND.name,
        STORED_KEY::FIRST_IN.name,      STORED_KEY::ENERGY_NUM.name,      STORED_KEY::DIAMOND_NUM.name,
        STORED_KEY::FIRST_LOTTERY.name, STORED_KEY::LOTTERY_PROGRESS.name, STORED_KEY::FIGHTING_GUIDE.name,
        STORED_KEY::PROTECT_TIP.name,   STORED_KEY::BOMB_TIP.name,        STORED_KEY::BAO_ZOU_TIP.name,
        STORED_KEY::CONSOLIDATE_PROGRESS.name, STORED_KEY::ONE_PASS_4_LEVEL.name, STORED_KEY::BOOKING_APPLIED.name,
    };
    EXPECT_EQ(names.size(), 15u);
}

}  // namespace
