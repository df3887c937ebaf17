/*
 * Boils the facts of the levels down to the lowest and highest value of each measure and a list of
 * levels that stand out. One pass widens the ranges and applies the limits that need no more than
 * the level before; a second compares each level with its neighbours, which takes the whole list.
 * The levels must come in ascending order, since the power check looks at the one just before.
 */
#include "balance/BalanceSummary.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "balance/Printf.h"

namespace balance {
namespace {

constexpr int kNeighbourhood = 8;
constexpr double kHalfPowerDanger = 4;
constexpr double kMostWins = 8;

// Level 0 marks an end not set yet, so the first value sets both. On a tie the earlier level keeps
// its place.
void widen(Range& r, double v, int level) {
    if (r.lowLevel == 0 || v < r.low) r.low = v, r.lowLevel = level;
    if (r.highLevel == 0 || v > r.high) r.high = v, r.highLevel = level;
}

struct Measure {
    const char* name;
    std::function<double(const LevelFacts&)> of;
    double below, above;  // allowed ratio to the neighbours' median
};

// A level is left out of its own median, and is skipped with fewer than two neighbours of its
// kind. A time of 90 s among 40, 50, 60 and 70 s is 1.64 times the median 55, above the allowed
// 1.5, and is listed.
void checkAgainstNeighbours(const std::vector<LevelFacts>& levels, const Measure& m, std::vector<std::string>& faults) {
    for (const LevelFacts& f : levels) {
        std::vector<double> around;
        for (const LevelFacts& g : levels)
            if (g.id != f.id && g.kind == f.kind && std::abs(g.id - f.id) <= kNeighbourhood) around.push_back(m.of(g));
        if (around.size() < 2) continue;
        std::sort(around.begin(), around.end());
        std::size_t mid = around.size() / 2;
        double median = around.size() % 2 ? around[mid] : (around[mid - 1] + around[mid]) / 2;
        if (median <= 0) continue;
        double ratio = m.of(f) / median;
        if (ratio < m.below || ratio > m.above)
            faults.push_back("level " + std::to_string(f.id) + ": " + m.name +
                             printfText(" %.4g is %.2f times the median of its kind around it (%.4g)", m.of(f), ratio, median));
    }
}

}  // namespace

BalanceSummary summarize(const std::vector<LevelFacts>& levels) {
    BalanceSummary s;
    const LevelFacts* previous = nullptr;
    for (const LevelFacts& f : levels) {
        widen(s.power, f.enemyPower, f.id);
        widen(s.seconds[static_cast<int>(f.kind)], f.seconds, f.id);
        widen(s.bulletShare, f.bulletShare * 100, f.id);
        widen(s.bulletsPerSecond, f.bulletsPerSecond, f.id);
        widen(s.halfPowerSlowdown, f.secondsAtHalfPower / f.seconds, f.id);
        widen(s.halfPowerBulletShare, f.bulletShareAtHalfPower / f.bulletShare, f.id);
        // Twice the time and twice the share make 4, which just passes the limit below.
        double danger = f.secondsAtHalfPower / f.seconds * f.bulletShareAtHalfPower / f.bulletShare;
        widen(s.halfPowerDanger, danger, f.id);
        widen(s.diamondsPerWin, f.diamondsPerWin, f.id);
        // If no level has this figure, the range keeps level 0 and the report drops its line.
        if (f.winsNeeded) widen(s.winsNeeded, *f.winsNeeded, f.id);
        if (previous && f.enemyPower <= previous->enemyPower) {
            s.powerRises = false;
            s.outOfLine.push_back("level " + std::to_string(f.id) + ": the recommended power does not rise");
        }
        if (danger < kHalfPowerDanger)
            s.outOfLine.push_back("level " + std::to_string(f.id) + ": a plane of half the power wins it too easily");
        if (f.winsNeeded && *f.winsNeeded > kMostWins)
            s.outOfLine.push_back("level " + std::to_string(f.id) + ": the hangar road to it asks for too many wins");
        previous = &f;
    }
    const Measure measures[] = {
        {"time", [](const LevelFacts& f) { return f.seconds; }, 0.67, 1.5},
        {"bullets a second", [](const LevelFacts& f) { return f.bulletsPerSecond; }, 0.5, 2},
        {"bullet share", [](const LevelFacts& f) { return f.bulletShare; }, 0.6, 1.6},
        {"income", [](const LevelFacts& f) { return f.diamondsPerWin; }, 0.5, 2},
    };
    for (const Measure& m : measures) checkAgainstNeighbours(levels, m, s.outOfLine);
    return s;
}

}  // namespace balance
