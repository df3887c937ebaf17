#pragma once
// The four places of equipment on the plane, numbered as the hangar hands them on to strengthening,
// advancement, the equipment list and the item picker. The number is not the order of the id blocks:
// bodies are ids 1-9, weapons 10-18, wingmen 19-27 and armor 28-36.
#include <optional>

enum class EquipSlot : int { Body = 1, Armor = 2, Wingman = 3, Weapon = 4 };

// The slot of a number 1-4; nothing for any other number.
inline std::optional<EquipSlot> equipSlotOf(int n) {
    if (n < 1 || n > 4) return std::nullopt;
    return static_cast<EquipSlot>(n);
}
