/*
 * Looks rows up by id in the item, shop, treasure-hunt and task tables and compares them with
 * numbers and texts written out in the tests. The lookups go straight to dataProp and dataTask
 * with no fixture, so a deliberate change to one of the checked rows needs the matching number
 * changed here too. Some checks pin single rows, others a rule that runs through many rows, such
 * as the chain of upgrades or the price of a level.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/tables/dataProp.h"
#include "app/tables/dataTask.h"

TEST(CatalogueTables, HoldTheGivenItemRows) {
    struct Case {
        int id;
        const char* name;
        int quality, type, maxLevel;
        double initAttack, growthAttack;
        int experience, buyLevel, pay, sell, onekeyConsolidate, onekeyUpdrade, skillId;
    } cases[] = {
        {2, "曙光之星", 2, 1, 40, 180, 11.79, 2000, 20, 50000, 5000, 20000, 50000, 0},
        {3, "希望之星", 3, 1, 60, 200, 13.22, 10000, 40, 100000, 10000, 40000, 50000, 0},
        {4, "辉煌荣耀", 2, 2, 40, 180, 11.79, 2000, 20, 40000, 1000, 20000, 50000, 1},
        {5, "末日荣耀", 3, 2, 60, 200, 13.9, 10000, 40, 100000, 10000, 40000, 100000, 2},
        {6, "未来荣耀", 4, 2, 80, 240, 15.95, 20000, 60, 200000, 20000, 60000, 100000, 3},
        {27, "彩凤创世", 5, 3, 100, 150, 9.39, 50000, 80, 250000, 25000, 100000, 200000, 18},
    };
    for (const Case& c : cases) {
        auto e = dataProp::getPlayerEquip(c.id);
        // Stops the test at a missing row, naming its id, because the lines below dereference the
        // result.
        ASSERT_TRUE(e) << c.id;
        EXPECT_EQ(e->name, c.name);
        EXPECT_EQ(e->quality, c.quality);
        EXPECT_EQ(e->type, c.type);
        // The lowest level is 1 for each listed item, so it has no column in Case.
        EXPECT_EQ(e->minLevel, 1);
        EXPECT_EQ(e->maxLevel, c.maxLevel);
        EXPECT_DOUBLE_EQ(e->initAttack, c.initAttack);
        EXPECT_DOUBLE_EQ(e->growthAttack, c.growthAttack);
        EXPECT_EQ(e->experience, c.experience);
        EXPECT_EQ(e->buyLevel, c.buyLevel);
        EXPECT_EQ(e->pay, c.pay);
        EXPECT_EQ(e->sell, c.sell);
        EXPECT_EQ(e->onekeyConsolidateDiamond, c.onekeyConsolidate);
        EXPECT_EQ(e->onekeyUpdradeDiamond, c.onekeyUpdrade);
        EXPECT_EQ(e->skillId, c.skillId);
    }
    // The defaults: a new plane of power (3 x 240) x 5 + 1600 x 0.25 = 4000.
    for (auto [id, attack] : {std::pair{1, 240.0}, {10, 240.0}, {19, 240.0}, {28, 1600.0}})
        EXPECT_DOUBLE_EQ(dataProp::getPlayerEquip(id)->initAttack, attack) << id;
}

TEST(CatalogueTables, FollowTheirRules) {
    auto p = dataProp::getProp(24);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->name, "BOSS橙结晶");
    EXPECT_EQ(p->experience, 5000);
    EXPECT_EQ(p->sell, 800);
    auto bomb = dataProp::getProp(100);
    EXPECT_EQ(bomb->name, "星空核弹");
    EXPECT_FALSE(bomb->type);
    // The field is optional: a prop that cannot be fed has no experience at all, rather than 0.
    EXPECT_FALSE(dataProp::getProp(8)->experience);  // materials are not fed to strengthening

    struct Level {
        int level, experience, price;
    } levels[] = {{1, 72, 18}, {2, 88, 22}, {8, 268, 67}, {31, 2292, 573}, {39, 3492, 873}, {100, 21060, 5265}};
    // The cost of a level does not depend on quality, so q runs from 1 to 5 against the same pair
    // of numbers. In the listed levels the price is a quarter of the experience: 72 / 4 = 18 and
    // 21060 / 4 = 5265.
    for (const Level& l : levels)
        for (int q = 1; q <= 5; ++q) {
            EXPECT_EQ(dataProp::getUpgrade(l.level)->experience(q), l.experience) << l.level;
            EXPECT_EQ(dataProp::getUpgrade(l.level)->price(q), l.price) << l.level;
        }
    for (int id = 1; id <= 36; ++id) {
        auto up = dataProp::getEquimentUp(id);
        ASSERT_TRUE(up) << id;
        // Items upgrade in chains of three: 1 leads to 2, 2 to 3, and 3 to itself; 4 then starts
        // the next chain.
        EXPECT_EQ(up->afterID, id % 3 == 0 ? id : id + 1) << id;  // chain ends name themselves
        EXPECT_EQ(up->material1, id);
    }
    EXPECT_EQ(dataProp::getEquimentUp(1)->material2, 4);
    EXPECT_EQ(dataProp::getEquimentUp(35)->diamond, 50000);
    EXPECT_EQ(dataProp::getShop(1)->goodsID, 37);
    EXPECT_EQ(dataProp::getShop(8)->pay, 20000);

    dataProp::Lottery lottery = dataProp::getLottery();
    EXPECT_EQ(lottery.size(), 4u);
    // Asked with count, since a subscript on a standard map would add an empty entry for a missing
    // key.
    EXPECT_FALSE(lottery.count(1));
    EXPECT_EQ(lottery[2].size(), 8u);
    EXPECT_EQ(lottery[3].size(), 12u);
    ASSERT_EQ(lottery[5].size(), 4u);
    // Entries within a group are counted from 0 here, so the group of four ends at index 3.
    EXPECT_EQ(lottery[5][0].id, 36);
    EXPECT_DOUBLE_EQ(lottery[5][3].probability, 0.19);
    dataProp::Lottery2 first = dataProp::getLottery2();
    ASSERT_EQ(first.size(), 4u);
    EXPECT_DOUBLE_EQ(first[0].probability, 0.6);
    EXPECT_EQ(first[3].quality, 5);
}

TEST(TaskTables, BuildTheirTextsFromTheirNumbers) {
    auto t1 = dataTask::getTask1(4);
    ASSERT_TRUE(t1);
    EXPECT_EQ(t1->level, 4);
    EXPECT_EQ(t1->star, 1);
    EXPECT_EQ(t1->diamond, 3000);
    // The text repeats the row's own level and diamond values, so a change to either must show up
    // here as well.
    EXPECT_EQ(t1->describe, "通关第4关卡    奖励：3000星钻");
    // Row 108 is for level 8 again but three stars, where row 4 asks for one star on level 4.
    auto t2 = dataTask::getTask2(108);
    EXPECT_EQ(t2->level, 8);
    EXPECT_EQ(t2->star, 3);
    EXPECT_EQ(t2->diamond, 2000);
    EXPECT_EQ(dataTask::getTask1(7)->diamond, 500);
    // Rows 205 to 208 name the amount they pay.
    EXPECT_EQ(dataTask::getTask3(207)->describe, "拥有70级的装备    奖励：10000星钻");
    EXPECT_EQ(dataTask::getTask4(505)->describe, "进行寻宝探索操作1次    奖励：5000星钻");
    EXPECT_EQ(dataTask::getTask5(603)->describe, "挑战BOSS关卡1次    奖励：50体力");
    // This group pays energy instead of diamonds, so the reward is read from another field.
    EXPECT_EQ(dataTask::getTask5(602)->energy, 30);
}
