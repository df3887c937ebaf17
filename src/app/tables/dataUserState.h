#pragma once
// Inside the profile module: the one profile and the saves, shared by its persistence and its operations.
#include <cstdint>
#include <map>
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

// An open booking (Booking.cpp): while depth is above 0 the saves above change nothing on disk and wait for
// the booking's commit; flags are the stored flags it sets; spoiled when an inner booking was abandoned.
struct BookingState {
    int depth = 0;
    bool spoiled = false;
    std::map<std::string, bool> flags;
};
BookingState& booking();
// Writes the profile file as it stands (pendingKeys included); false (logged) when it failed.
bool writeProfile();
// An id above every booking the file or the store has seen.
std::int64_t nextBookingId();
// The profile's pending keys into the store, in memory; flushStore puts them on disk.
void putPendingKeysInStore();
// Flushes the store; once it holds the pending keys on disk the profile stops carrying them.
bool flushStore();

}  // namespace dataUser::detail
