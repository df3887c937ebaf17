/*
 * Builds one complete gun record from a weapon row and the bullet type and queue rows it leads to.
 * buildGun is the entry point: it finds the weapon row, lets a weapon set's overrides replace or
 * add to its values, converts seconds to frames, and nests the results of bulletType and
 * bulletQueue. The side decides the default angle, which extra columns are written, and whether a
 * firing rate is worked out. Rows that cannot be found stop the run, except a bullet trace, which
 * is then left out.
 */
#include "convert/Guns.h"

#include "convert/Frames.h"
#include "convert/Stop.h"

namespace convert {
namespace {

// Takes the id separately from the referring row because it may come from a weapon set's override
// instead of that row's own column.
const AuthoringRow& namedRow(const AuthoringTable& table, std::int64_t id, const AuthoringRow& by,
                             const std::string& column) {
    const AuthoringRow* r = table.find(id);
    if (!r) stop(by.where() + ": " + column + " " + idText(id) + " names no row of " + table.file());
    return *r;
}

tabletext::Table bulletType(const GunSources& from, const AuthoringRow& w, std::int64_t typeId, GunSide side) {
    const AuthoringRow& t = namedRow(from.bulletType, typeId, w, "bulletTypeID");
    tabletext::Table out;
    t.copyText(out, "texture");
    t.copyNumber(out, "quantity");
    t.copyNumber(out, "scaleX");
    t.copyNumber(out, "scaleY");
    t.copyNumber(out, "attack");
    // delay and isSeek are read from the weapon row though they end up in the bullet record, so
    // two guns sharing a bullet type can differ in them.
    out.set("delay", w.has("delay") ? framesDown(w.number("delay")) : 0.0);
    double rate = t.number("rate");
    if (t.has("initTime") && t.has("initRate")) {
        double initRate = t.number("initRate");
        double frames = framesDown(t.number("initTime"));
        // The frame count is the divisor below. An initTime of 0.01 s rounds down to 0 frames and
        // is stopped here.
        if (frames < 1) stop(t.where() + ": initTime must come to at least one frame");
        out.set("initRate", initRate);
        out.set("rate", rate);
        // Change of rate per frame: from initRate 4 to rate 10 over 0.5 s, or 30 frames, gives 6 /
        // 30 = 0.2. It is negative when the bullet slows down.
        out.set("acc", (rate - initRate) / frames);
    } else {
        out.set("initRate", rate);
        out.set("rate", rate);
        out.set("acc", 0.0);
    }
    t.copyNumber(out, "hp");
    w.copyNumber(out, "isSeek");
    if (side == GunSide::Enemy && t.has("bulletTraceID") && from.bulletTrace) {
        if (const AuthoringRow* trace = from.bulletTrace->find(t.id("bulletTraceID")))
            out.set("bulletTrace", from.bulletTrace->unchangedRow(*trace));
    }
    return out;
}

tabletext::Table bulletQueue(const GunSources& from, const AuthoringRow& w, std::int64_t queueId, GunSide side) {
    const AuthoringRow& q = namedRow(from.bulletQueue, queueId, w, "bulletQueueID");
    tabletext::Table out;
    for (const char* c : {"shape", "distance", "quantity", "interval", "radius", "angle"}) q.copyNumber(out, c);
    if (side == GunSide::Enemy) {
        q.copyNumber(out, "rotation");
        q.copyNumber(out, "isDisperse");
    } else {
        double shape = q.number("shape");
        // The range is tested first, so the cast to int sees only values from 1 to 5 and serves to
        // reject fractions such as 2.5.
        if (shape < 1 || shape > 5 || shape != static_cast<int>(shape))
            stop(q.where() + ": shape " + idText(static_cast<std::int64_t>(shape)) + " is not one of 1 to 5");
    }
    return out;
}

// Bullets a second of a player gun, from the designers' seconds (not the rounded frames).
double bulletsPerSecond(const AuthoringRow& w, const AuthoringRow& q) {
    double n = q.number("quantity");
    // For shape 3 the count is multiplied by radius over interval: quantity 2, radius 90 and
    // interval 30 count as 6 bullets a shot.
    if (q.number("shape") == 3) n = n * q.number("radius") / q.number("interval");
    double f = w.number("shootFrequence");
    if (f <= 0) stop(w.where() + ": shootFrequence must be above 0");
    if (w.has("shootQuantity") && w.has("shootResumeTime")) {
        double shots = w.number("shootQuantity");
        // One burst has a gap of f between its shots and then the resume time. With 5 shots, f 0.2
        // and a resume time of 1.2 a cycle lasts 0.2 * 4 + 1.2 = 2 seconds, so the result is 2.5 *
        // n instead of 5 * n.
        return n * shots / (f * (shots - 1) + w.number("shootResumeTime"));
    }
    return n / f;
}

}  // namespace

std::string idText(std::int64_t id) { return std::to_string(id); }

tabletext::Table buildGun(const GunSources& from, std::int64_t weaponId, double x, double y, GunSide side,
                          const SetOverrides& set) {
    const AuthoringRow* found = from.weapon.find(weaponId);
    if (!found) {
        std::string line = side == GunSide::Enemy ? "Oh shit! Cann't found the weapon id is " : "Oh shit! Cann't found weapon id is ";
        stopWithLine(line + idText(weaponId) + "\n", from.weapon.file() + ": no row for the weapon id " + idText(weaponId));
    }
    const AuthoringRow& w = *found;
    std::int64_t typeId = set.bulletTypeID ? *set.bulletTypeID : w.id("bulletTypeID");
    std::int64_t queueId = set.bulletQueueID ? *set.bulletQueueID : w.id("bulletQueueID");

    tabletext::Table gun;
    gun.set("x", x);
    gun.set("y", y);
    gun.set("angle", w.has("angle") ? w.number("angle") : (side == GunSide::Enemy ? 180.0 : 0.0));
    w.copyNumber(gun, "isLock");
    double frequence = framesDown(w.number("shootFrequence"));
    gun.set("time", frequence);
    double first = framesDown(w.number("shootFirstTime"));
    // Each part is rounded down on its own before adding: 0.51 s twice gives 30 + 30 = 60 frames,
    // where the sum of 1.02 s would give 61.
    if (set.shootFirstTime) first += framesDown(*set.shootFirstTime);
    gun.set("shootFirstTime", first);
    gun.set("shootFrequence", frequence);
    w.copyNumber(gun, "shootQuantity");
    if (w.has("shootResumeTime")) {
        double resume = framesDown(w.number("shootResumeTime"));
        if (set.shootResumeTime) resume += framesDown(*set.shootResumeTime);
        gun.set("shootResumeTime", resume);
    } else if (set.shootResumeTime) {
        // A set can only lengthen a resume time the gun already has, so there is nothing to add to
        // here and the run stops.
        stop(w.where() + ": its weapon set adds a shootResumeTime to a gun that has none");
    }
    gun.set("shootWait", w.has("shootWait") ? w.number("shootWait") : 0.0);
    w.copyNumber(gun, "isDisperse");
    gun.set("disperseDelay", w.has("disperseDelay") ? framesDown(w.number("disperseDelay")) : 0.0);
    w.copyNumber(gun, "isEfficacy");
    // PlayerTables.cpp adds up this entry for each set, so it has to be present on every player
    // gun.
    if (side == GunSide::Player)
        gun.set("bulletQuantity", bulletsPerSecond(w, namedRow(from.bulletQueue, queueId, w, "bulletQueueID")));
    gun.set("bulletType", bulletType(from, w, typeId, side));
    gun.set("bulletQueue", bulletQueue(from, w, queueId, side));
    return gun;
}

}  // namespace convert
