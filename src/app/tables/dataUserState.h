#pragma once
// Inside the profile module: the one profile and the saves, shared by its persistence and its operations.
#include <string>

#include "app/tables/PlayerData.h"

namespace dataUser::detail {

// The profile, loaded on first use.
PlayerData& profile();
std::string newUuid();
// The file save that reads the profile back (flushJson); false (logged) when the file was not written.
bool saveFile();
// The balance save (flushData).
void saveBalances();

}  // namespace dataUser::detail
