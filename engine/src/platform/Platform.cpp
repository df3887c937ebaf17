/*
 * Tells which platform the program runs on, with an override that takes precedence over the one
 * fixed at compile time, and converts platforms to and from lowercase names. The override is one
 * process-wide slot, and one table serves both directions of the name conversion.
 */
#include "engine/Platform.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace engine {
namespace {

std::optional<Platform>& overridePlatform() {
    static std::optional<Platform> platform;
    return platform;
}

constexpr std::array<std::pair<Platform, std::string_view>, 5> kNames{{
    {Platform::Linux, "linux"},
    {Platform::MacOS, "macos"},
    {Platform::Windows, "windows"},
    {Platform::Android, "android"},
    {Platform::IOS, "ios"},
}};

}  // namespace

// The order of the tests matters: iOS builds define __APPLE__ too, so the iPhone test comes before
// the plain Apple one. A target that matches nothing counts as Linux.
Platform nativePlatform() {
#if defined(__ANDROID__)
    return Platform::Android;
#elif defined(__APPLE__) && TARGET_OS_IPHONE
    return Platform::IOS;
#elif defined(__APPLE__)
    return Platform::MacOS;
#elif defined(_WIN32)
    return Platform::Windows;
#else
    return Platform::Linux;
#endif
}

Platform currentPlatform() { return overridePlatform().value_or(nativePlatform()); }

void setPlatformOverride(Platform platform) { overridePlatform() = platform; }

void clearPlatformOverride() { overridePlatform().reset(); }

std::optional<Platform> platformFromName(std::string_view name) {
    std::string lower(name);
    // tolower needs a value in the unsigned char range, hence the lambda's parameter type.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const auto& [platform, text] : kNames)
        if (text == lower) return platform;
    return std::nullopt;
}

std::string_view platformName(Platform platform) {
    for (const auto& [p, text] : kNames)
        if (p == platform) return text;
    return {};
}

}  // namespace engine
