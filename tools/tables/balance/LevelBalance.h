#pragma once
// What one level asks of a plane at its recommended power and what it pays, worked out from the
// tables: the hit points to destroy, the time the reference plane needs at its damage a second,
// the enemies' fire against it, the expected star-diamonds, experience and equipment of a win, and
// what the hangar road spends to reach the level's power.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "balance/HangarRoad.h"

namespace balance {

enum class LevelKind { Tutorial, Normal, Elite, Boss };  // level 1 has a boss but counts as normal

struct LevelFacts {
    int id = 0;
    LevelKind kind = LevelKind::Normal;
    int enemyPower = 0;
    int waves = 0, entries = 0;  // the level's own waves and spawn entries
    std::string plane;           // the reference plane's items on the hangar road
    double planeHitPoints = 0;
    // Hit points to destroy: every spawned enemy at its wave's factor, second boss stages as they
    // stand, the special waves by their chance; boss parts break with their stage and do not count.
    double hitPoints = 0;
    double damagePerSecond = 0;  // the reference plane at fire level 1, every shot hitting
    // The fighting time, hitPoints / damagePerSecond: what more power shortens.
    double seconds = 0;
    double secondsAtLevel4 = 0;
    double secondsAtHalfPower = 0;  // a plane of half the power, its damage factor at its lowest
    // The time no power shortens: every wave's clock up to its last entry (a boss's with its warning)
    // and the second it takes to fly in, the special waves by their chance, and the victory count.
    double scheduleSeconds = 0;
    // A battle's time: the schedule and the fighting.
    double battleSeconds() const { return scheduleSeconds + seconds; }
    double battleSecondsAtHalfPower() const { return scheduleSeconds + secondsAtHalfPower; }
    // The enemies' fire while they live, shot down one at a time in the order they come.
    double bulletsPerSecond = 0;
    double bulletShare = 0;          // an average enemy bullet against the plane's hit points
    double bulletShareAtHalfPower = 0;
    double diamondsPerWin = 0;     // picked up: planned drops, chance drops, boss showers
    double experiencePerWin = 0;   // strengthening experience of the resources a win grants
    double equipmentPerWin = 0;    // equipment a win grants: second copies for advancement
    double firstWinBonus = 0;      // the tasks of the first win and the first three-star win
    double roadDiamonds = 0, roadExperience = 0;  // the hangar road to the level's power
    // Wins of every earlier level, on average, that pay for that road (bonuses included).
    std::optional<double> winsNeeded;
};

LevelKind levelKind(int level);
const char* levelKindName(LevelKind kind);  // "tutorial", "normal", "elite", "boss"
std::vector<LevelFacts> levelFacts(const BalanceTables& t);

// Expected value of the goods a win grants: every candidate rolled on its own, equipment taken
// before the rest, at most `leaveLimit` of them. `value` prices one goods number.
double expectedDropValue(const dataLevel::LevelInfoRow& info, const std::function<double(int propID)>& value);

}  // namespace balance
