#pragma once
// The playtest of the levels: each flown by the autopilot at its recommended power and at half of it,
// in a plane with the items the hangar road has reached by then, measured against what the balance
// report predicts from the tables alone.
#include <string>
#include <vector>

#include "PlaytestBattle.h"
#include "balance/LevelBalance.h"

namespace playtest {

struct LevelPlaytest {
    balance::LevelFacts facts;  // the report's figures for the level
    balance::Plane items;       // the items worn: the hangar road's at the level's power
    BattleMeasure atPower, atHalf;
};

// Plays the levels (1-51 when empty) at both powers.
std::vector<LevelPlaytest> playLevels(const balance::BalanceTables& tables, const std::vector<int>& levels);

// What is out of line, one line a finding: a level lost at its power, won with three stars at half of it,
// a battle time outside 0.5-1.5 times the report's, a level easier than the last ones of its kind.
std::vector<std::string> outOfLine(const std::vector<LevelPlaytest>& played);

// The committed table: every level's measures beside the report's predictions, then the findings.
std::string playtestTable(const std::vector<LevelPlaytest>& played);

}  // namespace playtest
