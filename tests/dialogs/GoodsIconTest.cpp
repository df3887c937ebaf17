// The goods-icon rule over the boundaries of the goods numbers, the icons it draws, and the item cards it
// opens with their contents.
#include <array>
#include <span>
#include <string>

#include "DialogTestSupport.h"
#include "app/layers/common/GoodsIcon.h"
#include "app/tables/dataPlayer.h"
#include "app/tables/dataProp.h"
#include "colors.h"
#include "engine/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace {

using dialog_test::DialogTest;
using GoodsIcon::GoodsKind;
using GoodsIcon::ItemCard;

// Where a goods' picture and shadow come from: a table, at the equipment's place in its block or at the
// goods' catalogue type.
struct Goods {
    // Gives a failing case its goods number in gtest's output.
    friend std::ostream& operator<<(std::ostream& os, const Goods& g) { return os << "goods " << g.propID; }
    int propID;
    GoodsKind kind;
    // A view of the game's own table, not a copy, so a change to the art there needs no change
    // here. The entry is chosen by indexOf.
    std::span<const char* const> pictures;  // empty: a fixed picture, or none
    std::span<const char* const> shadows;   // empty: no shadow
    const char* picture;                    // the fixed picture, when pictures is empty
    const char* caption;
    ItemCard card;
};

// The rows stand at both ends of each range, such as 31 and 39 for bodies or 40 and 48 for
// weapons, and 0, 67, 99 and 102 lie just outside. Weapon shadows stop inside their range: 42 has
// one and 43 does not. The table names run crosswise to the kinds: Material goods use
// PROPS_RESOUCE_IMG and Resource goods PROPS_MATERIAL_IMG.
const Goods kGoods[] = {
    {1, GoodsKind::Material, PROPS_RESOUCE_IMG, PROPS_RESOUCE_SHADOW_IMG, "", GAME_TEXT::CAILIAO, ItemCard::Goods},
    {15, GoodsKind::Material, PROPS_RESOUCE_IMG, PROPS_RESOUCE_SHADOW_IMG, "", GAME_TEXT::CAILIAO, ItemCard::Goods},
    {16, GoodsKind::Resource, PROPS_MATERIAL_IMG, PROPS_MATERIAL_SHADOW_IMG, "", GAME_TEXT::ZIYUAN, ItemCard::Goods},
    {30, GoodsKind::Resource, PROPS_MATERIAL_IMG, PROPS_MATERIAL_SHADOW_IMG, "", GAME_TEXT::ZIYUAN, ItemCard::Goods},
    {31, GoodsKind::Body, EQUIMENT_PLANE_IMG, EQUIMENT_PLANE_SHADOW_IMG, "", GAME_TEXT::JITI, ItemCard::Equipment},
    {39, GoodsKind::Body, EQUIMENT_PLANE_IMG, EQUIMENT_PLANE_SHADOW_IMG, "", GAME_TEXT::JITI, ItemCard::Equipment},
    {40, GoodsKind::Weapon, EQUIMENT_WEAPON_IMG, EQUIMENT_WEAPON_SHADOW_IMG, "", GAME_TEXT::FASHEQI, ItemCard::Equipment},
    {42, GoodsKind::Weapon, EQUIMENT_WEAPON_IMG, EQUIMENT_WEAPON_SHADOW_IMG, "", GAME_TEXT::FASHEQI, ItemCard::Equipment},
    {43, GoodsKind::Weapon, EQUIMENT_WEAPON_IMG, {}, "", GAME_TEXT::FASHEQI, ItemCard::Equipment},
    {44, GoodsKind::Weapon, EQUIMENT_WEAPON_IMG, {}, "", GAME_TEXT::FASHEQI, ItemCard::Equipment},
    {48, GoodsKind::Weapon, EQUIMENT_WEAPON_IMG, {}, "", GAME_TEXT::FASHEQI, ItemCard::Equipment},
    {49, GoodsKind::Wingman, EQUIMENT_WINGMAN_IMG, EQUIMENT_WINGMAN_SHADOW_IMG, "", GAME_TEXT::FUJI, ItemCard::Equipment},
    {57, GoodsKind::Wingman, EQUIMENT_WINGMAN_IMG, EQUIMENT_WINGMAN_SHADOW_IMG, "", GAME_TEXT::FUJI, ItemCard::Equipment},
    {58, GoodsKind::Armor, EQUIMENT_ARMOR_IMG, EQUIMENT_ARMOR_SHADOW_IMG, "", GAME_TEXT::HUJIA, ItemCard::Equipment},
    {66, GoodsKind::Armor, EQUIMENT_ARMOR_IMG, EQUIMENT_ARMOR_SHADOW_IMG, "", GAME_TEXT::HUJIA, ItemCard::Equipment},
    {100, GoodsKind::Bomb, {}, {}, "anniu.png", "炸弹", ItemCard::Goods},
    {101, GoodsKind::Shield, {}, {}, "hudunanniu_1.png", "护盾", ItemCard::Goods},
    {0, GoodsKind::None, {}, {}, "", "", ItemCard::None},
    {67, GoodsKind::None, {}, {}, "", "", ItemCard::None},
    {99, GoodsKind::None, {}, {}, "", "", ItemCard::None},
    {102, GoodsKind::None, {}, {}, "", "", ItemCard::None},
};

// The table index the rule should use: the block position for equipment, the catalogue type otherwise.
size_t indexOf(int propID) {
    // Equipment is numbered from 1 at goods 31, so goods 40 is equipment 10, the first weapon. Its
    // block position counts from 1 and the tables from 0, hence the last subtraction: goods 40
    // reads entry 0.
    if (GoodsIcon::isEquipment(propID)) return static_cast<size_t>(GoodsIcon::blockPosition(propID - 30)) - 1;
    // The type is optional and is read without a check, so the goods must be in the catalogue and
    // have one. The callers come here only for goods whose row names a table.
    return static_cast<size_t>(*dataProp::getProp(propID)->type) - 1;
}

class GoodsRule : public DialogTest, public ::testing::WithParamInterface<Goods> {};

TEST_P(GoodsRule, PicksArtCaptionAndCard) {
    const Goods& g = GetParam();
    // Recording starts before the first lookup, so the error count further down covers artOf and
    // cardOf but not the drawing.
    engine::test::LogRecorder log;
    const GoodsIcon::GoodsArt art = GoodsIcon::artOf(g.propID);
    EXPECT_EQ(art.kind, g.kind);
    EXPECT_EQ(art.caption, g.caption);
    EXPECT_EQ(GoodsIcon::cardOf(g.propID), g.card);
    // An empty span also keeps indexOf from being called, so the bomb, the shield and unknown
    // numbers never reach the catalogue through it.
    const std::string picture = g.pictures.empty() ? g.picture : g.pictures[indexOf(g.propID)];
    EXPECT_EQ(art.picture, picture);
    const std::string shadow = g.shadows.empty() ? "" : g.shadows[indexOf(g.propID)];
    EXPECT_EQ(art.shadow, shadow);
    EXPECT_EQ(log.errors() > 0, g.kind == GoodsKind::None) << "only goods outside the numbers are reported";

    // The icon: the frame of the goods' quality, the picture, and the shadow tinted by quality.
    auto holder = engine::Node::create();
    // The holder's size sets where the picture belongs: half of 140 gives the 70, 70 expected
    // below.
    holder->setContentSize({140, 140});
    const GoodsIcon::DrawnIcon icon = GoodsIcon::drawGoodsIcon(holder.get(), g.propID, GoodsIcon::ShadowPlace::Behind);
    // An unknown number must leave the holder empty, without even a frame. Returning here also
    // keeps the quality lookups below for goods that have one.
    if (g.kind == GoodsKind::None) {
        EXPECT_EQ(holder->getChildrenCount(), 0u);
        return;
    }
    // Quality counts from 1, so the frame and colour tables are read at quality - 1.
    const int quality = GoodsIcon::qualityOf(g.propID);
    ASSERT_NE(icon.frame, nullptr);
    EXPECT_TRUE(icon.frame->isFrameDisplayed(
        engine::SpriteFrameCache::instance().getSpriteFrameByName(N_EQUIMENT_QUARITY_IMG[quality - 1]).get()));
    ASSERT_NE(icon.picture, nullptr);
    EXPECT_TRUE(icon.picture->isFrameDisplayed(engine::SpriteFrameCache::instance().getSpriteFrameByName(picture).get()));
    EXPECT_EQ(icon.picture->getPosition(), (engine::Vec2{70, 70}));
    // A shadow node exists exactly when the art names one: goods 42 gets one, goods 43 gets none.
    EXPECT_EQ(icon.shadow != nullptr, !shadow.empty());
    if (icon.shadow) {
        EXPECT_EQ(icon.shadow->getColor(), EQUIMENT_QUARITY_COLOR[quality - 1]);
        EXPECT_LT(icon.shadow->getLocalZOrder(), icon.picture->getLocalZOrder()) << "behind the picture";
    }
}

// The goods number makes the test's name, so a number may stand only once in the table.
INSTANTIATE_TEST_SUITE_P(Boundaries, GoodsRule, ::testing::ValuesIn(kGoods),
                         [](const auto& info) { return "Goods" + std::to_string(info.param.propID); });

// Three draws into one holder. Goods 40 and 31 each have a shadow, so an icon is three nodes, and
// a count of 3 after the second draw shows that it replaced the first instead of adding to it.
TEST_F(DialogTest, ShadowGoesOverOrNowhereAndRedrawsReplace) {
    auto holder = engine::Node::create();
    holder->setContentSize({120, 120});
    GoodsIcon::drawGoodsIcon(holder.get(), 40, GoodsIcon::ShadowPlace::Behind);
    const GoodsIcon::DrawnIcon over = GoodsIcon::drawGoodsIcon(holder.get(), 31, GoodsIcon::ShadowPlace::Over);
    ASSERT_NE(over.shadow, nullptr);
    EXPECT_GT(over.shadow->getLocalZOrder(), over.picture->getLocalZOrder()) << "over the picture";
    EXPECT_EQ(holder->getChildrenCount(), 3u) << "the earlier icon is gone";

    // With no shadow only the frame and the picture remain. This draw replaces the icon that over
    // describes, so the pointers in over must not be used after it.
    const GoodsIcon::DrawnIcon plain = GoodsIcon::drawGoodsIcon(holder.get(), 31, GoodsIcon::ShadowPlace::None);
    EXPECT_EQ(plain.shadow, nullptr);
    EXPECT_EQ(holder->getChildrenCount(), 2u);
}

TEST_F(DialogTest, IconWithoutItsSheetDrawsNothingAndSaysSo) {
    // The cache is shared by the whole program, so the sheet is missing for everything until it is
    // loaded again; the fixture asks for it anew in its constructor.
    engine::SpriteFrameCache::instance().removeSpriteFramesFromFile(GAME_IMAGE::PROPS_FILE);
    engine::test::LogRecorder log;
    auto holder = engine::Node::create();
    // Goods 45 is a valid weapon, so the rule still finds its art and only the sheet is missing.
    // The frame must not stay behind alone, which is why the holder has to be empty.
    const GoodsIcon::DrawnIcon icon = GoodsIcon::drawGoodsIcon(holder.get(), 45, GoodsIcon::ShadowPlace::Behind);
    EXPECT_EQ(icon.picture, nullptr);
    EXPECT_EQ(holder->getChildrenCount(), 0u);
    EXPECT_GE(log.errors(), 1);
}

// Null when the card has no such widget or when the widget is not a text.
engine::ui::Text* text(engine::Node* card, const char* name) {
    return dynamic_cast<engine::ui::Text*>(engine::ui::findWidget(card, name));
}

// Counts the visible ones of the card's five star widgets. Each visible star adds 1, and all five
// names must be in the layout, as the lookups are used unchecked.
int starsShown(engine::Node* card) {
    int n = 0;
    for (const char* star : {"Image_5_0_0", "Image_5_1_0", "Image_5_2_0", "Image_5_3_0", "Image_5_4"})
        n += engine::ui::findWidget(card, star)->isVisible();
    return n;
}

// The picture on the card's holder, or null.
engine::Sprite* cardPicture(engine::Node* card) {
    // The holder is an ImageView whose own renderer is a sprite too. It is passed over below;
    // otherwise an empty holder would seem to carry a picture.
    auto* holder = dynamic_cast<engine::ui::ImageView*>(engine::ui::findWidget(card, "Image_2"));
    for (const auto& child : holder->getChildren())
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child.get()); sprite && sprite != holder->getRenderer())
            return sprite;
    return nullptr;
}

// A piece of equipment, the stat it is opened with, and the caption and text the card should make
// of that stat.
struct Card {
    friend std::ostream& operator<<(std::ostream& os, const Card& c) { return os << c.name; }
    const char* name;
    int equipmentId;
    double stat;
    const char* caption;  // "生命" or "攻击"
    const char* value;
};

const Card kEquipmentCards[] = {
    {"FirstArmor", 28, 1600.9, "生命", "1600"},
    {"LastArmor", 36, 1900, "生命", "1900"},
    {"WeaponWithSkill", 13, 180.5, "攻击", "180/s"},
    {"BodyWithoutSkill", 1, 240, "攻击", "240/s"},
    {"WingmanWithoutSkill", 21, 110, "攻击", "110/s"},
};

class EquipmentCard : public DialogTest, public ::testing::WithParamInterface<Card> {};

TEST_P(EquipmentCard, ShowsTheItem) {
    const Card& c = GetParam();
    const auto row = *dataProp::getPlayerEquip(c.equipmentId);
    const ItemInfo info = GoodsIcon::equipmentItemInfo(c.equipmentId, "Lv. 1/" + std::to_string(row.maxLevel), c.stat);
    // The caption is a plain character pointer, so it is made a string first; comparing the
    // pointers would compare addresses, not texts.
    EXPECT_EQ(info.isAttack, std::string(c.caption) == "攻击" ? 1 : 0);
    EXPECT_EQ(info.attack, c.value);

    // The card is opened by goods number, which is 30 above the equipment number: equipment 13 is
    // goods 43.
    const int propID = c.equipmentId + 30;
    // Only a bare pointer is kept. The scene owns the card as its child, so the pointer is good
    // for as long as the card stays there.
    engine::Node* card = GoodsIcon::openItemCard(scene.get(), propID, info).get();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getLocalZOrder(), GoodsIcon::kCardZ);
    harness.stepFrames(dialog_test::kPopInFrames);

    EXPECT_EQ(text(card, "Label_27_0_1_2")->getString(), row.name);
    EXPECT_EQ(text(card, "Label_27_0_1_2")->getTextColor(), EQUIMENT_QUARITY_COLOR[row.quality - 1]);
    EXPECT_EQ(starsShown(card), row.quality);
    // The expected caption comes from the icon rule itself, so card and icon cannot name the kind
    // differently without failing here.
    EXPECT_EQ(text(card, "Label_27_2_3_4")->getString(), GoodsIcon::artOf(propID).caption);
    EXPECT_EQ(text(card, "Label_27_2_3_4_0")->getString(), "Lv. 1/" + std::to_string(row.maxLevel));
    EXPECT_EQ(text(card, "Label_18_2_4")->getString(), c.caption);
    EXPECT_EQ(text(card, "Label_27_2_3_5")->getString(), c.value);
    // A skillId of 0 means no skill. The heading is then hidden, and the description holds a
    // single space, not an empty text.
    if (row.skillId == 0) {
        EXPECT_FALSE(text(card, "Label_18_2")->isVisible());
        EXPECT_EQ(text(card, "Label_27_2_3")->getString(), " ");
    } else {
        EXPECT_TRUE(text(card, "Label_18_2")->isVisible());
        EXPECT_EQ(text(card, "Label_27_2_3")->getString(), dataPlayer::getSkill(row.skillId)->description);
    }
    engine::Sprite* picture = cardPicture(card);
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->isFrameDisplayed(
        engine::SpriteFrameCache::instance().getSpriteFrameByName(GoodsIcon::artOf(propID).picture).get()));
}

INSTANTIATE_TEST_SUITE_P(Samples, EquipmentCard, ::testing::ValuesIn(kEquipmentCards),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialogTest, GoodsCardShowsAMaterial) {
    const int propID = 15;
    const auto row = *dataProp::getProp(propID);
    // Advancement's requirement frames open their cards without the touch sound.
    engine::Node* card = GoodsIcon::openItemCard(scene.get(), propID, GoodsIcon::goodsItemInfo(propID), false).get();
    harness.stepFrames(dialog_test::kPopInFrames);
    EXPECT_EQ(touchSounds(), 0);
    EXPECT_EQ(text(card, "Label_27_0_1_2")->getString(), row.name);
    EXPECT_EQ(starsShown(card), row.quality);
    EXPECT_EQ(text(card, "Label_27_2_3_4")->getString(), GAME_TEXT::CAILIAO);
    EXPECT_EQ(text(card, "Label_27_2_3")->getString(), row.describe);
    auto* holder = dynamic_cast<engine::ui::ImageView*>(engine::ui::findWidget(card, "Image_2"));
    // The frame is the holder's own image, chosen by quality; the goods' picture is a separate
    // sprite on top of it, checked below.
    EXPECT_EQ(holder->getTextureName(), N_EQUIMENT_QUARITY_IMG[row.quality - 1]);
    ASSERT_NE(cardPicture(card), nullptr);
    EXPECT_TRUE(cardPicture(card)->isFrameDisplayed(
        engine::SpriteFrameCache::instance().getSpriteFrameByName(PROPS_RESOUCE_IMG[*row.type - 1]).get()));
}

TEST_F(DialogTest, CardWithAMissingPictureLeavesItsFrameEmpty) {
    // Only the picture's name is replaced in this copy. The card has to take its picture from the
    // info it is handed, not look it up again by number, and a name without a frame must cost it
    // nothing but the picture.
    ItemInfo info = GoodsIcon::goodsItemInfo(100);
    info.imgShow = "no_such_picture.png";
    engine::Node* card = GoodsIcon::openItemCard(scene.get(), 100, info).get();
    harness.stepFrames(dialog_test::kPopInFrames);
    EXPECT_EQ(touchSounds(), 1);
    EXPECT_EQ(cardPicture(card), nullptr);
    EXPECT_EQ(text(card, "Label_27_2_3_4")->getString(), "炸弹");
}

TEST_F(DialogTest, CardClosesOnceAndGoes) {
    engine::Node* card = GoodsIcon::openItemCard(scene.get(), 16, GoodsIcon::goodsItemInfo(16)).get();
    harness.stepFrames(dialog_test::kPopInFrames);
    // This count also clears the record, so the one expected further down belongs to the closing
    // tap alone.
    EXPECT_EQ(touchSounds(), 1) << "the tap that opened it";
    tap(card, "Button_1");
    harness.stepFrames(1);
    tap(card, "Button_1");  // while it shrinks
    EXPECT_EQ(touchSounds(), 1) << "the second tap is not answered";
    EXPECT_TRUE(isOpen(card));
    // This makes 0.2 s, or 12 frames, on top of the frame already stepped between the two taps.
    harness.stepSeconds(0.1 + 0.05 + 0.05);
    EXPECT_FALSE(isOpen(card));
}

}  // namespace
