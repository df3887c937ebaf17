#pragma once
// The goods row: the list row that the shop and the inventory screens build in code. A 619 x 179 panel on
// the 9-slice frame "wupinxinxitongyong.png" with the goods' icon (its quality frame at 0.8, tappable),
// its name tinted by quality and one small star per point of quality; each screen adds its own lines and
// its own control (buy button, check box, equip button, choice mark).
#include <string>

#include "engine/Geometry.h"
#include "engine/ui/Widget.h"

namespace engine {
class BitmapLabel;
}

namespace GoodsRow {

inline constexpr engine::Size kSize{619, 179};
inline constexpr double kIconScale = 0.8;
inline constexpr double kStarSpacing = 50;
// Names of the parts, for the screens and their tests.
inline constexpr const char* kIconName = "goodsIcon";
inline constexpr const char* kNameName = "goodsName";
inline constexpr const char* kStarName = "goodsStar";

// The row of one piece of goods; an unknown propID gives an empty row (logged by the icon).
engine::ui::WidgetPtr create(int propID);
// The tappable holder of the row's icon.
engine::ui::Widget* icon(engine::ui::Widget* row);

// A caption in the captions' blue followed by its value, in the row's font, from `at` (left, middle).
// Returns the value's label; name names it.
engine::BitmapLabel* addLine(engine::ui::Widget* row, const std::string& caption, const std::string& value,
                             engine::Vec2 at, const std::string& name, double maxWidth = 0);
// One text in the row's font.
engine::BitmapLabel* addText(engine::ui::Widget* row, const std::string& text, engine::Vec2 at,
                             const std::string& name, double maxWidth = 0);

}  // namespace GoodsRow
