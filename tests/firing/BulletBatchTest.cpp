// One batch node draws a side's bullets: in firing order, one draw call per run of bullets on the
// same sheet, each bullet's picture from its look and age, its burst once it bursts.
#include "../render/RenderTestSupport.h"
#include "app/sprites/BulletBatchNode.h"
#include "app/sprites/BulletLooks.h"
#include "config.h"

namespace {

using engine::Vec2;

// Sets up one batch node and a recording renderer, so that a test adds bullets, draws, and reads
// back the quads and textures of each call.
class BulletBatch : public render_test::RenderTest {
protected:
    BulletBatch() {
        // The looks are shared by the whole process, so they are cleared before and after each
        // test to keep one test's looks out of the next.
        BulletLooks::reset();
        auto& frames = engine::SpriteFrameCache::instance();
        frames.loadSheet(GAME_IMAGE::PLAYER_BULLET_FILE);
        frames.loadSheet("res/animation/hit.plist");
    }
    ~BulletBatch() override { BulletLooks::reset(); }

    // Returns the bullet stored in the batch rather than the local copy, so a change made through
    // the reference shows in the next draw.
    Bullet& add(const char* texture, std::optional<int> quantity, Vec2 at, double heading = 0) {
        Bullet b;
        b.look = BulletLooks::intern(texture, quantity);
        b.position = at;
        b.rotation = heading;
        bullets.add(b);
        return bullets[bullets.size() - 1];
    }
    void draw() {
        // Without this the calls of earlier draws would be counted along with the new ones.
        recorder.draws.clear();
        batch->draw(recorder, engine::AffineTransform::identity());
    }
    // The mean of the four corners is the centre however the quad is turned.
    static Vec2 centre(const engine::Quad& q) {
        return {(q.bl.x + q.br.x + q.tl.x + q.tr.x) / 4, (q.bl.y + q.br.y + q.tl.y + q.tr.y) / 4};
    }

    std::shared_ptr<BulletBatchNode> batch = BulletBatchNode::create();
    // Must stay declared after batch: members are initialised in order, and this one refers into
    // it.
    BulletArray& bullets = batch->bullets();
    render_test::RecordingRenderer recorder;
};

TEST_F(BulletBatch, DrawsEveryBulletInFiringOrderCentredOnIt) {
    add("jt1", std::nullopt, {100, 200});
    add("z201", std::nullopt, {300, 400});
    add("jt2", std::nullopt, {500, 600});
    draw();
    ASSERT_EQ(recorder.draws.size(), 1u) << "one sheet, one call";
    const auto& quads = recorder.draws[0].quads;
    ASSERT_EQ(quads.size(), 3u);
    const Vec2 expected[] = {{100, 200}, {300, 400}, {500, 600}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(centre(quads[i]).x, expected[i].x, 1e-3);
        EXPECT_NEAR(centre(quads[i]).y, expected[i].y, 1e-3);
    }
}

TEST_F(BulletBatch, ABoltTurnedToTheRightLiesAcross) {
    add("jt1", std::nullopt, {100, 200}, 90).scaleX = 1.5;
    draw();
    const engine::Quad& q = recorder.draws.at(0).quads.at(0);
    // The x parts of two adjoining edges add up to the width of the box around the quad, whichever
    // way it is turned; the y parts give its height.
    const double across = std::abs(q.br.x - q.bl.x) + std::abs(q.tl.x - q.bl.x);
    const double up = std::abs(q.br.y - q.bl.y) + std::abs(q.tl.y - q.bl.y);
    EXPECT_GT(across, up);
}

// Flying bullets at 100 and 300 share the first call although a burst lies between them in firing
// order. The bursts at 200 and 400 follow in the second call, even though their bullets have
// different looks.
TEST_F(BulletBatch, BurstsShowTheHitPicturesOverTheBulletsInACallOfTheirOwn) {
    add("jt1", std::nullopt, {100, 200});
    add("jt1", std::nullopt, {200, 200}).burn();
    add("jt1", std::nullopt, {300, 200});
    add("z201", std::nullopt, {400, 200}).burn();
    draw();
    ASSERT_EQ(recorder.draws.size(), 2u);
    ASSERT_EQ(recorder.draws[0].quads.size(), 2u);
    EXPECT_NEAR(centre(recorder.draws[0].quads[1]).x, 300, 1e-3);
    ASSERT_EQ(recorder.draws[1].quads.size(), 2u);
    EXPECT_NE(recorder.draws[1].texture, recorder.draws[0].texture);
    EXPECT_NEAR(centre(recorder.draws[1].quads[0]).x, 200, 1e-3);
}

TEST_F(BulletBatch, AnimatedBulletsChangePictureEveryTenthOfASecondAndBurstsEnd) {
    Bullet& missile = add("ff1", 2, {100, 200});
    draw();
    // Copied by value, because the next draw clears the recorded quads.
    const engine::TexCoord first = recorder.draws.at(0).quads.at(0).bl.tex;
    for (int i = 0; i < 5; ++i) batch->tick();
    draw();
    EXPECT_EQ(recorder.draws.at(0).quads.at(0).bl.tex, first);
    // The sixth tick completes 0.1 s at 60 frames a second and brings the next picture.
    batch->tick();
    draw();
    EXPECT_NE(recorder.draws.at(0).quads.at(0).bl.tex, first);

    missile.burn();
    const int length = BulletLooks::burstLengthFrames();
    // Five times 0.025 s is 7.5 frames, rounded up so that the last picture is not cut short.
    EXPECT_EQ(length, 8);  // five pictures at 0.025 s
    // The bullet has already lived six ticks, so this also shows that a burst is timed from its
    // own start.
    for (int i = 0; i < length - 1; ++i) batch->tick();
    EXPECT_EQ(bullets[0].state, B_STATE_BURN);
    batch->tick();
    EXPECT_EQ(bullets[0].state, B_STATE_INACTIVE);
    draw();
    EXPECT_TRUE(recorder.draws.empty()) << "a finished bullet is not drawn";
}

// Two bullets with the missing picture are drawn twice, four chances to log, yet one error is
// expected. They add no quad and leave the good bullet's call whole.
TEST_F(BulletBatch, AFadingBulletIsDrawnAtItsOpacityAndAMissingPictureIsLoggedOnce) {
    add("jt1", std::nullopt, {100, 200}).opacity = 95;
    add("nosuchbullet", std::nullopt, {200, 200});
    add("nosuchbullet", std::nullopt, {300, 200});
    draw();
    draw();
    ASSERT_EQ(recorder.draws.size(), 1u);
    ASSERT_EQ(recorder.draws[0].quads.size(), 1u);
    EXPECT_EQ(recorder.draws[0].quads[0].bl.color.a, 95);
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [](const std::string& e) { return e.find("nosuchbullet") != std::string::npos; }),
              1);
}

TEST_F(BulletBatch, PicturesAreLookedUpAgainAfterTheSheetsAreReloaded) {
    add("jt1", std::nullopt, {100, 200});
    add("jt1", std::nullopt, {200, 200}).burn();
    draw();
    // The bullets and their looks stay as they are while the sheets are replaced. Frames kept from
    // the first draw would still point to the old textures, so the recorded ones are compared with
    // those now in the cache.
    render_test::resetCaches();
    auto& frames = engine::SpriteFrameCache::instance();
    frames.loadSheet(GAME_IMAGE::PLAYER_BULLET_FILE);
    frames.loadSheet("res/animation/hit.plist");
    draw();
    ASSERT_EQ(recorder.draws.size(), 2u);
    EXPECT_EQ(recorder.draws[0].texture, frames.getSpriteFrameByName("jt1.png")->getTexture().get());
    EXPECT_EQ(recorder.draws[1].texture, frames.getSpriteFrameByName("hit1.png")->getTexture().get());
}

}  // namespace
