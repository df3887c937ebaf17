/*
 * Builds the player's firing rows and the skill list. buildPlayerTables checks the columns, then
 * firingTable resolves the five weapon set ids of each body, wingman and weapons row through
 * weaponSet, which has buildGun make the guns and adds the beam and the total firing rate. The
 * weapon, bulletType, bulletQueue, weaponSet and laser tables serve only as parts and are not
 * written themselves. Sets are built anew for each row that names them, so nothing is shared
 * between rows.
 */
#include "convert/PlayerTables.h"

#include "convert/Guns.h"
#include "convert/Stop.h"

namespace convert {

const std::vector<std::string> kPlayerTables = {"weapon",  "bulletType", "bulletQueue", "weaponSet", "laser",
                                                "body",    "wingman",    "weapons",     "skill"};

namespace {

void checkPlayerColumns(const AuthoringRecord& rec) {
    checkColumns(rec.table("weapon"),
                 {"shootFirstTime", "shootFrequence", "shootQuantity", "shootResumeTime", "shootWait", "isLock",
                  "isDisperse", "disperseDelay", "angle", "isEfficacy", "isSeek", "delay", "bulletTypeID",
                  "bulletQueueID"},
                 {});
    checkColumns(rec.table("bulletType"), {"texture", "quantity", "scaleX", "scaleY", "attack", "rate", "hp", "initRate", "initTime"}, {});
    checkColumns(rec.table("bulletQueue"), {"shape", "distance", "quantity", "interval", "radius", "angle"}, {});
    checkColumns(rec.table("weaponSet"), {"laserID", "laserX", "laserY"}, {{"weapon", {"ID", "X", "Y"}}});
    checkColumns(rec.table("laser"), {"texture", "scaleX", "attack", "quantity"}, {});
    // `weapons` holds firing rows like `body` and `wingman`; the guns themselves are in `weapon`,
    // checked above.
    for (const char* t : {"body", "wingman", "weapons"}) checkColumns(rec.table(t), {}, {{"weaponSetID", {""}}});
    checkColumns(rec.table("skill"), {"parameter1", "parameter2", "description", "skillName", "skillLevel"}, {});
    // Copied as they stand into the beams and the skills.
    using Kind = ColumnSpec::Kind;
    // These cells are later copied by value() with no conversion to a number or text, so their
    // kinds are checked here.
    checkCells(rec.table("laser"),
               {{"texture", Kind::Text}, {"scaleX", Kind::Number}, {"attack", Kind::Number}, {"quantity"}});
    checkCells(rec.table("skill"), {{"parameter1", Kind::Number}, {"parameter2", Kind::Number, false},
                                    {"description", Kind::Text}, {"skillName", Kind::Text}, {"skillLevel"}});
}

// A set's bullets a second: its guns' sum, and 60 more with a beam.
tabletext::Table weaponSet(const AuthoringRecord& rec, const AuthoringRow& row, std::int64_t setId) {
    const AuthoringRow* s = rec.table("weaponSet").find(setId);
    if (!s) stop(row.where() + ": weapon set " + idText(setId) + " names no row of " + rec.table("weaponSet").file());
    // Player guns take no bullet trace, hence the null pointer. The struct holds references into
    // the record, so it must not outlive it.
    GunSources from{rec.table("weapon"), rec.table("bulletType"), rec.table("bulletQueue"), nullptr};
    tabletext::Table out;
    double bullets = 0;
    std::int64_t k = 1;
    for (int n : groupNumbers(*s, "weapon", "ID")) {
        tabletext::Table gun = buildGun(from, s->id(groupColumn("weapon", n, "ID")), s->number(groupColumn("weapon", n, "X")),
                                        s->number(groupColumn("weapon", n, "Y")), GunSide::Player);
        // buildGun sets bulletQuantity on each player gun, so the lookup finds it. It has to be
        // read before the gun is moved into the set below.
        bullets += gun.find(std::string("bulletQuantity"))->number();
        out.set(k++, std::move(gun));
    }
    // Both an empty laserID and an id without a laser row give a set with no beam.
    const AuthoringRow* beam = s->has("laserID") ? rec.table("laser").find(s->id("laserID")) : nullptr;
    if (beam) bullets += 60;
    // Guns at 10 and 5 bullets a second with a beam come to 75. The total sits in the same table
    // as the numbered guns.
    out.set("bulletQuantity", bullets);
    if (beam) {
        tabletext::Table laser;
        for (const char* c : {"texture", "scaleX", "attack", "quantity"})
            if (auto v = beam->value(c)) laser.set(std::string(c), *v);
        // The beam's place belongs to the set, not to the laser row, so sets can share a laser.
        laser.set("x", s->number("laserX"));
        laser.set("y", s->number("laserY"));
        out.set("laser", std::move(laser));
    }
    return out;
}

// A firing row: exactly five sets, fire levels 1 to 4 and the super mode.
tabletext::Table firingTable(const AuthoringRecord& rec, const std::string& name) {
    const AuthoringTable& list = rec.table(name);
    tabletext::Table out;
    // Ids are read from 1 up to the first one missing, so with rows 1, 2 and 4 only 1 and 2 are
    // written. The result has no gaps.
    for (std::int64_t i = 1; const AuthoringRow* r = list.find(i); ++i) {
        tabletext::Table row;
        for (int k = 1; k <= 5; ++k) {
            std::string column = groupColumn("weaponSetID", k, "");
            if (!r->has(column)) stop(r->where() + ": a firing row needs all five sets, and " + column + " is empty");
            row.set(static_cast<std::int64_t>(k), weaponSet(rec, *r, r->id(column)));
        }
        out.set(i, std::move(row));
    }
    return out;
}

tabletext::Table skillTable(const AuthoringRecord& rec) {
    const AuthoringTable& list = rec.table("skill");
    tabletext::Table out;
    // Follows the ids from 1 in the same way as firingTable, so a gap ends the list.
    for (std::int64_t i = 1; const AuthoringRow* r = list.find(i); ++i) {
        tabletext::Table row;
        for (const char* c : {"parameter1", "parameter2", "description", "skillName", "skillLevel"})
            if (auto v = r->value(c)) row.set(std::string(c), *v);
        out.set(i, std::move(row));
    }
    return out;
}

}  // namespace

std::vector<std::pair<std::string, tabletext::Table>> buildPlayerTables(const AuthoringRecord& rec) {
    checkPlayerColumns(rec);
    // The braces evaluate their elements in the order written, so a bad set in `body` stops the
    // run before `wingman` is built.
    return {{"body", firingTable(rec, "body")},
            {"wingman", firingTable(rec, "wingman")},
            {"weapons", firingTable(rec, "weapons")},
            {"skill", skillTable(rec)}};
}

}  // namespace convert
