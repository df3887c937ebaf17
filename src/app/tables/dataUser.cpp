// The profile's life: the first-run set-up, the read-back at start-up and the saves. The file is written
// atomically, so a failed or torn write leaves the last good file; a save that fails, or a read that cannot
// be decoded, keeps the profile in memory rather than lose the player's progress.
#include "app/tables/dataUser.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "app/tables/PlayerDataCheck.h"
#include "app/tables/PlayerDataJson.h"
#include "app/tables/dataUserState.h"
#include "config.h"
#include "engine/FileUtils.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Uuid.h"

namespace dataUser {
namespace {

constexpr std::int64_t kUnsetBalance = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kFirstRunDiamonds = 2000;
constexpr int kFirstRunGoods = 24;  // one resource to try strengthening with
constexpr int kFirstRunBombsAndShields = 2;

struct Module {
    PlayerData data;
    UuidSource uuidSource;
    bool loaded = false;
    std::optional<std::string> unreadable;  // where this start left a file it could not read
    detail::BookingState booking;
    std::int64_t lastBookingId = 0;
};

Module& module() {
    static Module m;
    return m;
}

engine::KeyValueStore& store() { return engine::KeyValueStore::instance(); }

// A stored balance the game could not have stored (the store edited or damaged) is held to its range, and
// said so: the store is written again with the held value, so it is said once.
std::int64_t heldBalance(const char* key, std::int64_t v, std::int64_t hi) {
    const std::int64_t held = std::clamp<std::int64_t>(v, 0, hi);
    if (held != v)
        engine::logWarning(std::string("stored key ") + key + " in " + store().filePath() + ": " + std::to_string(v) +
                           " is out of range, held to " + std::to_string(held));
    return held;
}
std::int64_t clampEnergy(std::int64_t v) { return heldBalance(GAME_KEY::ENERGY_NUM, v, kMaxEnergy); }
std::int64_t clampDiamond(std::int64_t v) {
    return heldBalance(GAME_KEY::DIAMOND_NUM, v, std::numeric_limits<std::int64_t>::max());
}

void logRepairs(const std::string& path, const std::vector<std::string>& problems) {
    for (const auto& p : problems) engine::logWarning("profile " + path + ": " + p);
}

// The decoded and checked file, or nothing when it cannot be read or is no profile (logged).
std::optional<PlayerData> readProfileFile(const std::string& path) {
    const auto text = engine::FileUtils::instance().readText(path);
    if (!text) {
        engine::logError("profile " + path + " cannot be read");
        return std::nullopt;
    }
    std::vector<std::string> problems;
    auto data = decodePlayerData(*text, problems);
    if (!data) {
        engine::logError("profile " + path + " is not a profile (" + std::to_string(text->size()) + " bytes" +
                         (problems.empty() ? "" : ": " + problems.front()) + ")");
        return std::nullopt;
    }
    logRepairs(path, problems);
    logRepairs(path, checkPlayerData(*data, detail::newUuid));
    return data;
}

bool bookingOpen() { return module().booking.depth > 0; }

// Saves inside a booking wait for its commit, which writes the file once.
bool writeProfileFile() {
    if (bookingOpen()) return true;
    const std::string path = profilePath();
    if (engine::FileUtils::instance().writeStringToFile(encodePlayerData(module().data), path)) return true;
    engine::logError("profile not saved to " + path + "; the game keeps it in memory and saves it next time");
    return false;
}

// At start-up: a booking that reached the profile file but not the store (the game stopped between the two
// writes) is finished now, before the balances are read.
void settlePendingKeys() {
    PlayerData& data = module().data;
    const std::int64_t applied = readStoredKey(store(), STORED_KEY::BOOKING_APPLIED);
    if (!data.pendingKeys) return;
    module().lastBookingId = std::max(module().lastBookingId, data.pendingKeys->id);
    if (data.pendingKeys->id <= applied) {
        data.pendingKeys.reset();
        return;
    }
    engine::logWarning("booking " + std::to_string(data.pendingKeys->id) +
                       " reached the profile but not the stored keys; its keys are stored now");
    detail::putPendingKeysInStore();
    detail::flushStore();
}

// At start-up, a balance key never written (a reset store) or holding no whole number takes the profile's
// value instead of 0; the store is then rewritten with whole numbers.
void readBalancesAtLoad() {
    PlayerData& data = module().data;
    auto take = [](const char* key, std::int64_t fallback) {
        const std::int64_t stored = store().getInt(key, kUnsetBalance);
        if (stored != kUnsetBalance) return stored;
        engine::logWarning(std::string("balance ") + key + " has no stored whole number; taking the profile's " +
                           std::to_string(fallback));
        return fallback;
    };
    data.energy = clampEnergy(take(GAME_KEY::ENERGY_NUM, data.energy));
    data.diamond = clampDiamond(take(GAME_KEY::DIAMOND_NUM, data.diamond));
    saveData();
}

void setUpFirstRun() {
    PlayerData& data = module().data;
    data = makeDefaultPlayerData(detail::newUuid);
    data.diamond = kFirstRunDiamonds;
    const std::string u = detail::newUuid();
    data.depot.resource.emplace(u, std::make_shared<DepotItemRecord>(DepotItemRecord{u, kFirstRunGoods}));
    data.boomNum = kFirstRunBombsAndShields;
    data.protectNum = kFirstRunBombsAndShields;
    flushData();
    // Last, and only once the file is on disk, so that a run cut short before it, or a save that failed,
    // leaves the next start a first run again with its gifts.
    if (!writeProfileFile()) {
        engine::logError("first-run profile not saved; the next start sets it up again");
        return;
    }
    writeStoredKey(STORED_KEY::FIRST_IN, false);
}

// A run that is not the first but has no usable file: the player keeps the stored balances and starts over
// with the starting items, without the first-run gifts.
void startOverWithoutFile() {
    engine::logError("profile " + profilePath() + " is missing or unusable; starting from a new profile");
    module().data = makeDefaultPlayerData(detail::newUuid);
    readBalancesAtLoad();
    writeProfileFile();
}

}  // namespace

namespace detail {

PlayerData& profile() {
    if (!module().loaded) load();
    return module().data;
}

std::string newUuid() {
    const auto& source = module().uuidSource;
    return source ? source() : engine::generateUuid();
}

bool saveFile() {
    profile();
    if (bookingOpen()) return true;
    if (!writeProfileFile()) return false;
    readPlayerDataFromFile();
    return true;
}

void saveBalances() { flushData(); }

BookingState& booking() { return module().booking; }

bool writeProfile() { return writeProfileFile(); }

std::int64_t nextBookingId() { return ++module().lastBookingId; }

void putPendingKeysInStore() {
    const auto& keys = module().data.pendingKeys;
    if (!keys) return;
    for (const auto& [key, value] : keys->ints) store().setInt(key, value);
    for (const auto& [key, value] : keys->flags) store().setBool(key, value);
    store().setInt(STORED_KEY::BOOKING_APPLIED.name, keys->id);
}

bool flushStore() {
    if (!store().flush()) return false;
    module().data.pendingKeys.reset();
    return true;
}

}  // namespace detail

std::string profilePath() { return engine::FileUtils::instance().dataDir() + kProfileFileName; }

void load() {
    Module& m = module();
    m.loaded = true;
    m.unreadable.reset();
    m.booking = {};
    m.lastBookingId = readStoredKey(store(), STORED_KEY::BOOKING_APPLIED);
    const std::string path = profilePath();
    auto& files = engine::FileUtils::instance();
    const bool fileExists = files.hasFile(path);
    const bool firstIn = readStoredKey(STORED_KEY::FIRST_IN);
    // The desktop Mac build tells a first run by the missing file; every other platform by the stored flag.
    bool firstRun = engine::currentPlatform() == engine::Platform::MacOS ? !fileExists : firstIn;

    std::optional<PlayerData> fromFile;
    if (fileExists) {
        fromFile = readProfileFile(path);
        if (!fromFile) m.unreadable = files.moveAside(path).value_or(path);
    }
    if (firstRun && fromFile) {
        // The flag says first run, but a real profile exists: the store was reset. Keep the player's profile.
        engine::logWarning("stored first-run flag was reset, but " + path + " holds a profile; keeping it");
        firstRun = false;
    }

    if (firstRun) {
        setUpFirstRun();
        return;
    }
    if (fromFile) {
        m.data = std::move(*fromFile);
        settlePendingKeys();
        readBalancesAtLoad();
    } else {
        startOverWithoutFile();
    }
    if (firstIn) writeStoredKey(STORED_KEY::FIRST_IN, false);
}

void readPlayerDataFromFile() {
    auto data = readProfileFile(profilePath());
    if (!data) {
        engine::logError("profile kept in memory");
        return;
    }
    module().data = std::move(*data);
    readData();
}

void readData() {
    PlayerData& data = detail::profile();
    data.energy = clampEnergy(store().getInt(GAME_KEY::ENERGY_NUM, 0));
    data.diamond = clampDiamond(store().getInt(GAME_KEY::DIAMOND_NUM, 0));
}

void saveData() {
    const PlayerData& data = detail::profile();
    if (bookingOpen()) return;
    store().setInt(GAME_KEY::ENERGY_NUM, data.energy);
    store().setInt(GAME_KEY::DIAMOND_NUM, data.diamond);
    detail::flushStore();
}

void flushData() {
    // Inside a booking the store still holds the balances from before it: reading them now would undo it.
    if (bookingOpen()) return;
    saveData();
    readData();
}

std::optional<std::string> getUnreadableProfile() { return module().unreadable; }

const PlayerData& getPlayerData() { return detail::profile(); }

void setUuidSource(UuidSource source) { module().uuidSource = std::move(source); }

}  // namespace dataUser

void writePlayerData2File() {
    dataUser::detail::profile();
    dataUser::writeProfileFile();
}

void flushJson() { dataUser::detail::saveFile(); }
