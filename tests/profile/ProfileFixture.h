#pragma once
// A fresh writable directory, key-value store, platform and uuid sequence for every profile test, and the
// helpers that read what the game left on disk.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "app/tables/PlayerDataJson.h"
#include "app/tables/dataUser.h"
#include "config.h"
#include "engine/FileUtils.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Uuid.h"

namespace profile_test {

namespace fs = std::filesystem;

inline std::string readRaw(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeRaw(const fs::path& path, const std::string& contents) {
    std::ofstream(path, std::ios::binary) << contents;
}

// A parameterised case's name as gtest accepts it.
inline std::string testName(std::string text) {
    for (char& ch : text)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return text;
}
struct ByName {
    template <class Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
        return testName(info.param.name);
    }
};

// Records what is logged while it lives.
class LogRecorder {
public:
    LogRecorder()
        : previous_(engine::setLogSink(
              [this](engine::LogLevel level, std::string_view m) { lines_.emplace_back(level, std::string(m)); })) {}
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

private:
    std::vector<std::pair<engine::LogLevel, std::string>> lines_;
    engine::LogSink previous_;
};

class ProfileTest : public ::testing::Test {
protected:
    ProfileTest() : dir_(fs::temp_directory_path() / ("starwing-profile-" + engine::generateUuid())) {
        fs::create_directories(dir_);
        engine::FileUtils::instance().setDataDir(dir_.string());
        engine::KeyValueStore::instance().reset();
        engine::setPlatformOverride(engine::Platform::Android);
        dataUser::setUuidSource([this] { return "uuid-" + std::to_string(++uuids_); });
    }
    ~ProfileTest() override {
        dataUser::setUuidSource({});
        engine::clearPlatformOverride();
        engine::KeyValueStore::instance().reset();
        engine::FileUtils::resetInstance();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    const fs::path& dir() const { return dir_; }
    fs::path profileFile() const { return dir_ / dataUser::kProfileFileName; }
    std::string fileText() const { return readRaw(profileFile()); }
    // The profile file as the game would decode it; nothing when it is missing or no profile.
    std::optional<PlayerData> fileProfile() const {
        if (!fs::exists(profileFile())) return std::nullopt;
        std::vector<std::string> problems;
        return decodePlayerData(fileText(), problems);
    }
    std::string memoryText() const { return encodePlayerData(dataUser::getPlayerData()); }

    // The store as a later run would read it from disk.
    std::optional<std::int64_t> storedInt(const char* key) const {
        engine::KeyValueStore disk(engine::FileUtils::instance());
        constexpr std::int64_t unset = -999999;
        const std::int64_t v = disk.getInt(key, unset);
        return v == unset ? std::nullopt : std::optional(v);
    }
    void storeBalances(std::int64_t energy, std::int64_t diamond) {
        auto& kv = engine::KeyValueStore::instance();
        kv.setInt(GAME_KEY::ENERGY_NUM, energy);
        kv.setInt(GAME_KEY::DIAMOND_NUM, diamond);
        kv.flush();
    }
    std::vector<fs::path> filesAside() const {
        std::vector<fs::path> out;
        for (const auto& entry : fs::directory_iterator(dir_))
            if (entry.path().filename().string().starts_with("data5.dat.bad-")) out.push_back(entry.path());
        return out;
    }

    // A player who has run the game once: the first-run profile in memory, on disk and in the store.
    void startNewPlayer() { dataUser::load(); }
    // The next start of the game on the same device.
    void restart() {
        engine::KeyValueStore::instance().reset();
        dataUser::load();
    }

private:
    fs::path dir_;
    int uuids_ = 0;
};

}  // namespace profile_test
