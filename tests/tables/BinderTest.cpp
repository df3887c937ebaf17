/*
 * Feeds small or altered table texts to the binders of the level and item modules and checks what
 * they refuse. A sound row must bind; a broken one must throw a BindError whose message leads to
 * the table, and in the checked cases to the row and key. Level texts are built from scratch by
 * levelWith, while item texts are the shipped ones with a single value replaced.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tables/dataLevel.h"
#include "app/tables/dataProp.h"
#include "tablewriter/TableText.h"

namespace {

// Binds a fixture level table through the level module's own binder.
std::string levelBindError(const std::string& levelText) {
    const std::string empty = "{\n}\n\n";
    // The binder gets all five level tables by name; the four not under test are empty but
    // present, so an error can come from the level text alone.
    const tables::TableText record[] = {{"level", levelText}, {"levelInfo", empty}, {"levelLeave", empty},
                                        {"leaveChild", empty}, {"specialWave", empty}};
    try {
        dataLevel::detail::bind(record);
    } catch (const tabletext::BindError& e) {
        return e.what();
    }
    // An empty string means the text was bound. Exceptions of another type are not caught and fail
    // the test.
    return "";
}

const char* kEntry = "{enemyID = 10001, positionID = 9, time = 60, }";

// Builds row 7 with one wave holding one entry. rowExtra lands among the row's keys and waveExtra
// among the wave's, so a test can spoil either level of nesting.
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
    // The unknown key sits inside an entry, yet the message must still name the row around it.
    EXPECT_NE(levelBindError(cases[0].text).find("table level, row 7"), std::string::npos);
}

// A negative price or growth would pay the player for buying, or take from a sale: the item table refuses it.
TEST(Binder, RefusesNegativePricesAndGrowthsInTheItemTable) {
    struct Case {
        const char* table;
        const char* from;
        const char* to;
        const char* says;
    } cases[] = {
        {"playerEquip", "pay = 20000,", "pay = -1,", "table playerEquip, row 1: \"pay\" holds -1"},
        {"playerEquip", "sell = 500,", "sell = -5,", "table playerEquip, row 1: \"sell\" holds -5"},
        {"playerEquip", "growthAttack = 8.5,", "growthAttack = -8.5,", "table playerEquip, row 1: \"growthAttack\" holds -8.5"},
        {"shop", "pay = 100000,", "pay = -100000,", "table shop, row 1: \"pay\" holds -100000"},
    };
    const auto shipped = dataProp::tableTexts();
    for (const Case& c : cases) {
        // A new copy for each case, so the value spoiled in one does not reach the next.
        std::vector<tables::TableText> record(shipped.begin(), shipped.end());
        std::string changed;
        for (auto& t : record) {
            if (t.name != c.table) continue;
            // changed is declared outside this loop, so the edited text still exists when bind
            // reads it, even if t.text merely refers to it.
            changed = std::string(t.text);
            const auto at = changed.find(c.from);
            // If the shipped table no longer holds the searched text, the test stops here instead
            // of binding an unchanged table.
            ASSERT_NE(at, std::string::npos) << c.from;
            // find gave the first match in the text, which is why the expected messages all speak
            // of row 1.
            changed.replace(at, std::string_view(c.from).size(), c.to);
            t.text = changed;
        }
        std::string error;
        try {
            dataProp::detail::bind(record);
        } catch (const tabletext::BindError& e) {
            error = e.what();
        }
        // If nothing was thrown, error is still empty and the search fails, so a table accepted
        // with a negative value fails the test.
        EXPECT_NE(error.find(c.says), std::string::npos) << c.to << ": " << error;
    }
}
