#include "convert/PropTables.h"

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
        if (const tabletext::Value* existing = out.find(quality)) list = existing->table();
        list.set(static_cast<std::int64_t>(list.size() + 1), std::move(item));
        out.set(quality, std::move(list));
    }
    return out;
}

std::vector<std::pair<std::string, tabletext::Table>> buildPropTables(const AuthoringRecord& rec) {
    std::vector<std::pair<std::string, tabletext::Table>> out;
    for (const std::string& name : kPropTables)
        out.emplace_back(name, name == "lottery" ? regroupLottery(rec.table(name)) : rec.table(name).unchanged());
    return out;
}

std::vector<std::pair<std::string, tabletext::Table>> buildTaskTables(const AuthoringRecord& rec) {
    std::vector<std::pair<std::string, tabletext::Table>> out;
    for (const std::string& name : kTaskTables) out.emplace_back(name, rec.table(name).unchanged());
    return out;
}

}  // namespace convert
