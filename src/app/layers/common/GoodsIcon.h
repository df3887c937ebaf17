#pragma once
// The one rule by which every screen draws a piece of goods and opens its item card.
//
// Goods are numbered by propID: 1-15 advancement materials, 16-30 strengthening resources, 31-66
// equipment (equipment id = propID - 30, in blocks of nine: body, weapon, wingman, armor), 100 the bomb,
// 101 the shield. An icon is the quality frame, the goods' picture and, for most goods, a shadow tinted by
// quality, each centred on the icon's holder. The art tables keep their historical names: the materials
// (1-15) take their pictures from PROPS_RESOUCE_IMG, the resources (16-30) from PROPS_MATERIAL_IMG. Only
// the first three weapons of the block have a shadow; the bomb and the shield have none.
//
// Screens that draw less of the rule (no shadow, or only frame and picture) say so with ShadowPlace::None.
#include <string>

#include "app/layers/hangar/ItemInfo.h"
#include "engine/Node.h"

namespace engine {
class Sprite;
}

namespace GoodsIcon {

inline constexpr int kCardZ = 1000;  // item cards sit above the screen that opens them
inline constexpr int kFirstEquipmentProp = 31;
inline constexpr int kLastEquipmentProp = 66;
inline constexpr int kBombProp = 100;
inline constexpr int kShieldProp = 101;

// The names of the nodes drawGoodsIcon adds to its holder.
inline constexpr const char* kFrameName = "goodsFrame";
inline constexpr const char* kPictureName = "goodsPicture";
inline constexpr const char* kShadowName = "goodsShadow";

enum class GoodsKind { None, Material, Resource, Body, Weapon, Wingman, Armor, Bomb, Shield };
enum class ItemCard { None, Equipment, Goods };

GoodsKind kindOf(int propID);
bool isEquipment(int propID);
int equipmentIdOf(int propID);     // propID - 30
int propIdOfEquipment(int id);     // id + 30
int blockPosition(int equipmentId);  // (id - 1) mod 9 + 1
// Which card a tap on the goods opens.
ItemCard cardOf(int propID);

struct GoodsArt {
    GoodsKind kind = GoodsKind::None;
    std::string picture;  // frame name; empty when there is none
    std::string shadow;   // frame name; empty when the goods has no shadow
    std::string caption;  // the category caption (ItemInfo::type)
};

// The art of the goods. Materials and resources pick theirs by their catalogue type (1-3), which the first
// form reads from the catalogue. A number outside the ranges above, or a type outside 1-3, gives
// GoodsKind::None and no art, and is logged.
GoodsArt artOf(int propID);
GoodsArt artOf(int propID, int type);

// The goods' quality from the catalogue: the equipment row's, or the goods row's; 1 (logged) when unknown.
int qualityOf(int propID);
// The quality frame and the tint of shadows and names at a quality (clamped to 1-5).
std::string qualityFrame(int quality);

// Where the shadow goes: behind the picture in the lists of owned items (hangar, equipment list, picker,
// depot), over it on the drop and goods icons of the level panels, the win screen and the shop.
enum class ShadowPlace { None, Behind, Over };

struct DrawnIcon {
    engine::Sprite* frame = nullptr;
    engine::Sprite* picture = nullptr;
    engine::Sprite* shadow = nullptr;
};

// Removes an earlier icon from the holder, then adds the frame, the picture and the shadow, centred on the
// holder. A frame that is not loaded is left out (logged); the rest is drawn.
DrawnIcon drawGoodsIcon(engine::Node* holder, int propID, ShadowPlace shadow = ShadowPlace::Behind);
void clearGoodsIcon(engine::Node* holder);

// The card record of equipment: name, quality, caption and picture from the catalogue, the level line as
// the screen formats it, and the stat at the level shown ("%d" hit points for armor, "%d/s" otherwise,
// cut to a whole number). An unknown id gives an empty record (logged).
ItemInfo equipmentItemInfo(int equipmentId, std::string level, double stat);
// The card record of any other goods (1-30, 100, 101): name, quality, description from the catalogue.
ItemInfo goodsItemInfo(int propID);

// Opens the card the goods calls for on the screen at z 1000, with the touch sound unless told otherwise;
// returns the card (null for goods with no card).
engine::NodePtr openItemCard(engine::Node* screen, int propID, const ItemInfo& info, bool touchSound = true);

}  // namespace GoodsIcon
