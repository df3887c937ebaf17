/*
 * Makes the starting profile and full copies of a profile. Booking keeps such a copy to restore
 * from, so later edits to the live records must not reach it.
 */
#include "app/tables/PlayerData.h"

namespace {

Ref<EquipmentRecord> startingItem(const UuidSource& newUuid, int id, double attack) {
    auto item = std::make_shared<EquipmentRecord>();
    item->uuid = newUuid();
    item->id = id;
    item->level = 1;
    item->attack = attack;
    item->tag = 1;
    return item;
}

template <class Record>
void detach(Ref<Record>& record) {
    // A null record stays null, which keeps a level never started as such.
    if (record) record = std::make_shared<Record>(*record);
}

template <class Record>
void detachAll(std::map<std::string, Ref<Record>>& map) {
    for (auto& entry : map) detach(entry.second);
}

}  // namespace

// Levels and depot stay empty; the rest comes from the field defaults.
PlayerData makeDefaultPlayerData(const UuidSource& newUuid) {
    PlayerData data;
    data.prop.body = startingItem(newUuid, 1, 240);
    data.prop.armor = startingItem(newUuid, 28, 1600);
    data.prop.wingman = startingItem(newUuid, 19, 240);
    data.prop.weapon = startingItem(newUuid, 10, 240);
    return data;
}

PlayerData copyOfPlayerData(const PlayerData& data) {
    // This copies the pointers only, so both profiles share records until the detach calls below.
    // A new Ref field needs its own detach here.
    PlayerData copy = data;
    for (auto& level : copy.levels) detach(level);
    detach(copy.daily);
    detach(copy.energyUpdate);
    detach(copy.task);
    for (auto* slot : {&copy.prop.body, &copy.prop.armor, &copy.prop.wingman, &copy.prop.weapon}) detach(*slot);
    detachAll(copy.depot.equipment);
    detachAll(copy.depot.resource);
    detachAll(copy.depot.material);
    return copy;
}
