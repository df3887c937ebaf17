/*
 * Checks how platform names map to Platform values and back, and that an override replaces the
 * native platform until it is cleared.
 */
#include <gtest/gtest.h>

#include "engine/Platform.h"

using engine::Platform;

namespace {

// Names match as a whole but not by case: IOS is accepted, while androidx, mac and a name with a
// leading space give nullopt.
TEST(Platform, NamesFromTheCommandLine) {
    struct Case {
        const char* name;
        std::optional<Platform> platform;
    };
    const std::vector<Case> cases = {
        {"linux", Platform::Linux},     {"macos", Platform::MacOS}, {"windows", Platform::Windows},
        {"android", Platform::Android}, {"ios", Platform::IOS},     {"Android", Platform::Android},
        {"IOS", Platform::IOS},         {"", std::nullopt},         {"androidx", std::nullopt},
        {" linux", std::nullopt},       {"mac", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engine::platformFromName(c.name), c.platform);
        // Only a known name can make the round trip; dereferencing an empty optional would be
        // undefined.
        if (c.platform) {
            EXPECT_EQ(engine::platformFromName(engine::platformName(*c.platform)), c.platform);
        }
    }
}

TEST(Platform, OverrideUntilCleared) {
#if defined(__linux__) && !defined(__ANDROID__)
    // Android compilers define __linux__ too, hence the second condition above.
    EXPECT_EQ(engine::nativePlatform(), Platform::Linux);
#endif
    EXPECT_EQ(engine::currentPlatform(), engine::nativePlatform());
    engine::setPlatformOverride(Platform::Android);
    EXPECT_EQ(engine::currentPlatform(), Platform::Android);
    engine::clearPlatformOverride();
    EXPECT_EQ(engine::currentPlatform(), engine::nativePlatform());
}

}  // namespace
