#include "Playtest.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <sstream>
#include <stdexcept>

#include "balance/Printf.h"

namespace playtest {
namespace {

constexpr double kShortestTime = 0.5, kLongestTime = 1.5;  // the battle time against the report's
// A level counts as easier than those before it when the plane loses this many points of its hit points
// fewer at the recommended power than on average over the last three levels of its kind.
constexpr double kEasierBy = 40;
constexpr size_t kLevelsCompared = 3;
// Out of 13 battles: a level may be lost once at its power; after the first ten levels, half the power
// loses at least ten.
constexpr int kOutOf = 13, kLossesAllowed = 1, kHalfLossesWanted = 10, kHalfPowerTestedAfter = 10;

std::string level(const LevelPlaytest& p) { return "level " + std::to_string(p.facts.id); }

double hpLost(const Flights& f) { return 100 - std::min(f.meanHpLeft(), 100.0); }

template <class F>
double meanOf(const std::vector<BattleMeasure>& battles, F value) {
    if (battles.empty()) return 0;
    double sum = 0;
    for (const BattleMeasure& m : battles) sum += value(m);
    return sum / static_cast<double>(battles.size());
}

// One level's row: the level, the plane flown, then each measure beside its prediction.
std::string row(const LevelPlaytest& p, const Flights& f, int power, double predictedSeconds) {
    const balance::LevelFacts& l = p.facts;
    const double seconds = f.meanSeconds();
    const std::string wins = std::to_string(f.wins()) + "/" + std::to_string(f.count());
    return balance::printfText(
        "%-3d %-8s %6d %-9s %6.0f | %5s %6.1f %6.1f %5.2f %5.0f %5.0f %4.1f %5.0f %5.0f %5.1f %5zu %6.2f %6.1f %7.0f\n",
        l.id, balance::levelKindName(l.kind), power, l.plane.c_str(), p.items.power(), wins.c_str(), seconds,
        predictedSeconds, predictedSeconds > 0 ? seconds / predictedSeconds : 0, f.meanHpLeft(), f.worstHpLeft(),
        f.meanStars(), f.meanDiamonds(), l.diamondsPerWin, f.meanBombs(), f.peakEnemyBullets(), l.bulletsPerSecond,
        f.meanStepUs(), f.worstStepUs());
}

const char* kKey =
    "Every level flown by the autopilot (tools/autopilot) from its loading screen, headless at full speed, with\n"
    "a fixed clock, once for each battle seed, in a profile wearing the items the hangar road has reached at the\n"
    "level's power (the report's reference plane), their stats scaled to exactly that power; then the same items\n"
    "scaled to half of it. The plane starts at fire level 1 with 2 bombs, set off when the plane has less than\n"
    "half its hit points and enemy bullets crowd the screen; there is no revival: a fall loses the battle.\n"
    "Beside each measure stands the report's prediction (tools/tables/balance/report.txt).\n"
    "  wins: battles won of those flown   time: mean battle time in seconds of the battles won, to the victory\n"
    "  pred: the report's battle time at fire level 1 (its schedule and its fighting, at the power or at half of\n"
    "  it)   x: time / pred\n"
    "  hp, worst: hit points left, percent, mean and worst (a lost battle leaves 0)   st: mean stars\n"
    "  dia: mean star-diamonds picked up   pred: the report's income   bombs: mean bombs set off\n"
    "  peak: most enemy bullets on screen at once   bul/s: the report's enemy bullets a second\n"
    "  step, worst: the battle step's mean and worst cost, microseconds (this machine, not comparable\n"
    "  between runs)\n";

// At least `share` of kOutOf in n battles.
bool atLeast(int count, int n, int share) { return count * kOutOf >= share * n; }

void findingsAtPower(const LevelPlaytest& p, std::vector<std::string>& out) {
    const Flights& f = p.atPower;
    if (const BattleMeasure* stuck = f.firstStuck())
        out.push_back(level(p) + ": the watchdog stopped it at its power: " + stuck->stuck);
    const int losses = static_cast<int>(
        std::count_if(f.battles.begin(), f.battles.end(), [](const BattleMeasure& m) { return m.finished && !m.won; }));
    if (losses * kOutOf > kLossesAllowed * f.count())
        out.push_back(level(p) + balance::printfText(": lost %d of %d at its recommended power", losses, f.count()));
    const double x = p.facts.battleSeconds() > 0 ? f.meanSeconds() / p.facts.battleSeconds() : 0;
    if (f.wins() > 0 && (x < kShortestTime || x > kLongestTime))
        out.push_back(level(p) + balance::printfText(": its battle time is %.2f times the report's", x));
}

void findingsAtHalf(const LevelPlaytest& p, std::vector<std::string>& out) {
    const Flights& f = p.atHalf;
    if (const int three = f.threeStarWins(); three > 0)
        out.push_back(level(p) + balance::printfText(": won with three stars at half its power in %d of %d", three, f.count()));
    const int losses = f.count() - f.wins();
    if (p.facts.id > kHalfPowerTestedAfter && f.count() > 0 && !atLeast(losses, f.count(), kHalfLossesWanted))
        out.push_back(level(p) + balance::printfText(": lost only %d of %d at half its power", losses, f.count()));
}

std::vector<double> ranks(const std::vector<double>& values) {
    std::vector<size_t> order(values.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return values[a] < values[b]; });
    std::vector<double> rank(values.size());
    for (size_t i = 0; i < order.size();) {
        size_t j = i;
        while (j + 1 < order.size() && values[order[j + 1]] == values[order[i]]) ++j;
        for (size_t k = i; k <= j; ++k) rank[order[k]] = (static_cast<double>(i + j) / 2) + 1;  // ties share
        i = j + 1;
    }
    return rank;
}

double pearson(const std::vector<double>& a, const std::vector<double>& b) {
    const double n = static_cast<double>(a.size());
    const double ma = std::accumulate(a.begin(), a.end(), 0.0) / n, mb = std::accumulate(b.begin(), b.end(), 0.0) / n;
    double ab = 0, aa = 0, bb = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        ab += (a[i] - ma) * (b[i] - mb);
        aa += (a[i] - ma) * (a[i] - ma);
        bb += (b[i] - mb) * (b[i] - mb);
    }
    return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0;
}

// Whether each boss level loses more hit points at its power than the normal levels on either side.
std::string bossesAgainstNeighbours(const std::vector<LevelPlaytest>& played) {
    std::string out;
    for (size_t i = 0; i < played.size(); ++i) {
        if (played[i].facts.kind != balance::LevelKind::Boss) continue;
        double neighbours = 0;
        int n = 0;
        for (size_t j : {i - 1, i + 1})
            if (j < played.size() && played[j].facts.kind == balance::LevelKind::Normal) {
                neighbours += hpLost(played[j].atPower);
                ++n;
            }
        if (n == 0) continue;
        out += balance::printfText("  level %d: %.0f lost against %.0f beside it%s\n", played[i].facts.id,
                                   hpLost(played[i].atPower), neighbours / n,
                                   hpLost(played[i].atPower) > neighbours / n ? "" : "  (not harder)");
    }
    return out;
}

// Per level, what took the plane's hit points, at the power and at half of it.
std::string wearTable(const std::vector<LevelPlaytest>& played) {
    std::string out =
        "\n== What took the hit points: mean percent of the plane's lost to enemy bullets, beams and rams\n"
        "lvl kind     | power: bullets beams  rams | half: bullets beams  rams\n";
    for (const LevelPlaytest& p : played)
        out += balance::printfText("%-3d %-8s |        %5.0f %5.0f %5.0f |       %5.0f %5.0f %5.0f\n", p.facts.id,
                                   balance::levelKindName(p.facts.kind), p.atPower.meanLostToBullets(),
                                   p.atPower.meanLostToBeams(), p.atPower.meanLostToRams(), p.atHalf.meanLostToBullets(),
                                   p.atHalf.meanLostToBeams(), p.atHalf.meanLostToRams());
    return out;
}

void writeLine(std::ostringstream& out, int levelId, const char* power, size_t seed, const BattleMeasure& m) {
    out << levelId << ' ' << power << ' ' << seed << ' ' << m.won << ' ' << m.finished << ' '
        << balance::printfText("%.17g %.17g %.17g %.17g %.17g ", m.planePower, m.seconds, m.hpLeft, m.meanStepUs,
                               m.worstStepUs)
        << m.stars << ' ' << m.diamonds << ' ' << m.bombsUsed << ' ' << m.peakEnemyBullets << ' '
        << balance::printfText("%.17g %.17g %.17g", m.lostToBullets, m.lostToBeams, m.lostToRams) << " |" << m.stuck
        << '\n';
}

}  // namespace

int Flights::wins() const {
    return static_cast<int>(std::count_if(battles.begin(), battles.end(), [](const BattleMeasure& m) { return m.won; }));
}
const BattleMeasure* Flights::firstStuck() const {
    for (const BattleMeasure& m : battles)
        if (!m.finished) return &m;
    return nullptr;
}
double Flights::meanHpLeft() const { return meanOf(battles, [](const BattleMeasure& m) { return m.won ? m.hpLeft : 0; }); }
double Flights::worstHpLeft() const {
    double worst = battles.empty() ? 0 : 100;
    for (const BattleMeasure& m : battles) worst = std::min(worst, m.won ? m.hpLeft : 0);
    return worst;
}
double Flights::meanStars() const { return meanOf(battles, [](const BattleMeasure& m) { return m.stars; }); }
int Flights::threeStarWins() const {
    return static_cast<int>(
        std::count_if(battles.begin(), battles.end(), [](const BattleMeasure& m) { return m.won && m.stars >= 3; }));
}
double Flights::meanSeconds() const {
    std::vector<BattleMeasure> won;
    for (const BattleMeasure& m : battles)
        if (m.won) won.push_back(m);
    return meanOf(won.empty() ? battles : won, [](const BattleMeasure& m) { return m.seconds; });
}
double Flights::meanDiamonds() const { return meanOf(battles, [](const BattleMeasure& m) { return m.diamonds; }); }
double Flights::meanBombs() const { return meanOf(battles, [](const BattleMeasure& m) { return m.bombsUsed; }); }
size_t Flights::peakEnemyBullets() const {
    size_t peak = 0;
    for (const BattleMeasure& m : battles) peak = std::max(peak, m.peakEnemyBullets);
    return peak;
}
double Flights::meanLostToBullets() const { return meanOf(battles, [](const BattleMeasure& m) { return m.lostToBullets; }); }
double Flights::meanLostToBeams() const { return meanOf(battles, [](const BattleMeasure& m) { return m.lostToBeams; }); }
double Flights::meanLostToRams() const { return meanOf(battles, [](const BattleMeasure& m) { return m.lostToRams; }); }
double Flights::meanStepUs() const { return meanOf(battles, [](const BattleMeasure& m) { return m.meanStepUs; }); }
double Flights::worstStepUs() const {
    double worst = 0;
    for (const BattleMeasure& m : battles) worst = std::max(worst, m.worstStepUs);
    return worst;
}

std::vector<LevelPlaytest> playLevels(const balance::BalanceTables& tables, const std::vector<int>& levels, int seeds) {
    const std::vector<balance::LevelFacts> facts = balance::levelFacts(tables);
    const std::vector<balance::RoadPoint> road = balance::hangarRoad(tables);
    std::vector<LevelPlaytest> played;
    for (const balance::LevelFacts& f : facts) {
        if (!levels.empty() && std::find(levels.begin(), levels.end(), f.id) == levels.end()) continue;
        LevelPlaytest p{f, balance::pointReaching(road, f.enemyPower).plane, {}, {}};
        for (int seed = 1; seed <= seeds; ++seed) {
            BattleSetup setup{f.id, p.items, static_cast<double>(f.enemyPower)};
            setup.seed = static_cast<std::uint64_t>(seed);
            p.atPower.battles.push_back(playBattle(setup));
            setup.power /= 2;
            p.atHalf.battles.push_back(playBattle(setup));
        }
        played.push_back(std::move(p));
    }
    return played;
}

std::vector<std::string> outOfLine(const std::vector<LevelPlaytest>& played) {
    std::vector<std::string> out;
    std::map<balance::LevelKind, std::vector<const LevelPlaytest*>> earlierOfKind;
    for (const LevelPlaytest& p : played) {
        findingsAtPower(p, out);
        findingsAtHalf(p, out);
        std::vector<const LevelPlaytest*>& earlier = earlierOfKind[p.facts.kind];
        if (!earlier.empty() && p.atPower.wins() > 0) {
            const size_t n = std::min(earlier.size(), kLevelsCompared);
            double lost = 0;
            for (size_t i = earlier.size() - n; i < earlier.size(); ++i) lost += hpLost(earlier[i]->atPower);
            if (hpLost(p.atPower) + kEasierBy < lost / static_cast<double>(n))
                out.push_back(level(p) + balance::printfText(": easier than the %zu %s levels before it", n, balance::levelKindName(p.facts.kind)));
        }
        earlier.push_back(&p);
    }
    return out;
}

double difficultyRankCorrelation(const std::vector<LevelPlaytest>& played) {
    std::vector<double> levels, lost;
    for (const LevelPlaytest& p : played)
        if (p.facts.kind == balance::LevelKind::Normal) {
            levels.push_back(p.facts.id);
            lost.push_back(hpLost(p.atPower));
        }
    return levels.size() < 2 ? 0 : pearson(ranks(levels), ranks(lost));
}

std::string playtestTable(const std::vector<LevelPlaytest>& played) {
    std::string out = "Playtest of the levels against the balance report, by the playtest program.\n"
                      "tools/playtest/run.sh writes this file; do not edit it.\n\n";
    out += kKey;
    const char* head =
        "lvl kind      power items     itemsP |  wins   time   pred     x    hp worst   st   dia  pred bombs  peak  bul/s   step   worst\n";
    out += "\n== At the recommended power\n";
    out += head;
    for (const LevelPlaytest& p : played) out += row(p, p.atPower, p.facts.enemyPower, p.facts.battleSeconds());
    out += "\n== At half the power\n";
    out += head;
    for (const LevelPlaytest& p : played) out += row(p, p.atHalf, p.facts.enemyPower / 2, p.facts.battleSecondsAtHalfPower());
    out += wearTable(played);
    int wonAtPower = 0, battlesAtPower = 0, lostAtHalf = 0, battlesAtHalf = 0;
    for (const LevelPlaytest& p : played) {
        wonAtPower += p.atPower.wins();
        battlesAtPower += p.atPower.count();
        lostAtHalf += p.atHalf.count() - p.atHalf.wins();
        battlesAtHalf += p.atHalf.count();
    }
    out += balance::printfText("\nWon at the power: %d of %d battles; lost at half of it: %d of %d\n", wonAtPower,
                               battlesAtPower, lostAtHalf, battlesAtHalf);
    out += balance::printfText("Hit points lost at the power along the normal levels: rank correlation %.2f\n",
                               difficultyRankCorrelation(played));
    out += "Hit points lost at the power, boss levels against the normal levels beside them:\n";
    out += bossesAgainstNeighbours(played);
    const std::vector<std::string> findings = outOfLine(played);
    out += findings.empty() ? "\nOut of line: none\n" : "\nOut of line:\n";
    for (const std::string& f : findings) out += "  " + f + "\n";
    return out;
}

std::string measureLines(const std::vector<LevelPlaytest>& played) {
    std::ostringstream out;
    for (const LevelPlaytest& p : played) {
        for (size_t i = 0; i < p.atPower.battles.size(); ++i) writeLine(out, p.facts.id, "power", i + 1, p.atPower.battles[i]);
        for (size_t i = 0; i < p.atHalf.battles.size(); ++i) writeLine(out, p.facts.id, "half", i + 1, p.atHalf.battles[i]);
    }
    return out.str();
}

std::vector<LevelPlaytest> fromMeasureLines(const balance::BalanceTables& tables, const std::string& lines) {
    const std::vector<balance::RoadPoint> road = balance::hangarRoad(tables);
    std::map<int, LevelPlaytest> byLevel;
    for (const balance::LevelFacts& f : balance::levelFacts(tables))
        byLevel[f.id] = {f, balance::pointReaching(road, f.enemyPower).plane, {}, {}};
    std::istringstream in(lines);
    std::map<int, bool> seen;
    for (std::string line; std::getline(in, line);) {
        if (line.empty()) continue;
        std::istringstream fields(line);
        int levelId = 0;
        size_t seed = 0;
        std::string power, stuck;
        BattleMeasure m;
        fields >> levelId >> power >> seed >> m.won >> m.finished >> m.planePower >> m.seconds >> m.hpLeft >>
            m.meanStepUs >> m.worstStepUs >> m.stars >> m.diamonds >> m.bombsUsed >> m.peakEnemyBullets >>
            m.lostToBullets >> m.lostToBeams >> m.lostToRams;
        const auto level = byLevel.find(levelId);
        if (!fields || level == byLevel.end() || (power != "power" && power != "half"))
            throw std::runtime_error("a battle line that does not read: " + line);
        std::getline(fields, stuck);
        m.stuck = stuck.size() > 1 ? stuck.substr(2) : "";
        (power == "power" ? level->second.atPower : level->second.atHalf).battles.push_back(m);
        seen[levelId] = true;
    }
    std::vector<LevelPlaytest> played;
    for (auto& [id, p] : byLevel)
        if (seen[id]) played.push_back(std::move(p));
    return played;
}

}  // namespace playtest
