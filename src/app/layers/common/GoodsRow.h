#pragma once
// One row of the lists of owned goods (the item picker, the equipment list and the depot): a 619 x 179
// panel on the goods-row frame, its parts placed from its top-left corner. The screens fill the right-hand
// side themselves (a check mark, an equip button, a check box with the price) at kControlPos.
#include <optional>
#include <string>

#include "app/layers/hangar/ItemInfo.h"
#include "engine/Geometry.h"
#include "engine/ui/Layout.h"

namespace GoodsRow {

inline constexpr engine::Size kSize{619, 179};
inline constexpr const char* kBackground = "wupinxinxitongyong.png";
inline constexpr engine::Rect kCapInsets{30, 55, 50, 32};
inline constexpr const char* kIconFrame = "wupingkuanglv.png";
inline constexpr double kIconScale = 0.8;
inline constexpr engine::Color3B kCaptionColor{139, 229, 255};
inline constexpr engine::Color3B kStatColor{255, 222, 0};
inline constexpr engine::Color3B kSkillLevelColor{229, 119, 0};
inline constexpr engine::Color3B kNoSkillColor{255, 0, 0};
// Where the row's own control and the line under it go (left, top).
inline constexpr engine::Vec2 kControlPos{512, 67};
inline constexpr engine::Vec2 kUnderControlPos{508, 130};
inline constexpr double kEffectScale = 0.8;

// Names of the parts, for the screens and the tests.
inline constexpr const char* kName = "name";
inline constexpr const char* kLevel = "level";
inline constexpr const char* kIcon = "icon";
inline constexpr const char* kType = "type";
inline constexpr const char* kStat = "stat";
inline constexpr const char* kSkillName = "skillName";
inline constexpr const char* kSkillLevel = "skillLevel";
inline constexpr const char* kEffectCaption = "effectCaption";
inline constexpr const char* kEffect = "effect";

struct Skill {
    std::string name;
    int level = 0;
};

// What a row shows. Absent parts are left out; an item without a skill shows "无" in red.
struct Spec {
    std::string uuid;                  // the row's name
    int propID = 0;                    // the goods number of the icon
    std::string name;
    std::optional<std::string> level;  // The item card of an owned equipment item at its level.
ItemInfo equipmentCard(int id, int level);
// Opens that card on the screen (the caller has played the touch sound).
void openEquipmentCard(engine::Node* screen, int id, int level);

// "Lv. %d/%d"
    std::string type;                  // the category caption
    std::optional<std::string> stat;   // as the screen formats it
    bool showsSkill = false;           // equipment rows have a skill line
    std::optional<Skill> skill;
    std::string effectCaption = "描述";
    std::optional<std::string> effect; // hidden when absent
    int quality = 1;
    engine::Color3B captionColor = kCaptionColor;  // of "类型", "战技" and the effect's caption
};

// Builds the row, touchable, named after the uuid.
engine::ui::LayoutPtr create(const Spec& spec);
// Places a part of the row at (left, top) from the row's top-left corner.
void place(engine::ui::Widget& part, engine::Vec2 leftTop);
// A caption or value in the lists' bitmap font.
engine::ui::WidgetPtr text(const std::string& string, engine::Color3B color = engine::Color3B::white());

// The row of an owned equipment record: the catalogue's name, "Lv. level/max", the category, the skill
// and its description; `stat` is the screen's format of the stat ("攻击%d/s" or "攻击%d"; "生命%d" is used
// for armor whatever the format).
Spec equipmentSpec(const std::string& uuid, int id, int level, const char* statFormat);

// The item card of an owned equipment item at its level.
ItemInfo equipmentCard(int id, int level);
// Opens that card on the screen (the caller has played the touch sound).
void openEquipmentCard(engine::Node* screen, int id, int level);

// "Lv. %d/%d"
std::string levelText(int level, int maxLevel);
// printf-style format of a single whole number, the real value cut toward zero.
std::string formatWhole(const char* format, double value);

}  // namespace GoodsRow
