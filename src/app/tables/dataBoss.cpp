/*
 * Binds the two boss tables, forms and reward counts, from their texts once, and answers lookups
 * by id with copies. A table of the wrong shape is refused while binding, so the getters can rely
 * on the shape.
 */
#include "app/tables/dataBoss.h"

namespace dataBoss {
namespace detail {
namespace {

using tabletext::RowReader;

BossPart bindPart(RowReader r) {
    BossPart p;
    p.name = r.string("name");
    p.isLock = r.integer("isLock");
    RowReader ids = r.nested("id");
    for (auto [boss, part] : ids.keyedIntegers()) p.id[boss] = part;
    ids.finish();
    RowReader hits = r.nested("hits");
    p.hits = hits.numberedStrings();
    hits.finish();
    RowReader changes = r.nested("changes");
    p.changes = changes.numberedStrings();
    changes.finish();
    r.finish();
    return p;
}

BossForms bindForms(RowReader r) {
    std::vector<RowReader> forms = r.numberedTables();
    // The loop below indexes exactly two forms, so any other number has to be refused first.
    if (forms.size() != 2) r.fail("a boss has " + std::to_string(forms.size()) + " forms where 2 belong");
    BossForms out;
    for (std::size_t f = 0; f < 2; ++f) {
        for (RowReader& part : forms[f].numberedTables()) out.forms[f].push_back(bindPart(part));
        forms[f].finish();
    }
    r.finish();
    return out;
}

std::array<int, 3> bindShower(RowReader r) {
    std::vector<int> counts = r.numberedIntegers();
    if (counts.size() != 3) r.fail("a shower holds " + std::to_string(counts.size()) + " counts where 3 belong");
    r.finish();
    return {counts[0], counts[1], counts[2]};
}

}  // namespace

Tables bind(std::span<const tables::TableText> record) {
    auto table = [&](std::string_view name) { return tables::parseModuleTable(record, "dataBoss", name); };
    Tables t;
    t.wData = tables::bindRows<BossForms>(table("wData"), "wData", bindForms);
    t.rewardData = tables::bindRows<std::array<int, 3>>(table("rewardData"), "rewardData", bindShower);
    return t;
}

const Tables& loaded() {
    // Parsed on the first call and then shared; if binding throws, nothing is kept and the next
    // call tries again.
    static const Tables tables = bind(tableTexts());
    return tables;
}

}  // namespace detail

std::optional<BossForms> getWData(int id) { return tables::rowOf(detail::loaded().wData, id); }

int dataRewardData(int id, int kind) {
    auto row = tables::rowOf(detail::loaded().rewardData, id);
    // `kind` counts from 1, so 1 reads counts[0]; an unknown id or kind gives 0.
    if (!row || kind < 1 || kind > 3) return 0;
    return (*row)[static_cast<std::size_t>(kind - 1)];
}

// Forces the binding now, so a bad table shows at load and not at the first lookup.
void load() { detail::loaded(); }

}  // namespace dataBoss
