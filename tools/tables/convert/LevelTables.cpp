/*
 * Expands the designers' levels and special waves into ready lists of enemy spawns, and writes the
 * level information and drop plans beside them. buildLevelTables checks the columns, then goes
 * through the level, levelInfo and specialWave rows. levelRow and specialRow both hand their wave
 * ids to spawnList, which turns a wave's groups into single timed entries. The wave table is
 * therefore not written itself; its content is repeated wherever a wave is named.
 */
#include "convert/LevelTables.h"

#include "convert/Guns.h"
#include "convert/Stop.h"

namespace convert {

const std::vector<std::string> kLevelTables = {"level", "wave", "levelInfo", "specialWave", "levelLeave", "leaveChild"};

namespace {

// The drop plans, written through unchanged: whole numbers, as the game reads them.
const std::vector<ColumnSpec> kLevelLeaveColumns = {{"prop_1"}, {"prop_2"}, {"prop_3"}, {"prop_4"},
                                                    {"prop_5"}, {"prop_6"}, {"prop_7"}};

// Used both for the column check and for the copying in infoRow, so a name added here is accepted
// and written without further changes.
const char* const kInfoFields[] = {"name", "engine", "enemyPower", "timeLimit", "condition",
                                   "information", "bossTexture", "reward", "leaveLimit", "bossInfo"};

// levelLeave and leaveChild are absent here because their columns are passed to unchanged when
// they are written.
void checkLevelColumns(const AuthoringRecord& rec) {
    checkColumns(rec.table("level"), {"sceneID"}, {{"wave", {"ID", "HpFactor", "BulletAttackFactor"}}});
    checkColumns(rec.table("wave"), {}, {{"enemy", {"ID", "Quantity", "Time", "PositionID"}}});
    checkColumns(rec.table("levelInfo"), std::vector<std::string>(std::begin(kInfoFields), std::end(kInfoFields)),
                 {{"prop", {"ID", "Probability"}}});
    checkColumns(rec.table("specialWave"), {"time", "probability", "probability1", "probability2"}, {{"wave", {"ID"}}});
}

// A designed wave as spawn entries: each group's enemies one second after the group's time and
// 12 frames apart, grouped as written, not sorted.
tabletext::Table spawnList(const AuthoringRecord& rec, std::int64_t waveId) {
    const AuthoringRow* wave = rec.table("wave").find(waveId);
    if (!wave)
        stopWithLine("Oh shit! Cann't find " + idText(waveId) + "'wave!" + "\n",
                     rec.table("wave").file() + ": no row for the wave id " + idText(waveId));
    tabletext::Table out;
    // The key runs on across the groups, so a wave with groups of 3 and 2 enemies has entries 1 to
    // 5.
    std::int64_t k = 1;
    for (int n : groupNumbers(*wave, "enemy", "ID")) {
        std::string quantity = groupColumn("enemy", n, "Quantity");
        // An empty quantity stops the run, while a quantity of 0 is accepted and adds no entries.
        if (!wave->has(quantity)) stop(wave->where() + ": the enemy group " + std::to_string(n) + " has no " + quantity);
        double count = wave->number(quantity);
        double seconds = wave->number(groupColumn("enemy", n, "Time"));
        for (int i = 1; i <= count; ++i) {
            tabletext::Table entry;
            // In frames: a group with Time 2 and Quantity 3 spawns at 180, 192 and 204. The
            // product is not rounded, so fractional seconds may give fractional frames.
            entry.set("time", seconds * 60 + (i - 1) * 12 + 60);
            entry.set("enemyID", wave->number(groupColumn("enemy", n, "ID")));
            // Without a position id the entry has no positionID at all, not a zero.
            if (auto position = wave->optNumber(groupColumn("enemy", n, "PositionID"))) entry.set("positionID", *position);
            out.set(k++, std::move(entry));
        }
    }
    return out;
}

tabletext::Table levelRow(const AuthoringRecord& rec, const AuthoringRow& r) {
    tabletext::Table out;
    r.copyNumber(out, "sceneID");
    std::int64_t k = 1;
    for (int n : groupNumbers(r, "wave", "ID")) {
        tabletext::Table wave;
        wave.set("hpFactor", r.number(groupColumn("wave", n, "HpFactor")));
        wave.set("bulletAttackFactor", r.number(groupColumn("wave", n, "BulletAttackFactor")));
        tabletext::Table entries = spawnList(rec, r.id(groupColumn("wave", n, "ID")));
        // The spawn entries are copied in next to the two factors, so one wave table holds both
        // named fields and entries numbered from 1. Neither kind of key can clash with the other.
        for (const tabletext::Entry& e : entries.entries()) wave.set(e.key, e.value);
        out.set(k++, std::move(wave));
    }
    return out;
}

tabletext::Table infoRow(const AuthoringRow& r) {
    tabletext::Table out;
    for (const char* field : kInfoFields)
        if (auto v = r.value(field)) out.set(std::string(field), *v);
    tabletext::Table props;
    std::int64_t k = 1;
    for (int n : groupNumbers(r, "prop", "ID")) {
        tabletext::Table p;
        p.set("propID", r.number(groupColumn("prop", n, "ID")));
        p.set("propProbability", r.number(groupColumn("prop", n, "Probability")));
        props.set(k++, std::move(p));
    }
    // Written even when the row has no props, so the entry is present for each levelInfo row.
    out.set("prop", std::move(props));
    return out;
}

tabletext::Table specialRow(const AuthoringRecord& rec, const AuthoringRow& r) {
    tabletext::Table out;
    for (const char* field : {"probability", "probability1", "probability2", "time"}) r.copyNumber(out, field);
    tabletext::Table waves;
    std::int64_t k = 1;
    for (int n : groupNumbers(r, "wave", "ID"))
        waves.set(k++, spawnList(rec, r.id(groupColumn("wave", n, "ID"))));
    out.set("wave", std::move(waves));
    return out;
}

}  // namespace

std::vector<std::pair<std::string, tabletext::Table>> buildLevelTables(const AuthoringRecord& rec) {
    checkLevelColumns(rec);
    tabletext::Table level, info, special;
    // Rows are keyed by their own ids, so gaps in the numbering are carried over.
    for (const AuthoringRow& r : rec.table("level").rows()) level.set(r.id(), levelRow(rec, r));
    for (const AuthoringRow& r : rec.table("levelInfo").rows()) info.set(r.id(), infoRow(r));
    for (const AuthoringRow& r : rec.table("specialWave").rows()) special.set(r.id(), specialRow(rec, r));
    return {{"level", std::move(level)},
            {"levelInfo", std::move(info)},
            {"levelLeave", rec.table("levelLeave").unchanged(kLevelLeaveColumns)},
            {"leaveChild", rec.table("leaveChild").unchanged({{"num"}, {"min"}, {"max"}})},
            {"specialWave", std::move(special)}};
}

}  // namespace convert
