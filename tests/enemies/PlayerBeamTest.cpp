// The player's beam rules: the "锐利" ramp on one target, the reset on a miss or a new target, and the
// length the picture is cropped to.
#include <gtest/gtest.h>

#include <vector>

#include "app/sprites/PlayerBeamModel.h"

namespace {

// Feeds the beam model frame by frame and checks the attack it deals, the picture it shows and the
// length it crops to. The frame helper keeps the order of a battle frame: damage is read before
// the target, the length and the update, so a raise made in one frame is first felt in the next.
tables::SkillRow sharp(double grow, double limit) {
    tables::SkillRow s;
    s.skillName = "锐利";
    s.parameter1 = grow;
    s.parameter2 = limit;
    return s;
}

// One battle frame: the beam hits `tag` (or nothing, -1) with its current attack, then length, then update.
double frame(PlayerBeamModel& beam, int tag) {
    const double dealt = tag >= 0 ? beam.attack : 0;
    beam.targetTag1 = tag;
    beam.setLength(tag >= 0 ? 300 : kBeamFullLength);
    beam.update();
    return dealt;
}

TEST(PlayerBeam, SharpRampsItsDamageEvery62FramesOnOneTargetUpToItsLimit) {
    PlayerBeamModel beam(100, 4, 1140, sharp(0.03, 0.15));
    std::vector<double> dealt;
    // Five raises of 3 percent reach the limit of 15, so seven periods leave two in which a
    // further raise would show.
    for (int f = 1; f <= 62 * 7 + 10; ++f) dealt.push_back(frame(beam, 7));
    EXPECT_EQ(dealt[0], 100);
    EXPECT_EQ(dealt[1], 100);
    EXPECT_EQ(dealt[62], 100) << "frame 63 still hits at the base";
    EXPECT_NEAR(dealt[63], 103, 1e-9) << "tracking from frame 2, the 62nd tracked update raised it";
    EXPECT_NEAR(dealt[63 + 61], 103, 1e-9);
    EXPECT_NEAR(dealt[63 + 62], 106, 1e-9);
    EXPECT_NEAR(dealt.back(), 115, 1e-9) << "never above +15 %";
    for (double d : dealt) EXPECT_LE(d, 115 + 1e-9);
}

TEST(PlayerBeam, AMissOrANewTargetReturnsSharpToTheBase) {
    for (int interruption : {-1, 9}) {
        PlayerBeamModel beam(100, 4, 1140, sharp(0.03, 0.15));
        // 200 frames hold three raises, after frames 63, 125 and 187, so there is a ramp to lose.
        for (int f = 0; f < 200; ++f) frame(beam, 7);
        ASSERT_GT(beam.attack, 100);
        frame(beam, interruption);
        EXPECT_EQ(beam.attack, 100) << "interrupted by " << interruption;
        EXPECT_EQ(frame(beam, 7), 100);
        EXPECT_EQ(frame(beam, 7), 100);
    }
    PlayerBeamModel plain(100, 4, 1140, std::nullopt);
    for (int f = 0; f < 200; ++f) EXPECT_EQ(frame(plain, 7), 100) << "no skill, no ramp";
}

TEST(PlayerBeam, ShowsTheNextPictureOnEveryFifthFrameAndCropsWithinThePicture) {
    PlayerBeamModel beam(10, 3, 1140, std::nullopt);
    std::vector<int> shown;
    // Packs the frame and the picture into one number: 153 is picture 3 on frame 15, and 201 is
    // picture 1 again on frame 20, as three pictures wrap around.
    for (int f = 1; f <= 20; ++f)
        if (beam.update()) shown.push_back(f * 10 + beam.shown);
    EXPECT_EQ(shown, (std::vector<int>{51, 102, 153, 201}));

    struct Case {
        double length, shown;
    };
    // The shown length is kept between 0 and the picture's 1140.
    for (const Case& c : {Case{kBeamFullLength, 1140}, Case{300, 300}, Case{-40, 0}, Case{0, 0}}) {
        beam.setLength(c.length);
        EXPECT_EQ(beam.shownLength(), c.shown) << c.length;
    }
    PlayerBeamModel shortArt(10, 3, 800, std::nullopt);
    shortArt.setLength(kBeamFullLength);
    EXPECT_EQ(shortArt.shownLength(), 800) << "a full-length beam on short art shows all of it";
}

}  // namespace
