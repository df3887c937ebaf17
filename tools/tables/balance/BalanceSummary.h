#pragma once
// The verdict on the level curve: the ranges a designer reads first, and every level that is out
// of line with the levels of its kind around it.
#include <string>
#include <vector>

#include "balance/LevelBalance.h"

namespace balance {

struct Range {
    double low = 0, high = 0;
    int lowLevel = 0, highLevel = 0;
};

struct BalanceSummary {
    Range power, seconds[4], bulletShare, bulletsPerSecond, halfPowerSlowdown, halfPowerBulletShare, halfPowerDanger,
        diamondsPerWin, winsNeeded;
    bool powerRises = true;
    std::vector<std::string> outOfLine;  // one line per fault, naming the level
};

// A level is out of line when its time, its bullets a second, the share of an average bullet or its
// income stand too far from the median of the levels of its kind within eight levels either side;
// when its power does not rise; when a plane of half its power faces less than four times the
// danger (the time it must hold out times the share of its hit points a bullet takes); or when the
// hangar road to it asks for more than eight wins of every earlier level.
BalanceSummary summarize(const std::vector<LevelFacts>& levels);

}  // namespace balance
