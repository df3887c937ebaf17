/*
 * Turns the designers' enemy rows into nested records, following the ids a row holds into the
 * other tables and writing the data found there in their place. buildEnemyTable checks the columns
 * first, then has enemyRecord build one record per row, which calls look, drops, appendSetGuns and
 * beams for the nested parts. A texture, trace, weapon set or laser id that names no row stops the
 * run, whereas an enemy without a leave row simply has no drops. Guns come from buildGun, so their
 * rounding and defaults are shared with the player's tables.
 */
#include "convert/EnemyTables.h"

#include "convert/Frames.h"
#include "convert/Guns.h"
#include "convert/Stop.h"

namespace convert {

const std::vector<std::string> kEnemyTables = {"enemy", "texture", "trace", "leave", "weaponSet",
                                               "weapon", "bulletType", "bulletTrace", "bulletQueue", "laser"};

namespace {

// The message opens with the referring row, since that is where the id was written. stop has to
// end the run here, as the next line dereferences the pointer.
const AuthoringRow& rowNamedBy(const AuthoringTable& table, const AuthoringRow& by, const std::string& column) {
    std::int64_t id = by.id(column);
    const AuthoringRow* r = table.find(id);
    if (!r) stop(by.where() + ": " + column + " " + idText(id) + " names no row of " + table.file());
    return *r;
}

// Runs before any record is built. The lists match the columns read further down and in buildGun,
// so a column newly read there belongs here as well.
void checkEnemyColumns(const AuthoringRecord& rec) {
    checkColumns(rec.table("enemy"),
                 {"texture", "hpBar", "scale", "hp", "rate", "initRate", "initTime", "traceID", "regionID", "factor",
                  "isDisappear"},
                 {{"weaponSet", {"ID", "X", "Y"}}, {"laser", {"ID", "X", "Y"}}});
    checkColumns(rec.table("texture"), {"texture"}, {{"jet", {"Texture", "X", "Y", "Angle"}}});
    checkColumns(rec.table("trace"), {"shape", "distance", "angle"}, {});
    checkColumns(rec.table("leave"), {}, {{"reward", {"ID", "Probability"}}});
    checkColumns(rec.table("weaponSet"), {"id1", "id2", "bulletTypeID", "bulletQueueID", "shootFirstTime", "shootResumeTime"}, {});
    checkColumns(rec.table("weapon"),
                 {"shootFirstTime", "shootFrequence", "shootQuantity", "shootResumeTime", "shootWait", "isLock",
                  "isDisperse", "disperseDelay", "angle", "isEfficacy", "isSeek", "delay", "bulletTypeID",
                  "bulletQueueID"},
                 {});
    checkColumns(rec.table("bulletType"),
                 {"texture", "quantity", "attack", "rate", "hp", "scaleX", "scaleY", "initRate", "initTime", "bulletTraceID"}, {});
    checkColumns(rec.table("bulletQueue"),
                 {"shape", "distance", "quantity", "interval", "radius", "angle", "rotation", "isDisperse"}, {});
    checkColumns(rec.table("laser"), {"firstShootTime", "shootFrequence", "delay", "texture", "quantity", "scaleX", "attack"}, {});
    // Copied whole into the guns that name it.
    checkCells(rec.table("bulletTrace"), {{"rateX", ColumnSpec::Kind::Number}, {"rateY", ColumnSpec::Kind::Number}});
}

tabletext::Table look(const AuthoringRecord& rec, const AuthoringRow& enemy) {
    const AuthoringRow& t = rowNamedBy(rec.table("texture"), enemy, "texture");
    tabletext::Table out;
    t.copyText(out, "texture");
    // The jets get fresh keys counted from 1, whatever their group numbers are, and share the
    // table with the named texture entry.
    std::int64_t k = 1;
    for (int n : groupNumbers(t, "jet", "Texture")) {
        tabletext::Table jet;
        jet.set("texture", t.text(groupColumn("jet", n, "Texture")));
        jet.set("x", t.number(groupColumn("jet", n, "X")));
        jet.set("y", t.number(groupColumn("jet", n, "Y")));
        jet.set("angle", t.number(groupColumn("jet", n, "Angle")));
        out.set(k++, std::move(jet));
    }
    return out;
}

tabletext::Table drops(const AuthoringRecord& rec, const AuthoringRow& enemy) {
    tabletext::Table out;
    // Drops are tied to an enemy by equal ids, not by a column of the enemy row. Without a leave
    // row the result is an empty table, which enemyRecord still writes.
    const AuthoringRow* leave = rec.table("leave").find(enemy.id());
    if (!leave) return out;
    std::int64_t k = 1;
    for (int n : groupNumbers(*leave, "reward", "ID")) {
        tabletext::Table drop;
        drop.set("rewardID", leave->number(groupColumn("reward", n, "ID")));
        drop.set("rewardProbability", leave->number(groupColumn("reward", n, "Probability")));
        out.set(k++, std::move(drop));
    }
    return out;
}

// Every gun of one set stands at the set's point; the set's bullet and formation replace the guns' own.
void appendSetGuns(const AuthoringRecord& rec, const AuthoringRow& enemy, int n, tabletext::Table& guns) {
    const AuthoringRow& s = rowNamedBy(rec.table("weaponSet"), enemy, groupColumn("weaponSet", n, "ID"));
    double x = enemy.number(groupColumn("weaponSet", n, "X"));
    double y = enemy.number(groupColumn("weaponSet", n, "Y"));
    // A field left empty here keeps the gun's own value. The two ids replace the gun's ids, while
    // the two times are added to the gun's times in buildGun.
    SetOverrides over;
    if (s.has("bulletTypeID")) over.bulletTypeID = s.id("bulletTypeID");
    if (s.has("bulletQueueID")) over.bulletQueueID = s.id("bulletQueueID");
    over.shootFirstTime = s.optNumber("shootFirstTime");
    over.shootResumeTime = s.optNumber("shootResumeTime");
    GunSources from{rec.table("weapon"), rec.table("bulletType"), rec.table("bulletQueue"), &rec.table("bulletTrace")};
    // Both ends are included: id1 12 and id2 14 give guns 12, 13 and 14, and each id between must
    // have a weapon row or buildGun stops the run. Keys continue from the guns already present, so
    // if an earlier set gave three guns this one starts at key 4.
    for (std::int64_t id = s.id("id1"); id <= s.id("id2"); ++id)
        guns.set(static_cast<std::int64_t>(guns.size() + 1), buildGun(from, id, x, y, GunSide::Enemy, over));
}

tabletext::Table beams(const AuthoringRecord& rec, const AuthoringRow& enemy) {
    tabletext::Table out;
    std::int64_t k = 1;
    for (int n : groupNumbers(enemy, "laser", "ID")) {
        const AuthoringRow& l = rowNamedBy(rec.table("laser"), enemy, groupColumn("laser", n, "ID"));
        tabletext::Table beam;
        // Beam times round up where gun times round down, so a delay of 0.01 s, 0.6 of a frame, is
        // 1 frame here and would be 0 on a gun.
        beam.set("firstShootTime", framesUp(l.number("firstShootTime")));
        beam.set("shootFrequence", framesUp(l.number("shootFrequence")));
        beam.set("delay", framesUp(l.number("delay")));
        l.copyText(beam, "texture");
        l.copyNumber(beam, "quantity");
        l.copyNumber(beam, "scaleX");
        l.copyNumber(beam, "attack");
        // The position comes from the enemy row, so several enemies can name one laser row and
        // carry it at different points.
        beam.set("x", enemy.number(groupColumn("laser", n, "X")));
        beam.set("y", enemy.number(groupColumn("laser", n, "Y")));
        out.set(k++, std::move(beam));
    }
    return out;
}

tabletext::Table enemyRecord(const AuthoringRecord& rec, const AuthoringRow& r) {
    tabletext::Table out;
    double hp = r.number("hp");
    out.set("hp", hp);
    // Attack is scaled from hit points: hp 200 with factor 0.5 gives an attack of 100.
    out.set("attack", r.number("factor") * hp);
    r.copyNumber(out, "scale");
    r.copyNumber(out, "hpBar");
    double rate = r.number("rate");
    out.set("rate", rate);
    // A starting rate counts only together with its time. If either is empty the enemy starts at
    // its full rate and no initTime is written.
    if (r.has("initRate") && r.has("initTime")) {
        out.set("initRate", r.number("initRate"));
        out.set("initTime", framesDown(r.number("initTime")));
    } else {
        out.set("initRate", rate);
    }
    r.copyNumber(out, "regionID");
    const AuthoringRow& t = rowNamedBy(rec.table("trace"), r, "traceID");
    tabletext::Table trace;
    for (const char* c : {"shape", "distance", "angle"}) t.copyNumber(trace, c);
    out.set("trace", std::move(trace));
    r.copyNumber(out, "isDisappear");
    out.set("leave", drops(rec, r));
    out.set("texture", look(rec, r));
    tabletext::Table guns;
    for (int n : groupNumbers(r, "weaponSet", "ID")) appendSetGuns(rec, r, n, guns);
    out.set("weapon", std::move(guns));
    out.set("laser", beams(rec, r));
    return out;
}

}  // namespace

tabletext::Table buildEnemyTable(const AuthoringRecord& rec) {
    checkEnemyColumns(rec);
    tabletext::Table out;
    // Records keep the designers' ids as keys, unlike the nested lists, which are renumbered from
    // 1.
    for (const AuthoringRow& r : rec.table("enemy").rows()) out.set(r.id(), enemyRecord(rec, r));
    return out;
}

}  // namespace convert
