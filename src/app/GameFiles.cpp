/*
 * Sets up where the game's files are looked up, and picks a root from a list by test-reading a
 * picture under each candidate.
 */
#include "app/GameFiles.h"

#include <filesystem>
#include <fstream>
#include <utility>

#include "config.h"
#include "engine/FileUtils.h"

namespace {

bool readsWhole(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    char buffer[4096];
    while (in.read(buffer, sizeof buffer)) {
    }
    // The last, short block makes read() fail with eof set; a disk error sets bad instead, so a
    // file that breaks off midway is refused.
    return in.eof() && !in.bad();
}

}  // namespace

void useGameResources(std::string root) {
    auto& files = engine::FileUtils::instance();
    files.setResourceRoot(std::move(root));
    files.addSearchPath("src/");
    files.addSearchPath("res/");
}

std::optional<std::string> findGameResources(const std::vector<std::string>& candidates) {
    for (const std::string& root : candidates) {
        const std::filesystem::path base = root.empty() ? std::filesystem::path(".") : std::filesystem::path(root);
        // With an error code, a path that cannot be examined counts as no directory instead of
        // throwing, and the search goes on.
        std::error_code ec;
        if (std::filesystem::is_directory(base / "res", ec) && readsWhole(base / GAME_IMAGE::SPLASH_IMAGE))
            return root;
    }
    return std::nullopt;
}
