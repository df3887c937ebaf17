// The scrolling background: which bands each art set has, how fast they go and how they come back round,
// and that the back band leaves no gap on any screen height.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/layers/battle/MainBg.h"

namespace {

struct SetRow {
    int set;
    std::vector<double> speeds;  // back, middle, front
    std::vector<size_t> pieces;
};

TEST(Background, EachArtSetHasItsBandsAtItsSpeeds) {
    const SetRow rows[] = {
        {1, {2, 2, 8}, {2, 1, 4}},  // the middle picture falls with the back band
        {2, {2, 4, 8}, {2, 2, 2}},   {3, {2, 4, 8}, {2, 2, 2}},       {4, {2, 4}, {2, 2}},
        {5, {2, 4}, {2, 2}},         {6, {0.5, 1, 2}, {2, 2, 2}},     {7, {2, 4, 8}, {2, 2, 2}},
    };
    for (const SetRow& r : rows) {
        engine::Random random(1);
        const auto bands = backgroundBands(r.set, 960, random);
        ASSERT_EQ(bands.size(), r.speeds.size()) << "art set " << r.set;
        for (size_t b = 0; b < bands.size(); ++b) {
            EXPECT_EQ(bands[b].speed, r.speeds[b]) << "art set " << r.set << " band " << b;
            EXPECT_EQ(bands[b].pieces.size(), r.pieces[b]) << "art set " << r.set << " band " << b;
            EXPECT_EQ(bands[b].z, -3 + static_cast<int>(b));
        }
    }
    engine::Random random(1);
    EXPECT_FALSE(backgroundBands(1, 960, random)[1].wrapBelow) << "art set 1's middle picture never returns";
}

// The first tile reaches -1140 after 570 frames, falls 2 px below, and on frame 572 returns exactly one
// tile above the other.
TEST(Background, TheBackTilesJoinWithoutAGap) {
    engine::Random random(1);
    const BgBand back = backgroundBands(2, 960, random)[0];
    double first = 0, second = kBgTileHeight;
    for (int frame = 1; frame <= 572; ++frame) {
        bool wrapped = false;
        first = scrollPiece(first, back, wrapped);
        EXPECT_EQ(wrapped, frame == 572) << "frame " << frame;
        second = scrollPiece(second, back, wrapped);
    }
    EXPECT_EQ(first, 1136);
    EXPECT_EQ(second, -4);
}

// On every frame of a long flight the back tiles cover the whole screen, tall screens too.
TEST(Background, TheBackBandCoversEveryScreenHeight) {
    for (const double height : {960.0, 1140.0, 1387.0, 2400.0}) {
        for (const int set : {1, 6}) {
            engine::Random random(1);
            const BgBand back = backgroundBands(set, height, random)[0];
            std::vector<double> tiles;
            for (const BgPiece& p : back.pieces) tiles.push_back(p.position.y);
            for (int frame = 0; frame < 6000; ++frame) {
                bool wrapped = false;
                for (double& y : tiles) y = scrollPiece(y, back, wrapped);
                std::vector<double> sorted = tiles;
                std::sort(sorted.begin(), sorted.end());
                bool covered = sorted.front() <= 0;
                for (size_t i = 1; i < sorted.size() && covered; ++i)
                    if (sorted[i - 1] < height) covered = sorted[i] <= sorted[i - 1] + kBgTileHeight;
                covered = covered && sorted.back() + kBgTileHeight >= height;
                ASSERT_TRUE(covered) << "a gap on a " << height << " px screen, art set " << set << ", frame " << frame;
            }
        }
    }
}

}  // namespace
