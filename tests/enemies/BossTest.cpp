// Bosses: the entry and the parts of each form, the stage change of a two-stage boss, the breaks of its
// parts and what they let go of, the aim of a locked part, the final death, the preview and the release
// of the skeleton.
#include <algorithm>
#include <set>

#include "BattleFixture.h"
#include "app/sprites/Boss.h"
#include "app/sprites/BossPreview.h"
#include "app/sprites/BulletArray.h"
#include "engine/Armature.h"

namespace enemies_test {
namespace {

// Runs real boss nodes in a headless scene and steps frames to reach each point of their life. A
// boss waits, plays its entry, and only then builds its parts and takes its stance, so tests that
// need parts call enter() first. Hits go straight to the boss or a part through byHit, and the
// results are read from the node, its bones, the HUD events the fixture collects and the
// explosions in the scene. A two-stage boss comes out of its first death inactive, and the test
// sets it active again as the battle would.
class BossFight : public BattleTest {
protected:
    BossFight() {
        plane = engine::Node::create();
        plane->setPosition(320, 200);
        scene->addChild(plane);
    }
    BossPtr add(int id, double hpFactor = 1, double bulletFactor = 1) {
        auto b = Enemy::newBoss(id, 1, plane, hpFactor, bulletFactor, random);
        if (b) scene->addChild(b, 2);
        return b;
    }
    // Past the 1 s wait and the 60-frame entry.
    void enter() { harness.stepFrames(60 + 66); }
    static std::vector<int> partIds(const Boss& b) {
        std::vector<int> ids;
        for (const auto& p : b.parts()) ids.push_back(p->id);
        return ids;
    }
    // Explosions are recognised by their z-order of 10 among the scene's direct children. Bosses
    // are added at 2 and the plane at its default order, so neither is counted; another node
    // placed in the scene at 10 would be.
    int explosions() const {
        int n = 0;
        for (const auto& c : scene->getChildren()) n += c->getLocalZOrder() == 10;
        return n;
    }
    engine::NodePtr plane;
    engine::Random random{9};
};

TEST_F(BossFight, EachFormEntersAndBuildsItsOwnParts) {
    struct Case {
        int id, entry, stance;
        std::vector<int> parts;
    };
    for (const Case& c : {Case{100001, 0, 2, {811001, 811002}}, Case{100002, 1, 3, {821001, 821001, 821002, 821002}},
                          Case{110001, 0, 2, {111001, 111002}}, Case{210101, 0, 2, {211101, 211102, 211103}},
                          Case{500002, 1, 3, {521801, 521805, 521802, 521802, 521803, 521803, 521804}}}) {
        // Events of the previous case must go first, since the check below expects exactly one
        // event, the full bar sent on creation.
        hud.clear();
        auto b = add(c.id, 2);
        ASSERT_TRUE(b) << c.id;
        EXPECT_TRUE(b->isBoss);
        EXPECT_EQ(b->hp, dataEnemy::getEnemy(c.id)->hp * 2);
        EXPECT_EQ(hud, (std::vector<HudEvent>{{"bossHP_1", 100}}));
        // Frame 61 is just past the one-second wait, so the entry has started; the 65 frames after
        // it bring the total to the 126 that enter() uses, when the stance and the parts are
        // there.
        harness.stepFrames(61);
        EXPECT_EQ(b->armature()->getAnimation().getCurrentMovementIndex(), c.entry) << c.id;
        EXPECT_TRUE(b->parts().empty()) << "no parts before the entry ends";
        harness.stepFrames(65);
        EXPECT_EQ(b->armature()->getAnimation().getCurrentMovementIndex(), c.stance) << c.id;
        EXPECT_EQ(partIds(*b), c.parts) << c.id;
        // The boss is its own first weapon, so the list is one longer than its parts.
        EXPECT_EQ(b->weapons.size(), c.parts.size() + 1);
        EXPECT_EQ(b->weapons[0], b.get());
        b->removeFromParent();
    }
    EXPECT_EQ(log.errors(), 0);
}

TEST_F(BossFight, ATwoStageBossBreaksItsPartsAndComesBackAsItsSecondRecord) {
    auto b = add(110001, 2, 1.5);
    enter();
    ASSERT_EQ(b->parts().size(), 2u);
    // A copy of the list, so the broken parts can still be inspected after the stage change has
    // replaced the boss's own list.
    const auto first = b->parts();
    hud.clear();
    b->byHit(b->hp * 0.95);
    EXPECT_EQ(hud.back(), (HudEvent{"bossHP_1", 5}));
    // Overkill by 100, so the first bar's last event is zero or below. The same hit then sends the
    // second bar's 100, which with the earlier 5 makes three events since the clear.
    b->byHit(b->hp + 100);
    for (const auto& p : first) {
        EXPECT_EQ(p->state, Enemy::E_STATE_INACTIVE);
        EXPECT_TRUE(p->unable);
        EXPECT_FALSE(p->bone()->isDisplayVisible()) << p->boneName() << " hidden";
    }
    ASSERT_EQ(hud.size(), 3u);
    EXPECT_LE(hud[1].data, 0);
    EXPECT_EQ(hud[1].type, "bossHP_1");
    EXPECT_EQ(hud[2], (HudEvent{"bossHP_2", 100}));
    EXPECT_EQ(b->id, 110002);
    EXPECT_EQ(b->stage(), 2);
    EXPECT_EQ(b->hp, dataEnemy::getEnemy(110002)->hp) << "the second stage is unscaled";
    EXPECT_EQ(b->leave().size(), dataEnemy::getEnemy(110002)->leave.size()) << "and drops what its record says";
    // The boss was built with a bullet factor of 1.5; like the hit point factor of 2, it ends with
    // the first stage.
    EXPECT_FALSE(b->weaponSet->bulletAttackFactor);
    EXPECT_EQ(b->weapons.size(), 1u);
    EXPECT_EQ(b->state, Enemy::E_STATE_INACTIVE);
    EXPECT_FALSE(b->isRemove) << "not a final death: the battle sets it active again";
    EXPECT_FALSE(b->unable);
    EXPECT_EQ(explosions(), 2) << "only the parts explode";
    b->state = Enemy::E_STATE_ACTIVE;

    // The second entry needs only 62 frames, against the 126 of the first, as there is no
    // one-second wait before it.
    harness.stepFrames(62);
    EXPECT_EQ(b->armature()->getAnimation().getCurrentMovementIndex(), 3);
    EXPECT_EQ(partIds(*b), (std::vector<int>{121001, 121001, 121002, 121002}));
    harness.stepSeconds(2);
    b->byHit(b->hp);
    EXPECT_TRUE(b->isRemove);
    EXPECT_TRUE(b->unable);
    EXPECT_EQ(b->state, Enemy::E_STATE_INACTIVE);
    EXPECT_TRUE(b->laser.empty());
    EXPECT_GE(explosions(), 26) << "the big one and 25 around it are on their way";
    EXPECT_EQ(hud.back().type, "bossHP_2");
}

TEST_F(BossFight, ABossKilledBeforeItsEntryEndsBuildsNoParts) {
    auto one = add(100001);
    harness.stepFrames(10);
    one->byHit(one->hp);
    EXPECT_TRUE(one->isRemove);
    // Three seconds are 180 frames, well past the 126 an entry needs, so an entry still pending
    // after the death would have built its parts by now.
    harness.stepSeconds(3);
    EXPECT_TRUE(one->parts().empty());
    EXPECT_EQ(one->weapons.size(), 1u);

    // Frame 10 falls in the one-second wait and frame 70 in the entry itself. If either were left
    // running after the stage change, parts of the first form, 111001 and 111002, would turn up
    // beside those of the second.
    for (int killedOn : {10, 70}) {  // before its first entry starts, and while it plays
        auto two = add(110001);
        harness.stepFrames(killedOn);
        two->byHit(two->hp);
        two->state = Enemy::E_STATE_ACTIVE;
        harness.stepSeconds(3);
        EXPECT_EQ(partIds(*two), (std::vector<int>{121001, 121001, 121002, 121002}))
            << "only the second stage's form, killed on frame " << killedOn;
        two->removeFromParent();
    }
}

TEST_F(BossFight, ABrokenPartLetsGoOfItsBoss) {
    auto b = add(100001);
    enter();
    b->state = Enemy::E_STATE_ACTIVE;
    BossPart& part = *b->parts()[0];
    // A nonzero shootWait on one part is enough to hold the whole boss. Breaking the part has to
    // clear it, or the boss would hang in place for good.
    part.weaponSet->shootWait = 1;  // in the middle of a burst
    const engine::Vec2 at = b->getPosition();
    for (int f = 0; f < 10; ++f) b->run();
    EXPECT_EQ(b->getPosition(), at) << "a holding part keeps its boss still";
    part.byHit(part.startHp());
    EXPECT_TRUE(part.unable);
    EXPECT_EQ(part.weaponSet->shootWait, 0);
    b->run();
    EXPECT_NE(b->getPosition(), at);
    const size_t before = b->weapons.size();
    BulletArray bullets(64);
    EXPECT_EQ(part.fire(320, 200, bullets, random), 0u) << "a broken part never fires again";
    EXPECT_EQ(b->weapons.size(), before) << "it stays listed until its stage ends";
}

TEST_F(BossFight, ALockedPartTurnsTowardThePlaneAndFlashesWhenHit) {
    auto b = add(100002);
    enter();
    BossPart* locked = nullptr;
    for (const auto& p : b->parts())
        if (p->isLock()) locked = p.get();
    ASSERT_TRUE(locked);
    // 400 px right and 400 px down puts the aim at -45 degrees, far enough away for each of the
    // ten frames to take a full 0.4 degree step, 4 degrees in all.
    plane->setPosition(locked->getPos().x + 400, locked->getPos().y - 400);
    const double start = locked->turn();
    harness.stepFrames(10);
    EXPECT_NEAR(locked->turn(), start - 4, 1e-9) << "0.4 degrees a frame, anticlockwise toward the right";
    EXPECT_NEAR(locked->bone()->getUserRotation(), locked->turn(), 1e-12);
    locked->byHit(1);
    EXPECT_EQ(locked->flashLeft(), BossPart::kFlashFrames);
    EXPECT_EQ(locked->bone()->getDisplayNode()->getColor(), (engine::Color3B{255, 0, 0}));
    harness.stepFrames(BossPart::kFlashFrames);
    EXPECT_EQ(locked->bone()->getDisplayNode()->getColor(), engine::Color3B::white());
    // The hit box is 40 px shorter than the part's picture and just as wide.
    const engine::Rect box = locked->getBox();
    const engine::Size picture = locked->bone()->getDisplayNode()->getContentSize();
    EXPECT_EQ(box.size, engine::Size(picture.width, picture.height - 40));
}

TEST_F(BossFight, TheChangedBonesOfABrokenPartShowTheirBrokenLook) {
    auto b = add(100002);
    enter();
    for (const auto& p : b->parts())
        if (p->boneName() == "w3") p->byHit(p->startHp());
    // Breaking w3 switches the separate bone sw3 to its second display, index 1, while sw4 keeps
    // index 0, so a break touches only the bones tied to that part.
    EXPECT_EQ(b->armature()->getBone("sw3")->getDisplayIndex(), 1);
    EXPECT_EQ(b->armature()->getBone("sw4")->getDisplayIndex(), 0);
    EXPECT_TRUE(b->armature()->getBone("w3")->isDisplayVisible()) << "w3 changes, it is not hidden";
}

TEST_F(BossFight, ThePreviewPlaysItsShowWithoutPartsOrEvents) {
    // Scaled by the boss type, the id's hundred-thousands: 0.8 for type 2, 0.7 for type 5, 0.6 for the others.
    for (const auto& [id, scale] : {std::pair{200001, 0.8}, std::pair{500002, 0.7}, std::pair{310101, 0.6}}) {
        hud.clear();
        auto preview = bossPreview(id);
        ASSERT_TRUE(preview);
        scene->addChild(preview);
        auto* boss = dynamic_cast<Boss*>(preview.get());
        EXPECT_EQ(preview->getScale(), scale) << id;
        harness.stepFrames(61);
        // The preview plays movement 1 for each of these ids, even for 200001 and 310101, which
        // would enter a battle with movement 0.
        EXPECT_EQ(boss->armature()->getAnimation().getCurrentMovementIndex(), 1);
        // 131 frames in total, more than the 126 after which a boss in battle has its parts.
        harness.stepFrames(70);
        EXPECT_TRUE(boss->parts().empty());
        EXPECT_TRUE(hud.empty());
        preview->removeFromParent();
    }
    EXPECT_EQ(bossPreviewScale(210001), 0.8);
    EXPECT_EQ(bossPreviewScale(500001), 0.7);
    EXPECT_EQ(bossPreviewScale(300001), 0.6);
    EXPECT_EQ(bossPreviewScale(100001), 0.6);
}

TEST_F(BossFight, LeavingTheSceneReleasesTheSkeleton) {
    auto b = add(400001);
    EXPECT_TRUE(engine::SkeletonCache::instance().hasArmature("b4"));
    // The test still holds b, so the node outlives its removal: it is leaving the scene that frees
    // the skeleton, not the boss's destruction.
    b->removeFromParent();
    harness.stepFrames(1);
    EXPECT_FALSE(engine::SkeletonCache::instance().hasArmature("b4"));
}

}  // namespace
}  // namespace enemies_test
