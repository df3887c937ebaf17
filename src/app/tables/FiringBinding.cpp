/*
 * Builds firing records from table rows, one binder per record. A player's row goes from
 * bindFiringRow through bindPlayerSet to the guns, an enemy's starts at bindEnemyGuns, and both
 * meet in bindWeapon, which binds the bullet and its queue. The side passed down decides which
 * optional fields are looked up. Each binder reads its fields first and calls finish on its reader
 * last.
 */
#include "app/tables/FiringBinding.h"

#include <string>

namespace tables {
namespace {

BulletType bindBulletType(tabletext::RowReader r, FiringSide side) {
    BulletType b;
    b.texture = r.string("texture");
    b.quantity = r.optInteger("quantity");
    b.scaleX = r.number("scaleX");
    b.scaleY = r.number("scaleY");
    b.attack = r.number("attack");
    b.delay = r.integer("delay");
    b.initRate = r.number("initRate");
    b.rate = r.number("rate");
    b.acc = r.number("acc");
    b.hp = r.number("hp");
    b.isSeek = r.integer("isSeek");
    // For a player's bullet the path is not even looked up, so bulletTrace stays empty.
    if (side == FiringSide::Enemy) {
        if (auto t = r.optNested("bulletTrace")) {
            b.bulletTrace = BulletTrace{t->number("rateX"), t->number("rateY")};
            t->finish();
        }
    }
    r.finish();
    return b;
}

BulletQueue bindBulletQueue(tabletext::RowReader r, FiringSide side) {
    BulletQueue q;
    q.shape = r.integer("shape");
    q.distance = r.number("distance");
    q.quantity = r.integer("quantity");
    q.interval = r.number("interval");
    q.radius = r.number("radius");
    q.angle = r.number("angle");
    // Both stay optional because absence has a meaning of its own: shoot tests whether isDisperse
    // is there, not its value, and slot takes a missing rotation as 0.
    if (side == FiringSide::Enemy) {
        q.rotation = r.optNumber("rotation");
        q.isDisperse = r.optInteger("isDisperse");
    }
    r.finish();
    return q;
}

// Takes the reader by reference since the caller goes on with it: bindPlayerSet still reads the
// bullet count and the laser from the same row, and both callers finish it themselves.
std::vector<Weapon> bindGuns(tabletext::RowReader& r, FiringSide side) {
    std::vector<Weapon> guns;
    for (tabletext::RowReader& g : r.numberedTables()) guns.push_back(bindWeapon(g, side));
    return guns;
}

}  // namespace

// The clock's own fields, state and c, are not read and keep their defaults, while time comes from
// the table.
Weapon bindWeapon(tabletext::RowReader r, FiringSide side) {
    Weapon w;
    w.x = r.number("x");
    w.y = r.number("y");
    w.angle = r.number("angle");
    w.isLock = r.integer("isLock");
    w.time = r.integer("time");
    w.shootFirstTime = r.integer("shootFirstTime");
    w.shootFrequence = r.integer("shootFrequence");
    // A gun without bursts leaves these two empty instead of 0, so the two cases can be told
    // apart.
    w.shootQuantity = r.optInteger("shootQuantity");
    w.shootResumeTime = r.optInteger("shootResumeTime");
    w.shootWait = r.integer("shootWait");
    w.isDisperse = r.integer("isDisperse");
    w.disperseDelay = r.integer("disperseDelay");
    w.isEfficacy = r.integer("isEfficacy");
    // Stays empty for an enemy gun.
    if (side == FiringSide::Player) w.bulletQuantity = r.number("bulletQuantity");
    w.bulletType = bindBulletType(r.nested("bulletType"), side);
    w.bulletQueue = bindBulletQueue(r.nested("bulletQueue"), side);
    r.finish();
    return w;
}

WeaponSet bindPlayerSet(tabletext::RowReader r) {
    WeaponSet s;
    s.guns = bindGuns(r, FiringSide::Player);
    s.bulletQuantity = r.number("bulletQuantity");
    // A set without a beam leaves laser empty.
    if (auto l = r.optNested("laser")) {
        PlayerLaser laser;
        laser.texture = l->string("texture");
        laser.quantity = l->integer("quantity");
        laser.x = l->number("x");
        laser.y = l->number("y");
        laser.scaleX = l->number("scaleX");
        laser.attack = l->number("attack");
        l->finish();
        s.laser = laser;
    }
    r.finish();
    return s;
}

WeaponSet bindEnemyGuns(tabletext::RowReader r) {
    WeaponSet s;
    s.guns = bindGuns(r, FiringSide::Enemy);
    r.finish();
    return s;
}

FiringRow bindFiringRow(tabletext::RowReader r) {
    std::vector<tabletext::RowReader> sets = r.numberedTables();
    // The count is checked before the loop below indexes all five sets.
    if (sets.size() != 5) r.fail("a firing row holds " + std::to_string(sets.size()) + " sets where 5 belong");
    FiringRow row;
    // Table order becomes fire level order: sets[0] is what set(1) returns, and sets[4] is the
    // super mode, set(5).
    for (std::size_t i = 0; i < 5; ++i) row.sets[i] = bindPlayerSet(sets[i]);
    r.finish();
    return row;
}

// Only parameter2 may be missing; it then stays empty rather than 0.
SkillRow bindSkill(tabletext::RowReader r) {
    SkillRow s;
    s.skillName = r.string("skillName");
    s.skillLevel = r.integer("skillLevel");
    s.parameter1 = r.number("parameter1");
    s.parameter2 = r.optNumber("parameter2");
    s.description = r.string("description");
    r.finish();
    return s;
}

}  // namespace tables
