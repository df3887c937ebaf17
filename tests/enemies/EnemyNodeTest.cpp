// Enemy planes as the battle drives them: built from their records, moving unless a gun or beam holds
// them, firing into the enemy bullet array, hit, flashed and destroyed.
#include "BattleFixture.h"
#include "app/sprites/BulletArray.h"
#include "app/sprites/Enemy.h"

namespace enemies_test {
namespace {

// Builds single enemy planes from their records and calls run, fire, byHit and burn on them
// directly, in place of the battle loop. The plane's gun set links these calls: a beam or a burst
// sets its shootWait, and run then leaves the plane where it is. A plane ends either by damage,
// with one explosion, or by flying off the screen, with none. Both ways leave it inactive and
// marked for removal. Frames are stepped only where a flash or an explosion has to play.
class EnemyPlane : public BattleTest {
protected:
    // Leaving a factor out is not the same as passing 1: the gun set then holds no bullet factor
    // at all, and the hit points stay as the record has them. A failed build returns null and adds
    // nothing to the scene.
    EnemyPtr add(int id, int position, std::optional<double> hpFactor = std::nullopt,
                 std::optional<double> bulletFactor = std::nullopt) {
        auto e = Enemy::newEnemy(id, position, hpFactor, bulletFactor);
        if (e) scene->addChild(e);
        return e;
    }
    // Counts only the scene's direct children at z-order 10. Beams use that order too, but they
    // hang on their plane and so are not counted.
    int explosions() const {
        int n = 0;
        for (const auto& c : scene->getChildren()) n += c->getLocalZOrder() == 10;
        return n;
    }
    BulletArray bullets{256};
    engine::Random random{5};
};

TEST_F(EnemyPlane, IsBuiltFromItsRecordAtItsSpawnPointWithItsOwnGuns) {
    auto e = add(10001, 9, 2, 0.6);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->getPosition(), *dataEnemy::getPosition(9));
    // The record's 600 hit points times the factor of 2.
    EXPECT_EQ(e->hp, 1200);
    EXPECT_EQ(e->maxHp(), 1200);
    EXPECT_EQ(e->id, 10001);
    EXPECT_EQ(e->state, Enemy::E_STATE_ACTIVE);
    EXPECT_FALSE(e->isBoss || e->isRemove || e->unable);
    ASSERT_EQ(e->weapons.size(), 1u);
    EXPECT_EQ(e->weapons[0], e.get());
    EXPECT_EQ(e->weaponSet->bulletAttackFactor, 0.6);
    EXPECT_EQ(e->weaponSet->shootWait, 0);
    EXPECT_TRUE(e->laser.empty());
    EXPECT_FALSE(e->hpBar0->isVisible()) << "the bar waits for the first hit";
    const auto record = dataEnemy::getEnemy(10001);
    EXPECT_EQ(e->attack, record->attack);
    const engine::Size picture = e->getContentSize();
    // The hit box is half the scaled picture on each side, a quarter of its area.
    EXPECT_EQ(e->getBox().size, engine::Size(picture.width * record->scale / 2, picture.height * record->scale / 2));

    auto plain = add(10001, 9);
    EXPECT_EQ(plain->hp, record->hp) << "without factors the record's values stand";
    EXPECT_FALSE(plain->weaponSet->bulletAttackFactor);
    EXPECT_NE(plain->weaponSet, e->weaponSet) << "every enemy fires its own copy";
}

// Spawning copies no record: planes of a kind share one read of it, and each drops what its row says.
TEST_F(EnemyPlane, PlanesOfAKindShareTheirRecordAndDropWhatItsRowSays) {
    struct Case {
        int id, position;
    };
    for (const Case c : {Case{10001, 9}, Case{32090, 3}, Case{20001, 12}}) {
        SCOPED_TRACE(c.id);
        auto a = add(c.id, c.position), b = add(c.id, c.position);
        ASSERT_TRUE(a && b);
        // Compares addresses, not contents: both planes must refer to the same record object. The
        // gun sets further down must differ, because they hold running state such as shootWait,
        // and sharing one would let a plane's burst hold its neighbour.
        EXPECT_EQ(&a->record(), &b->record());
        const auto row = dataEnemy::getEnemy(c.id);
        ASSERT_EQ(a->leave().size(), row->leave.size());
        for (size_t i = 0; i < row->leave.size(); ++i) {
            EXPECT_EQ(a->leave()[i].rewardID, row->leave[i].rewardID);
            EXPECT_EQ(a->leave()[i].rewardProbability, row->leave[i].rewardProbability);
        }
        EXPECT_EQ(a->record().texture.jets.size(), row->texture.jets.size());
        EXPECT_NE(a->weaponSet, b->weaponSet) << "the guns' clocks stay each plane's own";
        a->byHit(a->hp);
        EXPECT_EQ(b->hp, row->hp) << "a hit on one is not a hit on the other";
    }
}

TEST_F(EnemyPlane, ItsBeamsSitOnThePictureCentreAndHoldItsGuns) {
    auto e = add(32090, 3);
    ASSERT_TRUE(e);
    ASSERT_EQ(e->laser.size(), 1u);
    const engine::Size picture = e->getContentSize();
    EXPECT_EQ(e->laser[0]->getPosition(), engine::Vec2(picture.width / 2, picture.height / 2));
    EXPECT_EQ(e->laser[0]->getLocalZOrder(), Enemy::kBeamZOrder);
    // 125 updates bring this beam to the point where it holds the guns. The beam writes to the
    // plane's own gun set, the same one run() looks at, so a firing beam also stops the flight.
    for (int f = 0; f < 125; ++f) e->laser[0]->update();
    EXPECT_EQ(e->weaponSet->shootWait, 1) << "the beam holds the gun list the enemy moves by";
}

TEST_F(EnemyPlane, AHoldStopsItsFlightAndItsSpeedUp) {
    auto e = add(10001, 9);
    // One free step first, so the position and speed noted below belong to a plane already under
    // way.
    e->run();
    const engine::Vec2 before = e->getPosition();
    const double speed = e->path().speed;
    e->weaponSet->shootWait = 1;
    for (int f = 0; f < 10; ++f) e->run();
    EXPECT_EQ(e->getPosition(), before);
    EXPECT_EQ(e->path().speed, speed);
    // The hold is not latched: once shootWait is back at 0, the very next run moves the plane
    // again.
    e->weaponSet->shootWait = 0;
    e->run();
    EXPECT_NE(e->getPosition(), before);
}

TEST_F(EnemyPlane, FiresIntoTheEnemyArrayOnlyWhileActive) {
    auto e = add(10001, 9, 1, 2);
    size_t fired = 0;
    for (int f = 0; f < 200; ++f) fired += e->fire(320, 200, bullets, random);
    EXPECT_GT(fired, 0u);
    // Nothing runs or removes bullets in the loop, so the array's size must equal the sum of what
    // fire returned.
    EXPECT_EQ(bullets.size(), fired);
    e->burn();
    EXPECT_EQ(e->fire(320, 200, bullets, random), 0u);
}

TEST_F(EnemyPlane, AHitShowsTheBarAndAnExactKillDestroysItOnce) {
    auto e = add(10001, 9);
    e->byHit(150);
    EXPECT_TRUE(e->hpBar0->isVisible());
    EXPECT_TRUE(e->hpBar1->isVisible());
    // 150 off 600 leaves 450, which is 75 percent.
    EXPECT_EQ(e->hpBar1->getPercent(), 75);
    harness.stepFrames(1);
    EXPECT_NE(e->getDisplayedColor(), engine::Color3B::white()) << "flashed";
    harness.stepFrames(10);
    EXPECT_EQ(e->getDisplayedColor(), engine::Color3B::white());
    // Takes exactly the 450 left, so reaching 0 must already count as a kill, with no need to go
    // below it.
    e->byHit(450);
    EXPECT_EQ(e->state, Enemy::E_STATE_INACTIVE);
    EXPECT_TRUE(e->isRemove);
    EXPECT_FALSE(e->hpBar0->isVisible());
    EXPECT_EQ(explosions(), 1);
    // Both ways of destroying a plane are tried on one already destroyed. Its hit points must stay
    // at 0 and no second explosion may appear, or a plane struck twice in one frame would die
    // twice.
    e->byHit(100);
    e->burn();
    EXPECT_EQ(e->hp, 0) << "hits on a destroyed plane change nothing";
    EXPECT_EQ(explosions(), 1);
    harness.stepSeconds(1);
    EXPECT_EQ(explosions(), 0) << "the explosion plays once and goes";
    EXPECT_EQ(log.errors(), 0);
}

TEST_F(EnemyPlane, AStraightFlyerLeavesWithoutExplosionOrDrops) {
    auto e = add(20001, 12);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->getRotation(), 180);
    int frames = 0;
    // The limit of 2000 frames makes a plane that never leaves fail the check below instead of
    // hanging the test.
    while (!e->isRemove && frames < 2000) {
        e->run();
        ++frames;
    }
    EXPECT_TRUE(e->isRemove);
    EXPECT_EQ(e->state, Enemy::E_STATE_INACTIVE);
    EXPECT_LT(e->getPositionY(), -200 + 4);
    EXPECT_EQ(explosions(), 0);
}

// The base every enemy is built on, alone: its record, spawn point, path and beams, and no picture, so its
// beams sit at their offsets from its origin.
TEST_F(EnemyPlane, TheBaseAloneHasItsRecordSpawnPointAndBeamsButNoPicture) {
    auto base = Enemy::new_(32090, 3);
    ASSERT_TRUE(base);
    EXPECT_EQ(base->getPosition(), *dataEnemy::getPosition(3));
    // With a picture size of 0 by 0 there is no half picture to add, so the beam's position below
    // is the bare offset from the record.
    EXPECT_EQ(base->getContentSize(), engine::Size(0, 0));
    EXPECT_EQ(base->id, 32090);
    EXPECT_EQ(base->hp, dataEnemy::getEnemy(32090)->hp);
    EXPECT_EQ(base->state, Enemy::E_STATE_ACTIVE);
    ASSERT_EQ(base->weapons.size(), 1u);
    EXPECT_EQ(base->weapons[0], base.get());
    ASSERT_EQ(base->laser.size(), 1u);
    const dataEnemy::EnemyBeam beam = dataEnemy::getEnemy(32090)->laser.front();
    EXPECT_EQ(base->laser[0]->getPosition(), engine::Vec2(beam.x, beam.y));
    EXPECT_EQ(base->laser[0]->getLocalZOrder(), 10);
    for (int f = 0; f < 125; ++f) base->laser[0]->update();
    EXPECT_EQ(base->weaponSet->shootWait, 1) << "the beam holds the gun list the enemy moves by";
    EXPECT_FALSE(Enemy::new_(99, 1));
}

TEST_F(EnemyPlane, AnUnknownRecordOrSpawnPointIsLoggedAndBuildsNothing) {
    EXPECT_FALSE(Enemy::newEnemy(99, 1));
    EXPECT_TRUE(log.saw("enemy 99"));
    // Record 10001 exists, so here it is the spawn point alone that stops the build.
    EXPECT_FALSE(Enemy::newEnemy(10001, 25));
    EXPECT_TRUE(log.saw("spawn point 25"));
}

}  // namespace
}  // namespace enemies_test
