/*
 * Shows what a slot's item would become and carries out the advancement. The first onEnter picks
 * the slot's front record, builds the layout and calls refresh, which repaints from the answer of
 * improvement::checkAdvance. The parts share uuid_: the picker sets it, current() resolves it to a
 * record, and refresh writes back the one it found. A button goes through press, which checks
 * again, plays the effects, advances and refreshes, so the page keeps no item data of its own.
 */
#include "app/layers/hangar/UpgradeLayer.h"

#include <array>

#include "AudioUtil.h"
#include "app/MyApp.h"
#include "app/layers/common/BackKey.h"
#include "app/layers/hangar/ConsolidateEffects.h"
#include "app/layers/common/GoodsIcon.h"
#include "app/layers/common/GoodsRow.h"
#include "app/layers/common/MenuWidgets.h"
#include "app/layers/common/ScreenWidgets.h"
#include "app/layers/hangar/SelectEquimentLayer.h"
#include "app/layers/common/Toast.h"
#include "app/layers/common/TopLayer.h"
#include "app/tables/Booking.h"
#include "app/tables/dataPlayer.h"
#include "app/tables/dataProp.h"
#include "app/tables/inventory.h"
#include "config.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"

namespace {

using engine::ui::TextureResType;
using ScreenWidgets::find;
using ScreenWidgets::setText;

// Index i is also the index into check.next.material and check.owned, so the order of the names
// decides which requirement a frame shows; Image_27 comes last, at index 3.
constexpr std::array<const char*, 4> kFrames{"Image_27_0", "Image_27_1", "Image_27_2", "Image_27"};
constexpr const char* kMarker = "requirementMarker";

// One item's side of the comparison: name, stat, level line and skill.
struct Side {
    const char* name;
    const char* statCaption;
    const char* stat;
    const char* level;
    const char* skillLevel;
    const char* describeCaption;
    const char* describe;
};
// The label names follow no common pattern, so the two halves are paired by position here, in the
// order of Side's fields.
constexpr Side kCurrentSide{"Label_14_0", "Label_20", "Label_21", "Label_23", "Label_25_1", "Label_24_2", "Label_25_2"};
constexpr Side kNextSide{"Label_14", "Label_20_0", "Label_21_0", "Label_23_0", "Label_25_0", "Label_24", "Label_25"};

void showSide(engine::Node* root, const Side& side, int id, int level, double stat, bool armor) {
    const auto row = dataProp::getPlayerEquip(id);
    if (!row) return;
    setText(root, side.name, row->name);
    setText(root, side.statCaption, armor ? "生命" : "攻击", {139, 229, 255});
    setText(root, side.stat, GoodsRow::formatWhole(armor ? "%d" : "%d/s", stat));
    setText(root, side.level, std::to_string(level) + "/" + std::to_string(row->maxLevel));
    // Skill id 0 means no skill. That case and an id getSkill does not find end alike: the level
    // reads 无, the caption hides and the description turns blank.
    const auto skill = row->skillId != 0 ? dataPlayer::getSkill(row->skillId) : std::nullopt;
    setText(root, side.skillLevel, skill ? "Lv. " + std::to_string(skill->skillLevel) : "无", {229, 119, 0});
    if (auto* caption = find(root, side.describeCaption)) caption->setVisible(skill.has_value());
    setText(root, side.describe, skill ? skill->description : " ");
}

void showIcon(engine::Node* root, const char* holderName, int id) {
    auto* holder = find<engine::ui::ImageView>(root, holderName);
    const auto row = dataProp::getPlayerEquip(id);
    if (!holder || !row) return;
    holder->loadTexture(GoodsIcon::qualityFrame(row->quality), TextureResType::Plist);
    GoodsIcon::drawGoodsIcon(holder, GoodsIcon::propIdOfEquipment(id), GoodsIcon::ShadowPlace::None);
}

}  // namespace

UpgradeLayer::UpgradeLayer(EquipSlot slot) : slot_(slot) { ConsolidateEffects::load(); }

std::shared_ptr<UpgradeLayer> UpgradeLayer::create(EquipSlot slot) { return engine::make<UpgradeLayer>(slot); }

void UpgradeLayer::onEnter() {
    engine::Layer::onEnter();
    // A later onEnter keeps the page and its selection; building again would add a second layout
    // and back-key handler.
    if (built_) return;
    built_ = true;
    onBackKey(this, [this] { MyApp::enterPlaneScene(slot_); });
    const auto records = inventory::slotRecords(slot_);
    if (!records.empty()) uuid_ = records.front()->uuid;
    buildLayout();
    refresh();
}

void UpgradeLayer::onExit() {
    // A picker still open would hand its choice to a page that is gone.
    if (auto picker = picker_.lock()) picker->removeFromParent();
    ConsolidateEffects::unload();
    engine::Layer::onExit();
}

void UpgradeLayer::buildLayout() {
    root_ = engine::ui::loadLayout(GAME_UI::N_UPGRADE_UI);
    if (!root_) return;
    addChild(root_);
    ScreenWidgets::grow(find(root_.get(), "Panel_4"), engine::Director::instance().getVisibleSize().height - 960);
    // The comparison panel's picture is turned over; its texts stay readable.
    if (auto* compare = find<engine::ui::ImageView>(root_.get(), "Image_7_0")) compare->setFlippedY(true);
    MenuWidgets::onPress(find(root_.get(), "Image_8"), true, [this] {
        auto picker = SelectEquimentLayer::create(slot_, [this](const Ref<EquipmentRecord>& r) {
            uuid_ = r->uuid;
            refresh();
        });
        // The picker is added to the running scene, not to this layer, so it does not leave with
        // the layer. The weak reference lets onExit remove it without keeping it alive.
        picker_ = picker;
        if (engine::Scene* scene = engine::Director::instance().getRunningScene()) scene->addChild(picker, kPickerZ);
    });
    for (size_t i = 0; i < kFrames.size(); ++i) {
        // The card's content is worked out at the touch, so it fits whichever item is current
        // then.
        if (auto* frame = find(root_.get(), kFrames[i]))
            frame->addTouchEventListener([this, i](engine::ui::Widget*, engine::ui::TouchEventType type) {
                if (type == engine::ui::TouchEventType::Began) openRequirementCard(i);
            });
    }
    MenuWidgets::onPress(find(root_.get(), "Button_1"), true, [this] { press(false); });
    MenuWidgets::onPress(find(root_.get(), "Button_2"), true, [this] { press(true); });
    MenuWidgets::onPress(find(root_.get(), "Button_3"), true, [this] { MyApp::enterPlaneScene(slot_); });
}

Ref<EquipmentRecord> UpgradeLayer::current() const {
    if (auto record = improvement::findInSlot(slot_, uuid_)) return record;
    // An item sold from the depot meanwhile: the worn one takes its place.
    const auto records = inventory::slotRecords(slot_);
    return records.empty() ? nullptr : records.front();
}

void UpgradeLayer::refresh() {
    const Ref<EquipmentRecord> item = current();
    if (!root_ || !item) return;
    // When current() fell back to another record, this moves the selection to the item really
    // shown, and press then acts on the same one.
    uuid_ = item->uuid;
    // oneKey is false because the frames list the normal advancement's requirements; press repeats
    // the check with its own button's mode.
    const improvement::AdvanceCheck check = improvement::checkAdvance(slot_, *item, false);
    const bool chainEnd = check.status == improvement::AdvanceStatus::ChainEnd;
    for (const char* button : {"Button_1", "Button_2"}) ScreenWidgets::setActive(find(root_.get(), button), !chainEnd);
    for (const char* price : {"Label_35", "Label_35_0", "Image_38_0", "Image_38"})
        if (auto* w = find(root_.get(), price)) w->setVisible(!chainEnd);
    // Outside the chain's end the label is set to a blank, so a message left by an earlier item
    // disappears.
    setText(root_.get(), "Label_39", chainEnd ? kChainEndText : " ", chainEnd ? ScreenWidgets::kRed : ScreenWidgets::kWhite);
    showItems(*item, check);
    showRequirements(*item, check);
}

void UpgradeLayer::showItems(const EquipmentRecord& item, const improvement::AdvanceCheck& check) {
    const bool armor = slot_ == EquipSlot::Armor;
    showIcon(root_.get(), "Image_17", item.id);
    showIcon(root_.get(), "Image_18", check.next.id);
    showSide(root_.get(), kCurrentSide, item.id, item.level, inventory::statAt(item.id, item.level), armor);
    // The current stat is computed from id and level; the next one comes ready in
    // check.next.attack, which is used for armor as well.
    showSide(root_.get(), kNextSide, check.next.id, check.next.level, check.next.attack, armor);
    const auto up = dataProp::getEquimentUp(item.id);
    const auto row = dataProp::getPlayerEquip(item.id);
    setText(root_.get(), "Label_35", std::to_string(up ? up->diamond : 0), {255, 222, 0});
    setText(root_.get(), "Label_35_0", std::to_string(row ? row->onekeyUpdradeDiamond : 0), {255, 222, 0});
}

void UpgradeLayer::showRequirements(const EquipmentRecord& item, const improvement::AdvanceCheck& check) {
    // Looked up once for every frame, so a missing marker picture is logged once.
    const engine::SpriteFramePtr markerPicture = engine::SpriteFrameCache::instance().getSpriteFrameByName("clbz.png");
    if (!markerPicture) engine::logError("upgrade screen: no sprite frame named clbz.png");
    // Stops at the shorter of the four frames and the material list, so a short list leaves the
    // remaining frames untouched.
    for (size_t i = 0; i < kFrames.size() && i < check.next.material.size(); ++i) {
        auto* frame = find<engine::ui::ImageView>(root_.get(), kFrames[i]);
        if (!frame) continue;
        // refresh runs again after a choice or an advancement; without this, icons and markers
        // would pile up on the frame.
        frame->removeAllChildren();
        // Frame 0 asks for a second copy of the item itself, so its icon comes from item.id and
        // not from material[0].
        const int propID = i == 0 ? GoodsIcon::propIdOfEquipment(item.id) : check.next.material[i];
        const GoodsIcon::DrawnIcon drawn = GoodsIcon::drawGoodsIcon(frame, propID, GoodsIcon::ShadowPlace::Behind);
        // A frame beyond the end of the owned list counts as not owned.
        const bool owned = i < check.owned.size() && check.owned[i];
        if (drawn.picture && !owned) drawn.picture->setColor({0, 0, 0});
        if (!markerPicture) continue;
        auto marker = engine::Sprite::createWithSpriteFrame(markerPicture);
        marker->setName(kMarker);
        marker->setPosition(frame->getContentSize().width / 2, 20);
        marker->setVisible(!owned);
        // One cycle takes two seconds: the opacity falls to 0 in the first and returns to 255 in
        // the second.
        marker->runAction(engine::Forever::create(
            engine::Sequence::create(engine::FadeTo::create(1, 0), engine::FadeTo::create(1, 255))));
        frame->addChild(marker, 2);
    }
}

// Both buttons end here. The status is computed at the press and not taken from the last refresh,
// since the inventory may have changed in between.
void UpgradeLayer::press(bool oneKey) {
    const Ref<EquipmentRecord> item = current();
    if (!item) return;
    const improvement::AdvanceStatus status = improvement::checkAdvance(slot_, *item, oneKey).status;
    if (status == improvement::AdvanceStatus::MissingRequirement) {
        Toast::show(kMissingToast, 1.5);
        return;
    }
    if (status != improvement::AdvanceStatus::Ready) return;
    playEffects();
    AudioUtil::playEffect(GAME_SOUND::UPGRADE_EFFECT);
    MyApp::trackEvent(oneKey ? TRACK_EVENT_ID::EVENT_ONCE_ADVANCED : TRACK_EVENT_ID::EVENT_ADVANCED);
    // advance reports a status of its own, so Ready from the check above does not settle the
    // outcome. NotSaved brings a toast and a repaint, without TopLayer::fresh or the diamond
    // event.
    const improvement::AdvanceStatus done = improvement::advance(slot_, item->uuid, oneKey);
    if (done == improvement::AdvanceStatus::NotSaved) {
        Toast::show(dataUser::kNotSavedToast, dataUser::kNotSavedToastSeconds);
        refresh();
        return;
    }
    if (done != improvement::AdvanceStatus::Ready) return;
    TopLayer::fresh();
    refresh();
    engine::Director::instance().getEventDispatcher().dispatchCustomEvent(TopLayer::kRefreshDiamondEvent);
}

void UpgradeLayer::playEffects() {
    const auto centreOf = [](engine::Node& n) {
        return engine::Vec2{n.getContentSize().width / 2, n.getContentSize().height / 2};
    };
    if (auto* icon = find(root_.get(), "Image_8")) {
        ConsolidateEffects::play(*icon, ConsolidateEffects::kBurst, centreOf(*icon), 2, 0, 10);
        // The arrow becomes a sibling of Image_8 because its position is in the parent's
        // coordinates. It starts 50 to the right of the icon's position, travels 300 more in 0.4
        // seconds and removes itself.
        auto arrow = engine::Sprite::createWithSpriteFrameName("CE_arrow.png");
        arrow->setPosition(icon->getPosition() + engine::Vec2{50, 0});
        arrow->runAction(engine::Sequence::create(engine::MoveBy::create(0.4, {300, 0}), engine::RemoveSelf::create()));
        icon->getParent()->addChild(arrow, 10);
    }
    if (auto* next = find(root_.get(), "Image_8_0"))
        ConsolidateEffects::play(*next, ConsolidateEffects::kBurst, centreOf(*next), 2, 0.5, 10);
    for (size_t i = 0; i < kFrames.size(); ++i)
        if (auto* frame = find(root_.get(), kFrames[i]))
            ConsolidateEffects::play(*frame, ConsolidateEffects::kConsume, centreOf(*frame), 2, 0.15 * static_cast<double>(i + 1), 5);
}

void UpgradeLayer::openRequirementCard(size_t frame) {
    const Ref<EquipmentRecord> item = current();
    if (!item) return;
    // Frame 0 is the second copy, so it opens the equipment card at the current item's level; the
    // other frames hold prop ids and open the goods card.
    if (frame == 0) {
        GoodsRow::openEquipmentCard(this, item->id, item->level);
        return;
    }
    const auto check = improvement::checkAdvance(slot_, *item, false);
    // A touch on a frame with no matching material does nothing.
    if (frame >= check.next.material.size()) return;
    const int propID = check.next.material[frame];
    GoodsIcon::openItemCard(this, propID, GoodsIcon::goodsItemInfo(propID), false);
}
