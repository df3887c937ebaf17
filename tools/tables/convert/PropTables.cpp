/*
 * Writes the prop and task tables, nearly all of them row for row. Both build functions walk their
 * list of names and give each table to unchangedTable, which looks up the columns in
 * columnsOfTables. The exception is `lottery`, which regroupLottery rearranges by quality. The
 * name lists thus decide both which tables are written and in what order.
 */
#include "convert/PropTables.h"

#include <map>

namespace convert {

const std::vector<std::string> kPropTables = {"playerEquip", "prop", "upgrade", "equimentUp",
                                              "reward",      "shop", "lottery", "lottery2"};
const std::vector<std::string> kTaskTables = {"task1", "task2", "task3", "task4", "task5"};

// Columns other than quality and probability stay behind.
tabletext::Table regroupLottery(const AuthoringTable& lottery) {
    tabletext::Table out;
    for (const AuthoringRow& r : lottery.rows()) {
        std::int64_t quality = r.id("quality");
        tabletext::Table item;
        item.set("id", r.id());
        item.set("probability", r.number("probability"));
        tabletext::Table list;
        // Takes the list gathered so far for this quality, appends the item and stores the list
        // again. Rows 7, 8 and 9 with qualities 2, 3 and 2 end as quality 2 holding items 7 and 9,
        // and quality 3 holding item 8, in row order.
        if (const tabletext::Value* existing = out.find(quality)) list = existing->table();
        list.set(static_cast<std::int64_t>(list.size() + 1), std::move(item));
        out.set(quality, std::move(list));
    }
    return out;
}

namespace {

using Kind = ColumnSpec::Kind;

// The columns of the tables written through unchanged, as the game reads them.
const std::map<std::string, std::vector<ColumnSpec>>& columnsOfTables() {
    // Spells out a run of numbered columns: "price" with 5 gives price1 to price5.
    auto numbered = [](const std::string& prefix, int count) {
        std::vector<ColumnSpec> out;
        for (int n = 1; n <= count; ++n) out.push_back({prefix + std::to_string(n), Kind::Whole});
        return out;
    };
    // The first list is taken by value because it is extended and returned.
    auto joined = [](std::vector<ColumnSpec> a, const std::vector<ColumnSpec>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // Built on the first call and kept for the rest of the run, which is why a reference to it can
    // be returned.
    static const std::map<std::string, std::vector<ColumnSpec>> columns = {
        {"playerEquip",
         {{"name", Kind::Text}, {"describe", Kind::Text}, {"quality"}, {"type"}, {"minLevel"}, {"maxLevel"},
          {"initAttack", Kind::Number}, {"growthAttack", Kind::Number}, {"experience"}, {"buyLevel"}, {"pay"},
          {"sell"}, {"onekeyConsolidateDiamond"}, {"onekeyUpdradeDiamond"}, {"skillId"}}},
        {"prop",
         {{"name", Kind::Text}, {"describe", Kind::Text}, {"quality"}, {"type", Kind::Whole, false},
          {"experience", Kind::Whole, false}, {"sell", Kind::Whole, false}}},
        {"upgrade", joined(numbered("experience", 5), numbered("price", 5))},
        {"equimentUp", joined({{"afterID"}, {"diamond"}, {"level"}}, numbered("material", 4))},
        {"reward", {{"name", Kind::Text}, {"num", Kind::Number}}},
        {"shop", {{"goodsID"}, {"pay"}}},
        {"lottery2", {{"probability", Kind::Number}, {"quality"}}},
        {"task1", {{"level"}, {"star"}, {"diamond"}, {"describe", Kind::Text}}},
        {"task2", {{"level"}, {"star"}, {"diamond"}, {"describe", Kind::Text}}},
        {"task3", {{"level"}, {"diamond"}, {"describe", Kind::Text}}},
        {"task4", {{"num"}, {"diamond"}, {"describe", Kind::Text}}},
        {"task5", {{"num"}, {"energy"}, {"describe", Kind::Text}}},
    };
    return columns;
}

tabletext::Table unchangedTable(const AuthoringRecord& rec, const std::string& name) {
    // at() throws for a name without an entry, so a table added to kPropTables or kTaskTables
    // needs its columns listed above too.
    return rec.table(name).unchanged(columnsOfTables().at(name));
}

}  // namespace

std::vector<std::pair<std::string, tabletext::Table>> buildPropTables(const AuthoringRecord& rec) {
    std::vector<std::pair<std::string, tabletext::Table>> out;
    // `lottery` has no entry in columnsOfTables and must take the first branch. `lottery2` is a
    // separate table and is written row by row.
    for (const std::string& name : kPropTables)
        out.emplace_back(name, name == "lottery" ? regroupLottery(rec.table(name)) : unchangedTable(rec, name));
    return out;
}

std::vector<std::pair<std::string, tabletext::Table>> buildTaskTables(const AuthoringRecord& rec) {
    std::vector<std::pair<std::string, tabletext::Table>> out;
    for (const std::string& name : kTaskTables) out.emplace_back(name, unchangedTable(rec, name));
    return out;
}

}  // namespace convert
