#pragma once
// The shop: an overlay over the hub listing the goods of the shop's table, one goods row each with what
// the goods is as it will arrive (level, category, stat and skill, or description), its stars, and a buy
// button with the unit price under it. A tap on the button buys one unit when the balance covers the
// price; a tap on the icon opens the goods' card. The rows show the catalogue, which no purchase changes,
// so they are never rebuilt.
#include <memory>
#include <string>
#include <vector>

#include "app/layers/dialogs/DialogLayer.h"
#include "app/tables/dataProp.h"

class ShopLayer : public DialogLayer {
public:
    static constexpr const char* kBoughtToast = "购买成功";
    static constexpr const char* kBuyFont = "res/cui/newui/font2.fnt";
    static constexpr const char* kBuyButtonName = "buyButton";
    static constexpr const char* kPriceName = "price";

    ShopLayer();
    static std::shared_ptr<ShopLayer> createShopLayer();

    // The analytics events a purchase of the goods sends: by its quality with the grant, then by the goods
    // after the charge.
    static std::vector<std::string> purchaseEvents(int goodsID);

    // The goods row of one shop row, its buy button and icon wired to this overlay.
    engine::ui::WidgetPtr buildRow(const dataProp::ShopRow& row);

private:
    void addBuyButton(engine::ui::Widget* row, const dataProp::ShopRow& shopRow);
    void openCard(int goodsID);
    void buy(const dataProp::ShopRow& row);
};
