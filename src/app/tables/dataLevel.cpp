/*
 * Binds five tables of level data into maps by id: waves, panel information, pickup rows, batch
 * sizes and special waves. Ordinary and special waves share one entry binder, which reads from the
 * caller's open reader. The whole set is built on first use and then kept, and load merely forces
 * that moment early.
 */
#include "app/tables/dataLevel.h"

namespace dataLevel {

// Kind 1 reads index 0 and kind 7 index 6; the range test comes first, so kinds such as 0 or 8
// give 0 and never index outside the array.
int LevelLeaveRow::prop(int kind) const {
    const int byKind[] = {prop_1, prop_2, prop_3, prop_4, prop_5, prop_6, prop_7};
    return kind >= 1 && kind <= 7 ? byKind[kind - 1] : 0;
}

namespace detail {
namespace {

using tabletext::RowReader;

// Takes the reader by reference and leaves it unfinished, because the entries are numbered tables
// inside the wave itself and the caller closes that wave. Entries keep the order in which the
// reader yields them.
std::vector<WaveEnemy> bindEntries(RowReader& r) {
    std::vector<WaveEnemy> out;
    for (RowReader& e : r.numberedTables()) {
        out.push_back(WaveEnemy{e.integer("enemyID"), e.integer("positionID"), e.integer("time")});
        e.finish();
    }
    return out;
}

LevelRow bindLevel(RowReader r) {
    LevelRow l;
    l.sceneID = r.integer("sceneID");
    for (RowReader& w : r.numberedTables()) {
        Wave wave;
        wave.hpFactor = w.number("hpFactor");
        wave.bulletAttackFactor = w.number("bulletAttackFactor");
        // Must come before the finish below: factors and entries are read through the same reader.
        wave.entries = bindEntries(w);
        w.finish();
        l.waves.push_back(std::move(wave));
    }
    r.finish();
    return l;
}

LevelInfoRow bindLevelInfo(RowReader r) {
    LevelInfoRow i;
    i.name = r.string("name");
    i.information = r.string("information");
    i.engine = r.integer("engine");
    i.enemyPower = r.integer("enemyPower");
    i.timeLimit = r.integer("timeLimit");
    i.condition = r.integer("condition");
    i.leaveLimit = r.integer("leaveLimit");
    i.reward = r.optNumber("reward");
    // The candidates lie one level deeper, so this nested reader is finished separately from the
    // row's own.
    RowReader props = r.nested("prop");
    for (RowReader& p : props.numberedTables()) {
        i.prop.push_back(DropCandidate{p.integer("propID"), p.number("propProbability")});
        p.finish();
    }
    props.finish();
    i.bossInfo = r.optString("bossInfo");
    i.bossTexture = r.optString("bossTexture");
    r.finish();
    return i;
}

LevelLeaveRow bindLevelLeave(RowReader r) {
    // Values are matched by position: braces evaluate left to right and fill the members in
    // declaration order, so reordering the struct's fields would silently shift the kinds.
    LevelLeaveRow l{r.integer("prop_1"), r.integer("prop_2"), r.integer("prop_3"), r.integer("prop_4"),
                    r.integer("prop_5"), r.integer("prop_6"), r.integer("prop_7")};
    r.finish();
    return l;
}

LeaveChildRow bindLeaveChild(RowReader r) {
    LeaveChildRow c{r.integer("num"), r.integer("min"), r.integer("max")};
    r.finish();
    return c;
}

SpecialWaveRow bindSpecialWave(RowReader r) {
    SpecialWaveRow s;
    s.probability = r.number("probability");
    s.probability1 = r.number("probability1");
    s.probability2 = r.number("probability2");
    s.time = r.optNumber("time");
    RowReader waves = r.nested("wave");
    for (RowReader& w : waves.numberedTables()) {
        // The two empty optionals stand for hpFactor and bulletAttackFactor, which leaves them
        // absent instead of looking like a factor of 0.
        s.wave.push_back(Wave{std::nullopt, std::nullopt, bindEntries(w)});
        w.finish();
    }
    waves.finish();
    r.finish();
    return s;
}

}  // namespace

Tables bind(std::span<const tables::TableText> record) {
    auto table = [&](std::string_view name) { return tables::parseModuleTable(record, "dataLevel", name); };
    Tables t;
    t.level = tables::bindRows<LevelRow>(table("level"), "level", bindLevel);
    t.levelInfo = tables::bindRows<LevelInfoRow>(table("levelInfo"), "levelInfo", bindLevelInfo);
    t.levelLeave = tables::bindRows<LevelLeaveRow>(table("levelLeave"), "levelLeave", bindLevelLeave);
    t.leaveChild = tables::bindRows<LeaveChildRow>(table("leaveChild"), "leaveChild", bindLeaveChild);
    t.specialWave = tables::bindRows<SpecialWaveRow>(table("specialWave"), "specialWave", bindSpecialWave);
    return t;
}

const Tables& loaded() {
    static const Tables tables = bind(tableTexts());
    return tables;
}

}  // namespace detail

void load() { detail::loaded(); }

}  // namespace dataLevel
