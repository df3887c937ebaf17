/*
 * Binds the item catalogue: most tables become a map from id to one record, while the two lottery
 * tables take their own shapes, a list per quality and a gapless sequence. The upgrade row also
 * offers lookup by quality over its numbered fields. Everything is bound together on first use, so
 * one bad table stops the whole set from loading.
 */
#include "app/tables/dataProp.h"

#include <string>

namespace dataProp {

// Quality 1 maps to index 0 and quality 5 to index 4; outside 1 to 5 the result is 0, which a
// caller cannot tell from a stored 0.
int UpgradeRow::experience(int quality) const {
    const int byQuality[] = {experience1, experience2, experience3, experience4, experience5};
    return quality >= 1 && quality <= 5 ? byQuality[quality - 1] : 0;
}

// Same mapping and same 0 outside the range as experience, so a price of 0 may also mean an
// unknown quality.
int UpgradeRow::price(int quality) const {
    const int byQuality[] = {price1, price2, price3, price4, price5};
    return quality >= 1 && quality <= 5 ? byQuality[quality - 1] : 0;
}

namespace detail {
namespace {

using tabletext::RowReader;

PlayerEquipRow bindPlayerEquip(RowReader r) {
    PlayerEquipRow e;
    e.name = r.string("name");
    e.describe = r.string("describe");
    e.quality = r.integer("quality");
    e.type = r.integer("type");
    e.minLevel = r.integer("minLevel");
    e.maxLevel = r.integer("maxLevel");
    e.initAttack = r.number("initAttack");
    e.growthAttack = r.amount("growthAttack");
    e.experience = r.integer("experience");
    e.buyLevel = r.integer("buyLevel");
    e.pay = r.wholeAmount("pay");
    e.sell = r.wholeAmount("sell");
    e.onekeyConsolidateDiamond = r.integer("onekeyConsolidateDiamond");
    e.onekeyUpdradeDiamond = r.integer("onekeyUpdradeDiamond");
    e.skillId = r.integer("skillId");
    r.finish();
    return e;
}

// Type, experience and sell are read as optionals, so an item lacking one stays distinct from an
// item whose value is 0.
PropRow bindProp(RowReader r) {
    PropRow p;
    p.name = r.string("name");
    p.describe = r.string("describe");
    p.quality = r.integer("quality");
    p.type = r.optInteger("type");
    p.experience = r.optInteger("experience");
    p.sell = r.optWholeAmount("sell");
    r.finish();
    return p;
}

// Pointer arrays tie the numbered keys to the separate members: at q = 3 the keys experience3 and
// price3 are stored through index 2 into u.experience3 and u.price3. Both arrays and the loop
// bound have to change together if a quality is added.
UpgradeRow bindUpgrade(RowReader r) {
    UpgradeRow u;
    int* experience[] = {&u.experience1, &u.experience2, &u.experience3, &u.experience4, &u.experience5};
    int* price[] = {&u.price1, &u.price2, &u.price3, &u.price4, &u.price5};
    for (int q = 1; q <= 5; ++q) {
        *experience[q - 1] = r.integer("experience" + std::to_string(q));
        *price[q - 1] = r.integer("price" + std::to_string(q));
    }
    r.finish();
    return u;
}

EquimentUpRow bindEquimentUp(RowReader r) {
    EquimentUpRow u;
    u.afterID = r.integer("afterID");
    u.diamond = r.integer("diamond");
    u.level = r.integer("level");
    u.material1 = r.integer("material1");
    u.material2 = r.integer("material2");
    u.material3 = r.integer("material3");
    u.material4 = r.integer("material4");
    r.finish();
    return u;
}

RewardRow bindReward(RowReader r) {
    RewardRow w{r.string("name"), r.number("num")};
    r.finish();
    return w;
}

ShopRow bindShop(RowReader r) {
    ShopRow s{r.integer("goodsID"), r.wholeAmount("pay")};
    r.finish();
    return s;
}

// Walks the rows directly because the row's key is the quality and its content is a whole list,
// not one record.
Lottery bindLottery(const tabletext::Table& table) {
    Lottery out;
    tabletext::forEachRow(table, "lottery", [&](int quality, RowReader r) {
        for (RowReader& item : r.numberedTables()) {
            // The map entry is created by the first push, so a quality whose row holds no items
            // gets no key at all.
            out[quality].push_back(LotteryEntry{item.integer("id"), item.number("probability")});
            item.finish();
        }
        r.finish();
    });
    return out;
}

// Rows pass through a map first so that they can be put in key order and checked; row i ends up at
// index i - 1.
Lottery2 bindLottery2(const tabletext::Table& table) {
    std::map<int, Lottery2Entry> rows = tables::bindRows<Lottery2Entry>(table, "lottery2", [](RowReader r) {
        Lottery2Entry e{r.number("probability"), r.integer("quality")};
        r.finish();
        return e;
    });
    Lottery2 out;
    for (int i = 1; rows.count(i); ++i) out.push_back(rows[i]);
    // The loop stops at the first missing key, so a size mismatch reveals a gap or a key below 1:
    // keys 1, 2, 4 give two entries against three rows and throw. An empty table passes.
    if (out.size() != rows.size()) throw tabletext::BindError("table lottery2: its rows must run 1..n without a gap");
    return out;
}

}  // namespace

Tables bind(std::span<const tables::TableText> record) {
    auto table = [&](std::string_view name) { return tables::parseModuleTable(record, "dataProp", name); };
    Tables t;
    t.playerEquip = tables::bindRows<PlayerEquipRow>(table("playerEquip"), "playerEquip", bindPlayerEquip);
    t.prop = tables::bindRows<PropRow>(table("prop"), "prop", bindProp);
    t.upgrade = tables::bindRows<UpgradeRow>(table("upgrade"), "upgrade", bindUpgrade);
    t.equimentUp = tables::bindRows<EquimentUpRow>(table("equimentUp"), "equimentUp", bindEquimentUp);
    t.reward = tables::bindRows<RewardRow>(table("reward"), "reward", bindReward);
    t.shop = tables::bindRows<ShopRow>(table("shop"), "shop", bindShop);
    t.lottery = bindLottery(table("lottery"));
    t.lottery2 = bindLottery2(table("lottery2"));
    return t;
}

const Tables& loaded() {
    static const Tables tables = bind(tableTexts());
    return tables;
}

}  // namespace detail

void load() { detail::loaded(); }

}  // namespace dataProp
