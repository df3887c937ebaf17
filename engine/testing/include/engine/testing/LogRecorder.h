#pragma once
// Records what is logged while it lives, so a test can check that bad input was reported.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace engine::test {

class LogRecorder {
public:
    LogRecorder()
        : previous_(setLogSink([this](LogLevel level, std::string_view m) { lines_.emplace_back(level, std::string(m)); })) {}
    ~LogRecorder() { setLogSink(std::move(previous_)); }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    int errors() const {
        int n = 0;
        for (const auto& line : lines_) n += line.first == LogLevel::Error;
        return n;
    }
    bool saw(std::string_view text) const {
        for (const auto& line : lines_)
            if (line.second.find(text) != std::string::npos) return true;
        return false;
    }
    // How many lines hold the text.
    int count(std::string_view text) const {
        int n = 0;
        for (const auto& line : lines_) n += line.second.find(text) != std::string::npos;
        return n;
    }
    bool empty() const { return lines_.empty(); }
    const std::vector<std::pair<LogLevel, std::string>>& lines() const { return lines_; }

private:
    std::vector<std::pair<LogLevel, std::string>> lines_;
    LogSink previous_;
};

}  // namespace engine::test
