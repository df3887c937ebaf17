/*
 * Shows the records of one slot as tappable rows and hands the chosen one to the opener's handler.
 * onEnter takes the records once, and addRow ties each row to its index, so row i and records_[i]
 * must stay in step until a choice is made. choose marks the row, empties records_, calls the
 * handler and starts the delayed close, which the list's close callback also uses.
 */
#include "app/layers/hangar/SelectEquimentLayer.h"

#include "app/layers/common/GoodsRow.h"
#include "app/layers/common/MenuWidgets.h"
#include "app/layers/hangar/SlotList.h"
#include "app/tables/inventory.h"
#include "app/layers/common/ScreenWidgets.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ListView.h"
#include "engine/ui/WidgetLookup.h"

using engine::ui::TextureResType;

std::shared_ptr<SelectEquimentLayer> SelectEquimentLayer::create(EquipSlot slot, Handler handler) {
    return engine::make<SelectEquimentLayer>(slot, std::move(handler));
}

void SelectEquimentLayer::onEnter() {
    engine::Layer::onEnter();
    if (list_) return;
    list_ = SlotList::load(*this, slot_, [this] { closeLater(); }).list;
    records_ = inventory::slotRecords(slot_);
    if (!list_) return;
    for (size_t i = 0; i < records_.size(); ++i) addRow(i);
}

void SelectEquimentLayer::addRow(size_t index) {
    const EquipmentRecord& record = *records_[index];
    auto row = GoodsRow::create(GoodsRow::equipmentSpec(record.uuid, record.id, record.level, "攻击%d/s"));
    auto mark = engine::ui::CheckBox::create("xuanzhondi.png", "", "xuanzhon.png", "", "", TextureResType::Plist);
    mark->setName("CheckBox");
    // The box is only an indicator: choose ticks it in code, and the tap belongs to the row.
    mark->setEnabled(false);
    GoodsRow::place(*mark, GoodsRow::kControlPos);
    row->addChild(mark);
    if (record.tag == 1) {
        auto worn = GoodsRow::text("已装备");
        GoodsRow::place(*worn, GoodsRow::kUnderControlPos);
        row->addChild(worn);
    }
    // The icon keeps its own reference because choose empties records_ while the rows stay on
    // screen for the closing delay.
    const Ref<EquipmentRecord> held = records_[index];
    MenuWidgets::onPress(ScreenWidgets::find(row.get(), GoodsRow::kIcon), true,
                    [this, held] { GoodsRow::openEquipmentCard(this, held->id, held->level); });
    MenuWidgets::onPress(row.get(), true, [this, index] { choose(index); });
    list_->pushBackCustomItem(row);
}

void SelectEquimentLayer::choose(size_t index) {
    // The list is dropped on the first choice, so a second tap before the picker closes calls nothing.
    if (index >= records_.size()) return;
    if (auto* mark = ScreenWidgets::find<engine::ui::CheckBox>(list_->getItem(index), "CheckBox"))
        mark->setSelected(true);
    // This must be a copy, as clear destroys the element. Clearing before the handler runs means a
    // choice made from inside it finds no records and returns.
    const Ref<EquipmentRecord> record = records_[index];
    records_.clear();
    if (!handler_) {
        engine::logError("SelectEquimnetLayer.new(handler) handler is nil");
    } else {
        handler_(record);
    }
    closeLater();
}

void SelectEquimentLayer::closeLater() {
    if (closing_) return;
    closing_ = true;
    // The delay leaves the tick visible for a moment, and closing_ keeps a second call from
    // queuing another removal.
    runAction(engine::Sequence::create(engine::Delay::create(kCloseDelay), engine::RemoveSelf::create()));
}
