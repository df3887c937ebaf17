/*
 * Describes the five converters and hands them out by name. Each factory function fills a
 * Converter by position: its names, the tables to read, the function that builds from them and the
 * getters to write, then a flag and extra code. The enemy converter alone sets that flag and
 * brings code of its own.
 */
#include "convert/Converters.h"

#include <map>

#include "convert/EnemyTables.h"
#include "convert/LevelTables.h"
#include "convert/PlayerTables.h"
#include "convert/PropTables.h"
#include "convert/Stop.h"

namespace convert {
namespace {

// `table` is spliced into the expression the getter returns: "body" becomes detail::loaded().body.
Getter byId(const std::string& name, const std::string& type, const std::string& table) {
    return {name, type, "detail::loaded()." + table, true};
}

// Region and position depend on the visible size, so their getters read detail::screen() instead
// of detail::loaded(), and the text at the end defines the screenTables function that computes
// both.
Converter enemy() {
    return {"makeDataEnemy",
            "dataEnemy",
            "enemy",
            kEnemyTables,
            [](const AuthoringRecord& rec) {
                // buildEnemyTable gives a single table, so it is wrapped in a list of one named
                // entry; the other converters pass their build functions directly.
                return std::vector<std::pair<std::string, tabletext::Table>>{{"enemy", buildEnemyTable(rec)}};
            },
            {byId("getEnemy", "EnemyRecord", "enemy"),
             {"getRegion", "Region", "detail::screen().region", true},
             {"getPosition", "Position", "detail::screen().position", true}},
            true,
            "// data1's regions and spawn points, worked out for one visible screen.\n"
            "ScreenTables screenTables(engine::Size visible) {\n"
            "    return {region(visible.width, visible.height), position(visible.width, visible.height)};\n"
            "}\n\n"};
}

Converter level() {
    return {"makeDataLevel", "dataLevel", "level", kLevelTables, buildLevelTables,
            {byId("getLevel", "LevelRow", "level"), byId("getLevelInfo", "LevelInfoRow", "levelInfo"),
             byId("getLevelLeave", "LevelLeaveRow", "levelLeave"), byId("getLeaveChild", "LeaveChildRow", "leaveChild"),
             byId("getSpecialWave", "SpecialWaveRow", "specialWave")},
            false, ""};
}

// Body, wingman and weapons share the row type tables::FiringRow, which lets slotDamagePerSecond
// in Plane.cpp take any of the three tables.
Converter player() {
    return {"makeDataPlayer", "dataPlayer", "player", kPlayerTables, buildPlayerTables,
            {byId("getBody", "tables::FiringRow", "body"), byId("getWingman", "tables::FiringRow", "wingman"),
             byId("getWeapons", "tables::FiringRow", "weapons"), byId("getSkill", "tables::SkillRow", "skill")},
            false, ""};
}

// The lottery getters are spelled out because byId would set their last field to true.
Converter prop() {
    return {"makeDataProp", "dataProp", "prop", kPropTables, buildPropTables,
            {byId("getPlayerEquip", "PlayerEquipRow", "playerEquip"), byId("getProp", "PropRow", "prop"),
             byId("getUpgrade", "UpgradeRow", "upgrade"), byId("getEquimentUp", "EquimentUpRow", "equimentUp"),
             byId("getReward", "RewardRow", "reward"), byId("getShop", "ShopRow", "shop"),
             {"getLottery", "Lottery", "detail::loaded().lottery", false},
             {"getLottery2", "Lottery2", "detail::loaded().lottery2", false}},
            false, ""};
}

Converter task() {
    return {"makeDataTask", "dataTask", "task", kTaskTables, buildTaskTables,
            {byId("getTask1", "LevelTaskRow", "task1"), byId("getTask2", "LevelTaskRow", "task2"),
             byId("getTask3", "ItemLevelTaskRow", "task3"), byId("getTask4", "DailyDiamondTaskRow", "task4"),
             byId("getTask5", "DailyEnergyTaskRow", "task5")},
            false, ""};
}

}  // namespace

// The map is built whole on the first call and lives until the program ends, so the returned
// reference stays valid. Each key repeats the first string of its converter and nothing compares
// the two, so change them together.
const Converter& converterNamed(const std::string& name) {
    static const std::map<std::string, Converter> all = {{"makeDataEnemy", enemy()},
                                                          {"makeDataLevel", level()},
                                                          {"makeDataPlayer", player()},
                                                          {"makeDataProp", prop()},
                                                          {"makeDataTask", task()}};
    auto it = all.find(name);
    // The return below relies on stop not coming back, since `it` is then the end of the map.
    if (it == all.end()) stop("there is no converter " + name);
    return it->second;
}

}  // namespace convert
