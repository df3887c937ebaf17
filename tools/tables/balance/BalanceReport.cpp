#include "balance/BalanceReport.h"

#include <cstdio>
#include <sstream>

#include "app/tables/firingMath.h"
#include "balance/BalanceSummary.h"
#include "balance/Printf.h"

namespace balance {
namespace {

template <class... Args>
std::string line(const char* f, Args... args) {
    return printfText(f, args...) + "\n";
}

const char* kKey =
    "Every level is met by its reference plane: the items the hangar road has reached at the level's\n"
    "power (pos: position in the item's block, Lv: its level), their stats scaled to exactly that power,\n"
    "at fire level 1 and with every bullet hitting. Enemies are shot down one at a time in the order they\n"
    "come, bosses 4 s after their entry; a boss's parts break with its stages and add only their fire.\n"
    "Special waves count by the chance that the battle inserts them.\n"
    "  php: the plane's hit points   hp: hit points to destroy, at the waves' factors   dps: the plane's\n"
    "  damage a second\n"
    "  s, s@4, s@half: seconds to destroy them at fire level 1, at fire level 4, with half the power\n"
    "  sched: seconds no power shortens: the waves' clocks to their last entries (a boss 4 s after its\n"
    "  entry) and 1 s each for it to fly in, special waves by their chance, the 3 s victory count\n"
    "  time: a battle's, sched + s\n"
    "  bul/s: enemy bullets a second while they live   bul%: an average bullet against the plane's hit\n"
    "  points, at the recommended power and with half of it\n"
    "  income: star-diamonds a win picks up   exp: strengthening experience of the resources a win\n"
    "  grants   equip: equipment a win grants   road: star-diamonds the hangar road spends to reach the\n"
    "  level's power   wins: wins of every earlier level, on average, that pay for that road and its\n"
    "  experience, the task rewards of first wins included\n";

std::string levelTable(const std::vector<LevelFacts>& levels) {
    std::string out = line("%-3s %-8s %6s %-10s %6s %8s %6s %6s %6s %6s %6s %6s %6s %5s %5s %6s %7s %5s %8s %5s", "lvl",
                           "kind", "power", "plane", "php", "hp", "dps", "s", "s@4", "s@half", "sched", "time", "bul/s", "bul%", "@half", "income",
                           "exp", "equip", "road", "wins");
    for (const LevelFacts& f : levels) {
        char wins[16] = "-";
        if (f.winsNeeded) std::snprintf(wins, sizeof wins, "%.1f", *f.winsNeeded);
        out += line("%-3d %-8s %6d %-10s %6.0f %8.0f %6.0f %6.1f %6.1f %6.1f %6.1f %6.1f %6.2f %5.1f %5.1f %6.0f %7.0f %5.2f %8.0f %5s",
                    f.id, levelKindName(f.kind), f.enemyPower, f.plane.c_str(), f.planeHitPoints, f.hitPoints, f.damagePerSecond, f.seconds,
                    f.secondsAtLevel4, f.secondsAtHalfPower, f.scheduleSeconds, f.battleSeconds(), f.bulletsPerSecond, f.bulletShare * 100,
                    f.bulletShareAtHalfPower * 100, f.diamondsPerWin, f.experiencePerWin, f.equipmentPerWin,
                    f.roadDiamonds, wins);
    }
    return out;
}

std::string summaryText(const BalanceSummary& s) {
    std::string out;
    out += line("Recommended power: %.0f (level %d) to %.0f (level %d), %s", s.power.low, s.power.lowLevel, s.power.high,
                s.power.highLevel, s.powerRises ? "rising at every level" : "NOT rising at every level");
    const char* kinds[] = {"tutorial", "normal", "elite", "boss"};
    for (int k = 0; k < 4; ++k)
        if (s.seconds[k].lowLevel)
            out += line("Time at the recommended power, %s levels: %.0f s (level %d) to %.0f s (level %d)", kinds[k],
                        s.seconds[k].low, s.seconds[k].lowLevel, s.seconds[k].high, s.seconds[k].highLevel);
    out += line("Enemy bullets a second: %.1f (level %d) to %.1f (level %d)", s.bulletsPerSecond.low,
                s.bulletsPerSecond.lowLevel, s.bulletsPerSecond.high, s.bulletsPerSecond.highLevel);
    out += line("An average bullet takes %.1f%% (level %d) to %.1f%% (level %d) of the plane's hit points", s.bulletShare.low,
                s.bulletShare.lowLevel, s.bulletShare.high, s.bulletShare.highLevel);
    out += line("With half the power a level takes %.1f to %.1f times as long and a bullet %.1f to %.1f times the share:",
                s.halfPowerSlowdown.low, s.halfPowerSlowdown.high, s.halfPowerBulletShare.low, s.halfPowerBulletShare.high);
    out += line("  %.1f to %.1f times the danger", s.halfPowerDanger.low, s.halfPowerDanger.high);
    out += line("Star-diamonds a win picks up: %.0f (level %d) to %.0f (level %d)", s.diamondsPerWin.low,
                s.diamondsPerWin.lowLevel, s.diamondsPerWin.high, s.diamondsPerWin.highLevel);
    if (s.winsNeeded.lowLevel)
        out += line("Wins of every earlier level that pay the hangar road: %.1f (level %d) to %.1f (level %d)",
                    s.winsNeeded.low, s.winsNeeded.lowLevel, s.winsNeeded.high, s.winsNeeded.highLevel);
    out += s.outOfLine.empty() ? "Levels out of line: none\n" : "Levels out of line:\n";
    for (const std::string& fault : s.outOfLine) out += "  " + fault + "\n";
    return out;
}

std::string firingRows(const BalanceTables& t) {
    std::string out =
        "Each set: the bullets a second the converter states (the plane divides the item's damage by it) and\n"
        "the bullets a second its guns' clocks fire, beam frames included; a clock fires a shot every\n"
        "shootFrequence + 1 frames, so a set delivers that share of its item's damage.\n";
    const std::pair<const char*, const std::map<int, tables::FiringRow>*> tablesByName[] = {
        {"body", &t.player.body}, {"wingman", &t.player.wingman}, {"weapons", &t.player.weapons}};
    for (const auto& [name, rows] : tablesByName)
        for (const auto& [row, firing] : *rows) {
            std::string text = printfText("%-8s %d:", name, row);
            for (int k = 1; k <= 5; ++k) {
                const tables::WeaponSet& set = firing.set(k);
                double clocked = firingMath::bulletsPerSecond(set) + (set.laser ? firingMath::kFramesPerSecond : 0);
                double stated = set.bulletQuantity.value_or(0);
                text += printfText("  %d) %6.2f/%6.2f %3.0f%%", k, stated, clocked, stated > 0 ? clocked / stated * 100 : 0);
            }
            out += text + "\n";
        }
    return out;
}

std::string roadText(const BalanceTables& t) {
    std::string out = line("%-40s %7s %10s %11s", "step", "power", "diamonds", "experience");
    std::vector<RoadPoint> road = hangarRoad(t);
    for (std::size_t i = 0; i < road.size(); ++i) {
        const RoadPoint& p = road[i];
        bool milestone = i == 0 || i + 1 == road.size() || p.step.rfind("Lv", 0) != 0 ||
                         (i + 1 < road.size() && road[i + 1].step.rfind("Lv", 0) != 0) || p.level % 10 == 0;
        if (!milestone) continue;
        std::string step = p.step + " (" + std::to_string(p.plane.body.id) + "/" + std::to_string(p.plane.wingman.id) + "/" +
                           std::to_string(p.plane.weapon.id) + "/" + std::to_string(p.plane.armor.id) + ")";
        out += line("%-40s %7.0f %10.0f %11.0f", step.c_str(), p.plane.power(), p.diamonds, p.experience);
    }
    return out;
}

}  // namespace

std::string balanceReport(const BalanceTables& t) {
    std::vector<LevelFacts> levels = levelFacts(t);
    std::string out = "Balance of the levels, worked out from the game tables by balanceReport.\n"
                      "tools/tables/regenerate.sh writes this file; do not edit it.\n\n";
    out += "== Summary\n" + summaryText(summarize(levels)) + "\n";
    out += "== Levels\n" + std::string(kKey) + "\n" + levelTable(levels) + "\n";
    out += "== Firing rows\n" + firingRows(t) + "\n";
    out += "== Hangar road (items body/wingman/weapon/armor)\n" + roadText(t);
    return out;
}

}  // namespace balance
