// Enemies, a boss and beams drawn for real in an offscreen window. With STARWING_SCREENSHOT_DIR set, the
// frames are saved there as boss-fight.png, enemy-beam-warning.png and enemy-beam-firing.png
// (docs/screenshots has them).
#include "../render/RenderTestSupport.h"
#include "BattleFixture.h"
#include "app/sprites/Boss.h"
#include "app/sprites/BulletArray.h"
#include "app/sprites/BulletBatchNode.h"
#include "app/sprites/Laser.h"
#include "app/sprites/Player.h"

namespace enemies_test {
namespace {

class BattleShots : public BattleTest {
protected:
    BattleShots() {
        auto bg = engine::Sprite::create("res/scenes/bg1.jpg");
        const engine::Size screen = harness.director().getVisibleSize();
        bg->setPosition(screen.width / 2, screen.height / 2);
        // Taking the larger of the two ratios makes the picture cover the screen in both
        // directions. A 640 x 1136 picture on a 640 x 960 screen gives max(1, 0.85) = 1, with the
        // extra height cut off; the smaller ratio would leave bare strips at the sides.
        bg->setScale(std::max(screen.width / bg->getContentSize().width, screen.height / bg->getContentSize().height));
        scene->addChild(bg, -10);
        scene->addChild(batch, 5);
    }
    LaserPtr playerBeam(engine::Vec2 at, const char* texture) {
        // The last two numbers are the scale, 1, and the attack, 10. At scale 1 the pixel offsets
        // in the tests can be read straight off the picture's width.
        auto beam = Laser::newLaser(tables::PlayerLaser{texture, 4, 0, 0, 1, 10}, std::nullopt);
        beam->setPosition(at);
        scene->addChild(beam, 1);
        return beam;
    }
    // Fires and flies the bullets of these pieces for a frame.
    void fight(const std::vector<EnemyPiece*>& pieces) {
        // Dead or disabled pieces are skipped, so a part destroyed earlier stays silent. The point
        // passed to fire is where the boss test puts the player's plane.
        for (EnemyPiece* p : pieces)
            if (p->isAlive() && !p->unable) p->fire(320, 160, bullets, random);
        for (Bullet& b : bullets.bullets()) b.run(harness.director().getVisibleSize());
        // Done after the loop, since removing bullets while it walks the array would upset the
        // iteration. It also means the array's size counts only bullets still in flight.
        bullets.removeInactive();
        harness.stepFrames(1);
    }
    // Pixels of the column x between heights y0 and y1 that are clearly red.
    static int reddish(const engine::Image& frame, double x, int y0, int y1) {
        // Red must lead both other channels by more than 60, so (200, 120, 100) counts and a
        // near-white (255, 200, 200) does not. The sums are made in int and can't wrap at 255.
        // Both ends are included: heights 100 to 700 are 601 pixels.
        int n = 0;
        for (int y = y0; y <= y1; ++y) {
            const engine::Color4B c = render_test::pixelAt(frame, x, y);
            n += c.r > c.g + 60 && c.r > c.b + 60;
        }
        return n;
    }
    void save(const engine::Image& frame, const std::string& name) { render_test::saveShot(frame, harness.tempDir(), name); }

    std::shared_ptr<BulletBatchNode> batch = BulletBatchNode::create(4096);
    // Refers to the array inside the batch node, so it must stay declared after batch: members are
    // initialised in the order they are declared.
    BulletArray& bullets = batch->bullets();
    engine::Random random{4};
    render_test::GlWindow window;
};

TEST_F(BattleShots, ABossFightWithItsPartsFiringAndABeamCuttingAtIt) {
    REQUIRE_GL(window);
    auto plane = showPlayer(1);
    plane->setPosition(320, 160);
    scene->addChild(plane, 3);
    auto boss = Boss::newBoss(300001, 1, plane, 1, 1, random);
    ASSERT_TRUE(boss);
    boss->setPosition(320, 700);
    scene->addChild(boss, 2);
    harness.stepFrames(130);  // the entry ends and the parts stand
    ASSERT_FALSE(boss->parts().empty());
    // Hits the first part for its whole starting strength before the fight begins. The check above
    // matters because indexing an empty list is undefined.
    boss->parts()[0]->byHit(boss->parts()[0]->startHp());
    auto beam = playerBeam({320, 200}, "l2");
    for (int f = 0; f < 240; ++f) {
        fight(boss->weapons);
        // Set anew each frame so that the beam ends at the boss's lower edge wherever the boss has
        // moved, and before the update, which is what applies the length to the picture.
        beam->setLength(boss->getBox().minY() - beam->getBox().minY());
        beam->update();
        boss->byHit(1);
    }
    const engine::Image shown = window.frame();
    save(shown, "boss-fight.png");
    EXPECT_GT(bullets.size(), 10u);
    EXPECT_NE(render_test::pixelAt(shown, 320, 700), render_test::pixelAt(shown, 30, 940)) << "the boss stands there";
}

TEST_F(BattleShots, ThePlayersBeamIsLightOverTheScene) {
    REQUIRE_GL(window);
    // A plain layer over the background gives every sampled point the same known colour, with room
    // left in each channel for the beam's light to be added.
    scene->addChild(engine::make<engine::ColorLayer>(engine::Color4B{150, 60, 60, 255}, engine::Size{640, 960}), 0);
    auto beam = playerBeam({320, 200}, "l1");
    for (int f = 0; f < 5; ++f) beam->update();
    // The same beam is hidden and shown between the two frames and nothing else is stepped, so any
    // difference between them is the beam's own.
    beam->setVisible(false);
    const engine::Image without = window.frame();
    beam->setVisible(true);
    const engine::Image with = window.frame();
    for (double y : {300.0, 700.0}) {
        SCOPED_TRACE(y);
        const engine::Color4B under = render_test::pixelAt(without, 320, y), core = render_test::pixelAt(with, 320, y);
        EXPECT_GE(core.r, under.r) << "light adds to the scene";
        EXPECT_GT(render_test::brightness(core), render_test::brightness(under) + 200);
        // The picture is 128 wide and drawn at scale 1, so it reaches 64 to each side; 62 lies
        // just inside its edge.
        const engine::Color4B edge = render_test::pixelAt(with, 320 + 62, y), edgeUnder = render_test::pixelAt(without, 320 + 62, y);
        EXPECT_LE(std::abs(render_test::brightness(edge) - render_test::brightness(edgeUnder)), 12)
            << "the picture's black edge leaves the scene as it is";
    }
}

class EnemyBeamShots : public BattleShots {
protected:
    EnemyBeamShots() {
        for (engine::Vec2 at : {engine::Vec2{180, 760}, engine::Vec2{460, 700}}) {
            auto e = Enemy::newEnemy(32090, 3);
            e->setPosition(at);
            scene->addChild(e, 2);
            enemies.push_back(e);
        }
    }
    // The beams' clocks are driven from here, one update for each beam and then one drawn frame,
    // so n is exactly the number of clock frames that pass.
    void frames(int n) {
        for (int f = 0; f < n; ++f) {
            for (auto& e : enemies)
                for (auto& l : e->laser) l->update();
            harness.stepFrames(1);
        }
    }
    std::vector<EnemyPtr> enemies;
};

TEST_F(EnemyBeamShots, TheWarningComesFirst) {
    REQUIRE_GL(window);
    // A beam warns at frame firstShootTime + 1 and shines 120 frames later, so 40 frames past the
    // start lies well inside the warning.
    frames(enemies[0]->record().laser[0].firstShootTime + 40);
    ASSERT_TRUE(enemies[0]->laser[0]->isWarning());
    const engine::Image shown = window.frame();
    save(shown, "enemy-beam-warning.png");
    EXPECT_GT(reddish(shown, 180, 200, 700), 100) << "the warning strip hangs below the enemy";
    EXPECT_EQ(reddish(shown, 180, 860, 950), 0) << "and not above it";
}

TEST_F(EnemyBeamShots, ThenTheBeamFiresWhileThePlayersBeamCutsAtAnEnemy) {
    REQUIRE_GL(window);
    // The beam starts at firstShootTime + 121, so this stops in its tenth frame. The loop below
    // adds ten more, which is why the beam has to last beyond that.
    frames(enemies[0]->record().laser[0].firstShootTime + 130);
    ASSERT_TRUE(enemies[0]->laser[0]->isShining());
    auto beam = playerBeam({460, 120}, "l1");
    for (int f = 0; f < 10; ++f) {
        beam->setLength(enemies[1]->getBox().minY() - 120);
        beam->update();
        frames(1);
    }
    const engine::Image shown = window.frame();
    save(shown, "enemy-beam-firing.png");
    EXPECT_GT(reddish(shown, 180, 100, 700), 300) << "the enemy beam";
    // 430 is 30 left of the beam's centre at 460 and inside its half width of 64, while 580 is 120
    // to the right and outside it.
    EXPECT_GT(render_test::brightness(render_test::pixelAt(shown, 430, 400)),
              render_test::brightness(render_test::pixelAt(shown, 580, 400)) + 100)
        << "the player's beam";
}

}  // namespace
}  // namespace enemies_test
