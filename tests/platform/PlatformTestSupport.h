/*
 * Gives tests a directory of their own that goes away with its owner, and reads and writes whole
 * files byte for byte.
 */
#pragma once
// Scratch directories and a log recorder for the platform tests.
#include "engine/Log.h"
#include "engine/testing/LogRecorder.h"
#include "engine/Uuid.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace platform_test {

// The UUID in the name keeps directories apart, even between test processes running at once.
class TempDir {
public:
    TempDir() : path_(std::filesystem::temp_directory_path() / ("starwing-platform-" + engine::generateUuid())) {
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        // With an error_code, a failed removal does not throw; an exception leaving a destructor
        // would end the program.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // With two owners, the first to go would delete the directory under the other.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

inline void writeRaw(const std::filesystem::path& path, const std::string& contents) {
    // Creating the parents also lets a test put a directory where a file is expected.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << contents;
}

inline std::string readRaw(const std::filesystem::path& path) {
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

using LogRecorder = engine::test::LogRecorder;

}  // namespace platform_test
