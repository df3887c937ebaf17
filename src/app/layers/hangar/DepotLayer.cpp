/*
 * Lists the depot's equipment, resources and materials under three tabs, sells the checked rows
 * and buys more room. build loads the layout, then fills the lists once from dataUser; later sales
 * take rows out instead of rebuilding. A row's name carries its record's uuid, and its check box
 * carries the price. checkedSum_ adds up those prices for the sell dialog, while the sale itself
 * goes by the uuids read from the rows. Selling and extending both go through a dialog whose
 * confirmation calls the method that changes the records.
 */
#include "app/layers/hangar/DepotLayer.h"

#include <map>
#include <vector>

#include "AudioUtil.h"
#include "app/MyApp.h"
#include "app/layers/common/GoodsIcon.h"
#include "app/layers/common/GoodsRow.h"
#include "app/layers/common/MenuWidgets.h"
#include "app/layers/dialogs/PubDialog.h"
#include "app/layers/common/BackKey.h"
#include "app/layers/common/ScreenWidgets.h"
#include "app/layers/common/Toast.h"
#include "app/layers/common/TopLayer.h"
#include "app/tables/Booking.h"
#include "app/tables/dataProp.h"
#include "app/tables/dataUser.h"
#include "app/tables/inventory.h"
#include "config.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/BitmapLabel.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetLookup.h"

namespace {

using engine::ui::TextureResType;

constexpr std::array<const char*, 3> kTabButtons{"Button_5", "Button_6", "Button_7"};
// Matched with kTabButtons by index: equipment, resources, materials. The names are out of
// sequence because the second tab uses ListView_3 and the third ListView_2.
constexpr std::array<const char*, 3> kTabLists{"ListView_1", "ListView_3", "ListView_2"};
constexpr const char* kSaleBox = "CheckBox";

void refreshDiamond() {
    engine::Director::instance().getEventDispatcher().dispatchCustomEvent(TopLayer::kRefreshDiamondEvent);
}

// The row of a resource or material: its goods row, with no level, stat or skill.
GoodsRow::Spec goodsSpec(const std::string& uuid, int propID) {
    GoodsRow::Spec spec;
    spec.uuid = uuid;
    spec.propID = propID;
    spec.type = GoodsIcon::artOf(propID).caption;
    spec.effectCaption = "效果";
    if (const auto row = dataProp::getProp(propID)) {
        spec.name = row->name;
        spec.quality = row->quality;
        spec.effect = row->describe;
    }
    return spec;
}

// The handler outlives the loop that builds the row, so callers capture ids and levels by value.
void onIconTap(engine::ui::Widget& row, std::function<void()> fn) {
    MenuWidgets::onPress(ScreenWidgets::find(&row, GoodsRow::kIcon), true, std::move(fn));
}

}  // namespace

std::shared_ptr<DepotLayer> DepotLayer::create() { return engine::make<DepotLayer>(); }

void DepotLayer::onEnter() {
    engine::Layer::onEnter();
    // A second onEnter must not add the layout and fill the lists again.
    if (built_) return;
    built_ = true;
    onBackKey(this, [this] { removeFromParent(); });
    build();
}

void DepotLayer::build() {
    root_ = engine::ui::loadLayout(GAME_UI::N_DEPOT_UI);
    if (!root_) return;
    addChild(root_);
    // Height beyond the 960 the layout is drawn for; it goes to the root and to the lists.
    const double grow = engine::Director::instance().getVisibleSize().height - 960;
    ScreenWidgets::grow(root_.get(), grow);
    auto* first = ScreenWidgets::find(root_.get(), kTabLists[0]);
    // Read before the loop, which enlarges this same list; the three lists then share one size.
    // Without the first list the width is that of a default Size.
    const engine::Size listSize = first ? first->getContentSize() : engine::Size{};
    for (size_t i = 0; i < kTabLists.size(); ++i) {
        lists_[i] = ScreenWidgets::find<engine::ui::ListView>(root_.get(), kTabLists[i]);
        tabs_[i] = ScreenWidgets::find(root_.get(), kTabButtons[i]);
        if (lists_[i]) lists_[i]->setContentSize({listSize.width, listSize.height + grow});
        // Tabs count from 1 while the arrays count from 0, so list 0 belongs to tab 1.
        const int tab = static_cast<int>(i) + 1;
        MenuWidgets::onPress(tabs_[i], true, [this, tab] { selectTab(tab); });
    }
    for (const char* hidden : {"Button_3", "Button_4"})
        if (auto* button = ScreenWidgets::find(root_.get(), hidden)) button->setVisible(false);
    MenuWidgets::onPress(ScreenWidgets::find(root_.get(), "Button_8"), true, [this] { removeFromParent(); });
    MenuWidgets::onPress(ScreenWidgets::find(root_.get(), "Button_1"), true, [this] { extend(); });
    MenuWidgets::onPress(ScreenWidgets::find(root_.get(), "Button_2"), true, [this] { sell(); });
    selectTab(1);
    refreshHeader();
    buildRows();
}

// Adds the box and the price below it to a row. The box keeps the price as its user value, so
// checking and unchecking move checkedSum_ by the same amount: 200 and 300 checked, then 200
// unchecked, leaves 300.
engine::ui::CheckBox* DepotLayer::addSaleBox(engine::ui::Widget& row, double price) {
    auto box = engine::ui::CheckBox::create("xuanzhondi.png", "", "xuanzhon.png", "", "", TextureResType::Plist);
    box->setName(kSaleBox);
    box->setUserValue(price);
    box->onChange([this](engine::ui::CheckBox* sender, bool selected) {
        AudioUtil::playEffect(GAME_SOUND::TOUCH_EFFECT);
        checkedSum_ += selected ? sender->getUserValue() : -sender->getUserValue();
    });
    GoodsRow::place(*box, GoodsRow::kControlPos);
    auto caption = GoodsRow::text("售价", GoodsRow::kCaptionColor);
    GoodsRow::place(*caption, {GoodsRow::kUnderControlPos.x - 50, GoodsRow::kUnderControlPos.y});
    auto value = GoodsRow::text(GoodsRow::formatWhole("%d", price), GoodsRow::kStatColor);
    value->setName("price");
    GoodsRow::place(*value, GoodsRow::kUnderControlPos);
    // Taken before the move, after which the local pointer is empty and the row owns the box.
    engine::ui::CheckBox* raw = box.get();
    row.addChild(std::move(box));
    row.addChild(std::move(caption));
    row.addChild(std::move(value));
    return raw;
}

void DepotLayer::buildRows() {
    if (auto* list = lists_[0]) {
        for (const auto& record : dataUser::getDepotEquiment()) {
            GoodsRow::Spec spec = GoodsRow::equipmentSpec(record->uuid, record->id, record->level, "攻击%d/s");
            spec.effectCaption = "效果";
            auto row = GoodsRow::create(spec);
            const auto equip = dataProp::getPlayerEquip(record->id);
            // Equipment without a table row is listed at a price of 0.
            addSaleBox(*row, equip ? equip->sell : 0);
            const int id = record->id, level = record->level;
            onIconTap(*row, [this, id, level] { GoodsRow::openEquipmentCard(this, id, level); });
            list->pushBackCustomItem(row);
        }
    }
    if (auto* list = lists_[1]) {
        for (const auto& record : dataUser::getDepotResource()) {
            auto row = GoodsRow::create(goodsSpec(record->uuid, record->id));
            const auto prop = dataProp::getProp(record->id);
            // A resource may have no selling price in its table row; it then counts as 0.
            addSaleBox(*row, prop ? prop->sell.value_or(0) : 0);
            const int id = record->id;
            onIconTap(*row, [this, id] { GoodsIcon::openItemCard(this, id, GoodsIcon::goodsItemInfo(id), false); });
            list->pushBackCustomItem(row);
        }
    }
    // These rows get no check box, and sellChecked does not look at this list, so materials are
    // not sold here.
    if (auto* list = lists_[2]) {
        // One row per material id, in the order the ids first come, with the number held.
        std::vector<int> order;
        // The count before the increment is 0 the first time an id turns up: ids 7, 9, 7 give the
        // order 7, 9 with counts 2 and 1. The map alone would sort them by id.
        std::map<int, int> counts;
        for (const auto& record : dataUser::getDepotMaterial())
            if (counts[record->id]++ == 0) order.push_back(record->id);
        for (int id : order) {
            auto row = GoodsRow::create(goodsSpec("material" + std::to_string(id), id));
            if (auto* icon = ScreenWidgets::find(row.get(), GoodsRow::kIcon)) {
                auto count = engine::BitmapLabel::create(std::to_string(counts[id]), GAME_FNT::SHISHANG_FNT);
                count->setName("count");
                // Anchored at its lower right corner, so longer numbers grow to the left and stay
                // on the icon.
                count->setAnchorPoint({1, 0});
                count->setScale(1.5);
                count->setPosition(icon->getContentSize().width - 6, 4);
                icon->addChild(count, 10);
            }
            onIconTap(*row, [this, id] { GoodsIcon::openItemCard(this, id, GoodsIcon::goodsItemInfo(id), false); });
            list->pushBackCustomItem(row);
        }
    }
}

// Switches visibility and nothing else: boxes checked on a hidden tab stay checked and still count
// in checkedSum_.
void DepotLayer::selectTab(int tab) {
    tab_ = tab;
    for (size_t i = 0; i < lists_.size(); ++i) {
        const bool current = static_cast<int>(i) + 1 == tab;
        if (tabs_[i]) tabs_[i]->setHighlighted(current);
        if (lists_[i]) lists_[i]->setVisible(current);
    }
}

void DepotLayer::refreshHeader() {
    if (auto* header = ScreenWidgets::find<engine::ui::Text>(root_.get(), "Label_50"))
        header->setString(std::to_string(dataUser::getPropCount()) + "/" +
                          std::to_string(dataUser::getDepotMaxCapacity()));
}

void DepotLayer::sell() {
    // With nothing checked, or just goods priced at 0, no dialog opens.
    if (checkedSum_ <= 0) return;
    addChild(PubDialog::newSellDialog(checkedSum_, [this] { sellChecked(); }));
}

void DepotLayer::sellChecked() {
    // The credit is what the checked records are worth now: a record sold or used elsewhere since it was
    // checked is neither paid nor removed twice.
    if (!inventory::sell(checkedRows(lists_[0]), checkedRows(lists_[1]))) {
        Toast::show(dataUser::kNotSavedToast, dataUser::kNotSavedToastSeconds);
        return;
    }
    refreshDiamond();
    // The checked rows go with the sale, so the sum starts again from 0.
    checkedSum_ = 0;
    removeCheckedRows(lists_[0]);
    removeCheckedRows(lists_[1]);
    refreshHeader();
}

void DepotLayer::extend() {
    // A balance equal to the price is enough; below it the press opens no dialog.
    if (static_cast<double>(dataUser::getDiamond()) < inventory::kDepotExtensionPrice) return;
    addChild(PubDialog::newKuoChongZDialog([this] { extendDepot(); }), kExtensionDialogZ);
}

void DepotLayer::extendDepot() {
    // Taken before the purchase and checked again because the balance may have changed while the
    // dialog was open. It tells the two failures apart: the toast about saving appears only when
    // the price could be paid.
    const bool affordable = static_cast<double>(dataUser::getDiamond()) >= inventory::kDepotExtensionPrice;
    if (!inventory::extendDepot()) {
        if (affordable) Toast::show(dataUser::kNotSavedToast, dataUser::kNotSavedToastSeconds);
        return;
    }
    refreshHeader();
    Toast::show(kExtendedToast, kToastSeconds);
    refreshDiamond();
    MyApp::trackEvent(TRACK_EVENT_ID::EVENT_DEPOT);
}

// Returns the names of the checked rows, which are their records' uuids. A list absent from the
// layout gives an empty result.
std::vector<std::string> DepotLayer::checkedRows(engine::ui::ListView* list) const {
    std::vector<std::string> uuids;
    if (!list) return uuids;
    for (const auto& row : list->getItems()) {
        auto* box = ScreenWidgets::find<engine::ui::CheckBox>(row.get(), kSaleBox);
        if (box && box->isSelected()) uuids.push_back(row->getName());
    }
    return uuids;
}

void DepotLayer::removeCheckedRows(engine::ui::ListView* list) {
    if (!list) return;
    // Goes from the end because removing a row shifts those after it: going forward, with rows 1
    // and 2 checked, removing 1 would move 2 into its place and skip it. Testing before the
    // decrement lets the unsigned index stop at 0, and an empty list is not entered.
    for (size_t i = list->getItems().size(); i-- > 0;) {
        auto* box = ScreenWidgets::find<engine::ui::CheckBox>(list->getItem(i), kSaleBox);
        if (box && box->isSelected()) list->removeItem(i);
    }
}
