#pragma once
// Which platform the game behaves as. The desktop reports itself as it is; `--platform android` and tests
// make it behave as the phone (Escape becomes the back key).
#include <optional>
#include <string_view>

namespace engine {

enum class Platform { Linux, MacOS, Windows, Android, IOS };

Platform currentPlatform();
Platform nativePlatform();  // what this build runs on, whatever the override
void setPlatformOverride(Platform platform);
void clearPlatformOverride();

// "linux", "macos", "windows", "android", "ios" (any case); nullopt for anything else.
std::optional<Platform> platformFromName(std::string_view name);
std::string_view platformName(Platform platform);

}  // namespace engine
