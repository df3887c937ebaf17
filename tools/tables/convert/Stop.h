#pragma once
// Ending a converter run: the reason goes to the error stream; where the designers know a
// message of their own for the case, that line is printed to the console first, as it stands.
#include <stdexcept>
#include <string>

namespace convert {

struct Stop : std::runtime_error {
    Stop(const std::string& why, std::string line) : std::runtime_error(why), consoleLine(std::move(line)) {}
    std::string consoleLine;  // empty, or the line with its line break
};

[[noreturn]] inline void stop(const std::string& why) { throw Stop(why, ""); }
[[noreturn]] inline void stopWithLine(const std::string& line, const std::string& why) { throw Stop(why, line); }

}  // namespace convert
