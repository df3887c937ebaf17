// The player plane's rules: power and damage per bullet, hits, invulnerability, skills, pickups,
// the super mode, the shield, banking, destruction and revival.
#include <gtest/gtest.h>

#include <vector>

#include "FiringFixtures.h"
#include "app/sprites/PlayerModel.h"
#include "app/sprites/RewardMotion.h"

namespace {

// Drives the plane's rules without a scene: the tests build a model from made-up items, call it
// directly and let frames pass by calling run() once for each. The loadout fixes power, hp and
// damage; hits, pickups and frames then change the state, and the model reports through a view,
// which Recorder implements. Plane ties a model, its recorder and a seeded generator together.
// Several timers are checked on both sides of their end, because the change comes on the call
// after the named count, for instance on the 61st or the 241st run().
EquipmentData item(int id, double attack, std::optional<tables::SkillRow> skill = std::nullopt) {
    EquipmentData e;
    e.id = id;
    e.attack = attack;
    e.type = 1;
    e.quality = 1;
    e.skill = std::move(skill);
    return e;
}

// The first items of each slot: body 1, armor 28, wingman 19, weapon 10.
PlayerLoadout loadout(double body, double armor, double wingman, double weapon,
                      std::optional<tables::SkillRow> armorSkill = std::nullopt) {
    // The armor's attack value serves as the plane's hp: a loadout with 2000 there starts with
    // hp() at 2000.
    return {item(1, body), item(28, armor, std::move(armorSkill)), item(19, wingman), item(10, weapon)};
}

// Keeps the reports so that a test can compare their values and order. Hp and the power bar arrive
// as percentages, 900 of 1000 as 90. A bank is 1 or -1, and 2 stands for levelling out.
struct Recorder : PlayerView {
    std::vector<double> hp, powerBars;
    int clears = 0, rebuilds = 0, superStarts = 0, superEnds = 0, burns = 0;
    std::vector<int> banks;
    void hpChanged(double p) override { hp.push_back(p); }
    void powerBar(double p) override { powerBars.push_back(p); }
    void clearEnemyAttack() override { ++clears; }
    void rebuildLasers() override { ++rebuilds; }
    void superModeStarted() override { ++superStarts; }
    void superModeEnded() override { ++superEnds; }
    void burnStarted() override { ++burns; }
    void bank(int dir) override { banks.push_back(dir); }
};

struct Plane {
    explicit Plane(PlayerLoadout l, std::optional<double> enemyPower = std::nullopt)
        : model(PlayerModel::battle(l, enemyPower)) {
        // The view is set once the model is built, so seen holds reports from the test's own calls
        // and none from the construction.
        model.setView(&seen);
    }
    void runFrames(int n) {
        for (int i = 0; i < n; ++i) model.run();
    }
    PlayerModel model;
    Recorder seen;
    engine::Random rng{5};
};

// Without an enemy power there is nothing to compare with, and the factor is 1.
struct FactorCase {
    std::optional<double> enemyPower;
    double factor;
};

TEST(PlayerPower, PowerAndDamageFactorAgainstTheLevel) {
    // (500 + 700 + 700) x 5 + 2000 x 0.25 = 10000
    const PlayerLoadout l = loadout(500, 2000, 700, 700);
    // The factors fit 1 + (power - enemy power) / 3000, held between 0.3 and 1.3. 12000 gives 1 -
    // 2000 / 3000; 20000 would give -2.33 and stops at 0.3; 5000 would give 2.67 and stops at 1.3.
    for (const FactorCase& c : {FactorCase{12000, 1 - 2.0 / 3}, FactorCase{20000, 0.3}, FactorCase{5000, 1.3},
                                FactorCase{std::nullopt, 1}}) {
        const PlayerModel m = PlayerModel::battle(l, c.enemyPower);
        EXPECT_DOUBLE_EQ(m.getPower(), 10000);
        EXPECT_NEAR(m.damageFactor(), c.factor, 1e-12);
        EXPECT_DOUBLE_EQ(m.bbAttack(), 500);
        EXPECT_DOUBLE_EQ(m.hp(), 2000);
    }
}

// The attacks give 240 x 3 x 5 = 3600 and the armor adds 1600 / 4 = 400.
TEST(PlayerPower, TheDefaultItemsGiveFourThousand) {
    const PlayerModel m = PlayerModel::battle(loadout(240, 1600, 240, 240), std::nullopt);
    EXPECT_DOUBLE_EQ(m.getPower(), 4000);
}

// The expected damage of one bullet per gun group while the given set is in use, with the damage
// factor already in it. Both wingmen share one value.
struct DamageCase {
    int setIndex;  // 5: the super mode
    double body, wingman, weapon;
};

TEST(PlayerDamage, EachSetCarriesTheDamageOfOneBullet) {
    // Power (300 + 240 + 240) x 5 + 1600 / 4 = 4300 against 4000: factor 1.1.
    Plane plane(loadout(300, 1600, 240, 240), 4000);
    // The odd divisor is 15 / 1.1, so the factor sits inside it: 240 / 2 / 15 x 1.1 = 8.8. Whoever
    // changes the loadout or the enemy power has to change this number too.
    const double wing = 240 / 2 / 13.636363636364;
    // The body's 66 is 300 x 0.2 x 1.1, and its share grows from set to set up to 0.6 in the super
    // mode, 198. The weapon goes the other way there, from 240 x 0.5 x 1.1 = 132 down to 66. The
    // super mode comes last, so the setLevel() calls meet a plane in its normal state.
    for (const DamageCase& c : {DamageCase{1, 66, wing, 132}, DamageCase{2, 75.9, wing, 132},
                                DamageCase{3, 85.8, wing, 132}, DamageCase{4, 99, wing, 132},
                                DamageCase{5, 198, 19.8, 66}}) {
        if (c.setIndex == 5) plane.model.powerful();
        else plane.model.setLevel(c.setIndex);
        ASSERT_EQ(plane.model.currentSetIndex(), c.setIndex);
        EXPECT_NEAR(*plane.model.currentSet(PlayerGuns::Body)->attack, c.body, 1e-9) << c.setIndex;
        EXPECT_NEAR(*plane.model.currentSet(PlayerGuns::WingmanLeft)->attack, c.wingman, 1e-9) << c.setIndex;
        EXPECT_NEAR(*plane.model.currentSet(PlayerGuns::WingmanRight)->attack, c.wingman, 1e-9) << c.setIndex;
        EXPECT_NEAR(*plane.model.currentSet(PlayerGuns::Weapon)->attack, c.weapon, 1e-9) << c.setIndex;
    }
}

TEST(PlayerDamage, TheFirstWeaponsTurnTheirBulletsUpAndEverySetCarriesItsSkill) {
    PlayerLoadout l = loadout(240, 1600, 240, 240);
    // The skill is put on the body item alone, so it must turn up in the body's set and be absent
    // from the weapon's.
    l.body.skill = firingtest::skill("暴击", 0.15, 1.5);
    PlayerModel m = PlayerModel::battle(l, std::nullopt);
    EXPECT_TRUE(m.currentSet(PlayerGuns::Weapon)->angle2up);
    EXPECT_FALSE(m.currentSet(PlayerGuns::Body)->angle2up);
    EXPECT_EQ(m.currentSet(PlayerGuns::Body)->skill->skillName, "暴击");
    EXPECT_FALSE(m.currentSet(PlayerGuns::Weapon)->skill.has_value());
}

TEST(PlayerFire, FiresEveryGroupFromItsPointAndNothingOnceDown) {
    Plane plane(loadout(240, 1600, 240, 240));
    BulletArray out;
    const engine::Vec2 at{320, 240};
    plane.model.fire(at, std::nullopt, out, plane.rng);
    plane.model.fire(at, std::nullopt, out, plane.rng);  // every first gun shoots on its second call
    // Body: one bolt; each wingman: a fan of two; weapon: two missiles 50 px below the plane.
    ASSERT_EQ(out.size(), 7u);
    EXPECT_DOUBLE_EQ(out[0].position.x, 320);
    // The two bullets of a fan lie evenly around their wingman, so their x values add up to twice
    // its place whatever the spread: 320 - 100 = 220 on the left, 320 + 100 = 420 on the right.
    EXPECT_NEAR(out[1].position.x + out[2].position.x, 2 * 220, 1e-9);
    EXPECT_NEAR(out[3].position.x + out[4].position.x, 2 * 420, 1e-9);
    EXPECT_DOUBLE_EQ(out[5].position.y, 190);
    plane.model.burn();
    // Many calls are needed, as a single quiet one could also come from a gun's clock between two
    // shots.
    for (int i = 0; i < 200; ++i) EXPECT_EQ(plane.model.fire(at, std::nullopt, out, plane.rng), 0u);
}

TEST(PlayerFire, WingmenKeepTheirOwnClocks) {
    Plane plane(loadout(240, 1600, 240, 240));
    // Both wingmen come from the same item. Setting the left clock to 0 must leave the right one
    // at its starting 7, which shows that the two do not share a set.
    plane.model.currentSet(PlayerGuns::WingmanLeft)->guns[0].time = 0;
    EXPECT_EQ(plane.model.currentSet(PlayerGuns::WingmanRight)->guns[0].time, 7);
}

TEST(PlayerHit, AHitCostsHpAndAFireLevelAndStartsSixtyFramesOfInvulnerability) {
    Plane plane(loadout(240, 1000, 240, 240));
    plane.model.setLevel(2);
    // byHit() returns 1 for a hit that lands and 0 for one that is turned away.
    EXPECT_EQ(plane.model.byHit(100, plane.rng), 1);
    EXPECT_DOUBLE_EQ(plane.model.hp(), 900);
    EXPECT_EQ(plane.model.getLevel(), 1);
    EXPECT_EQ(plane.model.state(), P_STATE_INVISIBLE);
    EXPECT_EQ(plane.seen.hp, std::vector<double>{90});
    // After 60 frames the plane is still covered and the second hit costs nothing; the 61st run()
    // makes it active again.
    plane.runFrames(60);
    EXPECT_EQ(plane.model.byHit(100, plane.rng), 0);
    EXPECT_DOUBLE_EQ(plane.model.hp(), 900);
    plane.runFrames(1);
    EXPECT_EQ(plane.model.state(), P_STATE_ACTIVE);
    plane.model.byHit(100, plane.rng);
    EXPECT_EQ(plane.model.getLevel(), 1);  // never below 1
}

// Hp of exactly zero already counts as destroyed. While the plane explodes further hits return 0,
// and burnFinished() then moves it on to inactive.
TEST(PlayerHit, AHitThatEmptiesTheHpExactlyDestroysThePlane) {
    Plane plane(loadout(240, 100, 240, 240));
    plane.model.byHit(100, plane.rng);
    EXPECT_DOUBLE_EQ(plane.model.hp(), 0);
    EXPECT_EQ(plane.model.state(), P_STATE_BURN);
    EXPECT_EQ(plane.model.byHit(100, plane.rng), 0);
    plane.model.burnFinished();
    EXPECT_EQ(plane.model.state(), P_STATE_INACTIVE);
}

TEST(PlayerHit, TheShieldTurnsHitsAway) {
    Plane plane(loadout(240, 1000, 240, 240));
    plane.model.getReward(R_PROTECT);
    EXPECT_EQ(plane.model.byHit(100, plane.rng), 0);
    EXPECT_DOUBLE_EQ(plane.model.hp(), 1000);
    // A refused hit starts no invulnerability, so the state stays active and it is the shield
    // alone that protects the plane here.
    EXPECT_EQ(plane.model.state(), P_STATE_ACTIVE);
}

struct ArmorCase {
    friend std::ostream& operator<<(std::ostream& os, const ArmorCase& c) { return os << c.name; }
    const char* name;
    std::optional<tables::SkillRow> skill;
    double hpAfter;
    int levelAfter;  // from level 3
};

class ArmorSkill : public ::testing::TestWithParam<ArmorCase> {};

// Starting from level 3 leaves room both ways: a plain hit lowers it to 2, while a skill can keep
// it or raise it to 4.
TEST_P(ArmorSkill, ShapesWhatAHitOfOneHundredCosts) {
    Plane plane(loadout(240, 1000, 240, 240, GetParam().skill));
    plane.model.setLevel(3);
    plane.model.byHit(100, plane.rng);
    EXPECT_NEAR(plane.model.hp(), GetParam().hpAfter, 1e-9);
    EXPECT_EQ(plane.model.getLevel(), GetParam().levelAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Armors, ArmorSkill,
    ::testing::Values(ArmorCase{"NoSkill", std::nullopt, 900, 2},
                      ArmorCase{"DamageCutKeepsTheLevel", firingtest::skill("免伤", 0.2), 920, 3},
                      ArmorCase{"CourageThatAlwaysPaysRaisesTheLevel", firingtest::skill("奋勇", 1.0), 900, 4},
                      ArmorCase{"CourageThatNeverPaysLowersIt", firingtest::skill("奋勇", 0.0), 900, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlayerHit, CourageRaisesTheLevelAboutAsOftenAsItsChance) {
    int raised = 0;
    // One generator serves the whole run of 2000 planes; a new one with the same seed for each
    // plane would repeat a single draw.
    engine::Random rng(99);
    for (int i = 0; i < 2000; ++i) {
        PlayerModel m = PlayerModel::battle(loadout(240, 1000, 240, 240, firingtest::skill("奋勇", 0.4)), std::nullopt);
        m.setLevel(2);
        m.byHit(1, rng);
        // From level 2 a plain hit goes down to 1, so level 3 means that the skill paid.
        raised += m.getLevel() == 3;
    }
    // The standard error is sqrt(0.4 x 0.6 / 2000), about 0.011, so 0.03 allows a little under
    // three of them. The fixed seed makes the outcome repeatable.
    EXPECT_NEAR(raised / 2000.0, 0.4, 0.03);
}

TEST(PlayerRewards, ARepairAtNinetyPercentFillsToExactlyFull) {
    Plane plane(loadout(240, 1000, 240, 240));
    plane.model.byHit(100, plane.rng);
    // The pickup works although the plane is still invulnerable from the hit. Hp ends at the full
    // 1000 and not above it.
    plane.model.getReward(R_HP_UP);
    EXPECT_DOUBLE_EQ(plane.model.hp(), 1000);
    EXPECT_DOUBLE_EQ(plane.seen.hp.back(), 100);
}

TEST(PlayerRewards, FireUpsClimbToFourThenStartTheSuperMode) {
    Plane plane(loadout(240, 1000, 240, 240));
    plane.model.getReward(R_WEAPON_UP2);
    EXPECT_EQ(plane.model.getLevel(), 3);
    EXPECT_FALSE(plane.model.isSuperMode());
    plane.model.getReward(R_WEAPON_UP2);
    EXPECT_EQ(plane.model.getLevel(), 4);
    EXPECT_TRUE(plane.model.isSuperMode());
    // The super mode uses gun set 5 while the fire level stays at 4, so the plane has a level to
    // return to when the mode ends.
    EXPECT_EQ(plane.model.currentSetIndex(), 5);
    plane.model.burn();
    plane.model.getReward(R_WEAPON_UP1);  // ignored while exploding
    EXPECT_EQ(plane.model.getLevel(), 4);
}

TEST(PlayerSuperMode, LastsTwoHundredFortyFramesAndAFireUpExtendsIt) {
    Plane plane(loadout(240, 1000, 240, 240));
    plane.model.setLevel(4);
    plane.model.getReward(R_WEAPON_UP1);
    plane.runFrames(100);
    plane.model.getReward(R_WEAPON_UP1);  // restarts the count
    EXPECT_EQ(plane.seen.superStarts, 1);
    plane.runFrames(240);
    EXPECT_TRUE(plane.model.isSuperMode());
    EXPECT_NEAR(plane.seen.powerBars.back(), 0, 1e-9);
    plane.runFrames(1);
    EXPECT_FALSE(plane.model.isSuperMode());
    EXPECT_EQ(plane.seen.superEnds, 1);
    EXPECT_NEAR(plane.seen.powerBars.back(), 0, 1e-9);
    // One report for each frame in the mode: 100 before the second pickup and 241 after it. The
    // first reads 99.58; the bar reaches 0 on the 240th frame of the new count and reads 0 again
    // on the one that ends the mode.
    EXPECT_EQ(plane.seen.powerBars.size(), 341u);
    EXPECT_NEAR(plane.seen.powerBars.front(), (1 - 1 / 240.0) * 100, 1e-9);
    EXPECT_EQ(plane.model.currentSetIndex(), 4);
}

TEST(PlayerSuperMode, DestructionEndsIt) {
    Plane plane(loadout(240, 100, 240, 240));
    plane.model.powerful();
    // The hit exceeds the 100 hp, so the mode ends together with the plane, without waiting for
    // its frames to run out, and reports its end once.
    plane.model.byHit(500, plane.rng);
    EXPECT_FALSE(plane.model.isSuperMode());
    EXPECT_EQ(plane.seen.superEnds, 1);
}

TEST(PlayerSuperMode, ThePreviewsLastsThreeHundredSixtyFramesAndSendsNothing) {
    PlayerModel preview = PlayerModel::preview(2);
    Recorder seen;
    preview.setView(&seen);
    preview.powerful();
    // Starting the mode in the preview asks for no new lasers. The single rebuild comes when it
    // ends, on the 361st run().
    EXPECT_EQ(seen.rebuilds, 0);
    for (int i = 0; i < 360; ++i) preview.run();
    EXPECT_TRUE(preview.isSuperMode());
    preview.run();
    EXPECT_FALSE(preview.isSuperMode());
    EXPECT_TRUE(seen.powerBars.empty());
    EXPECT_EQ(seen.rebuilds, 1);
    EXPECT_FALSE(preview.hasGroup(PlayerGuns::WingmanLeft));
    EXPECT_FALSE(preview.currentSet(PlayerGuns::Body)->attack.has_value());  // bullets keep their own damage
}

// Frames a shield stays up after it goes up.
int shieldFrames(Plane& plane) {
    // Counts run() calls until the shield is down, giving 0 if it is down already. The limit of
    // 2000 keeps a shield that stays up from hanging the test.
    int frames = 0;
    while (plane.model.isShieldUp() && frames < 2000) {
        plane.model.run();
        ++frames;
    }
    return frames;
}

TEST(PlayerShield, APickupShieldLastsThreeHundredFramesAndBurstsOnceAtTwoForty) {
    Plane plane(loadout(240, 1000, 240, 240));
    plane.model.getReward(R_PROTECT);
    for (int i = 0; i < 240; ++i) plane.model.run();
    EXPECT_EQ(plane.seen.clears, 0);
    plane.model.run();
    EXPECT_EQ(plane.seen.clears, 1);
    // 241 + 60 = 301 calls: the shield's 300 frames and the one that takes it down. The burst is
    // not repeated on the way.
    EXPECT_EQ(shieldFrames(plane), 60);
    EXPECT_EQ(plane.seen.clears, 1);
}

TEST(PlayerShield, TheButtonsShieldLastsSixHundredFramesAndAPickupDoesNotShortenIt) {
    Plane plane(loadout(240, 1000, 240, 240));
    plane.model.getReward(R_PROTECT);
    // The shield's count runs upward, so starting it at -300 adds 300 frames to the usual 300.
    // After 100 frames 501 calls remain, more than the 301 a pickup would give, and the pickup
    // must leave the count alone.
    plane.model.setProtectTime(-300);
    plane.runFrames(100);
    plane.model.getReward(R_PROTECT);
    EXPECT_EQ(shieldFrames(plane), 501);  // 600 frames in all
}

TEST(PlayerShield, APickupHundredFramesIntoAPickupShieldRestartsIt) {
    Plane plane(loadout(240, 1000, 240, 240));
    plane.model.getReward(R_PROTECT);
    plane.runFrames(100);
    // Here just 201 calls remain against a pickup's 301, so the count starts over.
    plane.model.getReward(R_PROTECT);
    EXPECT_EQ(shieldFrames(plane), 301);
}

// The box is centred on the plane at (320, 240): half of 30 taken off gives 305 and 225, half of
// 150 gives 245 and 165.
TEST(PlayerBox, IsThirtySquareOrTheShieldsHundredFifty) {
    Plane plane(loadout(240, 1000, 240, 240));
    EXPECT_EQ(plane.model.getBox({320, 240}), engine::Rect(305, 225, 30, 30));
    plane.model.getReward(R_PROTECT);
    EXPECT_EQ(plane.model.getBox({320, 240}), engine::Rect(245, 165, 150, 150));
}

TEST(PlayerBank, BanksOnceAndLevelsOutOnTheFortyFirstFrame) {
    Plane plane(loadout(240, 1000, 240, 240));
    plane.model.move(1);
    plane.model.move(1);  // already banking that way
    EXPECT_EQ(plane.seen.banks, std::vector<int>{1});
    plane.runFrames(40);
    EXPECT_EQ(plane.model.bankDirection(), 1);
    plane.runFrames(1);
    EXPECT_EQ(plane.seen.banks, (std::vector<int>{1, 2}));
    EXPECT_EQ(plane.model.bankDirection(), 0);
    // Levelling out has set the direction back to 0, so this counts as a new bank and is reported.
    plane.model.move(-1);
    EXPECT_EQ(plane.seen.banks.back(), -1);
}

TEST(PlayerBank, AHeldDragBanksAgainEveryFortyFirstFrame) {
    Plane plane(loadout(240, 1000, 240, 240));
    std::vector<int> banksAt;
    for (int frame = 1; frame <= 90; ++frame) {
        // Taken before move(), so that both a bank from move() and a levelling out from run() are
        // noticed in their frame.
        const size_t before = plane.seen.banks.size();
        plane.model.move(1);  // the drag moved more than 10 px to the right this step
        plane.model.run();
        if (plane.seen.banks.size() > before) banksAt.push_back(frame);
    }
    // Calling move() while already banked does not restart the count, so the plane levels out on
    // the 41st run(), in frame 41. The next step banks again in frame 42, and 42 + 40 = 82 is the
    // next levelling out.
    EXPECT_EQ(banksAt, (std::vector<int>{1, 41, 42, 82, 83}));
    EXPECT_EQ(plane.seen.banks, (std::vector<int>{1, 2, 1, 2, 1}));
}

TEST(PlayerRevival, RestoresHpAndLevelOneAndIsInvulnerableEvenIfTheBurstEndsAfter) {
    Plane plane(loadout(240, 100, 240, 240));
    plane.model.setLevel(4);
    plane.model.byHit(100, plane.rng);
    ASSERT_EQ(plane.model.state(), P_STATE_BURN);
    // The plane is revived while the explosion is still running, so the explosion's end arrives
    // late. burnFinished() must then change nothing, or it would put the revived plane out of
    // action.
    plane.model.cbtLife();
    plane.model.burnFinished();
    EXPECT_EQ(plane.model.state(), P_STATE_INVISIBLE);
    EXPECT_DOUBLE_EQ(plane.model.hp(), 100);
    EXPECT_EQ(plane.model.getLevel(), 1);
    EXPECT_DOUBLE_EQ(plane.seen.hp.back(), 100);
    // The invulnerability after a revival ends like the one after a hit, on the 61st run().
    plane.runFrames(61);
    EXPECT_EQ(plane.model.state(), P_STATE_ACTIVE);
}

}  // namespace

namespace {

TEST(PlayerModelCopy, ACopyDoesNotReportToTheOriginalsView) {
    Recorder seen;
    PlayerModel original = PlayerModel::battle(loadout(240, 1000, 240, 240), std::nullopt);
    original.setView(&seen);
    // The view is handed over as a pointer, so a copy that kept it would report its own hits as
    // the original's. The original has to keep its view after being copied, which the second hit
    // checks.
    PlayerModel copy = original;
    engine::Random rng(1);
    copy.byHit(100, rng);
    EXPECT_TRUE(seen.hp.empty());
    original.byHit(100, rng);
    EXPECT_EQ(seen.hp.size(), 1u);
}

}  // namespace
