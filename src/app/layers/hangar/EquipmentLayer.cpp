/*
 * Lists the records of one slot and lets the player swap the worn item. onEnter builds once and
 * adds a row per record; a row's button carries the record's uuid to equip, which changes the
 * inventory, sends the equipped event and then closes the layer. The back key, the list's own
 * close callback and a successful swap all end in close, where closed_ lets only the first one
 * through.
 */
#include "app/layers/hangar/EquipmentLayer.h"

#include "app/layers/common/GoodsRow.h"
#include "app/layers/common/BackKey.h"
#include "app/layers/common/MenuWidgets.h"
#include "app/layers/hangar/SlotList.h"
#include "app/tables/inventory.h"
#include "app/layers/common/ScreenWidgets.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/WidgetLookup.h"

namespace {

using engine::ui::TextureResType;

engine::ui::ButtonPtr equipButton(bool worn) {
    auto button = engine::ui::Button::create();
    button->loadTextureNormal("zhonganniulan.png", TextureResType::Plist);
    button->loadTexturePressed("zhonganniucheng.png", TextureResType::Plist);
    button->setScale(0.8);
    button->setTitleBMFont("res/cui/newui/font2.fnt");
    button->setTitleText(worn ? "已装备" : "装 备");
    button->setName("Button_equip");
    return button;
}

}  // namespace

std::shared_ptr<EquipmentLayer> EquipmentLayer::create(EquipSlot slot) { return engine::make<EquipmentLayer>(slot); }

void EquipmentLayer::onEnter() {
    engine::Layer::onEnter();
    if (built_) return;
    built_ = true;
    onBackKey(this, [this] { close(); });
    list_ = SlotList::load(*this, slot_, [this] { close(); }).list;
    // The back key is bound before the list loads, so a layer left without a list can still be
    // closed.
    if (!list_) return;
    for (const auto& record : inventory::slotRecords(slot_)) addRow(record);
}

void EquipmentLayer::addRow(const Ref<EquipmentRecord>& record) {
    auto row = GoodsRow::create(GoodsRow::equipmentSpec(record->uuid, record->id, record->level, "攻击%d"));
    // A tag of 1 marks the worn item. Its button gets another title but stays pressable; equip
    // turns the press down.
    auto button = equipButton(record->tag == 1);
    GoodsRow::place(*button, {GoodsRow::kControlPos.x - 32, GoodsRow::kControlPos.y});
    row->addChild(button);
    const std::string uuid = record->uuid;
    const int id = record->id, level = record->level;
    MenuWidgets::onPress(ScreenWidgets::find(row.get(), GoodsRow::kIcon), true,
                    [this, id, level] { GoodsRow::openEquipmentCard(this, id, level); });
    MenuWidgets::onPress(button.get(), true, [this, uuid] { equip(uuid); });
    list_->pushBackCustomItem(row);
}

void EquipmentLayer::equip(const std::string& uuid) {
    // The worn row's button, or a second tap while the list goes, changes nothing.
    if (closed_ || !inventory::equip(slot_, uuid)) return;
    // The event goes out while the layer is still attached. close comes last because leaving the
    // parent can drop the last reference to this layer.
    engine::Director::instance().getEventDispatcher().dispatchCustomEvent(kEquippedEvent);
    close();
}

void EquipmentLayer::close() {
    if (closed_) return;
    closed_ = true;
    removeFromParent();
}
