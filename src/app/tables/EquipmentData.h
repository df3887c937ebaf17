#pragma once
// What the screens and the battle see of an equipped item: the record's own values with the catalogue's
// stat at the item's level. Built anew on each call; changing it changes nothing in the profile.
#include <cstdint>
#include <optional>
#include <string>

#include "app/tables/FiringRecords.h"

struct EquipmentData {
    std::string uuid;
    int id = 0;
    int level = 1;
    std::int64_t experience = 0;
    double attack = 0;  // damage per second for body, wingman and weapon; hit points for the armor
    int minLevel = 1, maxLevel = 1;
    double maxAttack = 0;
    int quality = 1;
    std::string name, describe;
    int type = 1;
    std::optional<tables::SkillRow> skill;  // absent for an item without a skill
};
