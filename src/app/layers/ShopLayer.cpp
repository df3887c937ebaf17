/*
 * Fills the shop screen with one row per item on sale and handles the taps on them. The
 * constructor loads the layout and builds the rows from ShopRules; a tap on a row's icon opens the
 * item's card, a tap on its button goes to buy. Both handlers ignore taps once the layer is
 * closing. The prices and the purchase itself are left to ShopRules, while this code draws,
 * reports events and shows the result.
 */
#include "app/layers/ShopLayer.h"

#include "AudioUtil.h"
#include "app/MyApp.h"
#include "app/layers/BackKey.h"
#include "app/layers/GoodsIcon.h"
#include "app/layers/GoodsRow.h"
#include "app/layers/ShopRules.h"
#include "app/layers/Toast.h"
#include "app/layers/TopLayer.h"
#include "app/tables/dataPlayer.h"
#include "config.h"
#include "engine/BitmapLabel.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"

namespace {

constexpr double kToastSeconds = 1;
constexpr const char* kHotMarker = "remai.png";
constexpr int kHotGoods = 37;
// Measured in the icon frame's own coordinates, since the marker becomes a child of that frame.
constexpr engine::Vec2 kHotMarkerPlace{25, 115};
constexpr const char* kBombRowPicture = "dazhao.png";
constexpr double kBombRowPictureScale = 1.5;
constexpr const char* kBombCategory = "核弹";
constexpr const char* kNoSkill = "无";

// Where the lines of a row stand: the left column under the name, the right one beside it, and the buy
// column at the row's right end, which the texts stay clear of.
constexpr double kLeft = 140;
constexpr double kRight = 290;
constexpr double kLevelY = 120;
constexpr double kStatY = 92;
constexpr double kTextTop = 76;      // the effect or description hangs from here
constexpr double kTextRight = 468;
constexpr double kTextScale = 0.9;
constexpr engine::Vec2 kBuyPlace{540, 96};
constexpr double kBuyScale = 0.85;
constexpr engine::Vec2 kPricePlace{540, 40};

std::string levelLine(int level, int maxLevel) {
    return "Lv. " + std::to_string(level) + "/" + std::to_string(maxLevel);
}

// The cast cuts the fraction off rather than rounding: 153.7 reads "153" on armor and "153/s" on
// everything else.
std::string statText(int goodsID, double stat) {
    const std::string whole = std::to_string(static_cast<long long>(stat));
    return GoodsIcon::kindOf(goodsID) == GoodsIcon::GoodsKind::Armor ? whole : whole + "/s";
}

// A longer text and its caption, a little smaller, hanging from their top-left corners, the text wrapped
// short of the buy column.
void addHangingLine(engine::ui::Widget* row, const std::string& caption, const std::string& text, const std::string& name) {
    // Depends on addLine naming the caption label by name plus "Caption", which is how the loop
    // below finds it again; name must therefore be unique within the row.
    engine::BitmapLabel* value = GoodsRow::addLine(row, caption, text, {kLeft, kTextTop}, name);
    for (auto* label : {row->getChildByName<engine::BitmapLabel>(name + "Caption"), value}) {
        label->setAnchorPoint({0, 1});
        label->setScale(kTextScale);
    }
    // Dividing by the scale turns the free width into the label's unscaled units: a value starting
    // at x = 198 gets (468 - 198) / 0.9 = 300, which covers the 270 available once drawn at 0.9.
    value->setMaxLineWidth((kTextRight - value->getPositionX()) / kTextScale);
}

}  // namespace

ShopLayer::ShopLayer() {
    // If the layout fails to load, the layer stays without list, buttons and back key handling.
    if (!loadUI(GAME_UI::N_SHOP_UI, "Panel_1")) return;
    onButton("Button_1", true, [this] { closeNow(); });
    auto* list = widget<engine::ui::ListView>("ListView_8");
    if (list)
        for (const dataProp::ShopRow& row : ShopRules::listRows()) list->pushBackCustomItem(buildRow(row));
    // The back key goes straight to the index scene, whereas Button_1 leaves through closeNow.
    onBackKey(this, [] { MyApp::enterIndexScene(); });
}

std::shared_ptr<ShopLayer> ShopLayer::createShopLayer() { return engine::make<ShopLayer>(); }

// Starts from the common goods row, adjusts its icon for two special cases, then adds the lines
// that fit the kind of goods and finally the buy button.
engine::ui::WidgetPtr ShopLayer::buildRow(const dataProp::ShopRow& shopRow) {
    const int goodsID = shopRow.goodsID;
    engine::ui::WidgetPtr row = GoodsRow::create(goodsID);
    engine::ui::Widget* icon = GoodsRow::icon(row.get());
    if (auto* frame = icon->getChildByName(GoodsIcon::kFrameName); frame && goodsID == kHotGoods) {
        auto marker = engine::Sprite::createWithSpriteFrameName(kHotMarker);
        marker->setPosition(kHotMarkerPlace);
        frame->addChild(marker);
    }
    if (auto* picture = icon->getChildByName<engine::Sprite>(GoodsIcon::kPictureName);
        picture && GoodsIcon::kindOf(goodsID) == GoodsIcon::GoodsKind::Bomb) {
        // A bomb's row swaps in its own picture and scale, whatever icon the goods row was built
        // with; the card opened by a tap is not affected.
        picture->setSpriteFrame(std::string(kBombRowPicture));
        picture->setScale(kBombRowPictureScale);
    }
    // goodsID is captured by value because the handler runs long after this function has returned.
    icon->addTouchEventListener([this, goodsID](engine::ui::Widget*, engine::ui::TouchEventType type) {
        if (type == engine::ui::TouchEventType::Began && !isClosing()) openCard(goodsID);
    });

    const GoodsIcon::GoodsArt art = GoodsIcon::artOf(goodsID);
    // Bombs take a fixed category name here in place of the caption from their art.
    const std::string category = art.kind == GoodsIcon::GoodsKind::Bomb ? kBombCategory : art.caption;
    GoodsRow::addLine(row.get(), "类型", category, {kRight, kLevelY}, "type");
    // Equipment gets level, stat and skill lines; other goods get their description, or no further
    // line if the table has no entry for them.
    if (GoodsIcon::isEquipment(goodsID)) {
        addEquipmentLines(row.get(), goodsID);
    } else if (const auto goods = dataProp::getProp(goodsID)) {
        addHangingLine(row.get(), "描述", goods->describe, "describe");
    }
    addBuyButton(row.get(), shopRow);
    return row;
}

void ShopLayer::addEquipmentLines(engine::ui::Widget* row, int goodsID) {
    const auto equip = dataProp::getPlayerEquip(GoodsIcon::equipmentIdOf(goodsID));
    if (!equip) return;  // the shop lists only goods it can sell
    GoodsRow::addText(row, levelLine(equip->buyLevel, equip->maxLevel), {kLeft, kLevelY}, "level");
    const bool armor = GoodsIcon::kindOf(goodsID) == GoodsIcon::GoodsKind::Armor;
    GoodsRow::addLine(row, armor ? "生命" : "攻击", statText(goodsID, ShopRules::statAtBuyLevel(*equip)),
                      {kLeft, kStatY}, "stat");
    // Skill id 0 means no skill, and an id without an entry in the skill table ends up the same
    // way. The labels below are still created in that case, so the row's named parts stay the same
    // with or without a skill.
    const auto skill = equip->skillId != 0 ? dataPlayer::getSkill(equip->skillId) : std::nullopt;
    engine::BitmapLabel* skillName =
        GoodsRow::addLine(row, "战技", skill ? skill->skillName : kNoSkill, {kRight, kStatY}, "skill");
    const std::string skillLevel = skill ? "Lv. " + std::to_string(skill->skillLevel) : "";
    // Placed 8 px after the skill's name, whose width varies: a name starting at x = 340 and 60
    // wide puts the level at 408.
    GoodsRow::addText(row, skillLevel, {skillName->getPositionX() + skillName->getContentSize().width + 8, kStatY},
                      "skillLevel");
    addHangingLine(row, skill ? "效果" : "", skill ? skill->description : kNoSkill, "effect");
}

void ShopLayer::addBuyButton(engine::ui::Widget* row, const dataProp::ShopRow& shopRow) {
    auto button = engine::ui::Button::create("zhonganniulan.png", "zhonganniucheng.png", {}, TextureResType_Plist);
    button->setName(kBuyButtonName);
    button->setPosition(kBuyPlace);
    button->setScale(kBuyScale);
    auto caption = engine::BitmapLabel::create("购买", kBuyFont);
    // The caption is a child of the button, so it is centred in the button's unscaled size and
    // shrinks along with it.
    caption->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
    button->addChild(caption);
    // The handler keeps its own copy of the shop row, so it does not depend on the list the
    // constructor looped over.
    button->addTouchEventListener([this, shopRow](engine::ui::Widget*, engine::ui::TouchEventType type) {
        if (type == engine::ui::TouchEventType::Began && !isClosing()) buy(shopRow);
    });
    row->addChild(button);
    auto price = engine::BitmapLabel::create("单价:" + std::to_string(shopRow.pay), GAME_FNT::SS_FNT);
    price->setName("price");
    price->setPosition(kPricePlace);
    row->addChild(price);
}

void ShopLayer::openCard(int goodsID) {
    ItemInfo info;
    // Equipment shows the level and stat it is bought at, matching its row. An equipment id
    // without a table entry falls through to the plain goods card.
    if (const auto equip = GoodsIcon::isEquipment(goodsID) ? dataProp::getPlayerEquip(GoodsIcon::equipmentIdOf(goodsID))
                                                            : std::nullopt)
        info = GoodsIcon::equipmentItemInfo(GoodsIcon::equipmentIdOf(goodsID), levelLine(equip->buyLevel, equip->maxLevel),
                                            ShopRules::statAtBuyLevel(*equip));
    else
        info = GoodsIcon::goodsItemInfo(goodsID);
    GoodsIcon::openItemCard(this, goodsID, info);
}

// Quality and id are checked independently, so one purchase can report several events: goods 34 at
// quality 2 would give EVENT_EQUIPMENT2 followed by EVENT_PLANE2. Goods matching neither check
// give an empty list.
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
    // The touch sound answers every press that gets here, but tracking, toast and the refresh of
    // the top layer must wait for a completed purchase.
    if (ShopRules::buy(row) != ShopRules::Purchase::Bought) return;
    for (const std::string& event : purchaseEvents(row.goodsID)) MyApp::trackEvent(event);
    Toast::show(kBoughtToast, kToastSeconds);
    TopLayer::fresh();
}
