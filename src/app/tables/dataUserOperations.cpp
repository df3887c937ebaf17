// Every change the screens make to the profile, each with its save.
#include <algorithm>
#include <cmath>
#include <limits>

#include "app/tables/Booking.h"
#include "app/tables/dataPlayer.h"
#include "app/tables/dataProp.h"
#include "app/tables/dataUser.h"
#include "app/tables/dataUserState.h"
#include "engine/Log.h"

namespace dataUser {
namespace {

using detail::profile;

// The whole part of a gain or cost, rounded down: a balance is cut to a whole number after the change, and
// for an integer balance b, trunc(b + n) = b + floor(n) whenever the result is not below 0.
std::int64_t wholePart(double n) {
    // Converting a NaN to an integer is undefined, so it is caught first. It counts as a change of
    // 0, which leaves the balance as it was.
    if (std::isnan(n)) {
        engine::logError("balance change by a number that is not a number ignored");
        return 0;
    }
    // Floor rounds towards minus infinity, so a fraction always goes against the player: a gain of
    // 10.4 gives 10, a cost of -10.4 gives -11.
    const double f = std::floor(n);
    // The int64 range ends near 9.22e18, and casting a double beyond it is undefined. Larger
    // values, infinities among them, become the nearest limit before the cast.
    if (f >= 9.2e18) return std::numeric_limits<std::int64_t>::max();
    if (f <= -9.2e18) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(f);
}

std::int64_t saturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // A sum can only overflow when both numbers have the same sign, so the sign of b alone tells
    // which end was passed.
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

int qualityOfEquipment(int id) {
    const auto row = dataProp::getPlayerEquip(id);
    // An id without a catalogue row ranks as quality 0, so the record still appears in the lists
    // instead of being dropped.
    return row ? row->quality : 0;
}

int qualityOfGoods(int id) {
    const auto row = dataProp::getProp(id);
    return row ? row->quality : 0;
}

// Highest quality first; records of one quality by uuid, so a list reads the same on every call.
template <class Record>
void sortByQuality(std::vector<Ref<Record>>& list, int (*quality)(int)) {
    // The quality is looked up once per record and kept beside it, so the comparisons during the
    // sort make no catalogue lookups.
    std::vector<std::pair<int, Ref<Record>>> keyed;
    keyed.reserve(list.size());
    // std::move is only a cast here: r->id is read before the pair takes the pointer over.
    // Afterwards the list holds emptied pointers, hence the clear below.
    for (auto& r : list) keyed.emplace_back(quality(r->id), std::move(r));
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second->uuid < b.second->uuid;
    });
    list.clear();
    for (auto& [q, r] : keyed) list.push_back(std::move(r));
}

std::vector<Ref<EquipmentRecord>> slotList(const Ref<EquipmentRecord>& equipped, IdRange ids, bool withEquipped) {
    std::vector<Ref<EquipmentRecord>> list;
    for (const auto& [uuid, item] : profile().depot.equipment)
        if (ids.contains(item->id)) list.push_back(item);
    sortByQuality(list, qualityOfEquipment);
    // Inserted after the sort, so the equipped item leads the list even when a depot item has a
    // higher quality.
    if (withEquipped) list.insert(list.begin(), equipped);
    return list;
}

template <class Record>
std::vector<Ref<Record>> listOf(const std::map<std::string, Ref<Record>>& map, int (*quality)(int)) {
    std::vector<Ref<Record>> list;
    list.reserve(map.size());
    for (const auto& [uuid, item] : map) list.push_back(item);
    sortByQuality(list, quality);
    return list;
}

EquipmentData viewOf(const EquipmentRecord& r) {
    EquipmentData view;
    view.uuid = r.uuid;
    view.id = r.id;
    view.level = r.level;
    view.experience = r.experience;
    const auto row = dataProp::getPlayerEquip(r.id);
    if (!row) {
        // The profile check keeps every equipped id in the catalogue; this is only a guard.
        engine::logError("equipped item " + std::to_string(r.id) + " is not in the catalogue");
        view.attack = r.attack;
        return view;
    }
    // The attack shown is worked out from the catalogue for the record's level. The attack stored
    // in the record is used only when the catalogue has no row.
    view.attack = row->statAt(r.level);
    view.minLevel = row->minLevel;
    view.maxLevel = row->maxLevel;
    view.maxAttack = row->statAt(row->maxLevel);
    view.quality = row->quality;
    view.name = row->name;
    view.describe = row->describe;
    view.type = row->type;
    if (row->skillId != 0) view.skill = dataPlayer::getSkill(row->skillId);
    return view;
}

// Gives the address of the slot inside the profile's vector, so it is good only until the vector
// grows or a file save reads the profile back. An id outside the vector and an empty slot both
// give nullptr.
Ref<LevelRecord>* levelSlot(int id) {
    auto& levels = profile().levels;
    if (id < 1 || id > static_cast<int>(levels.size()) || !levels[id - 1]) return nullptr;
    return &levels[id - 1];
}

bool isLevelId(int id) {
    // Tests against the fixed level count, not the length of the vector, which may be shorter.
    // Callers that store a record lengthen the vector themselves.
    if (id >= 1 && id <= kLevelCount) return true;
    engine::logError("no level " + std::to_string(id));
    return false;
}

// The level's record; a level without one gets {star 0, time 0} first, so that a win is never lost.
LevelRecord& recordOf(int id) {
    // The id must have passed isLevelId, since the code below indexes with id - 1 unchecked. The
    // reference returned belongs to the present profile, so it must be fetched again after a file
    // save.
    if (Ref<LevelRecord>* slot = levelSlot(id)) return **slot;
    engine::logWarning("level " + std::to_string(id) + " had no record; one was made");
    auto& levels = profile().levels;
    // The added places are empty and count as levels never started: with 3 places and id 6, levels
    // 4 and 5 stay nullptr and only level 6 gets a record.
    if (static_cast<int>(levels.size()) < id) levels.resize(id);
    levels[id - 1] = std::make_shared<LevelRecord>();
    return *levels[id - 1];
}

// Only the id is taken from the given record. The uuid is new, and experience and tag start at 0,
// so passing in an existing record makes a separate item. Nothing is saved here; the empty string
// tells the caller to skip its save.
std::string storeEquipment(const EquipmentRecord& given, int level, double attack) {
    if (!dataProp::getPlayerEquip(given.id)) {
        engine::logError("no equipment " + std::to_string(given.id) + "; nothing added");
        return {};
    }
    auto item = std::make_shared<EquipmentRecord>();
    item->uuid = detail::newUuid();
    item->id = given.id;
    item->level = level;
    item->attack = attack;
    item->experience = 0;
    item->tag = 0;
    profile().depot.equipment.emplace(item->uuid, item);
    return item->uuid;
}

std::string storeGoods(std::map<std::string, Ref<DepotItemRecord>>& map, IdRange ids, int propID) {
    // The range belongs to the map being filled, so a material id cannot end up among the
    // resources or the other way round.
    if (!ids.contains(propID)) {
        engine::logError("goods " + std::to_string(propID) + " does not belong there; nothing added");
        return {};
    }
    const std::string u = detail::newUuid();
    map.emplace(u, std::make_shared<DepotItemRecord>(DepotItemRecord{u, propID}));
    return u;
}

template <class Value>
void apply(const std::optional<Value>& change, Value& field) {
    // The test is whether a value was given, not what it is, so an explicit 0 or false is written
    // too.
    if (change) field = *change;
}

}  // namespace

// --- Balances

std::int64_t getEnergy() { return profile().energy; }

std::int64_t getDiamond() { return profile().diamond; }

void increaseEnergy(double n) {
    PlayerData& data = profile();
    // The sum is limited before the clamp, so a huge gain ends at the maximum instead of wrapping
    // round to a negative number. With 95 stamina, a gain of 10.7 adds 10, and 105 becomes 100.
    data.energy = std::clamp<std::int64_t>(saturatingAdd(data.energy, wholePart(n)), 0, kMaxEnergy);
    detail::saveBalances();
}

void increaseDiamond(double n) {
    PlayerData& data = profile();
    // With 5 star-diamonds, a cost of 10.4 takes 11, and -6 becomes 0. The shortfall is not
    // reported, so callers check the balance before they charge.
    data.diamond = std::max<std::int64_t>(0, saturatingAdd(data.diamond, wholePart(n)));
    detail::saveBalances();
}

// --- Bombs, shields, depot, first pass

int getBoomNum() { return profile().boomNum; }

int getProtectNum() { return profile().protectNum; }

void increaseBoomNum(int n) {
    profile().boomNum += n;
    if (n > 0) detail::saveFile();
}

void increaseProtectNum(int n) {
    profile().protectNum += n;
    if (n > 0) detail::saveFile();
}

bool buyGoods(Goods goods, int amount, double price) {
    // A member pointer picks the counter, so all three goods share one path. For DepotPlaces the
    // amount counts places, not extensions: one extension is 10.
    int PlayerData::*counter = goods == Goods::Bombs     ? &PlayerData::boomNum
                               : goods == Goods::Shields ? &PlayerData::protectNum
                                                         : &PlayerData::depotCapacity;
    // Opened before the first change, because increaseDiamond saves the balance at once. Only an
    // open booking holds that save back, so that payment and goods are stored together by the
    // commit.
    Booking booking;
    profile().*counter += amount;
    increaseDiamond(-price);
    if (booking.commit()) return true;
    engine::logError("purchase not made: the profile cannot be saved, so nothing is granted or paid");
    return false;
}

int getDepotMaxCapacity() { return profile().depotCapacity; }

void increaseDepotMaxCapacity() { profile().depotCapacity += kDepotExtension; }

int getPropCount() {
    const Depot& depot = profile().depot;
    return static_cast<int>(depot.equipment.size() + depot.resource.size());
}

bool getIsFirstPass() { return profile().isFirstPass; }

void setIsFirstPass(bool value) {
    profile().isFirstPass = value;
    detail::saveFile();
}

// --- Stamps

Ref<const DateStamp> getDaily() { return profile().daily; }

void setDaily(int year, int month, int day) {
    *profile().daily = DateStamp{year, month, day};
    detail::saveFile();
}

Ref<const TimeStamp> getEnergyUpdate() { return profile().energyUpdate; }

void setEnergyUpdate(int year, int month, int day, int hour, int min, int sec) {
    *profile().energyUpdate = TimeStamp{year, month, day, hour, min, sec};
    detail::saveFile();
}

// --- Levels

std::vector<Ref<LevelRecord>> getLevels() { return profile().levels; }

Ref<LevelRecord> getLevel(int id) {
    Ref<LevelRecord>* slot = levelSlot(id);
    return slot ? *slot : nullptr;
}

void insertLevel(int id, const LevelRecord& record) {
    if (!isLevelId(id)) return;
    auto& levels = profile().levels;
    if (static_cast<int>(levels.size()) < id) levels.resize(id);
    // The profile gets its own copy, so later changes to the caller's record do not reach it.
    // Whoever still holds the level's previous record holds one that is no longer the profile's.
    levels[id - 1] = std::make_shared<LevelRecord>(record);
    detail::saveFile();
}

void passLevel(int id, int star) {
    if (!isLevelId(id)) return;
    LevelRecord& record = recordOf(id);
    // A record without a total counts as 0, so its first counted win makes it 1. This comes before
    // the star check because every win counts, even a poorer one.
    record.total = record.total.value_or(0) + 1;
    if (star < record.star) return;  // the raised total goes with the next file save
    // Zero stars means the level was never won. For a first win with 3 stars, this save already
    // writes the raised total, and the save at the end then writes the stars.
    if (record.star == 0) setIsFirstPass(true);
    // The first-pass save read the profile back: the record is looked up again in the new profile.
    LevelRecord& current = recordOf(id);
    current.star = star;
    detail::saveFile();
}

void increaseLevelTime(int id) {
    // Unlike passLevel, this makes no record for a level without one. To count the first win of
    // such a level, passLevel has to run first.
    if (Ref<LevelRecord>* slot = levelSlot(id)) ++(*slot)->time;
    detail::saveFile();
}

void freshLevelTime() {
    for (auto& level : profile().levels)
        if (level) level->time = 0;
    detail::saveFile();
}

void setLevelsState(int id, bool value) {
    if (!isLevelId(id)) return;
    // Makes a record when there is none, even for the value false, so getLevel no longer returns
    // nullptr for this level afterwards.
    recordOf(id).state = value;
}

// --- Tasks

Ref<const TaskProgress> getTask() { return profile().task; }

void setTask(const TaskChanges& c) {
    // The reference stays good through all the assignments because the only save comes after them.
    // A save in between would replace the task record, and later changes would go to the old one.
    TaskProgress& t = *profile().task;
    apply(c.task1, t.task1);
    apply(c.task2, t.task2);
    apply(c.task3, t.task3);
    apply(c.task41, t.task41);
    apply(c.task42, t.task42);
    apply(c.task43, t.task43);
    apply(c.task44, t.task44);
    apply(c.task45, t.task45);
    apply(c.task51_n, t.task51.num);
    apply(c.task52_n, t.task52.num);
    apply(c.task53_n, t.task53.num);
    apply(c.task51_i1, t.task51.isFinish1);
    apply(c.task52_i1, t.task52.isFinish1);
    apply(c.task53_i1, t.task53.isFinish1);
    apply(c.task51_i3, t.task51.isFinish3);
    apply(c.task52_i3, t.task52.isFinish3);
    apply(c.task53_i3, t.task53.isFinish3);
    detail::saveFile();
}

// --- Equipment and the depot

EquipmentData getBodyData() { return viewOf(*profile().prop.body); }
// Each slot must hold a record, as it is dereferenced unchecked. The result is a separate value,
// so a later level change shows only in a new call.
EquipmentData getArmorData() { return viewOf(*profile().prop.armor); }
EquipmentData getWingmanData() { return viewOf(*profile().prop.wingman); }
EquipmentData getWeaponsData() { return viewOf(*profile().prop.weapon); }

std::vector<Ref<EquipmentRecord>> getAllBody(bool withEquipped) {
    return slotList(profile().prop.body, kBodyIds, withEquipped);
}
std::vector<Ref<EquipmentRecord>> getAllWeapon(bool withEquipped) {
    return slotList(profile().prop.weapon, kWeaponIds, withEquipped);
}
std::vector<Ref<EquipmentRecord>> getAllWingman(bool withEquipped) {
    return slotList(profile().prop.wingman, kWingmanIds, withEquipped);
}
std::vector<Ref<EquipmentRecord>> getAllArmor(bool withEquipped) {
    return slotList(profile().prop.armor, kArmorIds, withEquipped);
}

std::vector<Ref<EquipmentRecord>> getDepotEquiment() { return listOf(profile().depot.equipment, qualityOfEquipment); }
std::vector<Ref<DepotItemRecord>> getDepotResource() { return listOf(profile().depot.resource, qualityOfGoods); }
std::vector<Ref<DepotItemRecord>> getDepotMaterial() { return listOf(profile().depot.material, qualityOfGoods); }

int getMaxLevel() {
    const PlayerData& data = profile();
    int level = 1;
    for (const auto& item : {data.prop.body, data.prop.armor, data.prop.wingman, data.prop.weapon})
        level = std::max(level, item->level);
    for (const auto& [uuid, item] : data.depot.equipment) level = std::max(level, item->level);
    return level;
}

// The file save replaces the stored record with a fresh one, so callers get the uuid, which still
// finds the item afterwards, and not a reference.
std::string addEquipment(const EquipmentRecord& record) {
    const std::string u = storeEquipment(record, record.level, record.attack);
    if (!u.empty()) detail::saveFile();
    return u;
}

std::string addResource(int propID) {
    const std::string u = storeGoods(profile().depot.resource, kResourceIds, propID);
    if (!u.empty()) detail::saveFile();
    return u;
}

std::string addMaterial(int propID) {
    const std::string u = storeGoods(profile().depot.material, kMaterialIds, propID);
    if (!u.empty()) detail::saveFile();
    return u;
}

std::string gift_addEquipment(const EquipmentRecord& record) {
    const auto row = dataProp::getPlayerEquip(record.id);
    if (!row) return storeEquipment(record, record.level, record.attack);  // refused and logged there
    return storeEquipment(record, row->minLevel, row->initAttack);
}

std::string gift_addResource(int propID) { return storeGoods(profile().depot.resource, kResourceIds, propID); }

std::string gift_addMaterial(int propID) { return storeGoods(profile().depot.material, kMaterialIds, propID); }

// The removal reaches the file with the next file save, while a credit through increaseDiamond is
// stored at once. A seller that needs both to be kept together makes them inside one Booking.
void sellEquipment(const std::string& uuid) { profile().depot.equipment.erase(uuid); }

void sellResource(const std::string& uuid) { profile().depot.resource.erase(uuid); }

void sellMaterial(const std::string& uuid) { profile().depot.material.erase(uuid); }

}  // namespace dataUser
