#pragma once
// The playtest of the levels: each flown by the autopilot at its recommended power and at half of it,
// once for every battle seed, in a plane with the items the hangar road has reached by then, measured
// against what the balance report predicts from the tables alone.
#include <string>
#include <vector>

#include "PlaytestBattle.h"
#include "balance/LevelBalance.h"

namespace playtest {

// The battles of one level at one power, one a seed, and what they come to.
struct Flights {
    std::vector<BattleMeasure> battles;

    int count() const { return static_cast<int>(battles.size()); }
    int wins() const;
    const BattleMeasure* firstStuck() const;
    double meanHpLeft() const;   // a lost battle leaves 0
    double worstHpLeft() const;
    double meanStars() const;
    int threeStarWins() const;
    double meanSeconds() const;  // over the battles won, or all of them when none was
    double meanDiamonds() const;
    double meanBombs() const;
    size_t peakEnemyBullets() const;
    double meanLostToBullets() const, meanLostToBeams() const, meanLostToRams() const;
    double meanStepUs() const, worstStepUs() const;
};

struct LevelPlaytest {
    balance::LevelFacts facts;  // the report's figures for the level
    balance::Plane items;       // the items worn: the hangar road's at the level's power
    Flights atPower, atHalf;
};

// Plays the levels (1-51 when empty) at both powers, with the battle seeds 1 to `seeds`.
std::vector<LevelPlaytest> playLevels(const balance::BalanceTables& tables, const std::vector<int>& levels,
                                      int seeds = 1);

// What is out of line, one line a finding: a level lost at its power more than once in 13, won with three
// stars at half of it, after level 10 lost at half its power less than 10 times in 13, a mean battle time
// outside 0.5-1.5 times the report's, a level easier than the last ones of its kind.
std::vector<std::string> outOfLine(const std::vector<LevelPlaytest>& played);

// Spearman's rank correlation of the hit points lost at the power with the level, over the normal levels
// (0 with fewer than two).
double difficultyRankCorrelation(const std::vector<LevelPlaytest>& played);

// The committed table: every level's measures beside the report's predictions, then the findings.
std::string playtestTable(const std::vector<LevelPlaytest>& played);

// One battle a line, as the playtest's parallel runs hand their battles over, and back.
std::string measureLines(const std::vector<LevelPlaytest>& played);
// The lines of several runs on the levels' facts; a line that does not read is an error.
std::vector<LevelPlaytest> fromMeasureLines(const balance::BalanceTables& tables, const std::string& lines);

}  // namespace playtest
