// The plane as a node in a running scene: built from the default items, its events, its shield
// and super-mode pictures, its destruction and revival.
#include <algorithm>
#include <string>
#include <vector>

#include "PlaneStage.h"
#include "app/BattleEvents.h"
#include "app/sprites/RewardMotion.h"
#include "engine/EventDispatcher.h"

namespace firingtest {
namespace {

// Steps a running scene frame by frame and checks that the plane's pictures, shield and events
// follow its state. stage() puts a plane into a new scene whose update runs the plane, lets it
// fire and moves the bullets, so frames pass through stepFrames(). The fixture listens on two
// event channels and keeps the type of each battle event it hears, in order, for the tests to
// count. Calls such as byHit() or getReward() act at once, and the frame counts that follow are
// measured from them.
class PlaneNode : public PlaneStage {
protected:
    PlaneNode() {
        auto listen = [this](engine::EventCustom& e) {
            // An event that yields no battle event gives null and is skipped.
            if (const BattleEvent* m = battleEventOf(e)) heard.push_back(m->type);
        };
        // The base class is built first, so the game is loaded before these listeners are added.
        auto& events = engine::Director::instance().getEventDispatcher();
        events.addCustomEventListener(kMainLayerUIEvent, listen);
        events.addCustomEventListener(kMainLayerEvent, listen);
    }
    int heardCount(const std::string& type) const { return static_cast<int>(std::count(heard.begin(), heard.end(), type)); }

    std::vector<std::string> heard;
};

TEST_F(PlaneNode, TheBattlePlaneComesFromTheDefaultItemsAtAQuarterOfTheScreen) {
    stage(createPlayer(1500));
    EXPECT_DOUBLE_EQ(plane->getPower(), 4000);
    EXPECT_DOUBLE_EQ(plane->hp(), 1600);
    EXPECT_DOUBLE_EQ(plane->bbAttack(), 200);
    const engine::Size size = engine::Director::instance().getVisibleSize();
    EXPECT_EQ(plane->getPosition(), engine::Vec2(size.width / 2, size.height / 4));
    // Power 4000 against 1500 gives the highest factor, 1.3: 240 / 5 x 1.3 per body bolt.
    EXPECT_NEAR(*plane->model().currentSet(PlayerGuns::Body)->attack, 62.4, 1e-9);
    ASSERT_NE(plane->picture(), nullptr);
    EXPECT_TRUE(plane->picture()->getSpriteFrame() != nullptr);
    EXPECT_TRUE(plane->wingman(-1) && plane->wingman(1));
    // The shield node exists from the start and is merely hidden, unlike in the preview, where it
    // is null.
    EXPECT_FALSE(plane->protect()->isVisible());
}

TEST_F(PlaneNode, ItsBulletsFlyUpAndLeaveTheScreen) {
    stage(createPlayer());
    harness.stepFrames(30);
    ASSERT_FALSE(bullets.empty());
    const double planeY = plane->getPositionY();
    EXPECT_TRUE(std::any_of(bullets.bullets().begin(), bullets.bullets().end(),
                            [&](const Bullet& b) { return b.position.y > planeY + 200; }));
    // The plane goes on firing during these 600 frames, so the check is an upper bound and not an
    // empty array.
    harness.stepFrames(600);
    EXPECT_LT(bullets.size(), 60u) << "bullets that left the screen were dropped";
}

// A bank shows the plane's bank pictures in turn and holds the last; 41 frames on the plane levels out
// through them backwards. Every later bank, either way, plays its pictures from the first again.
TEST_F(PlaneNode, EveryBankPlaysItsPicturesFromTheFirstAndLevellingOutPlaysThemBack) {
    stage(createPlayer(1500));
    harness.stepFrames(1);
    const std::string p = "p" + std::to_string(plane->model().planeType());
    auto& cache = engine::SpriteFrameCache::instance();
    // The pictures shown over `frames` frames, each once in the order they came.
    auto shownOver = [&](int frames) {
        // Starts with the picture on show before the first step and adds one when it changes, so a
        // held picture counts once. Frames are compared by pointer, which relies on the cache
        // giving the same object for a name as the plane shows.
        std::vector<engine::SpriteFrame*> seen{plane->picture()->getSpriteFrame().get()};
        for (int i = 0; i < frames; ++i) {
            harness.stepFrames(1);
            if (plane->picture()->getSpriteFrame().get() != seen.back()) seen.push_back(plane->picture()->getSpriteFrame().get());
        }
        return seen;
    };
    auto pictures = [&](std::initializer_list<std::string> names) {
        std::vector<engine::SpriteFrame*> v;
        for (const std::string& name : names) v.push_back(cache.getSpriteFrameByName(name).get());
        return v;
    };
    // The second round proves that a side which has been played before starts again from its first
    // picture.
    for (int round = 0; round < 2; ++round) {
        for (const std::string side : {"l", "r"}) {
            // Direction 1 goes with the "l" pictures and -1 with the "r" ones.
            plane->model().move(side == "l" ? 1 : -1);
            // Within 20 frames the bank pictures are through and the last is held. Levelling out
            // on frame 41 falls into the next 30 frames and leaves nine after it to play back, so
            // the second list begins with the held picture and ends level, ready for the next
            // bank.
            EXPECT_EQ(shownOver(20), pictures({p + ".png", p + "_" + side + "1.png", p + "_" + side + "2.png"}))
                << "round " << round << ", bank " << side;
            EXPECT_EQ(shownOver(30), pictures({p + "_" + side + "2.png", p + "_" + side + "1.png", p + ".png"}))
                << "round " << round << ", levelling out from " << side;
        }
    }
}

TEST_F(PlaneNode, AHitSendsTheHpAndShakesTheSceneUntilTheInvulnerabilityEnds) {
    stage(createPlayer(1500));
    harness.stepFrames(1);
    EXPECT_EQ(plane->byHit(400, rng), 1);
    EXPECT_EQ(heardCount("playerHP"), 1);
    EXPECT_EQ(plane->picture()->getOpacity(), 128);
    harness.stepFrames(1);
    EXPECT_EQ(harness.scene()->getPositionX(), -3);
    // Invulnerability ends on the 61st frame after the hit. 1 + 61 = 62 frames are past that, so
    // the scene must be back at 0 and the plane opaque again.
    harness.stepFrames(61);
    EXPECT_EQ(plane->state(), P_STATE_ACTIVE);
    EXPECT_EQ(harness.scene()->getPositionX(), 0);
    EXPECT_EQ(plane->picture()->getOpacity(), 255);
}

// The steps follow the life of a pickup shield: the burst comes on frame 241, the swelling is
// looked at on 271, and the shield is down on 301. The scale has to return to 2, or the next
// shield shown on this node would start swollen.
TEST_F(PlaneNode, TheShieldShowsBlinksBurstsAndHides) {
    stage(createPlayer(1500));
    plane->getReward(R_PROTECT);
    EXPECT_TRUE(plane->protect()->isVisible());
    EXPECT_DOUBLE_EQ(plane->getBox().size.width, 150);
    harness.stepFrames(241);
    EXPECT_EQ(heardCount("clearEnemyAttack"), 1);
    harness.stepFrames(30);
    EXPECT_GT(plane->protect()->getScale(), 2) << "the shield swells as it bursts";
    harness.stepFrames(30);
    EXPECT_FALSE(plane->protect()->isVisible());
    EXPECT_DOUBLE_EQ(plane->protect()->getScale(), 2);
    EXPECT_DOUBLE_EQ(plane->getBox().size.width, 30);
}

TEST_F(PlaneNode, TheSuperModeTransformsThePlaneAndTurnsBack) {
    stage(createPlayer());
    // A new plane is at fire level 1. The first pickup lifts it to 3, the second to the top level
    // 4, which also starts the super mode.
    plane->getReward(R_WEAPON_UP2);
    plane->getReward(R_WEAPON_UP2);
    EXPECT_TRUE(plane->transformedPlane()->isVisible());
    EXPECT_FALSE(plane->picture()->isVisible());
    harness.stepFrames(120);
    EXPECT_EQ(plane->transformedPlane()->getAnimation().getCurrentMovementIndex(), 2) << "held in its stance";
    // 120 + 121 = 241 frames, one past the mode's 240. The normal picture comes back later, after
    // the turning back, hence the further 60 frames.
    harness.stepFrames(121);
    EXPECT_FALSE(plane->model().isSuperMode());
    EXPECT_GT(heardCount("powerBar"), 200);
    harness.stepFrames(60);
    EXPECT_TRUE(plane->picture()->isVisible());
    EXPECT_FALSE(plane->transformedPlane()->isVisible());
}

TEST_F(PlaneNode, DestroyedInTheSuperModeItExplodesInViewAndCanBeRevived) {
    stage(createPlayer(1500));
    plane->powerful();
    harness.stepFrames(10);
    // 5000 is far above the plane's 1600 hp. The explosion is shown on the normal picture, so
    // destruction has to put the transformed plane away at once, or it would play unseen.
    plane->byHit(5000, rng);
    EXPECT_EQ(plane->state(), P_STATE_BURN);
    EXPECT_TRUE(plane->picture()->isVisible());
    EXPECT_FALSE(plane->transformedPlane()->isVisible());
    EXPECT_FALSE(plane->wingman(1)->isVisible());
    EXPECT_EQ(plane->fire(std::nullopt, bullets, rng), 0u);
    harness.stepFrames(40);
    EXPECT_EQ(plane->state(), P_STATE_INACTIVE);
    // Revival is asked for after the explosion has run out. The plane starts at y -200, below the
    // screen, and has flown up to 200 by frame 31.
    plane->cbtLife();
    EXPECT_EQ(plane->state(), P_STATE_INVISIBLE);
    EXPECT_TRUE(plane->wingman(1)->isVisible());
    EXPECT_DOUBLE_EQ(plane->getPositionY(), -200);
    harness.stepFrames(31);
    EXPECT_DOUBLE_EQ(plane->getPositionY(), 200);
}

TEST_F(PlaneNode, ThePreviewHasTheBodyGunsAndBeamOnly) {
    for (int type = 1; type <= 3; ++type) {
        stage(showPlayer(type));
        EXPECT_EQ(plane->model().planeType(), type);
        EXPECT_EQ(plane->wingman(1), nullptr);
        EXPECT_EQ(plane->protect(), nullptr);
        EXPECT_FALSE(plane->model().hasGroup(PlayerGuns::WingmanLeft));
        const bool hasBeam = plane->model().currentSet(PlayerGuns::Body)->laser.has_value();
        // The beam node follows from the gun set: a set without a laser must leave it null.
        EXPECT_EQ(plane->laser().body != nullptr, hasBeam) << "type " << type;
        EXPECT_EQ(plane->laser().wingmanLeft, nullptr);
        // A set without guns has no bullets to wait for. Otherwise the wait ends with the first
        // bullet, or after 120 frames as a failure.
        if (!plane->model().currentSet(PlayerGuns::Body)->guns.empty()) {
            for (int i = 0; i < 120 && bullets.empty(); ++i) harness.stepFrames(1);
            EXPECT_FALSE(bullets.empty()) << "type " << type << " fires its body guns";
        }
        // The bullet array belongs to the fixture and outlives the scene, so bullets left here
        // would satisfy the next type's check before that plane has fired.
        bullets.clear();
    }
}

}  // namespace
}  // namespace firingtest
