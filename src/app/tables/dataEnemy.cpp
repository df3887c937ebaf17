/*
 * Turns the module's text record into enemy records kept by id, and holds the regions and spawn
 * points that depend on the screen apart from them. The enemy table is bound once, on first use,
 * by handing each row and its nested tables down through small binders. The screen tables cannot
 * be built that way because they need a size, so load must run with the visible size before
 * anything reads them.
 */
#include "app/tables/dataEnemy.h"

#include "app/tables/FiringBinding.h"
#include "engine/Log.h"

namespace dataEnemy {
namespace detail {
namespace {

using tabletext::RowReader;

// The body's frame and the numbered jet tables sit side by side in one row, so a look without jets
// simply ends with an empty list.
EnemyLook bindLook(RowReader r) {
    EnemyLook look;
    look.texture = r.string("texture");
    for (RowReader& j : r.numberedTables()) {
        look.jets.push_back(Jet{j.string("texture"), j.number("x"), j.number("y"), j.number("angle")});
        j.finish();
    }
    r.finish();
    return look;
}

std::vector<Drop> bindDrops(RowReader r) {
    std::vector<Drop> out;
    for (RowReader& d : r.numberedTables()) {
        out.push_back(Drop{d.integer("rewardID"), d.number("rewardProbability")});
        d.finish();
    }
    r.finish();
    return out;
}

std::vector<EnemyBeam> bindBeams(RowReader r) {
    std::vector<EnemyBeam> out;
    for (RowReader& b : r.numberedTables()) {
        EnemyBeam beam;
        beam.firstShootTime = b.integer("firstShootTime");
        beam.shootFrequence = b.integer("shootFrequence");
        beam.delay = b.integer("delay");
        beam.texture = b.string("texture");
        beam.quantity = b.integer("quantity");
        beam.scaleX = b.number("scaleX");
        beam.attack = b.number("attack");
        beam.x = b.number("x");
        beam.y = b.number("y");
        b.finish();
        out.push_back(beam);
    }
    r.finish();
    return out;
}

// Trace is flat and is read and finished here; drops, look and beams go to binders that take the
// nested reader by value and finish it themselves.
EnemyRecord bindEnemy(RowReader r) {
    EnemyRecord e;
    e.hp = r.number("hp");
    e.attack = r.number("attack");
    e.scale = r.number("scale");
    e.hpBar = r.integer("hpBar");
    e.rate = r.number("rate");
    e.initRate = r.number("initRate");
    e.initTime = r.optInteger("initTime");
    e.regionID = r.integer("regionID");
    RowReader trace = r.nested("trace");
    e.trace = Trace{trace.integer("shape"), trace.number("distance"), trace.optNumber("angle")};
    trace.finish();
    e.isDisappear = r.integer("isDisappear");
    e.leave = bindDrops(r.nested("leave"));
    e.texture = bindLook(r.nested("texture"));
    e.weapon = tables::bindEnemyGuns(r.nested("weapon"));
    e.laser = bindBeams(r.nested("laser"));
    r.finish();
    return e;
}

// Starts as two empty maps; load writes through this reference, so a reference obtained earlier
// sees the filled tables.
ScreenTables& sizedScreen() {
    static ScreenTables tables;
    return tables;
}

bool& screenSized() {
    static bool sized = false;
    return sized;
}

}  // namespace

Tables bind(std::span<const tables::TableText> record) {
    Tables t;
    t.enemy = tables::bindRows<EnemyRecord>(tables::parseModuleTable(record, "dataEnemy", "enemy"), "enemy", bindEnemy);
    return t;
}

// The static is built by the first call only. If bind throws, it stays unbuilt and the next call
// binds again.
const Tables& loaded() {
    static const Tables tables = bind(tableTexts());
    return tables;
}

const ScreenTables& screen() {
    if (!screenSized()) {
        static bool told = false;
        if (!told) engine::logError("dataEnemy: regions and spawn points asked for before the screen size was known");
        told = true;
    }
    return sizedScreen();
}

}  // namespace detail

void load(engine::Size visible) {
    detail::loaded();
    // The first size wins: load at 640 x 960 and then at 480 x 800 leaves the tables worked out
    // for 640 x 960.
    if (detail::screenSized()) return;
    detail::sizedScreen() = screenTables(visible);
    // Set after the assignment, so if working out the tables throws, a later load can still try
    // again.
    detail::screenSized() = true;
}

}  // namespace dataEnemy
