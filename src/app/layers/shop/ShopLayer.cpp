/*
 * Shows the goods for sale as a list and turns presses into item cards or purchases. For each
 * entry of ShopRules::listRows(), the constructor has buildRow fill a GoodsRow from a spec, draw
 * the icon and attach the buy button. The handlers keep their own copy of the goods id or shop row
 * and do nothing once the layer is closing. A purchase is decided by ShopRules; this layer only
 * reacts to the result with a toast, tracking events and a refreshed top bar.
 */
#include "app/layers/shop/ShopLayer.h"

#include "AudioUtil.h"
#include "app/MyApp.h"
#include "app/layers/common/BackKey.h"
#include "app/layers/common/GoodsIcon.h"
#include "app/layers/common/GoodsRow.h"
#include "app/layers/shop/ShopRules.h"
#include "app/layers/common/Toast.h"
#include "app/tables/Booking.h"
#include "app/layers/common/TopLayer.h"
#include "colors.h"
#include "app/layers/common/ScreenWidgets.h"
#include "config.h"
#include "engine/BitmapLabel.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/BitmapText.h"
#include "engine/ui/WidgetLookup.h"

namespace {

constexpr double kToastSeconds = 1;
constexpr const char* kHotMarker = "remai.png";
constexpr int kHotGoods = 37;
constexpr engine::Vec2 kHotMarkerPlace{25, 115};
constexpr const char* kBombRowPicture = "dazhao.png";
constexpr double kBombRowPictureScale = 1.5;
constexpr const char* kBombCategory = "核弹";
constexpr const char* kNoSkill = "无";
constexpr const char* kBuyCaption = "购买";
// The buy button and its price stand at the row's right end (left, top from the row's top-left corner).
// The effect lines run to x 470, under the stars' line.
constexpr engine::Vec2 kBuyPos{474, 42};
constexpr double kBuyScale = 0.88;
constexpr engine::Vec2 kPricePos{474, 100};
// A six-figure price keeps clear of the row's right border at this size.
constexpr double kPriceScale = 0.9;

// What the row shows: equipment as it arrives (at its buyLevel, with its skill), other goods with their
// description.
GoodsRow::Spec goodsSpecOf(int goodsID) {
    if (GoodsIcon::isEquipment(goodsID)) {
        // The shop lists equipment under a goods id, but the equipment table is read by equipment
        // id, so the two must not be mixed up below.
        const int id = GoodsIcon::equipmentIdOf(goodsID);
        const auto equip = dataProp::getPlayerEquip(id);
        // An item without a table row is shown at level 1. The goods id stands in the uuid field,
        // since the row shows goods on offer and not an owned piece.
        GoodsRow::Spec spec = GoodsRow::equipmentSpec(std::to_string(goodsID), id, equip ? equip->buyLevel : 1, "攻击%d/s");
        spec.effectCaption = spec.skill ? "效果" : "";
        // Without a skill the caption is left empty and the effect line says so itself; with one,
        // the caption stands before the skill's effect.
        if (!spec.skill) spec.effect = kNoSkill;
        return spec;
    }
    GoodsRow::Spec spec;
    spec.uuid = std::to_string(goodsID);
    spec.propID = goodsID;
    spec.quality = GoodsIcon::qualityOf(goodsID);
    const GoodsIcon::GoodsArt art = GoodsIcon::artOf(goodsID);
    spec.type = art.kind == GoodsIcon::GoodsKind::Bomb ? kBombCategory : art.caption;
    // Goods missing from the table keep the spec's default name and effect, so the row still
    // appears.
    if (const auto goods = dataProp::getProp(goodsID)) {
        spec.name = goods->name;
        spec.effect = goods->describe;
    }
    return spec;
}

// The shop's captions are in the menus' blue, the owned-goods lists' in their own light blue.
GoodsRow::Spec specOf(int goodsID) {
    GoodsRow::Spec spec = goodsSpecOf(goodsID);
    spec.captionColor = FONT_COLOR::NORMAL_BLUE;
    return spec;
}

}  // namespace

ShopLayer::ShopLayer() {
    // Without the layout nothing else is set up, neither the list nor the back key.
    if (!loadUI(GAME_UI::N_SHOP_UI, "Panel_1")) return;
    onButton("Button_1", true, [this] { closeNow(); });
    auto* list = widget<engine::ui::ListView>("ListView_8");
    if (list)
        for (const dataProp::ShopRow& row : ShopRules::listRows()) list->pushBackCustomItem(buildRow(row));
    onBackKey(this, [] { MyApp::enterIndexScene(); });
}

std::shared_ptr<ShopLayer> ShopLayer::createShopLayer() { return engine::make<ShopLayer>(); }

engine::ui::WidgetPtr ShopLayer::buildRow(const dataProp::ShopRow& shopRow) {
    const int goodsID = shopRow.goodsID;
    engine::ui::LayoutPtr row = GoodsRow::create(specOf(goodsID));
    // The row stands still in the list: only its icon and its button take touches.
    row->setTouchEnabled(false);
    auto* icon = ScreenWidgets::find(row.get(), GoodsRow::kIcon);
    if (icon) {
        // The shop draws the shadow over the picture.
        const GoodsIcon::DrawnIcon drawn = GoodsIcon::drawGoodsIcon(icon, goodsID, GoodsIcon::ShadowPlace::Over);
        // The marker is a child of the icon's frame, so its place counts from the frame and it
        // moves with the row. Frame and picture are each tested before use, as drawing the icon
        // may yield neither.
        if (drawn.frame && goodsID == kHotGoods) {
            auto marker = engine::Sprite::createWithSpriteFrameName(kHotMarker);
            marker->setPosition(kHotMarkerPlace);
            drawn.frame->addChild(marker);
        }
        // Swaps the picture after the icon is drawn, so bombs get their own picture in this list
        // while the shared icon drawing stays as it is for other screens.
        if (drawn.picture && GoodsIcon::kindOf(goodsID) == GoodsIcon::GoodsKind::Bomb) {
            drawn.picture->setSpriteFrame(std::string(kBombRowPicture));
            drawn.picture->setScale(kBombRowPictureScale);
        }
        // The handler outlives this call, so it copies goodsID rather than referring to shopRow.
        icon->addTouchEventListener([this, goodsID](engine::ui::Widget*, engine::ui::TouchEventType type) {
            if (type == engine::ui::TouchEventType::Began && !isClosing()) openCard(goodsID);
        });
    }
    addBuyButton(row.get(), shopRow);
    return row;
}

void ShopLayer::addBuyButton(engine::ui::Widget* row, const dataProp::ShopRow& shopRow) {
    auto button = engine::ui::Button::create("zhonganniulan.png", "zhonganniucheng.png", {}, TextureResType_Plist);
    button->setName(kBuyButtonName);
    auto caption = engine::BitmapLabel::create(kBuyCaption, kBuyFont);
    caption->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
    button->addChild(caption);
    // Copies the whole row, because the purchase needs more than the goods id. The price label
    // below is made from the same row, so what the player reads and what buy() receives cannot
    // drift apart.
    button->addTouchEventListener([this, shopRow](engine::ui::Widget*, engine::ui::TouchEventType type) {
        if (type == engine::ui::TouchEventType::Began && !isClosing()) buy(shopRow);
    });
    button->setScale(kBuyScale);
    GoodsRow::place(*button, kBuyPos);
    row->addChild(button);
    auto price = engine::ui::BitmapText::create("单价:" + std::to_string(shopRow.pay), GAME_FNT::SS_FNT);
    price->setName(kPriceName);
    price->setScale(kPriceScale);
    GoodsRow::place(*price, kPricePos);
    row->addChild(price);
}

void ShopLayer::openCard(int goodsID) {
    if (GoodsIcon::isEquipment(goodsID)) {
        const int id = GoodsIcon::equipmentIdOf(goodsID);
        const auto equip = dataProp::getPlayerEquip(id);
        // The card uses the same buyLevel, with the same fallback to 1, as the row, so both show
        // the item as it will arrive.
        GoodsIcon::openItemCard(this, goodsID, GoodsRow::equipmentCard(id, equip ? equip->buyLevel : 1));
    } else {
        GoodsIcon::openItemCard(this, goodsID, GoodsIcon::goodsItemInfo(goodsID));
    }
}

// Quality and goods id are tested independently, so one purchase can yield two events: goods 37 at
// quality 3 would give EVENT_EQUIPMENT3 and then EVENT_PLANE3. Goods matching neither test yield
// an empty list, and nothing is tracked.
std::vector<std::string> ShopLayer::purchaseEvents(int goodsID) {
    std::vector<std::string> events;
    const int quality = GoodsIcon::qualityOf(goodsID);
    if (quality == 2) events.emplace_back(TRACK_EVENT_ID::EVENT_EQUIPMENT2);
    if (quality == 3) events.emplace_back(TRACK_EVENT_ID::EVENT_EQUIPMENT3);
    switch (goodsID) {
        case 34: events.emplace_back(TRACK_EVENT_ID::EVENT_PLANE2); break;
        case 37: events.emplace_back(TRACK_EVENT_ID::EVENT_PLANE3); break;
        case 43:
        case 52:
        case 61: events.emplace_back(TRACK_EVENT_ID::EVENT_EQUIPMENT2); break;
        case 46:
        case 55:
        case 64: events.emplace_back(TRACK_EVENT_ID::EVENT_EQUIPMENT3); break;
        default: break;
    }
    return events;
}

void ShopLayer::buy(const dataProp::ShopRow& row) {
    AudioUtil::playEffect(GAME_SOUND::TOUCH_EFFECT);
    const ShopRules::Purchase purchase = ShopRules::buy(row);
    if (purchase == ShopRules::Purchase::NotSaved)
        Toast::show(dataUser::kNotSavedToast, dataUser::kNotSavedToastSeconds);
    // Results other than Bought end here, after the toast in the case of NotSaved. Events, the
    // success toast and the refresh thus follow only a completed purchase.
    if (purchase != ShopRules::Purchase::Bought) return;
    for (const std::string& event : purchaseEvents(row.goodsID)) MyApp::trackEvent(event);
    Toast::show(kBoughtToast, kToastSeconds);
    // The top bar does not follow the balance by itself here; without this call it could go on
    // showing the amount from before the purchase.
    TopLayer::fresh();
}
