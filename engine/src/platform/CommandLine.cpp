/*
 * Turns the program's arguments into AppOptions, or into a message about the first one that does
 * not fit. Arguments are read left to right, and an option with a value consumes the argument
 * after it. When an option is repeated, the last value stands.
 */
#include <charconv>
#include <cstring>

#include "engine/Application.h"

namespace engine {
namespace {

// The whole text must be digits that fit 64 bits. "12a" fails because parsing stops before the
// end, and "", "-5" and "+5" fail because from_chars accepts none of them for an unsigned number.
bool parseNumber(const char* text, uint64_t& out) {
    const char* end = text + std::strlen(text);
    auto [p, ec] = std::from_chars(text, end, out);
    return ec == std::errc() && p == end && p != text;
}

// Splits at the first x: "800x600" gives 800 and 600, while "800x600x2" fails because "600x2" is
// no number. `out` is written only on success.
bool parseWindow(const std::string& text, Size& out) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    uint64_t w = 0, h = 0;
    if (!parseNumber(text.substr(0, x).c_str(), w) || !parseNumber(text.substr(x + 1).c_str(), h)) return false;
    if (w == 0 || h == 0 || w > 16384 || h > 16384) return false;
    out = {static_cast<double>(w), static_cast<double>(h)};
    return true;
}

}  // namespace

std::string usageLine(const std::string& program) {
    return "usage: " + program +
           " [--headless] [--frames N] [--data-dir DIR] [--res-dir DIR] [--platform NAME] [--seed N] [--window WxH]"
           " [--screenshot PATH] [--dump-tree PATH]";
}

std::variant<AppOptions, std::string> parseCommandLine(int argc, const char* const* argv) {
    AppOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that needs a value but comes last matches no branch and ends in the final
        // else, hence "incomplete" in that message.
        const bool hasValue = i + 1 < argc;
        // Moves the loop index past the value, so a branch may call it only once and only after
        // hasValue was tested.
        auto value = [&]() -> const char* { return argv[++i]; };
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--frames" && hasValue) {
            uint64_t n = 0;
            if (!parseNumber(value(), n)) return "--frames needs a whole number";
            o.frames = n;
        } else if (arg == "--seed" && hasValue) {
            uint64_t n = 0;
            if (!parseNumber(value(), n)) return "--seed needs a whole number";
            o.seed = n;
        } else if (arg == "--data-dir" && hasValue) {
            o.dataDir = value();
        } else if (arg == "--res-dir" && hasValue) {
            o.resDir = value();
        } else if (arg == "--platform" && hasValue) {
            o.platform = value();
        } else if (arg == "--window" && hasValue) {
            if (!parseWindow(value(), o.window)) return "--window needs WIDTHxHEIGHT";
        } else if (arg == "--screenshot" && hasValue) {
            o.screenshot = value();
        } else if (arg == "--dump-tree" && hasValue) {
            o.treeDump = value();
        } else {
            return "unknown or incomplete option: " + arg;
        }
    }
    return o;
}

}  // namespace engine
