#pragma once
// A booking: one change that touches both the profile file and the stored keys (a win, a purchase, a sale, a
// claim, a strengthening ...), on disk whole or not at all, whenever the game stops and whichever write
// fails.
//
// While a booking is open, the profile's operations change memory only. commit() writes the profile file
// once, carrying the balances and flags the booking leaves in the store as a pending record with a fresh
// id; the store follows with the same id. A start that finds the file's record newer than the store's id
// stores it then. So the file's write is the moment the booking happens: before it nothing is booked,
// after it everything is.
//
// A booking that is not committed, or whose file write fails, is undone in memory: the profile is as it was
// when the booking opened, so memory never runs ahead of the disk. A booking opened inside another joins it.
#include <map>
#include <string>

#include "app/tables/PlayerData.h"
#include "config.h"

namespace dataUser {

class Booking {
public:
    Booking();
    ~Booking();
    Booking(const Booking&) = delete;
    Booking& operator=(const Booking&) = delete;

    // Goes to the store with the booking's balances instead of on its own.
    void setStoredKey(const StoredBoolKey& key, bool value);
    // False (logged) when the profile file could not be written: nothing is booked and memory is as it was.
    bool commit();

private:
    void undo();

    bool outer_;
    bool done_ = false;
    PlayerData before_;
};

// The toast of a screen whose booking could not be saved.
inline constexpr const char* kNotSavedToast = "存档失败，进度未能保存";
inline constexpr double kNotSavedToastSeconds = 2;

}  // namespace dataUser
