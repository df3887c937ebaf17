/*
 * Maps goods numbers to their kind, pictures, quality and card texts, and draws icons or opens
 * cards from them. kindOf is the root: artOf, cardOf and the card functions branch on its answer,
 * so a new range of goods has to start there. Equipment takes a detour through its own numbering
 * and the player equipment table, while other goods use the goods table. Unknown goods are logged
 * and give empty results or quality 1.
 */
#include "app/layers/common/GoodsIcon.h"

#include <algorithm>
#include <cmath>

#include "AudioUtil.h"
#include "app/layers/dialogs/PubDialog.h"
#include "app/tables/dataPlayer.h"
#include "app/tables/dataProp.h"
#include "colors.h"
#include "config.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

namespace GoodsIcon {

namespace {

constexpr const char* kBombPicture = "anniu.png";
constexpr const char* kShieldPicture = "hudunanniu_1.png";
constexpr const char* kBombCaption = "炸弹";
constexpr const char* kShieldCaption = "护盾";

void logUnknown(int propID) { engine::logError("goods " + std::to_string(propID) + " is no goods of the catalogue"); }

// Picture and shadow of the four equipment blocks, at the item's position in its block.
GoodsArt equipmentArt(int propID) {
    const int id = equipmentIdOf(propID);
    // Zero-based index into the picture tables, which hold one block each. Goods 45 is equipment
    // 15: (15 - 1) / 9 = 1 selects the weapons, and position 6 gives p = 5.
    const size_t p = static_cast<size_t>(blockPosition(id)) - 1;
    switch ((id - 1) / 9) {
        case 0: return {GoodsKind::Body, EQUIMENT_PLANE_IMG[p], EQUIMENT_PLANE_SHADOW_IMG[p], GAME_TEXT::JITI};
        case 1:
            // The weapon shadow table may be shorter than its block; a weapon beyond its end gets
            // an empty shadow name, for which addCentred makes no sprite.
            return {GoodsKind::Weapon, EQUIMENT_WEAPON_IMG[p],
                    p < EQUIMENT_WEAPON_SHADOW_IMG.size() ? EQUIMENT_WEAPON_SHADOW_IMG[p] : "", GAME_TEXT::FASHEQI};
        case 2: return {GoodsKind::Wingman, EQUIMENT_WINGMAN_IMG[p], EQUIMENT_WINGMAN_SHADOW_IMG[p], GAME_TEXT::FUJI};
        default: return {GoodsKind::Armor, EQUIMENT_ARMOR_IMG[p], EQUIMENT_ARMOR_SHADOW_IMG[p], GAME_TEXT::HUJIA};
    }
}

std::string statText(GoodsKind kind, double stat) {
    // Cut toward zero, not rounded: 152.9 becomes "152/s", or plain "152" for armor.
    const std::string whole = std::to_string(static_cast<long long>(std::trunc(stat)));
    return kind == GoodsKind::Armor ? whole : whole + "/s";
}

engine::Sprite* addCentred(engine::Node* holder, const std::string& frame, int z, const char* name) {
    // An empty name means there is nothing to draw, as for the shadows of the bomb and the shield.
    if (frame.empty()) return nullptr;
    auto sprite = engine::Sprite::createWithSpriteFrameName(frame);
    if (!sprite->getSpriteFrame()) return nullptr;  // logged by the sprite
    const engine::Size size = holder->getContentSize();
    sprite->setPosition(size.width / 2, size.height / 2);
    holder->addChild(sprite, z, name);
    // The holder owns the sprite, so the returned pointer is good only while the sprite stays its
    // child.
    return sprite.get();
}

// What both cards show: the name, the quality with its frame, the caption and the picture.
ItemInfo shownInfo(int propID, const std::string& name, int quality) {
    const GoodsArt art = artOf(propID);
    ItemInfo info;
    info.name = name;
    info.quality = quality;
    info.type = art.caption;
    info.imgBase = qualityFrame(quality);
    info.imgShow = art.picture;
    return info;
}

}  // namespace

GoodsKind kindOf(int propID) {
    if (propID >= 1 && propID <= 15) return GoodsKind::Material;
    if (propID >= 16 && propID <= 30) return GoodsKind::Resource;
    if (isEquipment(propID)) return equipmentArt(propID).kind;
    if (propID == kBombProp) return GoodsKind::Bomb;
    if (propID == kShieldProp) return GoodsKind::Shield;
    return GoodsKind::None;
}

bool isEquipment(int propID) { return propID >= kFirstEquipmentProp && propID <= kLastEquipmentProp; }
int equipmentIdOf(int propID) { return propID - 30; }
int propIdOfEquipment(int id) { return id + 30; }
// Runs from 1 to 9 in each block: equipment 9 is at position 9, equipment 10 at position 1 again.
int blockPosition(int equipmentId) { return (equipmentId - 1) % 9 + 1; }

ItemCard cardOf(int propID) {
    switch (kindOf(propID)) {
        case GoodsKind::None: return ItemCard::None;
        case GoodsKind::Body:
        case GoodsKind::Weapon:
        case GoodsKind::Wingman:
        case GoodsKind::Armor: return ItemCard::Equipment;
        default: return ItemCard::Goods;
    }
}

GoodsArt artOf(int propID) {
    const GoodsKind kind = kindOf(propID);
    // The other kinds ignore the type, so 0 serves as a filler for them.
    if (kind != GoodsKind::Material && kind != GoodsKind::Resource) return artOf(propID, 0);
    const auto row = dataProp::getProp(propID);
    if (!row || !row->type) {
        engine::logError("goods " + std::to_string(propID) + " has no type in the catalogue");
        return {};
    }
    return artOf(propID, *row->type);
}

GoodsArt artOf(int propID, int type) {
    const GoodsKind kind = kindOf(propID);
    const bool byType = kind == GoodsKind::Material || kind == GoodsKind::Resource;
    // The type indexes tables of three pictures, so anything else stops here with an empty art
    // whose kind makes drawGoodsIcon draw nothing.
    if (byType && (type < 1 || type > 3)) {
        engine::logError("goods " + std::to_string(propID) + " has type " + std::to_string(type) + ", not 1-3");
        return {};
    }
    // Type 0 wraps round to a huge value here, but only the material and resource cases index with
    // t, and their type has been checked above.
    const size_t t = static_cast<size_t>(type) - 1;
    switch (kind) {
        // The materials draw from the table named for resources, and the other way round.
        case GoodsKind::Material: return {kind, PROPS_RESOUCE_IMG[t], PROPS_RESOUCE_SHADOW_IMG[t], GAME_TEXT::CAILIAO};
        case GoodsKind::Resource: return {kind, PROPS_MATERIAL_IMG[t], PROPS_MATERIAL_SHADOW_IMG[t], GAME_TEXT::ZIYUAN};
        case GoodsKind::Bomb: return {kind, kBombPicture, "", kBombCaption};
        case GoodsKind::Shield: return {kind, kShieldPicture, "", kShieldCaption};
        case GoodsKind::None: logUnknown(propID); return {};
        default: return equipmentArt(propID);
    }
}

int qualityOf(int propID) {
    if (isEquipment(propID)) {
        if (const auto row = dataProp::getPlayerEquip(equipmentIdOf(propID))) return row->quality;
    } else if (const auto row = dataProp::getProp(propID)) {
        return row->quality;
    }
    // Reached when the matching table has no row; quality 1 lets the callers go on with the lowest
    // frame.
    logUnknown(propID);
    return 1;
}

std::string qualityFrame(int quality) {
    // Quality 0 gives the first frame and 7 the fifth, so a wrong table value cannot index outside
    // the frames.
    return N_EQUIMENT_QUARITY_IMG[static_cast<size_t>(std::clamp(quality, 1, 5)) - 1];
}

void clearGoodsIcon(engine::Node* holder) {
    // The inner loop removes every child with the name, not just the first, so icons drawn on top
    // of each other all go. Other children of the holder stay.
    for (const char* name : {kFrameName, kPictureName, kShadowName})
        while (holder->getChildByName(name)) holder->removeChildByName(name);
}

DrawnIcon drawGoodsIcon(engine::Node* holder, int propID, ShadowPlace shadow) {
    // Clearing first makes a redraw replace the old icon; unknown goods therefore leave the holder
    // without an icon.
    clearGoodsIcon(holder);
    const GoodsArt art = artOf(propID);
    if (art.kind == GoodsKind::None) return {};
    // Clamped here as well, because the value also indexes the shadow colours below.
    const int quality = std::clamp(qualityOf(propID), 1, 5);
    DrawnIcon icon;
    icon.frame = addCentred(holder, qualityFrame(quality), 0, kFrameName);
    // The frame is at 0. With the shadow behind, the order is frame, shadow 1, picture 2; with the
    // shadow over, it is frame, picture 1, shadow 2.
    const int pictureZ = shadow == ShadowPlace::Behind ? 2 : 1;
    icon.picture = addCentred(holder, art.picture, pictureZ, kPictureName);
    if (shadow != ShadowPlace::None) {
        icon.shadow = addCentred(holder, art.shadow, shadow == ShadowPlace::Behind ? 1 : 2, kShadowName);
        // The shadow may be null, for goods without one or when its frame is missing; the caller
        // has to expect null in any field of the icon.
        if (icon.shadow) icon.shadow->setColor(EQUIMENT_QUARITY_COLOR[static_cast<size_t>(quality) - 1]);
    }
    return icon;
}

ItemInfo equipmentItemInfo(int equipmentId, std::string level, double stat) {
    const int propID = propIdOfEquipment(equipmentId);
    // The range check comes first, so a number outside the equipment blocks is never looked up and
    // ends in the same logged, empty result as a missing row.
    const auto row = isEquipment(propID) ? dataProp::getPlayerEquip(equipmentId) : std::nullopt;
    if (!row) {
        engine::logError("equipment " + std::to_string(equipmentId) + " is not in the catalogue");
        return {};
    }
    ItemInfo info = shownInfo(propID, row->name, row->quality);
    const GoodsKind kind = kindOf(propID);
    info.level = std::move(level);
    info.isAttack = kind == GoodsKind::Armor ? 0 : 1;
    info.attack = statText(kind, stat);
    info.skillId = row->skillId;
    // Skill 0 means no skill and leaves the description empty. A skill that cannot be found is
    // logged, and the card is still filled with the rest.
    if (row->skillId != 0) {
        if (const auto skill = dataPlayer::getSkill(row->skillId))
            info.describe = skill->description;
        else
            engine::logError("equipment " + std::to_string(equipmentId) + " names a missing skill " +
                             std::to_string(row->skillId));
    }
    return info;
}

ItemInfo goodsItemInfo(int propID) {
    // Equipment is turned away on purpose: its card needs a level and a stat, which
    // equipmentItemInfo takes as arguments.
    const auto row = isEquipment(propID) ? std::nullopt : dataProp::getProp(propID);
    if (!row) {
        logUnknown(propID);
        return {};
    }
    ItemInfo info = shownInfo(propID, row->name, row->quality);
    info.describe = row->describe;
    return info;
}

engine::NodePtr openItemCard(engine::Node* screen, int propID, const ItemInfo& info, bool touchSound) {
    const ItemCard card = cardOf(propID);
    // Checked before the sound and the dialog, so unknown goods leave the screen untouched and
    // return null.
    if (card == ItemCard::None) {
        logUnknown(propID);
        return nullptr;
    }
    if (touchSound) AudioUtil::playEffect(GAME_SOUND::TOUCH_EFFECT);
    // propID alone selects the dialog; info is passed on unchecked, so the caller must have filled
    // it for the same goods.
    engine::NodePtr dialog =
        card == ItemCard::Equipment ? PubDialog::newShowInfoDialog(info) : PubDialog::newShowRMInfoDialog(info);
    screen->addChild(dialog, kCardZ);
    return dialog;
}

}  // namespace GoodsIcon
