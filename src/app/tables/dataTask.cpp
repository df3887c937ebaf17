/*
 * Binds the five task tables into maps by task id, one small binder per row shape. The first two
 * tables share a shape and a binder but keep separate maps, so a caller has to ask the right one.
 * Binding happens once, on first use or through load.
 */
#include "app/tables/dataTask.h"

namespace dataTask {
namespace detail {
namespace {

using tabletext::RowReader;

// Braces read the fields left to right into the members in declaration order; level, star and
// diamond are all ints, so swapping two would still compile.
LevelTaskRow bindLevelTask(RowReader r) {
    LevelTaskRow t{r.integer("level"), r.integer("star"), r.integer("diamond"), r.string("describe")};
    r.finish();
    return t;
}

ItemLevelTaskRow bindItemLevelTask(RowReader r) {
    ItemLevelTaskRow t{r.integer("level"), r.integer("diamond"), r.string("describe")};
    r.finish();
    return t;
}

DailyDiamondTaskRow bindDailyDiamondTask(RowReader r) {
    DailyDiamondTaskRow t{r.integer("num"), r.integer("diamond"), r.string("describe")};
    r.finish();
    return t;
}

DailyEnergyTaskRow bindDailyEnergyTask(RowReader r) {
    DailyEnergyTaskRow t{r.integer("num"), r.integer("energy"), r.string("describe")};
    r.finish();
    return t;
}

}  // namespace

Tables bind(std::span<const tables::TableText> record) {
    auto table = [&](std::string_view name) { return tables::parseModuleTable(record, "dataTask", name); };
    Tables t;
    t.task1 = tables::bindRows<LevelTaskRow>(table("task1"), "task1", bindLevelTask);
    t.task2 = tables::bindRows<LevelTaskRow>(table("task2"), "task2", bindLevelTask);
    t.task3 = tables::bindRows<ItemLevelTaskRow>(table("task3"), "task3", bindItemLevelTask);
    t.task4 = tables::bindRows<DailyDiamondTaskRow>(table("task4"), "task4", bindDailyDiamondTask);
    t.task5 = tables::bindRows<DailyEnergyTaskRow>(table("task5"), "task5", bindDailyEnergyTask);
    return t;
}

const Tables& loaded() {
    // Later calls return this same object; if bind throws, the next call starts over.
    static const Tables tables = bind(tableTexts());
    return tables;
}

}  // namespace detail

void load() { detail::loaded(); }

}  // namespace dataTask
