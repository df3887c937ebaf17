/*
 * Filters the shop table down to goods that can be granted, and carries out a purchase. isSold is
 * the gate for both listing and buying, so a row taken from listRows passes the same test again in
 * buy. The purchase runs inside a Booking: grant writes the goods, the price is taken, and commit
 * decides the outcome.
 */
#include "app/layers/shop/ShopRules.h"

#include <string>

#include "app/layers/common/GoodsIcon.h"
#include "app/tables/Booking.h"
#include "app/tables/dataUser.h"
#include "app/tables/inventory.h"
#include "engine/Log.h"

namespace ShopRules {
namespace {

// Puts one unit of the goods into the profile; false when nothing was granted.
bool grant(int goodsID) {
    using GoodsIcon::GoodsKind;
    // The kinds named here return from inside the switch. Whatever is left falls out through
    // default and is handled as equipment, so a new kind without its own case would be looked up
    // as an equipment id.
    switch (GoodsIcon::kindOf(goodsID)) {
        case GoodsKind::Material: return !dataUser::addMaterial(goodsID).empty();
        case GoodsKind::Resource: return !dataUser::addResource(goodsID).empty();
        case GoodsKind::Bomb: dataUser::increaseBoomNum(1); return true;
        case GoodsKind::Shield: dataUser::increaseProtectNum(1); return true;
        case GoodsKind::None: return false;
        default: break;
    }
    const int id = GoodsIcon::equipmentIdOf(goodsID);
    const auto row = dataProp::getPlayerEquip(id);
    if (!row) return false;
    return !dataUser::addEquipment(
                {.uuid = {}, .id = id, .level = row->buyLevel, .experience = 0, .attack = statAtBuyLevel(id), .tag = 0})
                .empty();
}

}  // namespace

bool isSold(int goodsID) {
    if (GoodsIcon::kindOf(goodsID) == GoodsIcon::GoodsKind::None) return false;
    if (GoodsIcon::isEquipment(goodsID)) return dataProp::getPlayerEquip(GoodsIcon::equipmentIdOf(goodsID)).has_value();
    return dataProp::getProp(goodsID).has_value();
}

std::vector<dataProp::ShopRow> listRows() {
    std::vector<dataProp::ShopRow> rows;
    // Row numbers must run without gaps: with rows 1, 2 and 4 in the table the loop ends at 3, and
    // row 4 is not listed.
    for (int i = 1;; ++i) {
        const auto row = dataProp::getShop(i);
        if (!row) break;
        if (isSold(row->goodsID))
            rows.push_back(*row);
        else
            engine::logError("shop: row " + std::to_string(i) + " sells goods " + std::to_string(row->goodsID) +
                             ", which the shop cannot sell; the row is left out");
    }
    return rows;
}

double statAtBuyLevel(int equipmentId) {
    const auto row = dataProp::getPlayerEquip(equipmentId);
    return row ? inventory::statAt(equipmentId, row->buyLevel) : 0;
}

Purchase buy(const dataProp::ShopRow& row) {
    if (!isSold(row.goodsID)) return Purchase::NotSold;
    // A balance equal to the price is enough: 50 buys at a price of 50.
    if (dataUser::getDiamond() < row.pay) return Purchase::TooFewDiamonds;
    dataUser::Booking booking;
    if (!grant(row.goodsID)) {
        engine::logError("shop: goods " + std::to_string(row.goodsID) + " could not be granted; nothing is charged");
        return Purchase::NotSold;
    }
    dataUser::increaseDiamond(-row.pay);
    return booking.commit() ? Purchase::Bought : Purchase::NotSaved;
}

}  // namespace ShopRules
