/*
 * Answers what a slot holds and what depot goods sell for, and changes what is worn, what is owned
 * and how large the depot is. Slot queries go to the matching dataUser getter, and equip relies on
 * the order in which those records arrive. Sales and depot extensions change goods and diamonds
 * inside one Booking, while equip swaps two records and writes the file directly.
 */
#include "app/tables/inventory.h"

#include <algorithm>

#include "app/tables/Booking.h"
#include "app/tables/dataProp.h"
#include "app/tables/dataUser.h"
#include "config.h"
#include "engine/Log.h"

namespace inventory {

// A value outside the four slots gives an empty vector, which equip tests for before it calls
// front().
std::vector<Ref<EquipmentRecord>> slotRecords(EquipSlot slot) {
    switch (slot) {
        case EquipSlot::Body: return dataUser::getAllBody();
        case EquipSlot::Armor: return dataUser::getAllArmor();
        case EquipSlot::Wingman: return dataUser::getAllWingman();
        case EquipSlot::Weapon: return dataUser::getAllWeapon();
    }
    return {};
}

EquipmentData slotView(EquipSlot slot) {
    switch (slot) {
        case EquipSlot::Body: return dataUser::getBodyData();
        case EquipSlot::Armor: return dataUser::getArmorData();
        case EquipSlot::Wingman: return dataUser::getWingmanData();
        case EquipSlot::Weapon: return dataUser::getWeaponsData();
    }
    return {};
}

std::optional<EquipSlot> slotOfEquipment(int id) {
    if (kBodyIds.contains(id)) return EquipSlot::Body;
    if (kWeaponIds.contains(id)) return EquipSlot::Weapon;
    if (kWingmanIds.contains(id)) return EquipSlot::Wingman;
    if (kArmorIds.contains(id)) return EquipSlot::Armor;
    return std::nullopt;
}

const char* slotCaption(EquipSlot slot) {
    switch (slot) {
        case EquipSlot::Body: return GAME_TEXT::JITI;
        case EquipSlot::Armor: return GAME_TEXT::HUJIA;
        case EquipSlot::Wingman: return GAME_TEXT::FUJI;
        case EquipSlot::Weapon: return GAME_TEXT::FASHEQI;
    }
    return "";
}

double statAt(int id, int level) {
    const auto row = dataProp::getPlayerEquip(id);
    if (!row) return 0;
    return row->statAt(level);
}

bool equip(EquipSlot slot, const std::string& uuid) {
    const auto records = slotRecords(slot);
    if (records.empty()) return false;
    const Ref<EquipmentRecord>& worn = records.front();
    // The search starts after the worn record, so its own uuid is not found and equip returns
    // false.
    const auto chosen = std::find_if(records.begin() + 1, records.end(),
                                     [&](const Ref<EquipmentRecord>& r) { return r->uuid == uuid; });
    if (chosen == records.end()) return false;
    EquipmentRecord& depot = **chosen;
    // The contents move and the records stay, so afterwards the chosen uuid names the item that
    // was worn before. The four fields must move together, since the stored attack belongs to that
    // id and level.
    std::swap(worn->level, depot.level);
    std::swap(worn->id, depot.id);
    std::swap(worn->attack, depot.attack);
    std::swap(worn->experience, depot.experience);
    dataUser::writePlayerData2File();
    return true;
}

namespace {

// The pointer is borrowed from the map's Ref, so use it before the record is removed.
template <class Record>
const Record* findRecord(const std::map<std::string, Ref<Record>>& map, const std::string& uuid) {
    const auto it = map.find(uuid);
    return it == map.end() ? nullptr : it->second.get();
}

double equipmentSellPrice(const std::string& uuid) {
    const auto* record = findRecord(dataUser::getPlayerData().depot.equipment, uuid);
    if (!record) return 0;
    const auto row = dataProp::getPlayerEquip(record->id);
    return row ? row->sell : 0;
}

double resourceSellPrice(const std::string& uuid) {
    const auto* record = findRecord(dataUser::getPlayerData().depot.resource, uuid);
    if (!record) return 0;
    const auto row = dataProp::getProp(record->id);
    return row ? row->sell.value_or(0) : 0;
}

}  // namespace

// A uuid that is gone adds 0: prices of 300 and 50 with one missing record between them give 350.
double salePrice(const std::vector<std::string>& equipment, const std::vector<std::string>& resources) {
    double sum = 0;
    for (const auto& uuid : equipment) sum += equipmentSellPrice(uuid);
    for (const auto& uuid : resources) sum += resourceSellPrice(uuid);
    return sum;
}

std::optional<double> sell(const std::vector<std::string>& equipment, const std::vector<std::string>& resources) {
    // Priced before the sales, because a removed record would count as 0.
    const double sum = salePrice(equipment, resources);
    // This is a present value of 0, unlike the empty result of a failed save; goods worth nothing
    // in total stay in the depot.
    if (sum <= 0) return 0;
    dataUser::Booking booking;
    for (const auto& uuid : equipment) dataUser::sellEquipment(uuid);
    for (const auto& uuid : resources) dataUser::sellResource(uuid);
    dataUser::increaseDiamond(sum);
    if (!booking.commit()) return std::nullopt;
    return sum;
}

bool extendDepot() {
    // A balance of exactly 20000 is enough; 19999 returns before a booking opens.
    if (static_cast<double>(dataUser::getDiamond()) < kDepotExtensionPrice) return false;
    dataUser::Booking booking;
    dataUser::increaseDepotMaxCapacity();
    dataUser::increaseDiamond(-kDepotExtensionPrice);
    return booking.commit();
}

}  // namespace inventory
