// The battle's pass on fake actors: who hits whom and in which order, and what falls when something goes
// down.
#include <numeric>

#include "BattleFixture.h"
#include "app/tables/dataBoss.h"

namespace battle_test {
namespace {

class BattlePass : public BattleTest {
public:
    // Starts with n enemies of these hit points, spawned on frame 0 and standing still at `at`.
    void startWith(int n, Vec2 at, double hp = 10, BattleLevel level = levelOf({})) {
        std::vector<dataLevel::WaveEnemy> entries;
        for (int i = 0; i < n; ++i) entries.push_back({11, 1, 0});
        entries.push_back({11, 1, 100000});  // keeps the wave open
        if (level.waves.empty()) level.waves = {wave(entries)};
        cast->shape = [at, hp](FakeEnemy& e) {
            e.pos = at;
            e.hp = hp;
        };
        start(std::move(level));
        step();
    }
    void playerBullet(Vec2 centreNextFrame, FakeBullets::Record r = {}) {
        r.position = centreNextFrame - Vec2(0, 10);
        r.velocity = {0, 10};
        cast->player->add(r);
    }
};

// The boxes are taken before the enemies move, and a bullet harms the first enemy in child order whose box
// holds its centre, both when it bounces.
TEST_F(BattlePass, ABulletHitsTheFirstEnemyByItsBoxBeforeItMoved) {
    struct Row {
        int bounces;
        std::vector<double> damage;
    };
    for (const Row& row : {Row{0, {1, 0}}, Row{1, {1, 1}}}) {
        engine::Director::resetInstance();
        cast = std::make_shared<FakeCast>();
        startWith(2, {320, 600});
        for (auto& e : cast->enemies) e->velocity = {0, 300};
        FakeBullets::Record r;
        r.bounces = row.bounces;
        playerBullet({320, 600}, r);
        step();
        EXPECT_EQ(enemy(0).damageTaken, row.damage[0]) << "bounces " << row.bounces;
        EXPECT_EQ(enemy(1).damageTaken, row.damage[1]) << "bounces " << row.bounces;
    }
}

// The plane aims at the nearest enemy within 1140 px where it stands after moving; a dead boss waiting for
// its removal counts, but seeking bullets do not re-aim at it.
TEST_F(BattlePass, ThePlaneAimsAtTheNearestEnemyWithin1140Px) {
    struct Row {
        const char* name;
        double distance;
        bool deadBoss;
        bool aims, reaims;
    };
    for (const Row& row : {Row{"near", 1139, false, true, true}, Row{"too far", 1141, false, false, false},
                           Row{"a dead boss", 500, true, true, false}}) {
        SCOPED_TRACE(row.name);
        engine::Director::resetInstance();
        cast = std::make_shared<FakeCast>();
        startWith(1, {320, 240 + row.distance});
        FakeEnemy& e = enemy(0);
        e.velocity = {0, -1};
        if (row.deadBoss) {
            e.boss = true;
            e.active = false;
            e.removed = true;
        }
        FakeBullets::Record seeker;
        seeker.seek = true;
        playerBullet({0, 0}, seeker);
        plane().aims.clear();
        step();
        ASSERT_EQ(plane().aims.size(), 1u);
        EXPECT_EQ(plane().aims[0].has_value(), row.aims);
        if (row.aims) {
            EXPECT_EQ(*plane().aims[0], Vec2(320, 240 + row.distance - 1)) << "after it moved";
        }
        EXPECT_EQ(cast->player->records[0].aimedAt.has_value(), row.reaims);
    }
}

// A beam harms the lowest enemy it touches, once a frame, and is drawn up to that enemy's lower edge.
TEST_F(BattlePass, APlayerBeamStopsAtTheLowestEnemy) {
    startWith(2, {320, 700});
    enemy(1).pos = {330, 500};
    plane().beams.push_back({Rect(300, 300, 60, 1140), 3});
    plane().beams.push_back({Rect(600, 300, 10, 1140), 3});
    step();
    EXPECT_EQ(enemy(0).damageTaken, 0);
    EXPECT_EQ(enemy(1).damageTaken, 3);
    EXPECT_EQ(plane().beams[0].length, 480 - 300);
    EXPECT_EQ(plane().beams[0].target, enemy(1).tag());
    EXPECT_EQ(plane().beams[1].length, 1140) << "a beam that touches nothing is drawn full length";
    EXPECT_EQ(plane().beams[1].target, engine::kInvalidTag);
}

TEST_F(BattlePass, TwoEnemyBeamsThatDestroyThePlaneTellTheHudOnce) {
    startWith(1, {100, 800});
    enemy(0).beams = {{Rect(300, 0, 40, 1140), 80, true}, {Rect(310, 0, 40, 1140), 80, true}};
    FakeBullets::Record flying;
    flying.position = {600, 100};
    flying.wait = 100;
    cast->player->add(flying);
    step();
    EXPECT_EQ(plane().hp(), 0);
    EXPECT_EQ(uiEvents("dead"), 1);
    EXPECT_EQ(enemy(0).beams[0].cancels, 1) << "a beam that hits ends its shot";
    // The plane leaves a shield and four fire-ups; every pickup is set free and moved once (the rest of the
    // pass leaves them, as the explosion's passes do), and its bullets fade.
    EXPECT_EQ(cast->pickupsOf(R_PROTECT), 1);
    EXPECT_EQ(cast->pickupsOf(R_WEAPON_UP1), 4);
    for (const auto& pickup : cast->pickups) {
        EXPECT_TRUE(pickup->free);
        EXPECT_EQ(pickup->runs, 1) << "once as it is freed, not again in the rest of this pass";
    }
    EXPECT_TRUE(cast->player->records.empty()) << "faded and taken away";
}

// A ram costs the plane the enemy's attack and the enemy a tenth of the plane's hit points; a shield or the
// blink after a revival takes nothing from either.
TEST_F(BattlePass, ARamHarmsBothUnlessThePlaneIsShieldedOrBlinking) {
    struct Row {
        const char* name;
        bool shield;
        FakePlane::State state;
        double planeHp, enemyDamage;
    };
    for (const Row& row : {Row{"bare", false, FakePlane::State::Active, 70, 10},
                           Row{"shielded", true, FakePlane::State::Active, 100, 0},
                           Row{"blinking", false, FakePlane::State::Invisible, 100, 0}}) {
        SCOPED_TRACE(row.name);
        engine::Director::resetInstance();
        cast = std::make_shared<FakeCast>();
        startWith(1, {320, 800}, 100);
        plane().shield = row.shield;
        plane().state = row.state;
        enemy(0).pos = {320, 250};
        step();
        EXPECT_EQ(plane().hp(), row.planeHp);
        EXPECT_EQ(enemy(0).damageTaken, row.enemyDamage);
    }
}

// The battle keeps what took the plane's hit points, by bullets, beams and rams, counting only what a hit took:
// a shield takes nothing and the last hit no more than was left.
TEST_F(BattlePass, ThePlaneKeepsWhatTookItsHitPoints) {
    startWith(1, {320, 800}, 1000);
    enemy(0).beams = {{Rect(300, 0, 40, 1140), 20, true}};
    enemy(0).ram = 30;
    enemy(0).pos = {320, 250};
    FakeBullets::Record bullet;
    bullet.position = {320, 250};
    bullet.attack = 5;
    cast->enemy->add(bullet);
    step();
    EXPECT_EQ(view().wear().beams, 20);
    EXPECT_EQ(view().wear().rams, 30);
    EXPECT_EQ(view().wear().bullets, 5);
    EXPECT_EQ(plane().hp(), 45);

    plane().shield = true;
    cast->enemy->add(bullet);
    step();
    EXPECT_EQ(view().wear().bullets, 5) << "a shielded plane loses nothing";

    plane().shield = false;
    enemy(0).beams.clear();
    enemy(0).pos = {100, 900};
    bullet.attack = 500;
    cast->enemy->add(bullet);
    step();
    EXPECT_EQ(plane().hp(), 0);
    EXPECT_EQ(view().wear().bullets, 50) << "the last hit takes no more than was left";
}

// The enemy bullets after the one that hits wait a frame.
TEST_F(BattlePass, EnemyBulletsAfterAHitWaitForTheNextStep) {
    startWith(1, {100, 900});
    for (const Vec2 at : {Vec2{500, 500}, Vec2{320, 250}, Vec2{500, 600}}) {
        FakeBullets::Record r;
        r.position = at;
        r.velocity = {0, -10};
        r.attack = 5;
        cast->enemy->add(r);
    }
    step();
    EXPECT_EQ(plane().hp(), 95);
    const auto& records = cast->enemy->records;  // the hit bullet has been taken away
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].moves, 1);
    EXPECT_EQ(records[1].moves, 0);
}

// A bomb works on every step for 1 s: every able enemy takes the bomb's damage, every enemy bullet bursts as
// it moves, and the enemies hold their fire.
TEST_F(BattlePass, ABombHarmsEveryEnemyAndBurstsEveryBulletForASecond) {
    startWith(2, {320, 800}, 1000);
    enemy(1).unable = true;
    for (int i = 0; i < 3; ++i) {
        FakeBullets::Record r;
        r.position = {100.0 + 100 * i, 700};
        r.velocity = {0, -1};
        cast->enemy->add(r);
    }
    send("bomb");
    EXPECT_TRUE(view().bombActive());
    EXPECT_FALSE(view().enemyFireEnabled());
    cast->log.clear();
    step(30);
    EXPECT_TRUE(cast->enemy->records.empty()) << "every bullet burst";
    EXPECT_EQ(enemy(0).damageTaken, 30 * 5.0);
    EXPECT_EQ(enemy(1).damageTaken, 0) << "a broken part is not harmed";
    EXPECT_EQ(std::count(cast->log.begin(), cast->log.end(), "fire 2"), 0) << "no fire during the ceasefire";
    step(40);
    EXPECT_FALSE(view().bombActive());
    EXPECT_TRUE(view().enemyFireEnabled());
    EXPECT_LT(enemy(0).damageTaken, 70 * 5.0);
}

// An enemy that takes its bullets with it takes only its own.
TEST_F(BattlePass, AVanishingEnemyTakesOnlyItsOwnBullets) {
    startWith(2, {320, 800}, 1);
    enemy(0).disappear = true;
    for (auto& owner : cast->enemies)
        owner->gun = [](Vec2, BattleBullets& into) {
            FakeBullets::Record r;
            r.position = {600, 900};
            static_cast<FakeBullets&>(into).add(r);
        };
    step();
    ASSERT_EQ(cast->enemy->records.size(), 2u);
    for (auto& owner : cast->enemies) owner->gun = nullptr;
    enemy(0).pos = {320, 500};
    playerBullet({320, 500});
    step();
    ASSERT_FALSE(enemy(0).isActive());
    ASSERT_EQ(cast->enemy->records.size(), 1u);
    EXPECT_EQ(cast->enemy->records[0].owner, enemy(1).tag());
}

int planned(const DropPlan& plan, int ordinal) {
    int n = 0;
    for (const DropPlanEntry& e : plan) n += e.ordinal == ordinal ? e.count : 0;
    return n;
}

// Each enemy drops what the plans give its ordinal, by kind; a two-stage boss drops its plan at the end of
// each stage and its shower once, under its second stage's id.
TEST_F(BattlePass, EnemiesDropTheirPlannedPickupsAndABossItsShowerOnce) {
    BattleLevel level = levelOf({wave({{11, 1, 0}, {11, 2, 0}, {11, 3, 0}, {500001, 4, 0}, {11, 5, 100000}})});
    level.leave[R_STAR1 - 1] = {6, 1, 2};
    level.leave[R_HP_UP - 1] = {3, 1, 1};
    startWith(0, {320, 800}, 10, level);
    step(260);  // the boss has arrived
    ASSERT_EQ(cast->enemies.size(), 4u);
    FakeEnemy& boss = enemy(3);
    boss.stagesLeft = 1;
    boss.secondId = 500002;
    boss.secondHp = 10;
    send("bomb");
    step(6);  // 5 a step: two for the planes and for each of the boss's stages
    const auto& plans = view().dropPlan();
    int stars = 0, hp = 0;
    for (int ordinal = 1; ordinal <= 4; ++ordinal) {
        const int times = ordinal == 4 ? 2 : 1;
        stars += times * planned(plans[R_STAR1 - 1], ordinal);
        hp += times * planned(plans[R_HP_UP - 1], ordinal);
    }
    EXPECT_TRUE(boss.isRemove());
    EXPECT_EQ(cast->pickupsOf(R_HP_UP), hp);
    EXPECT_EQ(cast->pickupsOf(R_STAR1), stars + dataBoss::dataRewardData(500002, R_STAR1));
    EXPECT_EQ(cast->pickupsOf(R_STAR2), dataBoss::dataRewardData(500002, R_STAR2));
    EXPECT_EQ(cast->pickupsOf(R_STAR3), dataBoss::dataRewardData(500002, R_STAR3));
}

// Stars count while the plane flies; once it is frozen by the victory they fall free and are not taken.
TEST_F(BattlePass, StarsCountUntilTheVictoryButNotAfter) {
    BattleLevel level = levelOf({wave({{11, 1, 0}})});
    level.leave[R_STAR2 - 1] = {2, 1, 1};  // one enemy: both stars on it
    startWith(0, {320, 900}, 1, level);
    playerBullet({320, 900});
    step();
    ASSERT_EQ(cast->pickupsOf(R_STAR2), 2);
    cast->pickups[0]->node()->setPosition(plane().getPosition());
    step();
    EXPECT_EQ(view().diamondCount(), 5);
    ASSERT_EQ(uiEvents("diamond"), 1);
    EXPECT_EQ(ui.back().data, 5.0);
    step(180);
    ASSERT_TRUE(view().victoryShown());
    cast->pickups[1]->node()->setPosition(plane().getPosition());
    step();
    EXPECT_EQ(view().diamondCount(), 5) << "nothing is taken during the victory";
    EXPECT_FALSE(cast->pickups[1]->target) << "it falls free";
}

}  // namespace
}  // namespace battle_test
