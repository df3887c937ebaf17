// The beam nodes: the enemy beam's pictures follow its clock and a cancel hides them a second later;
// the player's beam crops its picture to its length, keeps the grey program and measures its box.
#include <memory>

#include "BattleFixture.h"
#include "app/sprites/EnemyLaser.h"
#include "app/sprites/Laser.h"

namespace enemies_test {
namespace {

// Takes the clock's three numbers in the same order as the clock tests, so their frame counts
// apply here too. The scale of 0.8 and the offset of -20 are what the box test works with.
dataEnemy::EnemyBeam beamRecord(int S, int F, int D) {
    dataEnemy::EnemyBeam b;
    b.firstShootTime = S;
    b.shootFrequence = F;
    b.delay = D;
    b.texture = "elaser1";
    b.quantity = 4;
    b.scaleX = 0.8;
    b.attack = 360;
    b.x = 0;
    b.y = -20;
    return b;
}

class EnemyBeamNode : public BattleTest {
protected:
    EnemyLaserPtr add(int S, int F, int D) {
        auto beam = EnemyLaser::newLaser(beamRecord(S, F, D), guns);
        beam->setPosition(320, 800);
        scene->addChild(beam);
        return beam;
    }
    // Each step ticks the clock and then runs the scene. Tests that call harness.stepFrames alone
    // let the scene's time pass while the beam's clock stands still.
    void frames(EnemyLaser& beam, int n) {
        for (int i = 0; i < n; ++i) {
            beam.update();
            harness.stepFrames(1);
        }
    }
    // Shared with the beam, so the test can read shootWait, the count of holds the beam puts on
    // its owner.
    std::shared_ptr<tables::WeaponSet> guns = std::make_shared<tables::WeaponSet>();
};

TEST_F(EnemyBeamNode, ShowsItsWarningThenItsBeamWhileHoldingItsOwner) {
    auto beam = add(60, 180, 90);
    frames(*beam, 60);
    EXPECT_FALSE(beam->warningPicture()->isVisible());
    frames(*beam, 1);
    EXPECT_TRUE(beam->warningPicture()->isVisible());
    EXPECT_FALSE(beam->laser->isVisible());
    EXPECT_EQ(guns->shootWait, 1);
    // The warning came at frame 61, so this reaches 181, the first frame of the beam; the 90
    // frames further down reach 271, where it ends.
    frames(*beam, 120);
    EXPECT_TRUE(beam->laser->isVisible());
    EXPECT_TRUE(beam->warningPicture()->isVisible()) << "the warning stays up while the beam shines";
    EXPECT_TRUE(beam->isShining());
    frames(*beam, 90);
    EXPECT_FALSE(beam->laser->isVisible());
    EXPECT_FALSE(beam->warningPicture()->isVisible());
    EXPECT_EQ(guns->shootWait, 0);
    EXPECT_EQ(beam->attack, 360);
}

TEST_F(EnemyBeamNode, HangsDownFromItsEmitterHalfItsScaledWidthWide) {
    auto beam = add(0, 10, 10);
    const engine::Rect box = beam->getBox();
    const engine::Size picture = beam->laser->getContentSize();
    EXPECT_EQ(picture.height, 1140);
    EXPECT_NEAR(box.size.width, picture.width * 0.8 / 2, 1e-9);
    // The node stands at 800 and the record's y is -20, which puts the top at 780. The full height
    // of 1140 is not scaled, so the box ends at -360, below the screen.
    EXPECT_NEAR(box.maxY(), 780, 1e-9) << "the emitter sits at the record's offset";
    EXPECT_NEAR(box.midX(), 320, 1e-9);
    EXPECT_NEAR(box.minY(), 780 - 1140, 1e-9);
}

TEST_F(EnemyBeamNode, ACancelStopsTheShotAtOnceAndHidesItsPicturesASecondLater) {
    auto beam = add(0, 200, 300);
    frames(*beam, 130);
    ASSERT_TRUE(beam->isShining());
    beam->byHit();
    EXPECT_FALSE(beam->isShining());
    EXPECT_EQ(guns->shootWait, 0) << "the owner may move again at once";
    EXPECT_TRUE(beam->laser->isVisible()) << "the picture goes only a second later";
    // From here only the scene is stepped, so the hide can't come from the clock. 59 frames fall
    // just short of a second and the next two pass it.
    harness.stepFrames(59);
    EXPECT_TRUE(beam->laser->isVisible());
    harness.stepFrames(2);
    EXPECT_FALSE(beam->laser->isVisible());
    EXPECT_FALSE(beam->warningPicture()->isVisible());
}

TEST_F(EnemyBeamNode, AWarningThatStartsWithinTheSecondAfterACancelKeepsItsPicture) {
    auto beam = add(0, 10, 20);
    frames(*beam, 125);  // warning at 1, beam from 121
    ASSERT_TRUE(beam->isShining());
    beam->byHit();
    int warnedAt = 0;
    // Stops at the first frame that warns, or after 90 without one, in which case warnedAt stays 0
    // and the check below fails.
    for (int f = 1; f <= 90 && !warnedAt; ++f) {
        frames(*beam, 1);
        if (beam->isWarning()) warnedAt = f;
    }
    ASSERT_GT(warnedAt, 0);
    ASSERT_LT(warnedAt, 60) << "the case this checks: a new warning inside the second";
    // Carries the scene past the moment when the old shot's hide is due. The clock isn't ticked,
    // so the new warning can't turn into a beam or end in the meantime.
    harness.stepFrames(70);
    EXPECT_TRUE(beam->warningPicture()->isVisible()) << "the late hide of the old shot spares the new one";
    EXPECT_EQ(guns->shootWait, 1);
}

class PlayerBeamNode : public BattleTest {
protected:
    LaserPtr add(const std::optional<tables::SkillRow>& skill = std::nullopt) {
        // 0.5 is the scale the box test uses, and 12 the attack checked below.
        tables::PlayerLaser record{"l1", 4, 0, 30, 0.5, 12};
        auto beam = Laser::newLaser(record, skill);
        beam->setPosition(320, 200);
        scene->addChild(beam);
        return beam;
    }
};

TEST_F(PlayerBeamNode, CropsItsPictureToItsLengthEveryFifthFrameWithTheGreyProgram) {
    auto beam = add();
    EXPECT_EQ(beam->picture()->getProgramName(), "gray");
    EXPECT_EQ(beam->spark()->getPositionY(), 1140);
    EXPECT_EQ(beam->attack(), 12);
    struct Case {
        double length, shown;
    };
    // Covers a shortened beam, the full length, and a negative length, which must be cut to 0
    // rather than give a rectangle of negative height.
    for (const Case& c : {Case{300, 300}, Case{kBeamFullLength, 1140}, Case{-25, 0}}) {
        // The crop is redone on every fifth update, so five updates include one whatever the
        // counter stood at.
        for (int f = 0; f < 5; ++f) {
            beam->setLength(c.length);
            beam->update();
        }
        // For a length of 300 this is the rectangle starting at 840 with height 300. Its offset
        // grows as the beam gets shorter, so the strip kept is the one at the far end of the
        // texture.
        EXPECT_EQ(beam->picture()->getTextureRect(), engine::Rect(0, 1140 - c.shown, 128, c.shown)) << c.length;
        EXPECT_EQ(beam->picture()->getContentSize().height, c.shown);
        EXPECT_EQ(beam->spark()->getPositionY(), c.shown);
        // Checked again after each crop, because changing the texture rectangle must not put the
        // sprite back on its default program.
        EXPECT_EQ(beam->picture()->getProgramName(), "gray");
    }
}

TEST_F(PlayerBeamNode, ItsBoxRisesFromItsOwnersPointAQuarterOfItsScaledWidthWide) {
    auto beam = add();
    const engine::Rect box = beam->getBox();
    // 128 * 0.5 / 4 = 16, so the box that hits is much narrower than the 64 wide picture on the
    // screen. The height stays at the full 1140 despite the scale.
    EXPECT_NEAR(box.size.width, 128 * 0.5 / 4, 1e-9);
    EXPECT_NEAR(box.midX(), 320, 1e-9);
    EXPECT_EQ(box.minY(), 200);
    EXPECT_EQ(box.size.height, 1140);
}

// There is nothing to compare: the test passes if the call returns on a null sprite without
// crashing.
TEST(GraySprite, DoesNothingWithoutASprite) { setGraySprite(nullptr); }

}  // namespace
}  // namespace enemies_test
