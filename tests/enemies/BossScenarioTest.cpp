// A headless fight with a boss of every form: each one enters, moves, fires with its parts, loses its
// parts, and dies (a two-stage boss after its second stage), the way the battle drives it.
#include <algorithm>

#include "BattleFixture.h"
#include "app/sprites/Boss.h"
#include "app/sprites/BulletArray.h"

namespace enemies_test {
namespace {

class BossScenario : public BattleTest {
protected:
    struct Outcome {
        bool moved = false;
        size_t fired = 0;
        size_t partsBroken = 0;
        size_t beamsWarned = 0;
        bool dead = false;
    };

    // One battle frame for the boss: beams, guns, flight, bullets.
    void frame(Boss& boss, Outcome& out) {
        const std::vector<EnemyPiece*> pieces = boss.weapons;  // a hit may change the list
        for (EnemyPiece* piece : pieces) {
            if (!piece->isAlive() || piece->unable || !piece->isShown()) continue;
            for (const auto& beam : piece->laser) {
                beam->update();
                out.beamsWarned += beam->isWarning();
            }
            out.fired += piece->fire(plane->getPositionX(), plane->getPositionY(), bullets, random);
        }
        boss.run();
        for (Bullet& b : bullets.bullets()) b.run(harness.director().getVisibleSize());
        bullets.removeInactive();
        harness.stepFrames(1);
    }

    // Breaks every part standing now, the way rams and the stage's end do.
    void breakParts(Boss& boss, Outcome& out) {
        for (const auto& part : boss.parts()) {
            part->byHit(part->startHp() / 2);
            part->byHit(part->startHp() / 2);
            out.partsBroken += part->unable;
        }
    }

    Outcome fight(int id) {
        Outcome out;
        auto boss = Boss::newBoss(id, 1, plane, 1, 1, random);
        if (!boss) return out;
        scene->addChild(boss, 2);
        const engine::Vec2 start = boss->getPosition();
        for (int stage = 1; stage <= 2 && !boss->isRemove; ++stage) {
            for (int f = 0; f < 600; ++f) frame(*boss, out);
            EXPECT_FALSE(boss->parts().empty()) << id << " stage " << stage;
            breakParts(*boss, out);
            for (int f = 0; f < 60; ++f) frame(*boss, out);
            boss->byHit(boss->hp);
            if (!boss->isRemove) boss->state = Enemy::E_STATE_ACTIVE;  // the battle's kill handling
        }
        out.moved = boss->getPosition() != start;
        out.dead = boss->isRemove && boss->state == Enemy::E_STATE_INACTIVE;
        for (int f = 0; f < 330; ++f) frame(*boss, out);  // the death's explosions play out
        boss->removeFromParent();
        return out;
    }

    engine::NodePtr plane = engine::Node::create();
    BulletArray bullets{8192};
    engine::Random random{21};
};

TEST_F(BossScenario, EveryBossOfEveryFormMovesFiresLosesItsPartsAndDies) {
    plane->setPosition(320, 200);
    scene->addChild(plane);
    size_t beams = 0;
    for (int id : {100001, 100002, 200001, 200002, 300001, 300002, 400001, 400002, 500001, 500002, 110001, 210101,
                   310001, 410101, 510001}) {
        const Outcome out = fight(id);
        EXPECT_TRUE(out.moved) << id;
        EXPECT_GT(out.fired, 0u) << id;
        EXPECT_GT(out.partsBroken, 0u) << id;
        EXPECT_TRUE(out.dead) << id;
        beams += out.beamsWarned;
    }
    EXPECT_GT(beams, 0u) << "some bosses warn with their beams";
    EXPECT_EQ(log.errors(), 0);
}

}  // namespace
}  // namespace enemies_test
