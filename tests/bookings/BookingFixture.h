#pragma once
// A player's device for the bookings: the game's tables, a profile in a fresh writable directory, and the
// means to stop the game at any of its writes (a child process that dies there, as a phone whose battery
// runs out) or to make one write fail (a full disk), then start the game again on what reached the disk.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>

#include "../profile/ProfileFixture.h"
#include "app/GameFiles.h"
#include "app/tables/PlayerDataJson.h"
#include "app/tables/dataUser.h"
#include "app/tables/loadGameTables.h"
#include "config.h"
#include "engine/FileUtils.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Uuid.h"

namespace booking_test {

namespace fs = std::filesystem;
using Stage = engine::FileUtils::WriteStage;

// Where the game is stopped or fails: the n-th save of the booking (from 1), at one of its two stages.
struct WritePoint {
    int write;
    Stage stage;
};

class BookingTest : public profile_test::ProfileTest {
protected:
    BookingTest() {
        useGameResources(STARWING_SOURCE_DIR);
        tables::loadGameTables({640, 960});
        dataUser::setUuidSource([this] { return "uuid-" + std::to_string(++uuids_); });
        dataUser::load();
    }
    ~BookingTest() override { engine::FileUtils::instance().setWriteGate({}); }

    // Every run of a booking draws the same uuids, so two runs that book the same thing leave the same bytes;
    // from a number above those the player's records were made with.
    void restartUuids(int from = 1000) { uuids_ = from; }

    // What the player has, as the game holds it now: the profile (without the record of how the last
    // booking travelled) and the stored keys that bookings set.
    static std::string state() {
        PlayerData data = copyOfPlayerData(dataUser::getPlayerData());
        data.pendingKeys.reset();
        auto& store = engine::KeyValueStore::instance();
        return encodePlayerData(data) + "stored: energy " + std::to_string(store.getInt(GAME_KEY::ENERGY_NUM, -1)) +
               ", diamonds " + std::to_string(store.getInt(GAME_KEY::DIAMOND_NUM, -1)) + ", onePass4Level " +
               std::to_string(readStoredKey(store, STORED_KEY::ONE_PASS_4_LEVEL)) + ", FirstLottery " +
               std::to_string(readStoredKey(store, STORED_KEY::FIRST_LOTTERY)) + "\n";
    }
    // What the next start shows.
    std::string stateAtNextStart() {
        restart();
        return state();
    }

    // The files of the writable directory, to put the device back as it was before each interruption.
    std::map<std::string, std::string> saveDisk() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(dir())) {
            std::ifstream in(entry.path(), std::ios::binary);
            files[entry.path().filename().string()] = {std::istreambuf_iterator<char>(in), {}};
        }
        return files;
    }
    void putBackDisk(const std::map<std::string, std::string>& files) {
        for (const auto& entry : fs::directory_iterator(dir())) fs::remove_all(entry.path());
        for (const auto& [name, bytes] : files) std::ofstream(dir() / name, std::ios::binary) << bytes;
        restart();
        restartUuids();
    }

    // Runs `act` with every save let through, and returns the paths saved, in order.
    static std::vector<std::string> runCountingWrites(const std::function<bool()>& act) {
        std::vector<std::string> paths;
        engine::FileUtils::instance().setWriteGate([&](const std::string& path, Stage stage) {
            if (stage == Stage::Starting) paths.push_back(path);
            return true;
        });
        act();
        engine::FileUtils::instance().setWriteGate({});
        return paths;
    }

    // Runs `act` with the n-th save failing at its start; returns what `act` returned.
    static bool runFailingWrite(const std::function<bool()>& act, int write) {
        int seen = 0;
        engine::FileUtils::instance().setWriteGate([&](const std::string&, Stage stage) {
            return !(stage == Stage::Starting && ++seen == write);
        });
        engine::setLogSink([](engine::LogLevel, std::string_view) {});
        const bool result = act();
        engine::setLogSink({});
        engine::FileUtils::instance().setWriteGate({});
        return result;
    }

    // Runs `act` in a child process that dies at the point given, leaving the disk as it was at that
    // instant; false when the child did not die there (it finished, or crashed otherwise).
    static bool runKilledAt(const std::function<bool()>& act, WritePoint at) {
        constexpr int kKilled = 77, kFinished = 78;
        std::fflush(nullptr);
        const pid_t pid = fork();
        if (pid < 0) return false;
        if (pid == 0) {
            int seen = 0;
            engine::setLogSink([](engine::LogLevel, std::string_view) {});
            engine::FileUtils::instance().setWriteGate([&](const std::string&, Stage stage) {
                if (stage == Stage::Starting) ++seen;
                if (seen == at.write && stage == at.stage) std::_Exit(kKilled);
                return true;
            });
            act();
            std::_Exit(kFinished);
        }
        int status = 0;
        if (waitpid(pid, &status, 0) != pid) return false;
        return WIFEXITED(status) && WEXITSTATUS(status) == kKilled;
    }

private:
    int uuids_ = 0;
};

using profile_test::ByName;
using profile_test::LogRecorder;
using profile_test::writeRaw;

}  // namespace booking_test
