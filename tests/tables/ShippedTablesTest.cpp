/*
 * Pins the loaded game tables to literal values, so that a changed row, a lost optional field or a
 * getter that hands out shared storage fails a test. The suite setup loads the enemy tables for a
 * 640 by 960 screen before the first test, and the tests then read the tables through static
 * getters. Rows looked up by key come back as optionals, which are empty for a key without a row.
 * The expected numbers are data, so an intended change to one of these rows has to be made here as
 * well.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/tables/dataBoss.h"
#include "app/tables/dataEnemy.h"
#include "app/tables/dataLevel.h"
#include "app/tables/dataPlayer.h"
#include "app/tables/dataProp.h"
#include "app/tables/dataTask.h"

namespace {

class ShippedTables : public ::testing::Test {
protected:
    // Google Test runs this once, before the first test of the suite. The size has to be settled
    // here because the heights of regions and spawn points depend on it: point 9 has y 960 on this
    // screen and 1136 on one that is 1136 high.
    static void SetUpTestSuite() { dataEnemy::load({640, 960}); }
};

}  // namespace

// Probes keys just outside a table, such as 0 and 451 for getLeaveChild, whose rows run from 1 to
// 450, and gaps inside one. Regions 19 and 20 are such gaps: ids 1 to 70 without these two make up
// the 68 regions that the screen test counts.
TEST_F(ShippedTables, YieldNothingForKeysWithoutRows) {
    // The getters return optionals of different row types, so a lambda reduces each call to a bool
    // and lets one array hold them all. The text beside it is printed on failure to tell which
    // call found a row.
    const std::pair<const char*, std::function<bool()>> cases[] = {
        {"getBody(0)", [] { return dataPlayer::getBody(0).has_value(); }},
        {"getBody(10)", [] { return dataPlayer::getBody(10).has_value(); }},
        {"getSkill(0)", [] { return dataPlayer::getSkill(0).has_value(); }},
        {"getSkill(28)", [] { return dataPlayer::getSkill(28).has_value(); }},
        {"getTask1(52)", [] { return dataTask::getTask1(52).has_value(); }},
        {"getTask2(152)", [] { return dataTask::getTask2(152).has_value(); }},
        {"getTask3(211)", [] { return dataTask::getTask3(211).has_value(); }},
        {"getTask4(506)", [] { return dataTask::getTask4(506).has_value(); }},
        {"getTask5(604)", [] { return dataTask::getTask5(604).has_value(); }},
        {"getRegion(0)", [] { return dataEnemy::getRegion(0).has_value(); }},
        {"getRegion(19)", [] { return dataEnemy::getRegion(19).has_value(); }},
        {"getRegion(20)", [] { return dataEnemy::getRegion(20).has_value(); }},
        {"getRegion(71)", [] { return dataEnemy::getRegion(71).has_value(); }},
        {"getPosition(0)", [] { return dataEnemy::getPosition(0).has_value(); }},
        {"getPosition(25)", [] { return dataEnemy::getPosition(25).has_value(); }},
        {"getEnemy(99999)", [] { return dataEnemy::getEnemy(99999).has_value(); }},
        {"getLeaveChild(0)", [] { return dataLevel::getLeaveChild(0).has_value(); }},
        {"getLeaveChild(451)", [] { return dataLevel::getLeaveChild(451).has_value(); }},
        {"getLevel(52)", [] { return dataLevel::getLevel(52).has_value(); }},
        {"getSpecialWave(4)", [] { return dataLevel::getSpecialWave(4).has_value(); }},
        {"getWData(0)", [] { return dataBoss::getWData(0).has_value(); }},
        {"getWData(6)", [] { return dataBoss::getWData(6).has_value(); }},
        {"getShop(9)", [] { return dataProp::getShop(9).has_value(); }},
        {"getPlayerEquip(37)", [] { return dataProp::getPlayerEquip(37).has_value(); }},
        {"getProp(31)", [] { return dataProp::getProp(31).has_value(); }},
        {"getUpgrade(101)", [] { return dataProp::getUpgrade(101).has_value(); }},
    };
    for (const auto& [call, present] : cases) EXPECT_FALSE(present()) << call;
    // dataRewardData returns a plain number, so a missing entry shows as 0 and not as an empty
    // optional. The first call uses an id without rewards. The second uses 500002, which yields 30
    // for argument 1, with an argument that has no entry.
    EXPECT_EQ(dataBoss::dataRewardData(123, 1), 0);
    EXPECT_EQ(dataBoss::dataRewardData(500002, 4), 0);
}

// Every case changes the row it was given, asks the getter for the same row again and compares
// that second answer with the shipped value. A getter that returned a view of the loaded tables
// would show the change and also spoil the tests that run later in the process.
TEST_F(ShippedTables, HandOutCopiesTheCallerOwns) {
    const std::pair<const char*, std::function<bool()>> cases[] = {
        {"getBody", [] {
             auto a = dataPlayer::getBody(1);
             // The change is made two levels down, in a gun inside a fire set, because a copy that
             // shared its inner vectors would pass a check on top-level fields. The local copy now
             // has time 17 while a fresh row must still have 12.
             a->set(1).guns[0].time += 5;
             a->set(1).attack = 12;
             return dataPlayer::getBody(1)->set(1).guns[0].time == 12 && !dataPlayer::getBody(1)->set(1).attack;
         }},
        {"getEnemy", [] {
             auto a = dataEnemy::getEnemy(13203);
             // Halving gives 2000 in the copy, and the fresh row must still read 4000. The
             // shootWait line makes the same check on the nested weapon.
             a->hp *= 0.5;
             a->weapon.shootWait = 3;
             return dataEnemy::getEnemy(13203)->hp == 4000 && dataEnemy::getEnemy(13203)->weapon.shootWait == 0;
         }},
        {"getLevel", [] {
             auto a = dataLevel::getLevel(1);
             a->waves[0].entries.erase(a->waves[0].entries.begin());
             // The special wave comes from a temporary optional that lives until the end of this
             // statement, long enough for insert to copy the wave. The changed level now has 7
             // waves and one entry in its first wave, against 6 and 2 in the fresh row.
             a->waves.insert(a->waves.begin() + 2, dataLevel::getSpecialWave(1)->wave[0]);
             auto b = dataLevel::getLevel(1);
             return b->waves.size() == 6 && b->waves[0].entries.size() == 2;
         }},
        {"getWData", [] {
             auto a = dataBoss::getWData(1);
             // form hands out a reference into the local row, so pop_back shrinks the copy itself
             // to 3 parts. The fresh row must still have 4.
             a->form(2).pop_back();
             return dataBoss::getWData(1)->form(2).size() == 4;
         }},
        {"getTask1", [] {
             auto a = dataTask::getTask1(4);
             a->describe = "x";
             return dataTask::getTask1(4)->describe != "x";
         }},
        {"getSpecialWave", [] {
             auto a = dataLevel::getSpecialWave(1);
             a->wave.push_back({});
             return dataLevel::getSpecialWave(1)->wave.size() == 3;
         }},
        {"getPlayerEquip", [] {
             auto a = dataProp::getPlayerEquip(1);
             a->maxLevel = 99;
             return dataProp::getPlayerEquip(1)->maxLevel == 20;
         }},
        {"getLottery", [] {
             // The lottery is fetched as a whole and not by key, so there is no optional to test.
             // Clearing entry 5 of the copy must leave 4 items in the next one.
             auto a = dataProp::getLottery();
             a[5].clear();
             return dataProp::getLottery()[5].size() == 4;
         }},
        {"getRegion", [] {
             auto a = dataEnemy::getRegion(4);
             a->x1 = 99;
             return dataEnemy::getRegion(4)->x1 == 0;
         }},
    };
    // EXPECT and not ASSERT, so one getter that leaks its storage does not hide the results of the
    // others.
    for (const auto& [getter, independent] : cases) EXPECT_TRUE(independent()) << getter;
}

TEST_F(ShippedTables, HoldThePlayersFirstFiringRows) {
    auto body = dataPlayer::getBody(1);
    ASSERT_TRUE(body);
    for (int k = 1; k <= 5; ++k) {
        // The references taken here point into the local body, which has to outlive them. Binding
        // them to a chain that starts at a fresh getBody call would leave them dangling after the
        // statement.
        const tables::WeaponSet& s = body->set(k);
        // This stops the test before guns[0] is read, since indexing an empty vector is undefined.
        ASSERT_EQ(s.guns.size(), 1u);
        const tables::Weapon& g = s.guns[0];
        EXPECT_DOUBLE_EQ(*s.bulletQuantity, 5);
        EXPECT_EQ(g.shootFrequence, 12);
        // The clock starts at the same value as shootFrequence, a rule the validator also holds
        // guns to.
        EXPECT_EQ(g.time, 12);
        // The texture name ends in the number of the set, from jt1 for set 1 to jt5 for set 5.
        EXPECT_EQ(g.bulletType.texture, "jt" + std::to_string(k));
        EXPECT_EQ(g.bulletQueue.shape, 2);
        EXPECT_DOUBLE_EQ(g.bulletType.hp, -1);
        // Sets 1 to 4 carry both burst fields and set 5 carries neither. The test looks at
        // presence because an absent field and a field of 0 are different data.
        EXPECT_EQ(g.shootQuantity.has_value(), k < 5);
        EXPECT_EQ(g.shootResumeTime.has_value(), k < 5);
        EXPECT_FALSE(s.laser);
    }
    EXPECT_DOUBLE_EQ(body->set(5).guns[0].bulletType.rate, 40);
    EXPECT_DOUBLE_EQ(body->set(3).guns[0].bulletType.scaleX, 1.2);

    auto wingman = dataPlayer::getWingman(1);
    const tables::Weapon& w = wingman->set(1).guns[0];
    EXPECT_EQ(w.shootFrequence, 7);
    // The field is optional, and an empty optional compares unequal to a number, so this line
    // checks presence and value together.
    EXPECT_EQ(w.shootResumeTime, 12);
    EXPECT_EQ(w.isDisperse, 1);
    EXPECT_EQ(w.bulletQueue.shape, 3);
    // This is the quotient 6 / 0.44 cut to fourteen significant digits, as the table text stores
    // it. EXPECT_DOUBLE_EQ allows a difference of only 4 units in the last place, so the unrounded
    // quotient would not match.
    EXPECT_DOUBLE_EQ(*wingman->set(1).bulletQuantity, 13.636363636364);
    EXPECT_DOUBLE_EQ(*wingman->set(5).bulletQuantity, 20);
    EXPECT_EQ(wingman->set(5).guns[0].bulletType.texture, "zb201");

    auto weapons = dataPlayer::getWeapons(1);
    // The two guns of this set point half a turn apart, at 90 and 270, so the checks below depend
    // on their order in the vector as well as on their values.
    ASSERT_EQ(weapons->set(1).guns.size(), 2u);
    EXPECT_DOUBLE_EQ(weapons->set(1).guns[0].angle, 90);
    EXPECT_DOUBLE_EQ(weapons->set(1).guns[1].angle, 270);
    EXPECT_DOUBLE_EQ(weapons->set(1).guns[1].y, -50);
    EXPECT_DOUBLE_EQ(*weapons->set(1).bulletQuantity, 2);
    EXPECT_DOUBLE_EQ(*weapons->set(5).bulletQuantity, 4);
    EXPECT_EQ(weapons->set(5).guns[0].shootFrequence, 30);
    EXPECT_DOUBLE_EQ(weapons->set(1).guns[0].bulletType.acc, 0.75);
    EXPECT_DOUBLE_EQ(weapons->set(1).guns[0].bulletType.initRate, 3);
    EXPECT_EQ(weapons->set(1).guns[0].bulletType.quantity, 2);

    // These skill rows have no second parameter, and it has to stay absent instead of being read
    // as 0. Row 3 below is the contrast, with 0.25.
    for (int row : {7, 19, 22}) EXPECT_FALSE(dataPlayer::getSkill(row)->parameter2) << row;
    auto sharp = dataPlayer::getSkill(3);
    EXPECT_EQ(sharp->skillName, "锐利");
    EXPECT_EQ(sharp->skillLevel, 3);
    EXPECT_DOUBLE_EQ(*sharp->parameter2, 0.25);
    // The description must hold a real line break, not a backslash followed by n. The validator
    // relies on this when it demands two lines of text.
    EXPECT_NE(sharp->description.find('\n'), std::string::npos);
}

TEST_F(ShippedTables, HoldTheGivenLevels) {
    auto one = dataLevel::getLevel(1);
    ASSERT_TRUE(one);
    EXPECT_EQ(one->sceneID, 1);
    // The wave counts are asserted before any indexing, so a shortened level ends the test with a
    // message instead of reading past the vector.
    ASSERT_EQ(one->waves.size(), 6u);
    ASSERT_EQ(one->waves[5].entries.size(), 1u);
    // The sixth and last wave holds a single entry, the boss 500002. Swapping it with the wave
    // before it is one of the defects the validator has to find.
    EXPECT_EQ(one->waves[5].entries[0].enemyID, 500002);
    EXPECT_EQ(one->waves[5].entries[0].positionID, 12);
    EXPECT_EQ(one->waves[5].entries[0].time, 60);
    EXPECT_DOUBLE_EQ(*one->waves[5].hpFactor, 0.8);
    EXPECT_EQ(one->waves[1].entries[2].time, 150);
    EXPECT_EQ(one->waves[4].entries[1].time, 120);
    auto two = dataLevel::getLevel(2);
    ASSERT_EQ(two->waves.size(), 5u);
    EXPECT_DOUBLE_EQ(*two->waves[4].hpFactor, 0.7);
    EXPECT_EQ(two->waves[3].entries[3].enemyID, 10005);

    // The caption and the texture are absent in these rows, even in that of level 1, whose last
    // wave brings 500002. Level 4 below has both.
    for (int id : {1, 2, 3}) {
        EXPECT_FALSE(dataLevel::getLevelInfo(id)->bossInfo) << id;
        EXPECT_FALSE(dataLevel::getLevelInfo(id)->bossTexture) << id;
    }
    auto four = dataLevel::getLevelInfo(4);
    EXPECT_EQ(four->name, "深蓝星");
    EXPECT_EQ(four->bossInfo, "Lv10.灭杀者-天蝎");
    EXPECT_EQ(four->bossTexture, "x101");
    EXPECT_EQ(four->engine, 20);
    EXPECT_EQ(four->timeLimit, 4);
    ASSERT_EQ(four->prop.size(), 9u);
    EXPECT_EQ(four->prop[3].propID, 58);
    EXPECT_DOUBLE_EQ(four->prop[8].propProbability, 0.7);
    EXPECT_EQ(dataLevel::getLevelInfo(2)->enemyPower, 1650);

    EXPECT_EQ(dataLevel::getLevelLeave(11)->prop_1, 150);
    // prop(2) reads by number what the row also keeps as numbered fields such as prop_1.
    EXPECT_EQ(dataLevel::getLevelLeave(51)->prop(2), 25);
    struct Child {
        int key, num, min, max;
    } children[] = {{1, 0, 0, 0}, {2, 1, 1, 1}, {8, 7, 1, 1}, {10, 9, 4, 8}, {12, 11, 4, 9}, {450, 449, 8, 36}};
    for (const Child& c : children) {
        auto row = dataLevel::getLeaveChild(c.key);
        EXPECT_EQ(row->num, c.num) << c.key;
        EXPECT_EQ(row->min, c.min) << c.key;
        EXPECT_EQ(row->max, c.max) << c.key;
    }
    // The samples above check the batch limits of chosen rows; this loop checks that num is the
    // key minus one in all 450 rows. Row 1 therefore stands for dropping nothing, and row 60 for
    // 59 pickups.
    for (int key = 1; key <= 450; ++key) EXPECT_EQ(dataLevel::getLeaveChild(key)->num, key - 1);

    auto special = dataLevel::getSpecialWave(2);
    EXPECT_DOUBLE_EQ(special->probability2, 0.5);
    ASSERT_EQ(special->wave.size(), 3u);
    // An optional tests true as soon as it holds a value, so even an hpFactor of 0 would fail
    // here. Waves of this special row must not carry factors of their own.
    for (const auto& w : special->wave) EXPECT_FALSE(w.hpFactor || w.bulletAttackFactor);
    EXPECT_EQ(special->wave[2].entries[2].time, 84);
}

TEST_F(ShippedTables, HoldTheGivenEnemies) {
    auto e = dataEnemy::getEnemy(13203);
    ASSERT_TRUE(e);
    EXPECT_DOUBLE_EQ(e->hp, 4000);
    EXPECT_DOUBLE_EQ(e->attack, 4000);
    EXPECT_DOUBLE_EQ(e->scale, 0.8);
    EXPECT_DOUBLE_EQ(e->initRate, 18);
    EXPECT_EQ(e->initTime, 18);
    EXPECT_EQ(e->regionID, 3);
    EXPECT_EQ(e->trace.shape, 2);
    EXPECT_DOUBLE_EQ(e->trace.distance, 105);
    EXPECT_FALSE(e->trace.angle);
    // An enemy without a laser has an empty laser value and not a missing one, so callers can ask
    // it directly.
    EXPECT_TRUE(e->laser.empty());
    EXPECT_EQ(e->texture.texture, "x7");
    ASSERT_EQ(e->texture.jets.size(), 1u);
    EXPECT_DOUBLE_EQ(e->texture.jets[0].y, 90);
    ASSERT_EQ(e->weapon.guns.size(), 2u);
    // g1 and g2 refer into e, which stays in scope to the end of the test.
    const tables::Weapon& g1 = e->weapon.guns[0];
    EXPECT_EQ(g1.shootFirstTime, 60);
    EXPECT_EQ(g1.shootFrequence, 18);
    EXPECT_EQ(g1.shootResumeTime, 480);
    EXPECT_EQ(g1.disperseDelay, 30);
    EXPECT_DOUBLE_EQ(g1.angle, 180);
    EXPECT_DOUBLE_EQ(g1.bulletType.acc, -0.1);
    EXPECT_EQ(g1.bulletQueue.quantity, 4);
    EXPECT_FALSE(g1.bulletQuantity);
    const tables::Weapon& g2 = e->weapon.guns[1];
    EXPECT_DOUBLE_EQ(g2.x, -50);
    EXPECT_EQ(g2.bulletQueue.shape, 4);
    EXPECT_EQ(g2.bulletQueue.quantity, 5);
    EXPECT_DOUBLE_EQ(g2.bulletQueue.radius, 30);
    EXPECT_EQ(g2.shootFirstTime, 180);
    EXPECT_EQ(g2.time, 30);
    ASSERT_EQ(e->leave.size(), 4u);
    EXPECT_DOUBLE_EQ(e->leave[0].rewardProbability, 0.006);

    auto big = dataEnemy::getEnemy(13211);
    EXPECT_EQ(big->weapon.guns[0].shootQuantity, 3);
    EXPECT_EQ(big->initTime, 30);
    // The number of drop entries varies by enemy: 4 for 13203, 11 here and none for 10001, whose
    // list is present but empty.
    EXPECT_EQ(big->leave.size(), 11u);
    EXPECT_TRUE(dataEnemy::getEnemy(10001)->leave.empty());
    // A ring that carries isDisperse 0 still carries it.
    EXPECT_EQ(dataEnemy::getEnemy(500002)->weapon.guns[1].bulletQueue.isDisperse, 0);
}

// Heights grow with the screen while x stays as it is, both screens being 640 wide. Point 1 lies
// at 285 of 960, a share of 0.296875, which on 1136 gives 337.25. Its counterpart, point 24, has
// the same height, 200 units beyond the right edge where point 1 is 200 beyond the left.
TEST_F(ShippedTables, SizeRegionsAndSpawnPointsToTheScreen) {
    struct Case {
        int position;
        double x, y960, y1136;
    } points[] = {{1, -200, 285, 337.25}, {9, 40, 960, 1136}, {24, 840, 285, 337.25}, {17, 840, 915, 1082.75}};
    // This builds a second set of tables for the taller screen and leaves the loaded one alone,
    // which the loop below confirms by reading both side by side.
    dataEnemy::ScreenTables tall = dataEnemy::screenTables({640, 1136});
    for (const Case& c : points) {
        EXPECT_DOUBLE_EQ(dataEnemy::getPosition(c.position)->x, c.x) << c.position;
        EXPECT_DOUBLE_EQ(dataEnemy::getPosition(c.position)->y, c.y960) << c.position;
        EXPECT_DOUBLE_EQ(tall.position.at(c.position).x, c.x) << c.position;
        EXPECT_DOUBLE_EQ(tall.position.at(c.position).y, c.y1136) << c.position;
    }
    struct Box {
        int id;
        dataEnemy::Region r960, r1136;
    } boxes[] = {{4, {0, 864, 640, 672}, {0, 1022.4, 640, 795.2}},
                 {70, {320, 192, 640, 0}, {320, 227.2, 640, 0}},
                 {21, {0, 960, 160, 864}, {0, 1136, 160, 1022.4}},
                 {60, {480, 96, 640, 0}, {480, 113.6, 640, 0}}};
    for (const Box& b : boxes) {
        auto r = dataEnemy::getRegion(b.id);
        const dataEnemy::Region& t = tall.region.at(b.id);
        // Only the first element names std::pair; the list type is deduced from it and the others
        // convert. The comparison uses a tolerance because shares such as 0.9 have no exact binary
        // form: region 4 starts at 0.9 of the height, 864 on one screen and 1022.4 on the other.
        for (auto [got, want] : {std::pair{r->x1, b.r960.x1}, {r->y1, b.r960.y1}, {r->x2, b.r960.x2}, {r->y2, b.r960.y2},
                                 {t.x1, b.r1136.x1}, {t.y1, b.r1136.y1}, {t.x2, b.r1136.x2}, {t.y2, b.r1136.y2}})
            EXPECT_NEAR(got, want, 1e-9) << b.id;
    }
    EXPECT_EQ(tall.region.size(), 68u);
    // In every region y1 is the larger of the two heights, so code that picks a point between them
    // has to treat y2 as the lower bound.
    for (const auto& [id, r] : tall.region) EXPECT_GT(r.y1, r.y2) << id;
    EXPECT_EQ(dataEnemy::getPosition(17)->y, dataEnemy::getPosition(8)->y);
    // The screen is read once: a later load with another size changes nothing.
    dataEnemy::load({640, 1136});
    // Point 9 sits at the full screen height, so it would read 1136 if the second load had taken
    // effect. This also keeps the shared state fit for tests that run after this one.
    EXPECT_DOUBLE_EQ(dataEnemy::getPosition(9)->y, 960);
}

TEST_F(ShippedTables, HoldTheBossTables) {
    auto five = dataBoss::getWData(5);
    ASSERT_TRUE(five);
    ASSERT_EQ(five->form(1).size(), 4u);
    ASSERT_EQ(five->form(2).size(), 7u);
    EXPECT_EQ(five->form(1)[0].name, "w1");
    const dataBoss::BossPart& w5 = five->form(2)[0];
    EXPECT_EQ(w5.name, "w5");
    // The id map leads from a boss to the enemy record of this part, so one row serves several
    // bosses: w5 is 521801 for 500002 and 521001 for 510002. at throws for an absent boss, which
    // fails the test.
    EXPECT_EQ(w5.id.at(500002), 521801);
    EXPECT_EQ(w5.id.at(510002), 521001);
    EXPECT_EQ(w5.hits, std::vector<std::string>{"sw5"});
    EXPECT_EQ(w5.changes, std::vector<std::string>{"w5"});
    auto one = dataBoss::getWData(1);
    EXPECT_EQ(one->form(1)[1].id.at(110101), 111101);  // as the designers wrote it
    EXPECT_EQ(one->form(2)[2].isLock, 1);
    EXPECT_EQ(one->form(2)[0].hits.size(), 3u);
    EXPECT_TRUE(one->form(2)[0].changes.empty());
    int parts = 0;
    // The total over both forms of all five rows catches a lost or doubled part in rows that are
    // not spelled out above. Row 5 alone contributes 4 + 7 = 11 of the 49.
    for (int n = 1; n <= 5; ++n) parts += static_cast<int>(dataBoss::getWData(n)->form(1).size() + dataBoss::getWData(n)->form(2).size());
    EXPECT_EQ(parts, 49);
    EXPECT_EQ(dataBoss::dataRewardData(110002, 3), 15);
    EXPECT_EQ(dataBoss::dataRewardData(500002, 1), 30);
    EXPECT_EQ(dataBoss::dataRewardData(510102, 3), 30);
}
