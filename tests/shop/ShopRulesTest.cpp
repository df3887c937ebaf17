// The shop's rules on a real profile: every shipped row bought with exactly its price and refused one
// star-diamond short, what each kind of goods grants, and the rows the shop will not sell.
#include "ShopTestSupport.h"
#include "app/layers/shop/ShopRules.h"
#include "engine/testing/LogRecorder.h"

namespace {

using namespace shop_test;

using ShopRules::Purchase;
using ShopTest = shop_test::GameTest;

TEST_F(ShopTest, ListsTheShippedRowsInTheTablesOrder) {
    std::vector<std::pair<int, int>> rows;
    // Goods and price are kept as pairs, so one comparison covers the number of rows, their order
    // and their prices.
    for (const auto& row : ShopRules::listRows()) rows.emplace_back(row.goodsID, row.pay);
    EXPECT_EQ(rows, (std::vector<std::pair<int, int>>{
                        {37, 100000}, {64, 50000}, {46, 50000}, {55, 50000}, {34, 40000}, {61, 20000}, {52, 20000}, {43, 20000}}));
}

// The loop uses one profile for all rows, so each round starts with the items bought in the rounds
// before it.
TEST_F(ShopTest, EveryRowSellsAtExactlyItsPriceAndNotOneShort) {
    for (const auto& row : ShopRules::listRows()) {
        SCOPED_TRACE("goods " + std::to_string(row.goodsID));
        const int id = row.goodsID - 30;
        const auto equip = dataProp::getPlayerEquip(id);
        // The buy level and the attack are read from this record further down, so a missing record
        // has to end the test here.
        ASSERT_TRUE(equip);
        // The count is taken before buying, and the checks compare against it instead of assuming
        // an empty depot.
        const size_t owned = depotItems(id).size();

        // setDiamond adds the difference to the current balance, so each round starts at a known
        // sum. For the first row that is 99999, which is refused, and then 100000, which is sold.
        setDiamond(row.pay - 1);
        EXPECT_EQ(ShopRules::buy(row), Purchase::TooFewDiamonds);
        EXPECT_EQ(dataUser::getDiamond(), row.pay - 1);
        // A refusal must leave both the balance and the depot as they were.
        EXPECT_EQ(depotItems(id).size(), owned);

        setDiamond(row.pay);
        EXPECT_EQ(ShopRules::buy(row), Purchase::Bought);
        EXPECT_EQ(dataUser::getDiamond(), 0);
        const auto items = depotItems(id);
        ASSERT_EQ(items.size(), owned + 1);
        // depotItems keeps the depot's order, so back() is the new item as long as purchases are
        // appended at the end.
        const EquipmentRecord& bought = items.back();
        EXPECT_EQ(bought.level, equip->buyLevel);
        EXPECT_EQ(bought.experience, 0);
        // The record holds the full value, while the shop's row shows the same sum without its
        // fraction.
        EXPECT_DOUBLE_EQ(bought.attack, equip->initAttack + (equip->buyLevel - 1) * equip->growthAttack);
        EXPECT_EQ(bought.tag, 0);
    }
}

TEST_F(ShopTest, TheFirstRowBoughtWithAFortuneLeavesNothingForASecond) {
    // Exactly the price of the first row, so the second purchase meets a balance of 0.
    setDiamond(100000);
    const auto row = *dataProp::getShop(1);
    // The id is pinned because the checks below count equipment 7, which is 37 - 30.
    ASSERT_EQ(row.goodsID, 37);
    EXPECT_EQ(ShopRules::buy(row), Purchase::Bought);
    EXPECT_EQ(ShopRules::buy(row), Purchase::TooFewDiamonds);
    EXPECT_EQ(depotItems(7).size(), 1u);
    // Both writes reached the disk.
    restart();
    EXPECT_EQ(dataUser::getDiamond(), 0);
    EXPECT_EQ(depotItems(7).size(), 1u);
}

// The depot is filled with equipment 1 and the shop's eighth row sells equipment 13, so the filler
// does not enter the count of three. Filling ends only because each added item raises
// getPropCount().
TEST_F(ShopTest, EachUnitGetsItsOwnRecordAndAFullDepotStillTakesIt) {
    while (dataUser::getPropCount() < dataUser::getDepotMaxCapacity()) addItemAtLevel(1, 1);
    const auto row = *dataProp::getShop(8);
    setDiamond(3 * row.pay);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ShopRules::buy(row), Purchase::Bought);
    const auto items = depotItems(row.goodsID - 30);
    ASSERT_EQ(items.size(), 3u);
    // Three purchases of the same goods must not be merged or share an id.
    EXPECT_NE(items[0].uuid, items[1].uuid);
    EXPECT_NE(items[1].uuid, items[2].uuid);
    // The depot was already at its capacity, so the three purchases take it beyond the limit.
    EXPECT_GT(dataUser::getPropCount(), dataUser::getDepotMaxCapacity());
}

// Goods the shipped table does not sell, but any row may: each lands where it belongs.
TEST_F(ShopTest, MaterialsResourcesBombsAndShieldsGoWhereTheyBelong) {
    // Four purchases at 1000 each use this up exactly, which the last check confirms.
    setDiamond(4000);
    const auto materials = dataUser::getDepotMaterial().size();
    const auto resources = dataUser::getDepotResource().size();
    const int bombs = dataUser::getBoomNum(), shields = dataUser::getProtectNum();
    for (int goods : {3, 17, 100, 101}) EXPECT_EQ(ShopRules::buy({goods, 1000}), Purchase::Bought) << goods;
    EXPECT_EQ(dataUser::getDepotMaterial().size(), materials + 1);
    // A material keeps its goods id as its own id; the offset of 30 applies to equipment.
    EXPECT_EQ(dataUser::getDepotMaterial().back()->id, 3);
    EXPECT_EQ(dataUser::getDepotResource().size(), resources + 1);
    EXPECT_EQ(dataUser::getBoomNum(), bombs + 1);
    EXPECT_EQ(dataUser::getProtectNum(), shields + 1);
    EXPECT_EQ(dataUser::getDiamond(), 0);
}

TEST_F(ShopTest, GoodsOutsideTheShopsRangesAreNeitherSoldNorCharged) {
    engine::test::LogRecorder log;
    // Far more than the price of 100 asked below, so a refusal can only come from the goods id.
    setDiamond(50000);
    // These ids lie just outside the sold ranges: 0 is below the first, 67 and 99 are the ends of
    // the gap between 66 and 100, and 102 follows the last. A negative id is refused too.
    for (int goods : {0, 67, 99, 102, -5}) {
        EXPECT_FALSE(ShopRules::isSold(goods)) << goods;
        EXPECT_EQ(ShopRules::buy({goods, 100}), Purchase::NotSold) << goods;
    }
    EXPECT_EQ(dataUser::getDiamond(), 50000);
    // The edges on the inside, where one kind of goods passes into the next.
    for (int goods : {1, 15, 16, 30, 31, 66, 100, 101}) EXPECT_TRUE(ShopRules::isSold(goods)) << goods;
}

}  // namespace
