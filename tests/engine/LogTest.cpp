/*
 * Swaps in a sink that copies messages, logs an error, then clears it with an empty sink before
 * logging again.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"

#include <vector>

TEST(Log, SinkReceivesMessagesUntilRestored) {
    std::vector<std::string> seen;
    engine::setLogSink([&](engine::LogLevel, std::string_view m) { seen.emplace_back(m); });
    engine::logError("profile unreadable");
    engine::setLogSink({});
    engine::logInfo("to stderr");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], "profile unreadable");
}
