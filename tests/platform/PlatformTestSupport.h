#pragma once
// Scratch directories and a log recorder for the platform tests.
#include "engine/Log.h"
#include "engine/Uuid.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace platform_test {

class TempDir {
public:
    TempDir() : path_(std::filesystem::temp_directory_path() / ("starwing-platform-" + engine::generateUuid())) {
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

inline void writeRaw(const std::filesystem::path& path, const std::string& contents) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << contents;
}

inline std::string readRaw(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Records what is logged while it lives.
class LogRecorder {
public:
    LogRecorder()
        : previous_(engine::setLogSink([this](engine::LogLevel level, std::string_view m) {
              lines_.emplace_back(level, std::string(m));
          })) {}
    ~LogRecorder() { engine::setLogSink(std::move(previous_)); }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    int errors() const {
        int n = 0;
        for (const auto& line : lines_) n += line.first == engine::LogLevel::Error;
        return n;
    }
    bool saw(std::string_view text) const {
        for (const auto& line : lines_)
            if (line.second.find(text) != std::string::npos) return true;
        return false;
    }
    bool empty() const { return lines_.empty(); }

private:
    std::vector<std::pair<engine::LogLevel, std::string>> lines_;
    engine::LogSink previous_;
};

}  // namespace platform_test
