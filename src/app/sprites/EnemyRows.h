#pragma once
// Enemy records as spawning reads them: each kind's record is copied out of the table once and then shared
// by every enemy, boss and boss part of that kind, so a spawn copies none of its lists (guns, beams, jets,
// drops). The tables never change once loaded, so neither does a shared record.
#include <memory>

#include "app/tables/dataEnemy.h"

using EnemyRow = std::shared_ptr<const dataEnemy::EnemyRecord>;

// The record of `enemyId`; null (not logged: the caller says what was missing) for an unknown id.
EnemyRow enemyRow(int enemyId);
