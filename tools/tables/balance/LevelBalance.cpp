/*
 * Works out what each level asks of its reference plane and what a win pays. levelFacts builds the
 * hangar road once and walks the levels; for each, factsOf takes the first road point strong
 * enough, scales its plane to the level's power and has LevelModel shoot down the waves' foes. The
 * model's totals then become times, bullet rates and bullet shares, while the schedule, the
 * planned diamonds and the drops come straight from the tables. levelFacts also keeps running sums
 * of what earlier levels pay, so the order of the levels matters.
 */
#include "balance/LevelBalance.h"

#include <algorithm>

#include "app/tables/firingMath.h"
#include "app/tables/levelKinds.h"

namespace balance {
namespace {

constexpr double kStarValue[] = {0, 1, 5, 20};  // pickup kinds 1 to 3 in battle
constexpr double kBossArrivalSeconds = 4;       // the warning before a boss enters
constexpr double kVictoryCountSeconds = 3;      // from the last enemy's end to the victory
// A wave's last entry flies in from above the screen before it can be shot, and its wave ends only then.
constexpr double kEntrySeconds = 1;

bool isStar(int kind) { return kind >= 1 && kind <= 3; }

// Bullets a second and the damage they carry a second, before any factor.
struct Fire {
    double bullets = 0, damage = 0;
    Fire& operator+=(const Fire& o) {
        bullets += o.bullets;
        damage += o.damage;
        return *this;
    }
};

// Damage is summed by the second, so damage over bullets is the mean weighted by rate: 2 bullets a
// second of 10 and 1 of 40 give 3 bullets and 60 damage, 20 each.
Fire gunFire(const tables::WeaponSet& guns) {
    Fire f;
    for (const tables::Weapon& g : guns.guns) {
        double b = firingMath::bulletsPerSecond(g);
        f += {b, b * g.bulletType.attack};
    }
    return f;
}

Fire beamFire(const std::vector<dataEnemy::EnemyBeam>& beams) {
    Fire f;
    for (const auto& b : beams) {
        // One hit is counted for each beam cycle, and the cast keeps the fraction when a cycle
        // does not divide the second evenly.
        double hits = static_cast<double>(firingMath::kFramesPerSecond) / firingMath::enemyBeamCycleFrames(b.shootFrequence, b.delay);
        f += {hits, hits * b.attack};
    }
    return f;
}

// One stage of a spawned enemy: its hit points and its fire, the part whose bullets take the
// wave's factor and the part that does not (beams, a boss's second stage, special waves).
struct Stage {
    double hitPoints = 0;
    Fire scaled, unscaled;
};

struct Foe {
    double spawn = 0;   // seconds from its wave's start
    double weight = 1;  // special-wave foes count by the chance of their waves
    // Multiplies only the scaled fire of the stages.
    double bulletFactor = 1;
    std::vector<Stage> stages;
    double diamonds = 0;  // expected chance drops and boss shower
};

// Adds up the waves of one level: foe turns a table entry into a Foe, and wave adds a whole wave
// to the totals. Each wave starts its own clock at zero, so the waves count as fought one after
// another.
class LevelModel {
public:
    LevelModel(const BalanceTables& t, double dps) : t_(t), dps_(dps) {}

    // Shoots the foes of one wave down one at a time in the order they come.
    void wave(std::vector<Foe> foes) {
        std::stable_sort(foes.begin(), foes.end(), [](const Foe& a, const Foe& b) { return a.spawn < b.spawn; });
        double clock = 0;
        for (const Foe& foe : foes) {
            double from = foe.spawn;
            // With nothing left to shoot, the plane waits for the next foe.
            clock = std::max(clock, foe.spawn);
            for (const Stage& s : foe.stages) {
                clock += foe.weight * s.hitPoints / dps_;
                // A foe fires from its arrival, also while earlier ones are being shot. At 100
                // damage a second, two foes of 200 hit points arriving at 0 and 1 s fall at 2 and
                // 4 s, so they are alive for 2 and 3 s.
                double alive = (clock - from) * foe.weight;
                bullets_ += alive * (s.scaled.bullets + s.unscaled.bullets);
                scaledDamage_ += alive * s.scaled.damage * foe.bulletFactor;
                unscaledDamage_ += alive * s.unscaled.damage;
                hitPoints_ += foe.weight * s.hitPoints;
                // The next stage starts to fire when this one ends.
                from = clock;
            }
            diamonds_ += foe.weight * foe.diamonds;
        }
        seconds_ += clock;
    }

    // Ids up to 100000 are ordinary enemies with one stage; higher ones are bosses. An absent
    // hpFactor marks a special wave, and its hit points then stay as the table has them.
    Foe foe(int enemyId, double spawn, std::optional<double> hpFactor, std::optional<double> bulletFactor, double weight) const {
        Foe f;
        f.spawn = spawn;
        f.weight = weight;
        f.bulletFactor = bulletFactor.value_or(1);
        const dataEnemy::EnemyRecord& e = t_.enemy.enemy.at(enemyId);
        if (enemyId <= 100000) {
            // A special wave's enemies keep their bullets' own damage: no wave factor, no power factor.
            Stage s{e.hp * hpFactor.value_or(1), gunFire(e.weapon), beamFire(e.laser)};
            // All fire moves to the unscaled side, out of reach of the power factor that factsOf
            // applies for the half-power plane.
            if (!hpFactor) s = {s.hitPoints, {}, Fire{s.scaled} += s.unscaled};
            f.stages.push_back(s);
            f.diamonds = chanceDiamonds(e, 1);
            return f;
        }
        f.spawn += kBossArrivalSeconds;
        // The digits below the hundred thousands tell the two kinds of boss apart: 110001 leaves
        // 10001 and has a second stage under the next id, 110002, while 100001 leaves 1 and has a
        // single stage.
        bool twoStages = enemyId % 100000 >= 10000;
        Stage first{e.hp * hpFactor.value_or(1), gunFire(e.weapon), beamFire(e.laser)};
        addParts(first, enemyId);
        f.stages.push_back(first);
        int finalId = twoStages ? enemyId + 1 : enemyId;
        const dataEnemy::EnemyRecord& last = t_.enemy.enemy.at(finalId);
        if (twoStages) {
            // The second stage keeps its own hit points and bullets; its parts take the boss's factors.
            Stage second{last.hp, {}, gunFire(last.weapon)};
            second.unscaled += beamFire(last.laser);
            addParts(second, finalId);
            f.stages.push_back(second);
        }
        // The drops are read from the last stage's record and counted once for each stage; the
        // shower comes once, under the final id.
        f.diamonds = chanceDiamonds(last, twoStages ? 2 : 1) + showerDiamonds(finalId);
        return f;
    }

    double hitPoints() const { return hitPoints_; }
    double seconds() const { return seconds_; }
    double bullets() const { return bullets_; }
    double scaledDamage() const { return scaledDamage_; }
    double unscaledDamage() const { return unscaledDamage_; }
    double diamonds() const { return diamonds_; }

private:
    const BalanceTables& t_;
    double dps_;
    double hitPoints_ = 0, seconds_ = 0, bullets_ = 0, scaledDamage_ = 0, unscaledDamage_ = 0, diamonds_ = 0;

    // The parts of the form a boss stage shows, under that stage's id.
    void addParts(Stage& s, int stageId) const {
        // The hundred thousands of the stage id pick the boss and its last digit the form: 110001
        // is form 1 of boss 1, 110002 is form 2. A part with no id for this stage adds nothing.
        auto forms = t_.boss.wData.find(stageId / 100000);
        if (forms == t_.boss.wData.end()) return;
        for (const dataBoss::BossPart& part : forms->second.form(stageId % 10 == 1 ? 1 : 2)) {
            auto id = part.id.find(stageId);
            if (id == part.id.end()) continue;
            const dataEnemy::EnemyRecord& p = t_.enemy.enemy.at(id->second);
            s.scaled += gunFire(p.weapon);
            s.unscaled += beamFire(p.laser);
        }
    }

    // Expected value of the drops: a chance of 0.3 for kind 3 counts 6 diamonds, or 12 for two
    // stages. isStar must come first, as it keeps other reward ids from indexing past kStarValue.
    static double chanceDiamonds(const dataEnemy::EnemyRecord& e, int times) {
        double sum = 0;
        for (const auto& d : e.leave)
            if (isStar(d.rewardID)) sum += d.rewardProbability * kStarValue[d.rewardID];
        return sum * times;
    }

    // The row holds the number of stars of kinds 1, 2 and 3 in that order: 10, 4 and 1 make 10 +
    // 20 + 20 = 50 diamonds.
    double showerDiamonds(int finalId) const {
        auto row = t_.boss.rewardData.find(finalId);
        if (row == t_.boss.rewardData.end()) return 0;
        return row->second[0] * kStarValue[1] + row->second[1] * kStarValue[2] + row->second[2] * kStarValue[3];
    }
};

// A wave's clock up to its last entry and its way in; a boss comes 4 s after its entry's time.
double waveSchedule(const dataLevel::Wave& wave) {
    double last = 0;
    // The latest arrival need not be the latest entry: an enemy at frame 600 comes at 10 s, but a
    // boss at frame 480 comes at 12 s, so the wave takes 13 s.
    for (const auto& e : wave.entries) last = std::max(last, e.time / 60.0 + (e.enemyID > 100000 ? kBossArrivalSeconds : 0));
    return last + kEntrySeconds;
}

// Ordinary waves count in full and special ones by their chance: waves of 13 and 9 s with a
// special one of 10 s at 0.2 make 3 + 13 + 9 + 2 = 27 s.
double levelSchedule(const BalanceTables& t, int id, const dataLevel::LevelRow& level) {
    double seconds = kVictoryCountSeconds;
    for (const auto& w : level.waves) seconds += waveSchedule(w);
    auto special = t.level.specialWave.find(id);
    if (special != t.level.specialWave.end())
        for (const auto& w : special->second.wave) seconds += special->second.probability2 * waveSchedule(w);
    return seconds;
}

// Diamonds from the level's own drop plan, apart from what enemies leave: each star kind names a
// leaveChild row whose num is the count. A missing row counts as none.
double plannedDiamonds(const BalanceTables& t, int level) {
    auto leave = t.level.levelLeave.find(level);
    if (leave == t.level.levelLeave.end()) return 0;
    double sum = 0;
    for (int kind = 1; kind <= 3; ++kind) {
        auto child = t.level.leaveChild.find(leave->second.prop(kind));
        if (child != t.level.leaveChild.end()) sum += child->second.num * kStarValue[kind];
    }
    return sum;
}

// The body stands for the whole plane here: body 7 at level 40 gives "pos7 Lv40".
std::string describe(const Plane& p) {
    return "pos" + std::to_string((p.body.id - 1) % 9 + 1) + " Lv" + std::to_string(p.body.level);
}

template <class Row>
double taskDiamonds(const std::map<int, Row>& table, int key) {
    auto row = table.find(key);
    return row == table.end() ? 0 : row->second.diamond;
}

LevelFacts factsOf(const BalanceTables& t, const std::vector<RoadPoint>& road, int id, const dataLevel::LevelRow& level,
                   const dataLevel::LevelInfoRow& info) {
    LevelFacts f;
    f.id = id;
    f.kind = levelKind(id);
    f.enemyPower = info.enemyPower;
    f.waves = static_cast<int>(level.waves.size());
    for (const auto& w : level.waves) f.entries += static_cast<int>(w.entries.size());

    const RoadPoint& point = pointReaching(road, info.enemyPower);
    Plane plane = point.plane.scaledTo(info.enemyPower);
    // Scaled from the same road point, so both planes carry the same items and differ only in
    // strength.
    Plane half = point.plane.scaledTo(info.enemyPower / 2.0);
    f.plane = describe(point.plane);
    f.planeHitPoints = plane.armor.stat;
    f.damagePerSecond = planeDamagePerSecond(t, plane, 1, info.enemyPower);

    LevelModel model(t, f.damagePerSecond);
    for (const auto& w : level.waves) {
        std::vector<Foe> foes;
        for (const auto& e : w.entries) foes.push_back(model.foe(e.enemyID, e.time / 60.0, w.hpFactor, w.bulletAttackFactor, 1));
        model.wave(std::move(foes));
    }
    auto special = t.level.specialWave.find(id);
    if (special != t.level.specialWave.end())
        for (const auto& w : special->second.wave) {
            std::vector<Foe> foes;
            for (const auto& e : w.entries)
                foes.push_back(model.foe(e.enemyID, e.time / 60.0, std::nullopt, std::nullopt, special->second.probability2));
            model.wave(std::move(foes));
        }

    f.hitPoints = model.hitPoints();
    // Pure shooting time. model.seconds() also holds the waits for foes to arrive, so it serves
    // only as the span over which the bullets are averaged.
    f.seconds = f.hitPoints / f.damagePerSecond;
    f.secondsAtLevel4 = f.hitPoints / planeDamagePerSecond(t, plane, 4, info.enemyPower);
    f.secondsAtHalfPower = f.hitPoints / planeDamagePerSecond(t, half, 1, info.enemyPower);
    f.scheduleSeconds = levelSchedule(t, id, level);
    if (model.seconds() > 0) f.bulletsPerSecond = model.bullets() / model.seconds();
    // A level without enemy bullets has no average bullet, and dividing would fail.
    if (model.bullets() > 0) {
        double atPower = (model.scaledDamage() + model.unscaledDamage()) / model.bullets();
        // Only the scaled damage grows against the weaker plane. With 40 bullets, 600 scaled and
        // 200 unscaled damage, a bullet averages 20; a factor of 1.5 makes it (900 + 200) / 40 =
        // 27.5.
        double pf = firingMath::enemyPowerFactor(info.enemyPower, half.power());
        double atHalf = (model.scaledDamage() * pf + model.unscaledDamage()) / model.bullets();
        f.bulletShare = atPower / plane.armor.stat;
        f.bulletShareAtHalfPower = atHalf / half.armor.stat;
    }

    f.diamondsPerWin = plannedDiamonds(t, id) + model.diamonds();
    // Resources are worth their experience and other drops nothing, yet those still use up places
    // under the drop limit.
    f.experiencePerWin = expectedDropValue(info, [&](int propID) {
        auto p = t.prop.prop.find(propID);
        return propID >= 16 && propID <= 30 && p != t.prop.prop.end() ? p->second.experience.value_or(0) : 0;
    });
    f.equipmentPerWin = expectedDropValue(info, [](int propID) { return propID >= 31 && propID <= 66 ? 1.0 : 0.0; });
    // The second task table keys its rows by the level's number plus 100.
    f.firstWinBonus = taskDiamonds(t.task.task1, id) + taskDiamonds(t.task.task2, id + 100);
    f.roadDiamonds = point.diamonds;
    f.roadExperience = point.experience;
    return f;
}

}  // namespace

// The boss test comes first, so it decides if both tests accept a level; level 1 is the tutorial
// only if neither does.
LevelKind levelKind(int level) {
    if (levelKinds::isBossLevel(level)) return LevelKind::Boss;
    if (levelKinds::isEliteLevel(level)) return LevelKind::Elite;
    return level == 1 ? LevelKind::Tutorial : LevelKind::Normal;
}

const char* levelKindName(LevelKind k) {
    switch (k) {
        case LevelKind::Tutorial: return "tutorial";
        case LevelKind::Normal: return "normal";
        case LevelKind::Elite: return "elite";
        case LevelKind::Boss: return "boss";
    }
    return "";
}

// Expected worth of a win's drops when at most leaveLimit are taken. Equipment is tried before the
// rest, so it has first claim on the places. With a limit of 1 and two drops of chance 0.5 worth 1
// each, the first adds 0.5 and the second, finding room half the time, 0.25: 0.75 in all.
double expectedDropValue(const dataLevel::LevelInfoRow& info, const std::function<double(int propID)>& value) {
    std::vector<const dataLevel::DropCandidate*> order;
    for (const auto& c : info.prop)
        if (c.propID >= 31 && c.propID <= 66) order.push_back(&c);
    for (const auto& c : info.prop)
        if (c.propID < 31 || c.propID > 66) order.push_back(&c);
    // A negative limit counts as 0; the loop over k then never runs, room stays 0 and so does the
    // sum.
    auto limit = static_cast<std::size_t>(std::max(0, info.leaveLimit));
    std::vector<double> taken(limit + 1, 0.0);  // the chance that k drops are taken so far
    taken[0] = 1;
    double sum = 0;
    for (const dataLevel::DropCandidate* c : order) {
        double p = std::clamp(c->propProbability, 0.0, 1.0);
        std::vector<double> next(limit + 1, 0.0);
        // Once the limit is reached it stays reached, so the last entry only gathers chance.
        next[limit] = taken[limit];
        double room = 0;
        for (std::size_t k = 0; k < limit; ++k) {
            room += taken[k];
            next[k + 1] += taken[k] * p;
            next[k] += taken[k] * (1 - p);
        }
        sum += room * p * value(c->propID);
        taken = std::move(next);
    }
    return sum;
}

std::vector<LevelFacts> levelFacts(const BalanceTables& t) {
    std::vector<RoadPoint> road = hangarRoad(t);
    std::vector<LevelFacts> out;
    double bonus = 0, diamonds = 0, experience = 0;
    for (const auto& [id, level] : t.level.level) {
        auto info = t.level.levelInfo.find(id);
        // A level without an info row is left out and adds nothing to the sums either.
        if (info == t.level.levelInfo.end()) continue;
        LevelFacts f = factsOf(t, road, id, level, info->second);
        // Without road costs or earlier income winsNeeded stays empty, which the report prints as
        // a dash.
        if (f.roadDiamonds > 0 && diamonds > 0) {
            // The first-win bonus comes once, so it is taken off before dividing. A road of 5000
            // diamonds with a bonus of 1000 and 800 a round of earlier wins needs 5 wins of each;
            // if experience needs only 3, the answer is 5.
            double byDiamonds = std::max(0.0, f.roadDiamonds - bonus) / diamonds;
            double byExperience = experience > 0 ? f.roadExperience / experience : 0;
            f.winsNeeded = std::max(byDiamonds, byExperience);
        }
        // Added after the division, so a level's own rewards never help pay for the road to it.
        bonus += f.firstWinBonus;
        diamonds += f.diamondsPerWin;
        experience += f.experiencePerWin;
        out.push_back(f);
    }
    return out;
}

}  // namespace balance
