/*
 * Checks generated UUIDs against a hand-written format test and for repeats, then checks that
 * format test itself against near misses.
 */
#include <gtest/gtest.h>

#include "engine/Uuid.h"

#include <string_view>
#include <unordered_set>

namespace {

// Lowercase 8-4-4-4-12 hex, version nibble 4, variant bits 10.
bool isVersion4Uuid(std::string_view id) {
    // Must come first: it keeps the fixed indexes 14 and 19 below within bounds.
    if (id.size() != 36) return false;
    for (size_t i = 0; i < id.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        const char c = id[i];
        // Fails both ways: a dash missing from its place, or one standing anywhere else.
        if (dash != (c == '-')) return false;
        if (!dash && !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    // Index 14 opens the third group and 19 the fourth; 8, 9, a and b are the hex digits whose top
    // bits are 10.
    return id[14] == '4' && std::string_view("89ab").find(id[19]) != std::string_view::npos;
}

TEST(Uuid, VersionFourFormatAndNoRepeatsOverManyDraws) {
    std::unordered_set<std::string> seen;
    constexpr int kDraws = 20000;
    for (int i = 0; i < kDraws; ++i) {
        const std::string id = engine::generateUuid();
        ASSERT_TRUE(isVersion4Uuid(id)) << id;
        seen.insert(id);
    }
    // A set keeps one copy of equal ids, so a single repeat would make it smaller than the number
    // of draws.
    EXPECT_EQ(seen.size(), static_cast<size_t>(kDraws));
}

TEST(Uuid, FormatCheckRejectsNearMisses) {
    // In order: version 1, variant digit c, uppercase, and a dash left out. The last has an extra
    // digit at the end, so it still counts 36 characters and fails at index 8, not on length.
    for (const char* bad : {"123e4567-e89b-12d3-a456-426614174000", "123e4567-e89b-42d3-c456-426614174000",
                            "123E4567-E89B-42D3-A456-426614174000", "123e4567e89b-42d3-a456-4266141740000"})
        EXPECT_FALSE(isVersion4Uuid(bad)) << bad;
    EXPECT_TRUE(isVersion4Uuid("123e4567-e89b-42d3-a456-426614174000"));
}

}  // namespace
