#pragma once
// Gun records, built alike for the enemies' and the player's tables from the rows of the
// `weapon`, `bulletType`, `bulletQueue` (and, for enemies, `bulletTrace`) tables.
#include <cstdint>
#include <optional>
#include <string>

#include "convert/Data2.h"
#include "tabletext/Value.h"

namespace convert {

enum class GunSide { Enemy, Player };

// What an enemy's weapon set adds to each of its guns.
struct SetOverrides {
    std::optional<std::int64_t> bulletTypeID, bulletQueueID;
    std::optional<double> shootFirstTime, shootResumeTime;  // seconds, added to the gun's own
};

// The record tables a gun is built from.
struct GunSources {
    const AuthoringTable& weapon;
    const AuthoringTable& bulletType;
    const AuthoringTable& bulletQueue;
    const AuthoringTable* bulletTrace;  // enemies only
};

// The gun built from the `weapon` row `weaponId`, placed at (x, y). A missing weapon row prints
// the side's own line and stops the run; so do missing type and queue rows.
tabletext::Table buildGun(const GunSources& from, std::int64_t weaponId, double x, double y, GunSide side,
                          const SetOverrides& set = {});

// The id as the designers' messages show it.
std::string idText(std::int64_t id);

}  // namespace convert
