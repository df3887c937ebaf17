#include "app/tables/Booking.h"

#include <utility>

#include "app/tables/dataUser.h"
#include "app/tables/dataUserState.h"
#include "engine/Log.h"

namespace dataUser {

Booking::Booking() : outer_(detail::booking().depth == 0) {
    if (outer_) before_ = copyOfPlayerData(detail::profile());
    ++detail::booking().depth;
}

Booking::~Booking() {
    if (done_) {
        if (!outer_) --detail::booking().depth;
        return;
    }
    if (!outer_) {
        // The outer booking cannot stand without this part of it.
        --detail::booking().depth;
        detail::booking().spoiled = true;
        return;
    }
    undo();
}

void Booking::setStoredKey(const StoredBoolKey& key, bool value) { detail::booking().flags[key.name] = value; }

void Booking::undo() {
    detail::booking() = {};
    detail::profile() = std::move(before_);
}

bool Booking::commit() {
    done_ = true;
    if (!outer_) return true;  // the outer booking writes it
    detail::BookingState state = std::exchange(detail::booking(), {});
    if (state.spoiled) {
        engine::logError("booking abandoned in part; nothing of it is booked");
        undo();
        return false;
    }
    PlayerData& data = detail::profile();
    // Keys of an earlier booking that the store never got stay in the record with this one's.
    PendingKeys keys = data.pendingKeys.value_or(PendingKeys{});
    keys.id = detail::nextBookingId();
    keys.ints[STORED_KEY::ENERGY_NUM.name] = data.energy;
    keys.ints[STORED_KEY::DIAMOND_NUM.name] = data.diamond;
    for (const auto& [key, value] : state.flags) keys.flags[key] = value;
    data.pendingKeys = std::move(keys);
    if (!detail::writeProfile()) {
        engine::logError("booking not saved; the game keeps the profile as it was before it");
        undo();
        return false;
    }
    detail::putPendingKeysInStore();
    readPlayerDataFromFile();
    // A store that cannot be written now gets the keys with its next flush, or the next start does.
    detail::flushStore();
    return true;
}

}  // namespace dataUser
