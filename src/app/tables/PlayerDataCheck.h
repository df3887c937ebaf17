#pragma once
// Puts a decoded profile right before the game uses it, since every screen trusts the profile's ids to name
// catalogue rows: an equipped slot that is missing or holds an item of another slot (or none) gets its
// starting item back, depot records naming no item are dropped, a uuid met twice gets a fresh one, and
// levels, experience, stars and balances are held to their ranges.
#include <string>
#include <vector>

#include "app/tables/PlayerData.h"

// The repairs made, one line each; empty for a sound profile.
std::vector<std::string> checkPlayerData(PlayerData& data, const UuidSource& newUuid);
