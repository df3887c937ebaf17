#pragma once
// The game's own actors behind the battle loop's ports.
#include <memory>

#include "app/layers/battle/BattleActors.h"

// The cast of the real plane, enemies, bosses, bullets and pickups; null while the game has none.
std::shared_ptr<BattleCast> gameBattleCast();
