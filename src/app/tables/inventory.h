#pragma once
// What the player does with owned equipment outside battle: wear another item of a slot, sell goods from
// the depot, buy more depot places. Each works on the live profile, saves what it changed and reports
// whether anything happened, so the screens only draw the outcome.
#include <optional>
#include <string>
#include <vector>

#include "app/tables/EquipSlot.h"
#include "app/tables/EquipmentData.h"
#include "app/tables/PlayerData.h"

namespace inventory {

inline constexpr int kDepotExtensionPlaces = 10;
inline constexpr double kDepotExtensionPrice = 20000;

// The slot's records, the worn one first, then the depot's of the slot's id block, best quality first.
std::vector<Ref<EquipmentRecord>> slotRecords(EquipSlot slot);
// The view of the slot's worn item (name, level, stat, skill).
EquipmentData slotView(EquipSlot slot);
// The slot an equipment id belongs to; nothing outside 1-36.
std::optional<EquipSlot> slotOfEquipment(int id);
// The slot's category caption ("机体", "护甲", "副机", "发射器").
const char* slotCaption(EquipSlot slot);

// The stat of an item at a level: initAttack + (level - minLevel) x growthAttack; 0 for an unknown id.
double statAt(int id, int level);

// Wears the depot record `uuid` of the slot: the worn record and the chosen one swap level, id, attack
// and experience, while each keeps its uuid, tag and place; then the file is written. Nothing happens
// (false) when the uuid is the worn record's or names no depot record of the slot.
bool equip(EquipSlot slot, const std::string& uuid);

// What selling these depot goods yields: the catalogue's sell price of each record that still exists.
double salePrice(const std::vector<std::string>& equipment, const std::vector<std::string>& resources);
// Sells them in one booking: the records go and the price is credited, both or neither. Records that no
// longer exist are neither paid nor removed. Returns what was credited; nothing when the profile could not
// be saved (then nothing is sold).
std::optional<double> sell(const std::vector<std::string>& equipment, const std::vector<std::string>& resources);

// Ten more depot places for 20000 star-diamonds, in one booking. False, with nothing changed, below the price
// or when the profile could not be saved.
bool extendDepot();

}  // namespace inventory
