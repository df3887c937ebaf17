#include "Playtest.h"

#include <algorithm>
#include <map>

#include "balance/Printf.h"

namespace playtest {
namespace {

constexpr double kShortestTime = 0.5, kLongestTime = 1.5;  // the battle time against the report's
// A level counts as easier than those before it when the plane loses this many points of its hit points
// fewer at the recommended power than on average over the last three levels of its kind (one battle a
// level: the autopilot's luck moves a single level by a good deal).
constexpr double kEasierBy = 40;
constexpr size_t kLevelsCompared = 3;

std::string level(const LevelPlaytest& p) { return "level " + std::to_string(p.facts.id); }

double hpLost(const BattleMeasure& m) { return m.won ? 100 - std::min(m.hpLeft, 100.0) : 100; }

const char* outcome(const BattleMeasure& m) { return !m.finished ? "stuck" : m.won ? "won" : "lost"; }

// One level's row: the level, the plane flown, then each measure beside its prediction.
std::string row(const LevelPlaytest& p, const BattleMeasure& m, int power, double predictedSeconds) {
    const balance::LevelFacts& f = p.facts;
    return balance::printfText("%-3d %-8s %6d %-9s %6.0f | %-5s %6.1f %6.1f %5.2f %5.0f %3d %5d %5.0f %5d %5zu %6.2f %6.1f %7.0f\n",
                f.id, balance::levelKindName(f.kind), power, f.plane.c_str(), p.items.power(), outcome(m), m.seconds,
                predictedSeconds, predictedSeconds > 0 ? m.seconds / predictedSeconds : 0, m.hpLeft, m.stars,
                m.diamonds, f.diamondsPerWin, m.bombsUsed, m.peakEnemyBullets, f.bulletsPerSecond, m.meanStepUs,
                m.worstStepUs);
}

const char* kKey =
    "Every level flown by the autopilot (tools/autopilot) from its loading screen, headless at full speed, with\n"
    "a fixed clock and seed, in a profile wearing the items the hangar road has reached at the level's power\n"
    "(the report's reference plane), their stats scaled to exactly that power; then the same items scaled to\n"
    "half of it. The plane starts at fire level 1 with 2 bombs, set off while a boss is on the field and the\n"
    "plane has less than half its hit points; there is no revival: a fall loses the battle.\n"
    "Beside each measure stands the report's prediction (tools/tables/balance/report.txt).\n"
    "  result: won, lost, or stuck (still flying when the watchdog gave up after 15 minutes of battle)\n"
    "  time: battle time in seconds, to the victory or the fall   pred: the report's time at fire level 1\n"
    "  (s at the power, s@half at half of it)   x: time / pred   hp: hit points left, percent   st: stars\n"
    "  dia: star-diamonds picked up   pred: the report's income   bombs: bombs set off\n"
    "  peak: most enemy bullets on screen at once   bul/s: the report's enemy bullets a second\n"
    "  step, worst: the battle step's mean and worst cost, microseconds (this machine, not comparable\n"
    "  between runs)\n";

}  // namespace

std::vector<LevelPlaytest> playLevels(const balance::BalanceTables& tables, const std::vector<int>& levels) {
    const std::vector<balance::LevelFacts> facts = balance::levelFacts(tables);
    const std::vector<balance::RoadPoint> road = balance::hangarRoad(tables);
    std::vector<LevelPlaytest> played;
    for (const balance::LevelFacts& f : facts) {
        if (!levels.empty() && std::find(levels.begin(), levels.end(), f.id) == levels.end()) continue;
        LevelPlaytest p{f, balance::pointReaching(road, f.enemyPower).plane, {}, {}};
        BattleSetup setup{f.id, p.items, static_cast<double>(f.enemyPower)};
        p.atPower = playBattle(setup);
        setup.power /= 2;
        p.atHalf = playBattle(setup);
        played.push_back(std::move(p));
    }
    return played;
}

std::vector<std::string> outOfLine(const std::vector<LevelPlaytest>& played) {
    std::vector<std::string> out;
    std::map<balance::LevelKind, std::vector<const LevelPlaytest*>> earlierOfKind;
    for (const LevelPlaytest& p : played) {
        const BattleMeasure& m = p.atPower;
        if (!m.finished) out.push_back(level(p) + ": the watchdog stopped it at its power: " + m.stuck);
        else if (!m.won) out.push_back(level(p) + ": lost at its recommended power");
        if (p.atHalf.won && p.atHalf.stars >= 3) out.push_back(level(p) + ": won with three stars at half its power");
        const double x = p.facts.seconds > 0 ? m.seconds / p.facts.seconds : 0;
        if (m.won && (x < kShortestTime || x > kLongestTime))
            out.push_back(level(p) + balance::printfText(": its battle time is %.2f times the report's", x));
        std::vector<const LevelPlaytest*>& earlier = earlierOfKind[p.facts.kind];
        if (!earlier.empty() && m.won) {
            const size_t n = std::min(earlier.size(), kLevelsCompared);
            double lost = 0;
            for (size_t i = earlier.size() - n; i < earlier.size(); ++i) lost += hpLost(earlier[i]->atPower);
            if (hpLost(m) + kEasierBy < lost / static_cast<double>(n))
                out.push_back(level(p) + balance::printfText(": easier than the %zu %s levels before it", n, balance::levelKindName(p.facts.kind)));
        }
        earlier.push_back(&p);
    }
    return out;
}

std::string playtestTable(const std::vector<LevelPlaytest>& played) {
    std::string out = "Playtest of the levels against the balance report, by the playtest program.\n"
                      "tools/playtest/run.sh writes this file; do not edit it.\n\n";
    out += kKey;
    const char* head =
        "lvl kind      power items     itemsP | result   time   pred     x    hp  st   dia  pred bombs  peak  bul/s   step   worst\n";
    out += "\n== At the recommended power\n";
    out += head;
    for (const LevelPlaytest& p : played) out += row(p, p.atPower, p.facts.enemyPower, p.facts.seconds);
    out += "\n== At half the power\n";
    out += head;
    for (const LevelPlaytest& p : played) out += row(p, p.atHalf, p.facts.enemyPower / 2, p.facts.secondsAtHalfPower);
    const std::vector<std::string> findings = outOfLine(played);
    out += findings.empty() ? "\nOut of line: none\n" : "\nOut of line:\n";
    for (const std::string& f : findings) out += "  " + f + "\n";
    return out;
}

}  // namespace playtest
