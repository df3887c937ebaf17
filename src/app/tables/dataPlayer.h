#pragma once
// dataPlayer: the player's firing tables and the item skills. A body, wingman or weapon row is
// five gun sets (fire levels 1 to 4 and the super mode); rows are a body id, a wingman id - 18
// and a weapon id - 9. Getters return the caller's own copy, or nothing for a missing row.
#include <map>
#include <optional>
#include <span>

#include "app/tables/FiringRecords.h"
#include "app/tables/TableModule.h"

namespace dataPlayer {

std::optional<tables::FiringRow> getBody(int id);
std::optional<tables::FiringRow> getWingman(int id);
std::optional<tables::FiringRow> getWeapons(int id);
std::optional<tables::SkillRow> getSkill(int id);

// Binds the tables; a bad table throws tabletext::BindError. Getters load on first use too.
void load();

std::span<const tables::TableText> tableTexts();  // the generated module record

namespace detail {
struct Tables {
    std::map<int, tables::FiringRow> body, wingman, weapons;
    std::map<int, tables::SkillRow> skill;
};
Tables bind(std::span<const tables::TableText> record);
const Tables& loaded();
}  // namespace detail

}  // namespace dataPlayer
