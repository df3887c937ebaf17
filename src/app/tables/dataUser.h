#pragma once
// dataUser: the player's profile. One PlayerData per process, kept in "data5.dat" in the writable directory
// (the whole record, as JSON) and in the key-value store (the stamina and star-diamond balances, which are
// the ones that count: every read of the file takes them from the store).
//
// Saves. A balance change is stored at once (flushData). Most other changes write the file and read it back
// (flushJson), which puts fresh records in place of the old ones: a record handed out before such a save
// keeps its values but is no longer the profile's, so a caller that changes records in place fetches them
// after the last save (by uuid) and writes them with writePlayerData2File. A few changes wait in memory for
// the next file save: spent bombs and shields, depot extension, level state, the win's gifts and sales.
// A change of the file and the stored balances together goes through one Booking (Booking.h); while one is
// open, every save below waits for it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/tables/EquipmentData.h"
#include "app/tables/PlayerData.h"

// Writes the whole profile to the file; the profile in memory stays as it is.
void writePlayerData2File();
// writePlayerData2File, then readPlayerDataFromFile: the file save of most operations. When the write
// fails, the profile in memory is kept and nothing is read back.
void flushJson();

namespace dataUser {

using ::flushJson;
using ::writePlayerData2File;

inline constexpr const char* kProfileFileName = "data5.dat";

// --- Loading and saving ---------------------------------------------------------------------------------

// Creates the profile on the first run, else reads it back; runs once at start-up, again only in tests.
// The profile's getters load it on first use too.
void load();
// The writable directory followed by "data5.dat".
std::string profilePath();
// Reads the file and makes it the profile, with the stored balances; a file that cannot be read or decoded
// leaves the profile as it was (logged).
void readPlayerDataFromFile();
// Balances from the key-value store into the profile (a key never written reads as 0).
void readData();
// Balances from the profile into the key-value store, then flushes it.
void saveData();
// saveData, then readData.
void flushData();

// The profile file this start could not read, where it is now (moved aside, or where it was when it could
// not be moved), or nothing: the player is told the game started over.
std::optional<std::string> getUnreadableProfile();

// The profile as it stands, for tests and diagnostics.
const PlayerData& getPlayerData();
// Where fresh uuids come from; tests set a fixed sequence. An empty source restores the random one.
void setUuidSource(UuidSource source);

// --- Balances: stored at once, always whole numbers ---------------------------------------------------

std::int64_t getEnergy();
std::int64_t getDiamond();
// energy := clamp(energy + n, 0, 100), the fraction cut off.
void increaseEnergy(double n);
// diamond := max(0, diamond + n), the fraction cut off (a cost of 10.4 takes 11).
void increaseDiamond(double n);

// --- Bombs, shields, depot capacity, first pass -----------------------------------------------------

int getBoomNum();
int getProtectNum();
// A gain writes the file; a spend (n <= 0) waits for the next file save.
void increaseBoomNum(int n);
void increaseProtectNum(int n);
int getDepotMaxCapacity();
inline constexpr int kDepotExtension = 10;  // places added by one extension
// +10 places; waits for the next file save. The caller charges the price.
void increaseDepotMaxCapacity();
// A star-diamond purchase of goods kept in the profile file: grants `amount` of them and takes `price`, in
// one booking (Booking.h). When the file cannot be written nothing is granted or paid (logged): false. The
// caller has checked the balance.
enum class Goods { Bombs, Shields, DepotPlaces };
bool buyGoods(Goods goods, int amount, double price);
// Equipment plus resources in the depot; materials take no place.
int getPropCount();
bool getIsFirstPass();
void setIsFirstPass(bool value);  // file save

// --- Stamps -------------------------------------------------------------------------------------------

Ref<const DateStamp> getDaily();
void setDaily(int year, int month, int day);  // file save
Ref<const TimeStamp> getEnergyUpdate();
void setEnergyUpdate(int year, int month, int day, int hour, int min, int sec);  // file save

// --- Level records (level ids 1..51) ----------------------------------------------------------------

// The profile's own records: element i is level i + 1, nullptr for a level never started.
std::vector<Ref<LevelRecord>> getLevels();
// The level's own record, or nullptr.
Ref<LevelRecord> getLevel(int id);
// Stores a copy of the record as level id's; file save.
void insertLevel(int id, const LevelRecord& record);
// Books a win of 1..3 stars; file save, except for a win below the recorded stars (total waits).
void passLevel(int id, int star);
// One more win today, when the level has a record; file save in every case.
void increaseLevelTime(int id);
// The daily reset of the day's wins; file save.
void freshLevelTime();
// Waits for the next file save.
void setLevelsState(int id, bool value);

// --- Task progress ------------------------------------------------------------------------------------

// Each field present sets the task field of the same name (task51_n: task51.num, _i1: isFinish1,
// _i3: isFinish3); absent fields leave theirs alone.
struct TaskChanges {
    std::optional<int> task1{}, task2{}, task3{};
    std::optional<int> task41{}, task42{}, task43{}, task44{}, task45{};
    std::optional<int> task51_n{}, task52_n{}, task53_n{};
    std::optional<bool> task51_i1{}, task52_i1{}, task53_i1{};
    std::optional<bool> task51_i3{}, task52_i3{}, task53_i3{};
};

Ref<const TaskProgress> getTask();
void setTask(const TaskChanges& changes);  // one file save

// --- Equipment and the depot ---------------------------------------------------------------------------

EquipmentData getBodyData();
EquipmentData getArmorData();
EquipmentData getWingmanData();
EquipmentData getWeaponsData();

// The slot's depot equipment, highest quality first; with the equipped record itself in front when
// withEquipped holds.
std::vector<Ref<EquipmentRecord>> getAllBody(bool withEquipped = true);
std::vector<Ref<EquipmentRecord>> getAllWeapon(bool withEquipped = true);
std::vector<Ref<EquipmentRecord>> getAllWingman(bool withEquipped = true);
std::vector<Ref<EquipmentRecord>> getAllArmor(bool withEquipped = true);
// Every depot record of the kind, highest quality first.
std::vector<Ref<EquipmentRecord>> getDepotEquiment();
std::vector<Ref<DepotItemRecord>> getDepotResource();
std::vector<Ref<DepotItemRecord>> getDepotMaterial();
// The highest level over the depot's equipment and the equipped items, at least 1.
int getMaxLevel();

// Each returns the new record's uuid (empty when the id names no item, logged). The plain ones save the
// file; the gifts wait for the next file save.
std::string addEquipment(const EquipmentRecord& record);
std::string addResource(int propID);
std::string addMaterial(int propID);
// As addEquipment, at the item's first level and stat whatever the record says.
std::string gift_addEquipment(const EquipmentRecord& record);
std::string gift_addResource(int propID);
std::string gift_addMaterial(int propID);
// Remove the record; credit and save nothing. An unknown uuid changes nothing.
void sellEquipment(const std::string& uuid);
void sellResource(const std::string& uuid);
void sellMaterial(const std::string& uuid);

}  // namespace dataUser
