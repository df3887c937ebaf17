#pragma once
// The player's saved profile. Every record a getter may hand out is held by std::shared_ptr: a file save
// reads the profile back into fresh records, and a handle taken before it keeps its old values without ever
// dangling.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

template <class T>
using Ref = std::shared_ptr<T>;

// One owned equipment item, equipped (tag 1) or in the depot (tag 0).
struct EquipmentRecord {
    std::string uuid;
    int id = 0;
    int level = 1;
    std::int64_t experience = 0;
    double attack = 0;  // the stat when last written; readers recompute it from the catalogue
    int tag = 0;
    bool operator==(const EquipmentRecord&) const = default;
};

// One material (goods 1-15) or resource (goods 16-30).
struct DepotItemRecord {
    std::string uuid;
    int id = 0;
    bool operator==(const DepotItemRecord&) const = default;
};

struct LevelRecord {
    int star = 0;                // 0 until the first win, then the best stars
    int time = 0;                // wins today
    std::optional<int> total{};  // wins ever; absent until the first win
    std::optional<bool> state{}; // set once the first three-star win has paid
    bool operator==(const LevelRecord&) const = default;
};

struct DateStamp {
    int year = 0, month = 0, day = 0;
    bool operator==(const DateStamp&) const = default;
};

struct TimeStamp {
    int year = 0, month = 0, day = 0, hour = 0, min = 0, sec = 0;
    bool operator==(const TimeStamp&) const = default;
};

// A daily win task: the day's wins on one kind of level and its two claim flags.
struct DailyWin {
    int num = 0;
    bool isFinish1 = false;
    bool isFinish3 = false;
    bool operator==(const DailyWin&) const = default;
};

struct TaskProgress {
    int task1 = 1, task2 = 101, task3 = 201;                          // current steps of the three chains
    int task41 = 0, task42 = 0, task43 = 0, task44 = 0, task45 = 0;   // the day's counters; 2000 once claimed
    DailyWin task51, task52, task53;                                  // the day's wins on normal, elite, boss
    bool operator==(const TaskProgress&) const = default;
};

// The four equipped items ("prop" on disk).
struct EquippedItems {
    Ref<EquipmentRecord> body, armor, wingman, weapon;
};

// Owned items that are not equipped, each map keyed by the record's uuid.
struct Depot {
    std::map<std::string, Ref<EquipmentRecord>> equipment;
    std::map<std::string, Ref<DepotItemRecord>> resource;  // goods 16-30
    std::map<std::string, Ref<DepotItemRecord>> material;  // goods 1-15
};

inline constexpr int kLevelCount = 51;

// Equipment ids come in blocks of nine per slot; goods numbers 1-15 are materials, 16-30 resources.
struct IdRange {
    int first, last;
    constexpr bool contains(int id) const { return id >= first && id <= last; }
};
inline constexpr IdRange kBodyIds{1, 9};
inline constexpr IdRange kWeaponIds{10, 18};
inline constexpr IdRange kWingmanIds{19, 27};
inline constexpr IdRange kArmorIds{28, 36};
inline constexpr IdRange kEquipmentIds{1, 36};
inline constexpr IdRange kMaterialIds{1, 15};
inline constexpr IdRange kResourceIds{16, 30};
inline constexpr std::int64_t kMaxEnergy = 100;
inline constexpr int kDefaultDepotCapacity = 50;

// The stored-key values of the last booking (the balances and any flag it set), carried in the profile file
// until the key-value store has them on disk too. The store keeps the id of the last booking it holds; a
// start that finds the file's id above it applies these values first. A profile without it has nothing
// pending.
struct PendingKeys {
    std::int64_t id = 0;
    std::map<std::string, std::int64_t> ints;
    std::map<std::string, bool> flags;
    bool operator==(const PendingKeys&) const = default;
};

struct PlayerData {
    std::int64_t energy = kMaxEnergy;
    std::int64_t diamond = 0;
    int boomNum = 0;
    int protectNum = 0;
    int depotCapacity = kDefaultDepotCapacity;
    bool isFirstPass = false;
    std::vector<Ref<LevelRecord>> levels;  // [0] is level 1; nullptr is a level never started
    Ref<DateStamp> daily = std::make_shared<DateStamp>();
    Ref<TimeStamp> energyUpdate = std::make_shared<TimeStamp>();
    Ref<TaskProgress> task = std::make_shared<TaskProgress>();
    EquippedItems prop;
    Depot depot;
    std::optional<PendingKeys> pendingKeys;
};

using UuidSource = std::function<std::string()>;

// The profile of a new player: the four starting items, each with a fresh uuid, and nothing else.
PlayerData makeDefaultPlayerData(const UuidSource& newUuid);

// A copy that shares no record with the original.
PlayerData copyOfPlayerData(const PlayerData& data);
