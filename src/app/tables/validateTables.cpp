/*
 * Walks the bound tables and collects one line of text per broken rule instead of stopping at the
 * first, so a single run reports on every table it visits. validateTables builds a Checker, whose
 * run() calls the checks in a fixed order; they all append to one shared list, which run() hands
 * back. With Completeness::Required a first pass looks for absent rows, while the later checks
 * walk the rows that exist and follow the ids these name. The completeness pass and the level
 * waves both lead to checkBoss, and enemy and player guns share checkGun. dropPlanFeasible keeps
 * no state and can be called on its own.
 */
#include "app/tables/validateTables.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <set>
#include <sstream>

#include "app/tables/levelKinds.h"

namespace tables {
namespace {

// The last level number. The task2 rows use it with an offset of 100, so they run from 101 to 151.
constexpr int kLevels = 51;
constexpr int kNormalStoryBytes = 144;  // the level panel shows two lines of 72 bytes
constexpr int kBossStoryBytes = 162;    // the boss panel two of 81

// Holds the tables by reference, so they must outlive the checker. An instance is good for one
// run(), which gives its list away.
class Checker {
public:
    Checker(const GameTables& t, Completeness c) : t_(t), complete_(c == Completeness::Required) {}

    std::vector<std::string> run() {
        if (complete_) checkCompleteness();
        checkLevels();
        checkSpecialWaves();
        checkLeaveChildren();
        checkLevelInfo();
        for (const auto& [id, e] : t_.enemy.enemy) checkEnemy(id, e);
        checkFiringTables();
        checkCatalogue();
        // A member is not moved on return by itself; without std::move the whole list would be
        // copied. Afterwards problems_ holds nothing to rely on.
        return std::move(problems_);
    }

private:
    const GameTables& t_;
    bool complete_;
    std::vector<std::string> problems_;

    void problem(const std::string& where, const std::string& what) { problems_.push_back(where + ": " + what); }

    static std::string row(const std::string& table, int id) { return "table " + table + ", row " + std::to_string(id); }

    // Both ends of the range are included. Only gaps are reported: a row outside first..last
    // passes here, and checks such as the one on level ids have to catch it.
    template <class Map>
    void requireRows(const Map& table, const std::string& name, int first, int last) {
        for (int id = first; id <= last; ++id)
            if (!table.count(id)) problem(row(name, id), "the row is missing");
    }

    // Runs only for complete tables. It finds rows that nothing else would miss, since the other
    // checks start from rows that are present.
    void checkCompleteness() {
        requireRows(t_.level.level, "level", 1, kLevels);
        requireRows(t_.level.levelInfo, "levelInfo", 1, kLevels);
        requireRows(t_.level.levelLeave, "levelLeave", 1, kLevels);
        requireRows(t_.prop.playerEquip, "playerEquip", 1, 36);
        requireRows(t_.prop.equimentUp, "equimentUp", 1, 36);
        requireRows(t_.prop.upgrade, "upgrade", 1, 100);
        requireRows(t_.player.skill, "skill", 1, 27);
        requireRows(t_.task.task1, "task1", 1, kLevels);
        requireRows(t_.task.task2, "task2", 101, 100 + kLevels);
        requireRows(t_.task.task3, "task3", 201, 210);
        requireRows(t_.task.task4, "task4", 501, 505);
        requireRows(t_.task.task5, "task5", 601, 603);
        const std::pair<const char*, const std::map<int, FiringRow>*> firing[] = {
            {"body", &t_.player.body}, {"weapons", &t_.player.weapons}, {"wingman", &t_.player.wingman}};
        // The inner loops visit the rows that exist, so a missing firing row is reported once by
        // requireRows and not five more times for its fire levels. A set with a beam and no guns
        // counts as firing.
        for (const auto& [name, rows] : firing) {
            requireRows(*rows, name, 1, 9);
            for (const auto& [id, r] : *rows)
                for (int k = 1; k <= 5; ++k)
                    if (r.set(k).guns.empty() && !r.set(k).laser)
                        problem(row(name, id) + ", set " + std::to_string(k), "the fire level fires nothing");
        }
        for (int n = 1; n <= 5; ++n)
            if (!t_.boss.wData.count(n)) problem(row("wData", n), "the boss has no parts row");
        // Every boss the parts table builds a form for, by the id that spawns it.
        std::set<int> bosses;
        // Parts repeat the same boss ids, and the set reduces them to one check per boss.
        // spawningId folds a second stage into its first: 310002 becomes 310001, while 300002
        // stays, because its remainder 2 is below 10000.
        for (const auto& [n, forms] : t_.boss.wData)
            for (int f = 1; f <= 2; ++f)
                for (const dataBoss::BossPart& part : forms.form(f))
                    for (const auto& entry : part.id) bosses.insert(spawningId(entry.first));
        // The leading digit is the boss number, so 310101 / 100000 gives wData row 3. A boss that
        // also stands in a level can be reported again there, under that level's place.
        for (int id : bosses) checkBoss(row("wData", id / 100000) + ", boss " + std::to_string(id), id);
    }

    // A second stage (N10002, N10102) is spawned by the id before it.
    static int spawningId(int bossId) { return bossId % 100000 >= 10000 && bossId % 10 == 2 ? bossId - 1 : bossId; }

    // Ordinary enemies lie at or below 100000; the wave checks use this one bound to tell the two
    // apart.
    static bool isBossId(int id) { return id > 100000; }

    // Only ids a boss can be spawned by: N00001, N00002, N10001, N10101 for bosses 1 to 5.
    static bool isSpawnableBoss(int id) {
        // Splits the id into boss number and form: 210001 gives n = 2 and r = 10001, which is
        // accepted. 210002 gives r = 10002 and is refused, since a second stage cannot be placed
        // in a wave directly.
        int n = id / 100000, r = id % 100000;
        return n >= 1 && n <= 5 && (r == 1 || r == 2 || r == 10001 || r == 10101);
    }

    // Checks one spawn entry. Only one of the three boss outcomes is reported per entry, so a boss
    // in a special wave is not examined further.
    void checkEntry(const std::string& where, const dataLevel::WaveEnemy& e, bool bossAllowed) {
        if (!t_.enemy.enemy.count(e.enemyID)) problem(where, "enemy " + std::to_string(e.enemyID) + " has no record");
        if (e.positionID < 1 || e.positionID > 24)
            problem(where, "spawn point " + std::to_string(e.positionID) + " is outside 1..24");
        if (e.time < 0) problem(where, "spawn time " + std::to_string(e.time) + " is below 0");
        if (!isBossId(e.enemyID)) return;
        if (!bossAllowed) problem(where, "boss " + std::to_string(e.enemyID) + " stands in a special wave");
        else if (!isSpawnableBoss(e.enemyID)) problem(where, std::to_string(e.enemyID) + " cannot start a boss");
        else checkBoss(where, e.enemyID);
    }

    // A spawned boss needs its stages, its boss's parts under each stage's id, and its shower.
    void checkBoss(const std::string& where, int bossId) {
        // A remainder of 10000 or more marks a boss with two stages: 310001 is checked as 310001
        // and 310002. For 300002 the remainder is 2, so finalId equals bossId and the loop below
        // runs once.
        bool twoStages = bossId % 100000 >= 10000;
        int finalId = twoStages ? bossId + 1 : bossId;
        auto forms = t_.boss.wData.find(bossId / 100000);
        if (forms == t_.boss.wData.end()) {
            problem(where, "boss " + std::to_string(bossId) + " has no parts row");
            // Without the parts row there is no form to walk, and the loop below would dereference
            // the end iterator.
            return;
        }
        for (int stage = bossId; stage <= finalId; ++stage) {
            if (!t_.enemy.enemy.count(stage)) problem(where, "boss stage " + std::to_string(stage) + " has no record");
            // The last digit picks the form: 300001 and 310001 use form 1, 300002 and 310002 use
            // form 2. This holds for single-stage bosses as well as for stages.
            int form = stage % 10 == 1 ? 1 : 2;
            for (const dataBoss::BossPart& part : forms->second.form(form)) {
                // A part's id map leads from the boss stage to the enemy record the part uses for
                // it. Both steps are checked: that the stage has an entry, and that the record it
                // names exists.
                auto id = part.id.find(stage);
                if (id == part.id.end())
                    problem(where, "part " + part.name + " names no record for boss " + std::to_string(stage));
                else if (!t_.enemy.enemy.count(id->second))
                    problem(where, "part " + part.name + " of boss " + std::to_string(stage) + ": enemy " +
                                       std::to_string(id->second) + " has no record");
            }
        }
        // Only the last stage needs a shower row: for 310001 the row looked up is 310002.
        if (!t_.boss.rewardData.count(finalId))
            problem(where, "boss " + std::to_string(finalId) + " has no star-diamond shower");
    }

    // Counts spawn entries over all the waves, the total that a drop plan is measured against.
    static int entryCount(const std::vector<dataLevel::Wave>& waves) {
        int n = 0;
        for (const auto& w : waves) n += static_cast<int>(w.entries.size());
        return n;
    }

    void checkLevels() {
        for (const auto& [id, level] : t_.level.level) {
            std::string where = row("level", id);
            if (id < 1 || id > 51) problem(where, "there are only levels 1 to 51");
            if (!t_.level.levelInfo.count(id)) problem(where, "the level has no levelInfo row");
            if (level.waves.empty()) problem(where, "the level has no waves");
            for (std::size_t w = 0; w < level.waves.size(); ++w)
                for (const auto& e : level.waves[w].entries)
                    checkEntry(where + ", wave " + std::to_string(w + 1), e, true);
            // These two look at the level as a whole, its last wave and its total of entries, so
            // they stand outside the loop over single entries.
            checkBossWave(id, level, where);
            checkDropPlans(id, level, where);
        }
    }

    void checkBossWave(int id, const dataLevel::LevelRow& level, const std::string& where) {
        auto info = t_.level.levelInfo.find(id);
        // Any one sign is enough: level 1, a boss or elite level by its number, or a levelInfo row
        // that carries boss art or boss text. The row may be absent, hence the test against end()
        // before it is read.
        bool needsBoss = id == 1 || levelKinds::isBossLevel(id) || levelKinds::isEliteLevel(id) ||
                         (info != t_.level.levelInfo.end() && (info->second.bossTexture || info->second.bossInfo));
        // back() on an empty list is undefined behaviour; checkLevels has already reported a level
        // without waves.
        if (!needsBoss || level.waves.empty()) return;
        // The boss must be the first entry of the last wave. Finding it further back in that wave
        // is still a problem.
        const auto& last = level.waves.back().entries;
        if (last.empty() || !isBossId(last.front().enemyID)) problem(where, "the last wave does not open with the boss");
    }

    void checkDropPlans(int id, const dataLevel::LevelRow& level, const std::string& where) {
        auto leave = t_.level.levelLeave.find(id);
        if (leave == t_.level.levelLeave.end()) {
            problem(where, "the level has no levelLeave row");
            return;
        }
        // The plan is tested over two totals, without and with the special wave's entries. A level
        // with 40 entries and a special wave of 6 is tested at 40 and at 46; with no special wave
        // both totals are equal, and an infeasible plan is reported twice.
        int own = entryCount(level.waves);
        auto special = t_.level.specialWave.find(id);
        int withSpecial = own + (special == t_.level.specialWave.end() ? 0 : entryCount(special->second.wave));
        for (int kind = 1; kind <= 7; ++kind) {
            auto child = t_.level.leaveChild.find(leave->second.prop(kind));
            if (child == t_.level.leaveChild.end()) continue;  // reported with the levelLeave rows
            for (int total : {own, withSpecial})
                if (!dropPlanFeasible(total, child->second))
                    problem(where, "the drop plan of pickup kind " + std::to_string(kind) + " cannot always be drawn over " +
                                       std::to_string(total) + " spawn entries");
        }
    }

    // Entries go through checkEntry with bosses forbidden. A special wave whose level is absent
    // skips only the wave count here.
    void checkSpecialWaves() {
        for (const auto& [id, special] : t_.level.specialWave) {
            std::string where = row("specialWave", id);
            auto level = t_.level.level.find(id);
            if (level != t_.level.level.end() && level->second.waves.size() < 2)
                problem(where, "a level with a special wave needs at least 2 waves");
            for (std::size_t w = 0; w < special.wave.size(); ++w)
                for (const auto& e : special.wave[w].entries) checkEntry(where + ", wave " + std::to_string(w + 1), e, false);
        }
    }

    // Works in two passes: first that each of the seven kinds in a levelLeave row leads to a
    // leaveChild row, then that the leaveChild rows are sound in themselves.
    void checkLeaveChildren() {
        for (const auto& [id, leave] : t_.level.levelLeave)
            for (int kind = 1; kind <= 7; ++kind)
                if (!t_.level.leaveChild.count(leave.prop(kind)))
                    problem(row("levelLeave", id), "prop_" + std::to_string(kind) + " names no leaveChild row");
        for (const auto& [key, c] : t_.level.leaveChild) {
            std::string where = row("leaveChild", key);
            // Ties the key to the amount: key 1 means 0 pickups, key 6 means 5. Rows with num 0
            // are exempt from the batch limits on the next line, as there is nothing to split.
            if (c.num != key - 1) problem(where, "num must be the key - 1");
            if (c.num > 0 && (c.min < 1 || c.min > c.max)) problem(where, "batches need 1 <= min <= max");
        }
    }

    // Goods numbers share one range: 31 to 66 stand for equipment 1 to 36, so 45 is looked up as
    // equipment 15. Any other number is looked up in the prop table.
    bool goodsExist(int propID) const {
        if (propID >= 31 && propID <= 66) return t_.prop.playerEquip.count(propID - 30) > 0;
        return t_.prop.prop.count(propID) > 0;
    }

    static bool onlyThreeByteCharacters(const std::string& s) {
        // Besides refusing odd lengths, this keeps s[i + 2] inside the string in the loop below.
        // An empty string passes.
        if (s.size() % 3 != 0) return false;
        for (std::size_t i = 0; i < s.size(); i += 3) {
            auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]); };
            // The UTF-8 pattern of a 3-byte character: a lead byte 1110xxxx, then two bytes
            // 10xxxxxx. ASCII text such as "abc" has a fitting length but fails on its first byte.
            if ((b(0) & 0xF0) != 0xE0 || (b(1) & 0xC0) != 0x80 || (b(2) & 0xC0) != 0x80) return false;
        }
        return true;
    }

    // The comparison with earlier levels needs the rows to be visited in ascending id order.
    void checkLevelInfo() {
        int previousCondition = 0;
        for (const auto& [id, info] : t_.level.levelInfo) {
            std::string where = row("levelInfo", id);
            if (info.name.empty()) problem(where, "the level needs a name");
            if (info.engine < 0 || info.engine > 100) problem(where, "engine must lie in 0..100, the stamina range");
            if (info.timeLimit < 1) problem(where, "timeLimit must allow at least one win a day");
            // The panels cut the story at byte counts that only fall on character boundaries here.
            if (!onlyThreeByteCharacters(info.information)) problem(where, "the story must hold only 3-byte characters");
            // At 3 bytes a character, 144 bytes hold 48 characters and 162 hold 54.
            std::size_t room = info.bossTexture ? kBossStoryBytes : kNormalStoryBytes;
            if (info.information.size() > room)
                problem(where, "the story is longer than the " + std::to_string(room) + " bytes its panel shows");
            // Stars come from the levels before: at most three each, and a gate never falls back.
            if (info.condition > 3 * (id - 1)) problem(where, "condition asks for more stars than the earlier levels give");
            if (info.condition < previousCondition) problem(where, "condition falls below an earlier level's");
            // Keeps the highest condition so far, not the last one. With 10, 8, 9 in a row both 8
            // and 9 are reported, since 9 is still below 10.
            previousCondition = std::max(previousCondition, info.condition);
            for (const auto& p : info.prop) {
                if (!goodsExist(p.propID)) problem(where, "drop " + std::to_string(p.propID) + " names no goods");
                if (p.propProbability < 0 || p.propProbability > 1) problem(where, "a drop chance lies outside 0..1");
            }
        }
    }

    // Serves enemy guns and the player's sets alike. Optional fields are tested for presence
    // before they are read, so an absent shootResumeTime is a problem only when shootWait is 1.
    void checkGun(const std::string& where, const Weapon& g) {
        if (g.shootFirstTime < 0 || g.shootFrequence < 0 || g.disperseDelay < 0 || g.bulletType.delay < 0 ||
            (g.shootResumeTime && *g.shootResumeTime < 0))
            problem(where, "a frame count is below 0");
        if (g.time != g.shootFrequence) problem(where, "the clock must start at shootFrequence");
        if (g.shootWait == 1 && !(g.shootQuantity && g.shootResumeTime && *g.shootQuantity >= 2))
            problem(where, "shootWait needs bursts of at least 2 shots, or the hold never rises or never falls");
        const BulletQueue& q = g.bulletQueue;
        if (q.shape < 1 || q.shape > 5) problem(where, "formation shape " + std::to_string(q.shape) + " is not 1..5");
        if (q.shape == 3 && q.interval <= 0) problem(where, "a fan needs an interval above 0");
        if (q.quantity < 1) problem(where, "a formation needs at least one bullet");
    }

    // What a record needs depends on its path shape: shape 5 flies by an angle and its region is
    // not looked at, while the others need a region of the screen tables. Those regions must
    // therefore be filled before this runs.
    void checkEnemy(int id, const dataEnemy::EnemyRecord& e) {
        std::string where = row("enemy", id);
        if (e.hp <= 0) problem(where, "hp must be above 0");
        if (e.trace.shape < 1 || e.trace.shape > 5) problem(where, "path shape must be 1..5");
        if (e.trace.shape <= 4 && !t_.screen.region.count(e.regionID))
            problem(where, "region " + std::to_string(e.regionID) + " does not exist");
        if (e.trace.shape == 5 && !e.trace.angle) problem(where, "a straight flight needs its angle");
        if (e.initTime && *e.initTime < 1) problem(where, "initTime must be at least one frame");
        for (const auto& d : e.leave)
            if (d.rewardID < 1 || d.rewardID > 7 || d.rewardProbability < 0 || d.rewardProbability > 1)
                problem(where, "a drop needs a kind 1..7 and a chance in 0..1");
        for (const auto& j : e.texture.jets)
            if (j.texture.size() < 6) problem(where, "jet " + j.texture + " needs at least 6 characters for its frames");
        for (std::size_t k = 0; k < e.weapon.guns.size(); ++k) checkGun(where + ", gun " + std::to_string(k + 1), e.weapon.guns[k]);
        for (const auto& b : e.laser)
            if (b.quantity < 1 || b.firstShootTime < 0 || b.shootFrequence < 0 || b.delay < 0)
                problem(where, "a beam needs frames and timing of at least 0");
    }

    // Checks the guns and compares the stated bullet quantity with their sum. Two guns of 4 and a
    // beam must state 4 + 4 + 60 = 68. A gun without a quantity adds 0, and a set that states none
    // counts as 0 and is reported.
    void checkSet(const std::string& where, const WeaponSet& s) {
        double sum = s.laser ? 60 : 0;
        for (std::size_t k = 0; k < s.guns.size(); ++k) {
            checkGun(where + ", gun " + std::to_string(k + 1), s.guns[k]);
            sum += s.guns[k].bulletQuantity.value_or(0);
        }
        double stated = s.bulletQuantity.value_or(0);
        // The plane divides an item's damage by it.
        if (stated <= 0) problem(where, "bulletQuantity must be above 0");
        // Quantities are doubles, so the sum may miss by rounding. The tolerance grows with the
        // value: about 6.8e-8 for 68, and 1e-9 for anything up to 1.
        if (std::abs(sum - stated) > 1e-9 * std::max(1.0, stated))
            problem(where, "bulletQuantity must be its guns' sum, and 60 more with a beam");
        if (s.laser) {
            const std::string& tex = s.laser->texture;
            if (tex.size() != 2 || tex[0] != 'l' || tex[1] < '1' || tex[1] > '9') problem(where, "a beam's texture is l1..l9");
            if (s.laser->quantity < 1) problem(where, "a beam needs at least one picture");
        }
    }

    // The firing row of an equipment id, for bodies, weapons and wingmen.
    const FiringRow* firingRow(int id) const {
        // Ids come in blocks of nine, each block with its own table: 1 to 9 body, 10 to 18
        // weapons, then wingman. Id 14 gives weapons row 13 % 9 + 1 = 5. Callers must stay within
        // 1 to 27, because a higher id would wrap onto a wingman row.
        const std::map<int, FiringRow>* rows = id <= 9 ? &t_.player.body : id <= 18 ? &t_.player.weapons : &t_.player.wingman;
        int row = (id - 1) % 9 + 1;
        auto it = rows->find(row);
        return it == rows->end() ? nullptr : &it->second;
    }

    // Equipment above 27 has no firing row and so no beam; an absent row also answers false. One
    // set with a beam at any fire level is enough.
    bool firesABeam(int id) const {
        const FiringRow* row = id <= 27 ? firingRow(id) : nullptr;
        if (!row) return false;
        for (const WeaponSet& s : row->sets)
            if (s.laser) return true;
        return false;
    }

    // Runs for partial tables too, and applies checkSet to all five fire levels of the rows
    // present. Whether a level fires at all is left to checkCompleteness.
    void checkFiringTables() {
        const std::pair<const char*, const std::map<int, FiringRow>*> tablesByName[] = {
            {"body", &t_.player.body}, {"wingman", &t_.player.wingman}, {"weapons", &t_.player.weapons}};
        for (const auto& [name, table] : tablesByName)
            for (const auto& [id, firing] : *table)
                for (int k = 1; k <= 5; ++k) checkSet(row(name, id) + ", set " + std::to_string(k), firing.set(k));
    }

    // Item cards and skill descriptions show two lines.
    void checkTwoLines(const std::string& where, const std::string& text) {
        // Accepts exactly one line break with text on both sides: "a\nb" passes, while "a\n",
        // "\nb" and "a\nb\nc" are reported.
        std::size_t cut = text.find('\n');
        if (cut == std::string::npos || cut == 0 || cut + 1 == text.size() || text.find('\n', cut + 1) != std::string::npos)
            problem(where, "the text must be two lines");
    }

    // Prices and growths: a negative one would pay the player for buying or take from a sale.
    void checkAmounts(const std::string& where, std::initializer_list<std::pair<const char*, double>> amounts) {
        for (const auto& [name, value] : amounts)
            if (value < 0) problem(where, std::string(name) + " " + formatAmount(value) + " is below 0");
    }
    // A stream prints -5 as "-5", where std::to_string would give "-5.000000".
    static std::string formatAmount(double v) {
        std::ostringstream out;
        out << v;
        return out.str();
    }

    // Goes through the goods tables and follows their references: equipment to skills, upgrades to
    // equipment and materials, shop and lottery to what they hand out.
    void checkCatalogue() {
        // The quality of each of the nine places in an equipment block, the same for all four
        // blocks.
        static const int quality[] = {1, 2, 3, 2, 3, 4, 3, 4, 5};
        for (const auto& [id, p] : t_.prop.prop) {
            checkTwoLines(row("prop", id), p.describe);
            checkAmounts(row("prop", id), {{"sell", p.sell.value_or(0)}});
        }
        for (const auto& [id, s] : t_.player.skill) checkTwoLines(row("skill", id), s.description);
        for (const auto& [id, e] : t_.prop.playerEquip) {
            std::string where = row("playerEquip", id);
            checkTwoLines(where, e.describe);
            checkAmounts(where, {{"pay", e.pay}, {"sell", e.sell}, {"growthAttack", e.growthAttack}});
            // Id 23 has position 22 % 9 + 1 = 5, so it must have quality 3, type (5 - 1) / 3 + 1 =
            // 2 and a maximum level of 20 * 3 = 60. The range test opens the chain below because
            // id 0 would give position 0 and index the array at -1.
            int position = (id - 1) % 9 + 1;
            if (id < 1 || id > 36) problem(where, "equipment ids run 1..36");
            else if (e.quality != quality[position - 1] || e.type != (position - 1) / 3 + 1 || e.minLevel != 1 ||
                     e.maxLevel != 20 * e.quality)
                problem(where, "quality, type and levels must follow the item's place in its block");
            // Skill 0 means the item has none; a different number must exist.
            if (e.skillId != 0 && !t_.player.skill.count(e.skillId)) problem(where, "skill " + std::to_string(e.skillId) + " does not exist");
            auto skill = t_.player.skill.find(e.skillId);
            // The comparison below works both ways: armor with any other skill is reported, and so
            // is one of the two skills on a body, weapon or wingman. An item whose skill is not
            // found skips it.
            bool armor = id >= 28;
            if (skill != t_.player.skill.end() &&
                (skill->second.skillName == "免伤" || skill->second.skillName == "奋勇") != armor)
                problem(where, "only armor carries the skills that act when the plane is hit");
            if (skill != t_.player.skill.end() && skill->second.skillName == "锐利" && !firesABeam(id))
                problem(where, "锐利 acts on beams, and no set of the item's firing row has one");
        }
        for (const auto& [id, up] : t_.prop.equimentUp) {
            std::string where = row("equimentUp", id);
            // The result and the first material are equipment, while the other three materials
            // come from the prop table, so the two groups are looked up in different places.
            for (int e : {up.afterID, up.material1})
                if (!t_.prop.playerEquip.count(e)) problem(where, "equipment " + std::to_string(e) + " does not exist");
            for (int m : {up.material2, up.material3, up.material4})
                if (!t_.prop.prop.count(m)) problem(where, "material " + std::to_string(m) + " does not exist");
        }
        for (const auto& [id, s] : t_.prop.shop) {
            checkAmounts(row("shop", id), {{"pay", s.pay}});
            if (!goodsExist(s.goodsID)) problem(row("shop", id), "goods " + std::to_string(s.goodsID) + " do not exist");
        }
        // The key is a quality, and each item listed under it must be equipment of just that
        // quality. An empty list adds up to 0 and is reported by the sum.
        for (const auto& [q, items] : t_.prop.lottery) {
            double sum = 0;
            for (const auto& item : items) {
                sum += item.probability;
                auto e = t_.prop.playerEquip.find(item.id);
                if (e == t_.prop.playerEquip.end() || e->second.quality != q)
                    problem(row("lottery", q), "item " + std::to_string(item.id) + " is no equipment of that quality");
            }
            if (std::abs(sum - 1) > 1e-9) problem(row("lottery", q), "the chances must add up to 1");
        }
        // Unlike a lottery row, an empty lottery2 is accepted. The small tolerance is needed
        // because decimal fractions such as 0.1 do not add up exactly in a double.
        double sum = 0;
        for (const auto& l : t_.prop.lottery2) sum += l.probability;
        if (!t_.prop.lottery2.empty() && std::abs(sum - 1) > 1e-9) problem("table lottery2", "the chances must add up to 1");
    }
};

}  // namespace

bool dropPlanFeasible(int total, const dataLevel::LeaveChildRow& c) {
    // Must come before the division by min on the next line, which a min of 0 would break.
    if (c.num > 0 && (c.min < 1 || c.min > c.max)) return false;
    // Division rounded up: 7 pickups in batches of at least 2 need (7 + 1) / 2 = 4 entries. The
    // count is never taken below 2, not even for num 0.
    int entries = std::max(2, c.num == 0 ? 0 : (c.num + c.min - 1) / c.min);
    // Below four pickups the quarters play no part, and the total alone decides.
    if (c.num < 4) return total >= entries;
    // Puts an entry that falls exactly on a quarter's edge into the lower quarter only. With 8
    // entries the edge is 6: the last quarter starts at ceil(6.00001) = 7 and the third ends at
    // floor(6.00001) = 6.
    const double e = 0.00001;
    // Counts the ordinals from lo to hi with both ends included; an empty range gives 0.
    auto span = [](int lo, int hi) { return std::max(0, hi - lo + 1); };
    // Entries go to the last, third, second and first quarter in turn.
    std::array<int, 4> size = {span(static_cast<int>(std::ceil(total * 3.0 / 4 + e)), total),
                               span(static_cast<int>(std::ceil(total / 2.0 + e)), static_cast<int>(std::floor(total * 3.0 / 4 + e))),
                               span(static_cast<int>(std::ceil(total / 4.0 + e)), static_cast<int>(std::floor(total / 2.0 + e))),
                               span(1, static_cast<int>(std::floor(total / 4.0 + e)))};
    std::array<int, 4> need = {0, 0, 0, 0};
    // Six entries need 2, 2, 1, 1, in the order of size. A total of 6 offers 2, 1, 2, 1 and fails
    // at the third quarter, although there are as many ordinals as entries; a total of 7 offers 2,
    // 2, 2, 1 and passes.
    for (int j = 0; j < entries; ++j) ++need[static_cast<std::size_t>(j % 4)];
    for (std::size_t q = 0; q < 4; ++q)
        if (need[q] > size[q]) return false;
    return true;
}

// Each call uses a fresh Checker, as run() empties the one it is called on.
std::vector<std::string> validateTables(const GameTables& t, Completeness completeness) {
    return Checker(t, completeness).run();
}

}  // namespace tables
