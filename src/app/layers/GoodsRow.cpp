/*
 * Builds the row that presents one item: background, icon, name in its quality colour, and stars.
 * create lays out these fixed parts, and addText and addLine put further text on a row. The parts
 * carry names, so they can be found again later, as icon does.
 */
#include "app/layers/GoodsRow.h"

#include <algorithm>

#include "app/layers/GoodsIcon.h"
#include "app/tables/dataProp.h"
#include "colors.h"
#include "config.h"
#include "engine/BitmapLabel.h"
#include "engine/Sprite.h"
#include "engine/ui/Layout.h"
#include "engine/ui/WidgetLookup.h"

namespace GoodsRow {
namespace {

constexpr const char* kBackground = "wupinxinxitongyong.png";
// The nine-slice centre: x 30 to 80 and y 55 to 87 of the picture stretch, while the corners keep
// their size.
constexpr engine::Rect kCapInsets{30, 55, 50, 32};
constexpr const char* kStarFrame = "xiaoxingxing.png";
constexpr engine::Size kIconBox{112, 112};
constexpr engine::Vec2 kIconCentre{80, 100};
constexpr engine::Vec2 kNamePlace{140, 150};
constexpr double kStarsRight = 596;  // the last star's centre
constexpr double kStarsY = 150;
constexpr double kCaptionGap = 8;

// Equipment and other props live in separate tables, and equipment needs its ID converted first.
// An ID with no entry gives an empty name, and the row is still built.
std::string nameOf(int propID) {
    if (GoodsIcon::isEquipment(propID)) {
        const auto row = dataProp::getPlayerEquip(GoodsIcon::equipmentIdOf(propID));
        return row ? row->name : std::string();
    }
    const auto row = dataProp::getProp(propID);
    return row ? row->name : std::string();
}

}  // namespace

engine::ui::WidgetPtr create(int propID) {
    auto row = engine::ui::Layout::create();
    row->setContentSize(kSize);
    row->setBackgroundImage(kBackground, TextureResType_Plist);
    row->setBackgroundImageScale9Enabled(true);
    row->setBackgroundImageCapInsets(kCapInsets);

    auto holder = engine::ui::Widget::create();
    holder->setName(kIconName);
    holder->setContentSize(kIconBox);
    holder->setAnchorPoint({0.5, 0.5});
    holder->setScale(kIconScale);
    holder->setPosition(kIconCentre);
    holder->setTouchEnabled(true);
    GoodsIcon::drawGoodsIcon(holder.get(), propID, GoodsIcon::ShadowPlace::Over);
    row->addChild(holder);

    // The clamp keeps the colour index below within 0 to 4 and gives every row at least one star.
    const int quality = std::clamp(GoodsIcon::qualityOf(propID), 1, 5);
    engine::BitmapLabel* name = addText(row.get(), nameOf(propID), kNamePlace, kNameName);
    name->setColor(EQUIMENT_QUARITY_COLOR[static_cast<size_t>(quality) - 1]);
    for (int i = 0; i < quality; ++i) {
        auto star = engine::Sprite::createWithSpriteFrameName(kStarFrame);
        star->setName(kStarName);
        // Stars line up against the right edge: with quality 3 they stand two spacings left of
        // 596, one spacing left, and at 596 itself.
        star->setPosition(kStarsRight - kStarSpacing * (quality - 1 - i), kStarsY);
        row->addChild(star);
    }
    return row;
}

engine::ui::Widget* icon(engine::ui::Widget* row) { return engine::ui::seekWidgetByName(row, kIconName); }

// Anchored at its left middle, so the text grows rightwards from the given point. The returned
// pointer does not own the label; the row holds it.
engine::BitmapLabel* addText(engine::ui::Widget* row, const std::string& text, engine::Vec2 at,
                             const std::string& name, double maxWidth) {
    auto label = engine::BitmapLabel::create(text, GAME_FNT::SHISHANG_FNT, maxWidth);
    label->setAnchorPoint({0, 0.5});
    label->setPosition(at);
    label->setName(name);
    row->addChild(label);
    return label.get();
}

engine::BitmapLabel* addLine(engine::ui::Widget* row, const std::string& caption, const std::string& value,
                             engine::Vec2 at, const std::string& name, double maxWidth) {
    engine::BitmapLabel* head = addText(row, caption, at, name + "Caption");
    head->setColor(FONT_COLOR::NORMAL_BLUE);
    // The value follows the caption's measured width: a caption 60 wide at x 140 puts it at 140 +
    // 60 + 8 = 208. With an empty caption it starts at x 140 itself. maxWidth limits the value
    // alone.
    const double x = at.x + (caption.empty() ? 0 : head->getContentSize().width + kCaptionGap);
    return addText(row, value, {x, at.y}, name, maxWidth);
}

}  // namespace GoodsRow
