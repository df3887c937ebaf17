// The shop overlay in the hub: opened by the top bar, the goods rows it lists and what they say, the buy
// button with its price, the item card and the back key.
#include "ShopTestSupport.h"
#include "app/tables/Booking.h"
#include "engine/FileUtils.h"
#include "app/layers/common/GoodsIcon.h"
#include "app/layers/common/GoodsRow.h"
#include "app/layers/shop/ShopLayer.h"
#include "app/tables/dataPlayer.h"
#include "engine/ui/BitmapText.h"
#include "engine/Sprite.h"
#include "engine/testing/ScreenBox.h"
#include "engine/ui/ListView.h"

namespace {

using namespace shop_test;

// The helpers reach the shop the way a player does, by tapping the top bar, so enterHub() has to
// run before openShop() in each test. Rows are then read through the widget names that GoodsRow
// and ShopLayer export.
class ShopScreen : public HubTest {
protected:
    ShopLayer* openShop() {
        tapWidget(bar(), "Button_4");
        return overlay<ShopLayer>();
    }
    // The widget is looked up afresh on each call, so no list pointer outlives a shop that has
    // been closed.
    static engine::ui::ListView* list(ShopLayer* shop) {
        return engine::ui::findWidget<engine::ui::ListView>(shop, "ListView_8");
    }
    // The buy button of the shop's first row, the shop opened from the hub; null when there is none.
    engine::ui::Widget* firstBuyButton() {
        enterHub();
        ShopLayer* shop = openShop();
        // The list and its first item are checked before getItems()[0] is touched, so a missing
        // shop ends in the caller's ASSERT_NE instead of a crash.
        if (!shop || !list(shop) || list(shop)->getItems().empty()) return nullptr;
        return engine::ui::findWidget(list(shop)->getItems()[0].get(), ShopLayer::kBuyButtonName);
    }
    // The text of a named label of a row as the player sees it; "<none>" when the row shows no such label.
    static std::string text(engine::Node* row, const char* name) {
        auto* label = row->getChildByName<engine::ui::BitmapText>(name);
        return label && label->isVisible() ? label->getString() : "<none>";
    }
    static int stars(engine::Node* row) {
        // Counting stops at the first missing name, so star1, star2 and star4 would count as 2.
        int n = 0;
        while (row->getChildByName("star" + std::to_string(n + 1))) ++n;
        return n;
    }
};

TEST_F(ShopScreen, ListsEveryRowOfTheShopAsTheGoodsWillArrive) {
    enterHub();
    ShopLayer* shop = openShop();
    ASSERT_NE(shop, nullptr);
    const auto& rows = list(shop)->getItems();
    // The size is asserted first because the loop below indexes goods[] by row.
    ASSERT_EQ(rows.size(), 8u);
    // The order matters as well as the ids, because the same index also picks the price from the
    // shop table.
    const int goods[] = {37, 64, 46, 55, 34, 61, 52, 43};
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("goods " + std::to_string(goods[i]));
        engine::Node* row = rows[i].get();
        // Equipment goods are numbered 30 above their equipment id, so goods 37 is equipment 7 and
        // goods 64 is equipment 34.
        const auto equip = *dataProp::getPlayerEquip(goods[i] - 30);
        // From 58 up the stat is captioned as life and has no "/s"; below that it is attack per
        // second. Of these rows 64 and 61 are armor.
        const bool armor = goods[i] >= 58;
        EXPECT_EQ(text(row, GoodsRow::kName), equip.name);
        EXPECT_EQ(text(row, GoodsRow::kLevel), "Lv. " + std::to_string(equip.buyLevel) + "/" + std::to_string(equip.maxLevel));
        // Growth counts from the second level, so a buy level of 1 gives initAttack alone. The
        // cast drops the fraction: 100 at the start with 10.5 growth at level 4 is 131.5 and is
        // shown as 131.
        const auto stat = static_cast<long long>(equip.initAttack + (equip.buyLevel - 1) * equip.growthAttack);
        EXPECT_EQ(text(row, GoodsRow::kStat), (armor ? "生命" : "攻击") + std::to_string(stat) + (armor ? "" : "/s"));
        const auto skill = *dataPlayer::getSkill(equip.skillId);
        EXPECT_EQ(text(row, GoodsRow::kSkillName), skill.skillName);
        EXPECT_EQ(text(row, GoodsRow::kSkillLevel), "Lv. " + std::to_string(skill.skillLevel));
        EXPECT_EQ(text(row, GoodsRow::kEffectCaption), "效果");
        EXPECT_EQ(text(row, GoodsRow::kEffect), skill.description);
        // The shop table counts from 1 and the list from 0, so rows[0] is priced by getShop(1).
        EXPECT_EQ(text(row, ShopLayer::kPriceName), "单价:" + std::to_string(dataProp::getShop(static_cast<int>(i) + 1)->pay));
        EXPECT_EQ(stars(row), equip.quality);
        for (const char* caption : {"typeCaption", "skillCaption", GoodsRow::kEffectCaption}) {
            auto* label = row->getChildByName<engine::ui::BitmapText>(caption);
            ASSERT_NE(label, nullptr) << caption;
            EXPECT_EQ(label->getColor(), (engine::Color3B{24, 146, 215})) << caption << " in the menus' blue";
        }
    }
    // The hot seller carries its marker on its icon.
    engine::Node* frame = harness.findByName(GoodsRow::kIcon, rows[0].get())->getChildByName(GoodsIcon::kFrameName);
    ASSERT_NE(frame, nullptr);
    // The marker is a child of the icon's frame, so a frame without children means that it is
    // missing.
    EXPECT_FALSE(frame->getChildren().empty());
}

TEST_F(ShopScreen, EachRowKeepsItsIconAndItsPriceInsideItsBorder) {
    enterHub();
    ShopLayer* shop = openShop();
    ASSERT_NE(shop, nullptr);
    for (const auto& row : list(shop)->getItems()) {
        SCOPED_TRACE(text(row.get(), GoodsRow::kName));
        // The frame's border is 4 px wide; a part keeps 4 px more off it.
        const engine::Rect inside = engine::test::shrunk(engine::test::screenBox(*row), 8, 8);
        engine::Node* frame = harness.findByName(GoodsRow::kIcon, row.get())->getChildByName(GoodsIcon::kFrameName);
        ASSERT_NE(frame, nullptr);
        // Both boxes are in screen coordinates. The frame sits deeper in the tree than the row, so
        // their local positions could not be compared directly.
        EXPECT_TRUE(engine::test::isInside(engine::test::screenBox(*frame), inside)) << "the icon";
        EXPECT_TRUE(engine::test::isInside(engine::test::screenBox(*row->getChildByName(ShopLayer::kPriceName)), inside))
            << "the price";
    }
}

TEST_F(ShopScreen, RowsOfOtherGoodsSayWhatTheyAre) {
    enterHub();
    ShopLayer* shop = openShop();
    ASSERT_NE(shop, nullptr);
    struct Case {
        int goods;
        const char* type;
        // True when the row shows the goods' own description, false for equipment, whose row shows
        // its skill instead.
        bool described;
    };
    // One case for each type caption. Goods 31 is equipment 1, which has no skill and so also
    // covers the row's fallback texts.
    for (const Case& c : {Case{31, "机体", false}, Case{3, "材料", true}, Case{17, "资源", true},
                          Case{100, "核弹", true}, Case{101, "护盾", true}}) {
        SCOPED_TRACE("goods " + std::to_string(c.goods));
        // buildRow is called directly because the shipped table lists only equipment. The pointer
        // is held in a local so that the row stays alive while its labels are read.
        const engine::ui::WidgetPtr row = shop->buildRow({c.goods, 10});
        EXPECT_EQ(text(row.get(), GoodsRow::kType), c.type);
        if (c.described) {
            EXPECT_EQ(text(row.get(), GoodsRow::kEffectCaption), "描述");
            EXPECT_EQ(text(row.get(), GoodsRow::kEffect), dataProp::getProp(c.goods)->describe);
            // Level and stat belong to equipment, so here their labels must be absent or hidden; a
            // blank visible label would fail.
            EXPECT_EQ(text(row.get(), GoodsRow::kLevel), "<none>");
            EXPECT_EQ(text(row.get(), GoodsRow::kStat), "<none>");
        } else {
            // Equipment without a skill.
            EXPECT_EQ(text(row.get(), GoodsRow::kSkillName), "无");
            EXPECT_EQ(text(row.get(), GoodsRow::kSkillLevel), "");
            EXPECT_EQ(text(row.get(), GoodsRow::kEffectCaption), "");
            EXPECT_EQ(text(row.get(), GoodsRow::kEffect), "无");
        }
    }
    const engine::ui::WidgetPtr bomb = shop->buildRow({100, 10});
    auto* picture = harness.findByName(GoodsRow::kIcon, bomb.get())->getChildByName<engine::Sprite>(GoodsIcon::kPictureName);
    ASSERT_NE(picture, nullptr);
    // The scale is read from the picture inside the icon, so a change to the icon's frame alone
    // does not affect this check.
    EXPECT_DOUBLE_EQ(picture->getScale(), 1.5);
}

TEST_F(ShopScreen, TheBuyButtonSellsAtThePriceAndOnlyThen) {
    // One star-diamond short of the first row's price of 100000.
    setBalances(50, 100000 - 1);
    engine::ui::Widget* buy = firstBuyButton();
    ASSERT_NE(buy, nullptr);

    // Sounds made on the way to the shop are dropped, so the count below covers only the tap on
    // the buy button.
    engine::AudioEngine::instance().clearRecordedCalls();
    harness.tapNode(*buy);
    EXPECT_EQ(effectsPlayed(GAME_SOUND::TOUCH_EFFECT), 1);
    EXPECT_TRUE(toasts().empty()) << "a refusal says nothing";
    // The first row sells goods 37, which arrives in the depot as equipment 7.
    EXPECT_TRUE(depotItems(7).empty());

    // This brings the balance to exactly 100000. The shop stays open and the same button is tapped
    // again, so the price has to be checked against the balance at the time of the tap.
    dataUser::increaseDiamond(1);
    harness.tapNode(*buy);
    EXPECT_EQ(toasts(), std::vector<std::string>{"购买成功"});
    EXPECT_EQ(depotItems(7).size(), 1u);
    EXPECT_EQ(dataUser::getDiamond(), 0);
    // The top bar has to follow the purchase while the shop still covers the hub.
    EXPECT_EQ(barText("BitmapLabel_32"), "0");
}

// A purchase whose profile cannot be written is refused whole: no goods, no charge, and the player is told.
TEST_F(ShopScreen, APurchaseThatCannotBeSavedIsRefusedWithAToast) {
    setBalances(50, 100000);
    engine::ui::Widget* buy = firstBuyButton();
    ASSERT_NE(buy, nullptr);
    // The gate refuses writes to the profile alone and lets other files through, so the purchase
    // fails at the moment it is saved.
    engine::FileUtils::instance().setWriteGate(
        [](const std::string& path, engine::FileUtils::WriteStage) { return path != dataUser::profilePath(); });
    harness.tapNode(*buy);
    // The gate belongs to the shared FileUtils instance and would go on refusing profile writes,
    // so it is lifted right after the tap.
    engine::FileUtils::instance().setWriteGate({});
    EXPECT_EQ(toasts(), std::vector<std::string>{dataUser::kNotSavedToast});
    EXPECT_TRUE(depotItems(7).empty());
    EXPECT_EQ(dataUser::getDiamond(), 100000);
    // The checks above read the profile in memory; after the restart the same checks read what is
    // on disk. Together they show that neither side kept half of the purchase.
    restart();
    EXPECT_TRUE(depotItems(7).empty());
    EXPECT_EQ(dataUser::getDiamond(), 100000);
}

TEST_F(ShopScreen, TheIconOpensTheGoodsCardOverTheShop) {
    enterHub();
    ShopLayer* shop = openShop();
    ASSERT_NE(shop, nullptr);
    // The second row is used, so the tap has to work on a row other than the first.
    harness.tapNode(*harness.findByName(GoodsRow::kIcon, list(shop)->getItems()[1].get()));
    // Exactly two children are expected, so one tap adds a single card; back() below relies on the
    // card being the last of them.
    ASSERT_EQ(shop->getChildren().size(), 2u);
    EXPECT_EQ(shop->getChildren().back()->getLocalZOrder(), GoodsIcon::kCardZ);
}

TEST_F(ShopScreen, TheCloseButtonAndTheBackKeyLeaveTheShop) {
    enterHub();
    ShopLayer* shop = openShop();
    ASSERT_NE(shop, nullptr);
    tapWidget(shop, "Button_1");
    EXPECT_EQ(overlay<ShopLayer>(), nullptr);
    // The close button only takes the overlay away and the hub's scene stays, unlike the back key
    // below.
    EXPECT_FALSE(harness.director().isChangingScene());

    // Opening the shop again also shows that closing it left the bar's button working.
    ASSERT_NE(openShop(), nullptr);
    harness.pressBack();
    EXPECT_TRUE(harness.director().isChangingScene()) << "the back key rebuilds the hub";
}

}  // namespace
