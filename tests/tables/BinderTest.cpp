#include <gtest/gtest.h>

#include <string>

#include "app/tables/dataLevel.h"
#include "tabletext/TableText.h"

namespace {

// Binds a fixture level table through the level module's own binder.
std::string levelBindError(const std::string& levelText) {
    const std::string empty = "{\n}\n\n";
    const tables::TableText record[] = {{"level", levelText}, {"levelInfo", empty}, {"levelLeave", empty},
                                        {"leaveChild", empty}, {"specialWave", empty}};
    try {
        dataLevel::detail::bind(record);
    } catch (const tabletext::BindError& e) {
        return e.what();
    }
    return "";
}

const char* kEntry = "{enemyID = 10001, positionID = 9, time = 60, }";

std::string levelWith(const std::string& entry, const std::string& waveExtra = "", const std::string& rowExtra = "") {
    return "{\n\t[7] = {sceneID = 1, " + rowExtra + "[1] = {hpFactor = 0.5, bulletAttackFactor = 0.6, " + waveExtra +
           "[1] = " + entry + ", }, }, \n}\n\n";
}

}  // namespace

TEST(Binder, AcceptsASoundRow) { EXPECT_EQ(levelBindError(levelWith(kEntry)), ""); }

TEST(Binder, RejectsBrokenRowsNamingTableAndRow) {
    struct Case {
        std::string text;
        const char* says;
    } cases[] = {
        {levelWith("{enemyID = 10001, positionID = 9, time = 60, speed = 3, }"), "unknown key speed"},
        {levelWith("{enemyID = 10001, positionID = 9, }"), "\"time\" is missing"},
        {levelWith("{enemyID = 10001, positionID = 9, time = 60.5, }"), "60.5 where a whole number belongs"},
        {levelWith("{enemyID = \"10001\", positionID = 9, time = 60, }"), "holds a string where a number belongs"},
        {levelWith(kEntry, "[3] = " + std::string(kEntry) + ", "), "[3] is not part of the numbered list 1..1"},
        {levelWith(kEntry, "", "boss = 1, "), "unknown key boss"},
        {"{\n\tname = {sceneID = 1, }, \n}\n\n", "only ids belong"},
        {"{\n\t[7] = {sceneID = 1, [1] = {hpFactor = 0.5, bulletAttackFactor = 0.6, [1] = {enemyID = 1, }",
         "table level"},
    };
    for (const Case& c : cases) {
        std::string error = levelBindError(c.text);
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_NE(error.find("level"), std::string::npos) << error;
    }
    EXPECT_NE(levelBindError(cases[0].text).find("table level, row 7"), std::string::npos);
}
