#pragma once
// Reading the firing records out of table text, strictly: the player's guns carry bullets a
// second and no bullet paths, the enemies' may carry paths and ring fields but no bullet counts.
#include "app/tables/FiringRecords.h"
#include "tabletext/Binder.h"

namespace tables {

enum class FiringSide { Player, Enemy };

Weapon bindWeapon(tabletext::RowReader r, FiringSide side);
WeaponSet bindPlayerSet(tabletext::RowReader r);
WeaponSet bindEnemyGuns(tabletext::RowReader r);  // the flat gun list of an enemy record
FiringRow bindFiringRow(tabletext::RowReader r);
SkillRow bindSkill(tabletext::RowReader r);

}  // namespace tables
