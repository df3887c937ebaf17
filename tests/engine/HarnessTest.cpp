#include <gtest/gtest.h>

#include "engine/FileUtils.h"
#include "engine/KeyValueStore.h"
#include "engine/Random.h"
#include "engine/testing/Harness.h"

using namespace engine;

// Every harness starts clean, so one test's saves and settings never leak into the next.
TEST(Harness, EachHarnessStartsFromACleanSlate) {
    std::filesystem::path firstDir;
    uint64_t firstDraw = 0;
    {
        test::Harness h;
        firstDir = h.tempDir();
        EXPECT_EQ(std::filesystem::path(FileUtils::instance().getWritablePath()), firstDir / "");
        KeyValueStore::instance().setInt("FightingGuide", 0);
        ASSERT_TRUE(KeyValueStore::instance().flush());
        h.setPlatform(Platform::Android);
        h.setClock({2026, 1, 31, 23, 58, 0});
        h.advanceClock(5 * 60);
        EXPECT_EQ(Clock::now(), (LocalDateTime{2026, 2, 1, 0, 3, 0}));
        firstDraw = globalRandom().nextU64();
        globalRandom().nextU64();
    }
    EXPECT_FALSE(std::filesystem::exists(firstDir));
    test::Harness h;
    EXPECT_NE(h.tempDir(), firstDir);
    EXPECT_EQ(KeyValueStore::instance().getInt("FightingGuide", 1), 1);
    EXPECT_EQ(currentPlatform(), nativePlatform());
    EXPECT_FALSE(Clock::isOverridden());
    EXPECT_EQ(globalRandom().nextU64(), firstDraw);
}
