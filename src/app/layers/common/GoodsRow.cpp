/*
 * Builds the list row for one piece of goods and the item card that belongs to owned equipment.
 * equipmentSpec turns catalogue rows and an item level into a Spec, and create turns a Spec into a
 * touchable Layout without reading the catalogue for its texts. The parts go through add, which
 * names them so that a screen can find and change them later. The card functions take the same id
 * and level as the row, and both get their stat from inventory::statAt.
 */
#include "app/layers/common/GoodsRow.h"

#include <cmath>
#include <cstdio>

#include "app/layers/common/GoodsIcon.h"
#include "app/tables/dataPlayer.h"
#include "app/tables/dataProp.h"
#include "app/tables/inventory.h"
#include "config.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/BitmapText.h"

namespace GoodsRow {

using engine::ui::LayoutParameter;
using engine::ui::RelativeAlign;
using engine::ui::TextureResType;

namespace {

constexpr double kStarsLeft = 325, kStarsStep = 50, kStarsTop = 7;

// The part is named and placed before the move, because `part` is empty once the row has taken it.
void add(engine::ui::Layout& row, engine::ui::WidgetPtr part, const char* name, engine::Vec2 leftTop) {
    part->setName(name);
    place(*part, leftTop);
    row.addChild(std::move(part));
}

engine::ui::WidgetPtr icon(int propID) {
    auto frame = engine::ui::ImageView::create(kIconFrame, TextureResType::Plist);
    frame->setScale(kIconScale);
    frame->setTouchEnabled(true);
    // The frame is the holder of the goods' icon, so its scale of 0.8 applies to everything drawn
    // in it.
    GoodsIcon::drawGoodsIcon(frame.get(), propID, GoodsIcon::ShadowPlace::Behind);
    return frame;
}

// Both branches add parts under kSkillName and kSkillLevel, so a lookup by name succeeds for an
// item without a skill too; its level is then an empty text.
void addSkill(engine::ui::Layout& row, const std::optional<Skill>& skill, engine::Color3B captionColor) {
    add(row, text("战技", captionColor), "skillCaption", {137, 84});
    if (skill) {
        add(row, text(skill->name), kSkillName, {183, 84});
        add(row, text(formatWhole("Lv. %d", skill->level), kSkillLevelColor), kSkillLevel, {285, 84});
    } else {
        add(row, text("无", kNoSkillColor), kSkillName, {183, 84});
        add(row, text("", kSkillLevelColor), kSkillLevel, {285, 84});
    }
}

}  // namespace

void place(engine::ui::Widget& part, engine::Vec2 leftTop) {
    part.setLayoutParameter(LayoutParameter::relative(RelativeAlign::ParentTopLeft, {leftTop.x, leftTop.y, 0, 0}));
}

engine::ui::WidgetPtr text(const std::string& string, engine::Color3B color) {
    auto label = engine::ui::BitmapText::create(string, GAME_FNT::SHISHANG_FNT);
    label->setColor(color);
    return label;
}

engine::ui::LayoutPtr create(const Spec& spec) {
    auto row = engine::ui::Layout::create();
    row->setName(spec.uuid);
    row->setLayoutType(engine::ui::LayoutType::Relative);
    row->setBackgroundImage(kBackground, TextureResType::Plist);
    row->setBackgroundImageScale9Enabled(true);
    row->setBackgroundImageCapInsets(kCapInsets);
    row->setContentSize(kSize);
    row->setTouchEnabled(true);

    add(*row, text(spec.name), kName, {28, 8});
    if (spec.level) add(*row, text(*spec.level), kLevel, {145, 8});
    add(*row, icon(spec.propID), kIcon, {-2, 39});
    // The stars run to the right from kStarsLeft: quality 3 puts them at 325, 375 and 425. A
    // quality of 0 draws none.
    for (int i = 1; i <= spec.quality; ++i)
        add(*row, engine::ui::ImageView::create("xiaoxingxing.png", TextureResType::Plist),
            ("star" + std::to_string(i)).c_str(), {kStarsLeft + kStarsStep * (i - 1), kStarsTop});
    add(*row, text("类型", spec.captionColor), "typeCaption", {137, 56});
    add(*row, text(spec.type), kType, {183, 56});
    if (spec.stat) add(*row, text(*spec.stat, kStatColor), kStat, {285, 56});
    if (spec.showsSkill) addSkill(*row, spec.skill, spec.captionColor);
    // Without a skill line the effect moves up into its place, from 112 to 84.
    const double effectTop = spec.showsSkill ? 112 : 84;
    auto caption = text(spec.effectCaption, spec.captionColor);
    auto effect = text(spec.effect.value_or(""));
    // Two-line texts stay clear of the row's control on the right.
    effect->setScale(kEffectScale);
    // An absent effect is hidden, not left out, so its caption and text can still be found by
    // name.
    caption->setVisible(spec.effect.has_value());
    effect->setVisible(spec.effect.has_value());
    add(*row, std::move(caption), kEffectCaption, {137, effectTop});
    add(*row, std::move(effect), kEffect, {183, effectTop});
    return row;
}

Spec equipmentSpec(const std::string& uuid, int id, int level, const char* statFormat) {
    Spec spec;
    spec.uuid = uuid;
    spec.propID = GoodsIcon::propIdOfEquipment(id);
    spec.type = GoodsIcon::artOf(spec.propID).caption;
    spec.showsSkill = true;
    const auto row = dataProp::getPlayerEquip(id);
    // An unknown id still gives a usable Spec: uuid, icon number and category are set, while name,
    // level and stat stay empty and quality keeps its default of 1.
    if (!row) return spec;
    spec.name = row->name;
    spec.quality = row->quality;
    spec.level = levelText(level, row->maxLevel);
    const bool armor = inventory::slotOfEquipment(id) == EquipSlot::Armor;
    spec.stat = formatWhole(armor ? "生命%d" : statFormat, inventory::statAt(id, level));
    if (row->skillId != 0) {
        // A skill id with no row in the skill table ends like no skill at all: create writes "无"
        // and hides the effect.
        if (const auto skill = dataPlayer::getSkill(row->skillId)) {
            spec.skill = Skill{skill->skillName, skill->skillLevel};
            spec.effect = skill->description;
        }
    }
    return spec;
}

ItemInfo equipmentCard(int id, int level) {
    const auto row = dataProp::getPlayerEquip(id);
    // For an unknown id the level stands in for the maximum, so level 7 reads "Lv. 7/7".
    return GoodsIcon::equipmentItemInfo(id, levelText(level, row ? row->maxLevel : level), inventory::statAt(id, level));
}

void openEquipmentCard(engine::Node* screen, int id, int level) {
    GoodsIcon::openItemCard(screen, GoodsIcon::propIdOfEquipment(id), equipmentCard(id, level), false);
}

std::string levelText(int level, int maxLevel) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "Lv. %d/%d", level, maxLevel);
    return buffer;
}

// The format must take exactly one int, as nothing else is passed. 12.9 prints as 12 and -12.9 as
// -12; a result longer than 95 bytes is cut.
std::string formatWhole(const char* format, double value) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, format, static_cast<int>(std::trunc(value)));
    return buffer;
}

}  // namespace GoodsRow
