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

}  // namespace

PlayerData makeDefaultPlayerData(const UuidSource& newUuid) {
    PlayerData data;
    data.prop.body = startingItem(newUuid, 1, 240);
    data.prop.armor = startingItem(newUuid, 28, 1600);
    data.prop.wingman = startingItem(newUuid, 19, 240);
    data.prop.weapon = startingItem(newUuid, 10, 240);
    return data;
}
