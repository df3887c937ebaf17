/*
 * Supplies no battle cast: the caller gets a null shared pointer.
 */
#include "app/layers/BattleCast.h"

std::shared_ptr<BattleCast> gameBattleCast() { return nullptr; }
