#pragma once
// One battle of the playtest: a fresh game with a profile that wears the given items, the level entered
// from its loading screen as the level panel enters it, flown by the autopilot headless at full speed
// until the hub has the win or the plane is down.
#include <cstdint>
#include <string>

#include "balance/Plane.h"

namespace playtest {

struct BattleSetup {
    int level = 1;
    balance::Plane items;      // the items worn, at their levels (their stats are the catalogue's)
    double power = 0;          // the plane flown: the items' stats scaled to exactly this power
    int bombs = 2;             // in stock at the start, as a new player has them
    std::uint64_t seed = 1;
};

struct BattleMeasure {
    double planePower = 0;     // the power of the plane that flew
    bool won = false;
    bool finished = false;     // won or lost before the watchdog
    std::string stuck;         // where it stood when the watchdog gave up
    double seconds = 0;        // battle time: its steps until the victory or the plane's fall, at 60 a second
    double hpLeft = 0;         // hit points left, percent of the plane's
    int stars = 0;
    int diamonds = 0;          // star-diamonds picked up
    int bombsUsed = 0;
    size_t peakEnemyBullets = 0;  // the most enemy bullets on screen at once
    // Hit points lost, percent of the plane's, to enemy bullets, to beams and to rams.
    double lostToBullets = 0, lostToBeams = 0, lostToRams = 0;
    double meanStepUs = 0, worstStepUs = 0;  // the battle step's cost, wall clock
};

BattleMeasure playBattle(const BattleSetup& setup);

}  // namespace playtest
