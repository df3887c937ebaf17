#include <vector>

#include "AnimTestSupport.h"
#include "engine/Animate.h"
#include "engine/Sprite.h"

namespace {

using anim_test::AnimTest;
using engine::Animate;
using engine::Animation;
using engine::AnimationCache;
using engine::Scene;
using engine::Sprite;
using engine::SpriteFramePtr;

// Sets a flag when it runs: the end of a sequence.
class Mark : public engine::ActionInstant {
public:
    explicit Mark(bool& flag) : flag_(flag) {}
    engine::ActionPtr clone() const override { return std::make_shared<Mark>(flag_); }
    void execute() override { flag_ = true; }

private:
    bool& flag_;
};

class AnimateTest : public AnimTest {
protected:
    void SetUp() override {
        AnimTest::SetUp();
        for (int i = 1; i <= 6; ++i) frames.push_back(addFrame("burn" + std::to_string(i) + ".png", 10 * i, 10));
        harness.runScene(Scene::create());
    }
    // A sprite in the running scene, showing `start` (or nothing).
    Sprite* addSprite(SpriteFramePtr start = nullptr) {
        auto sprite = start ? Sprite::createWithSpriteFrame(start) : Sprite::create();
        harness.scene()->addChild(sprite);
        return sprite.get();
    }
    // Which of `frames` the sprite shows: 0-based, -1 for another frame or none.
    int shown(const Sprite* s) const {
        for (size_t i = 0; i < frames.size(); ++i)
            if (s->isFrameDisplayed(frames[i].get())) return static_cast<int>(i);
        return -1;
    }
    std::vector<SpriteFramePtr> frames;
};

TEST_F(AnimateTest, FramesChangeOnTheGameFrameWhereTheirTimeBegins) {
    // 0.1 s a frame is 6 game frames each; the animation lasts 36 game frames.
    Sprite* sprite = addSprite();
    sprite->runAction(Animate::create(Animation::create(frames, 0.1)));
    std::vector<int> seen;
    for (int f = 1; f <= 37; ++f) {
        harness.stepFrames(1);
        seen.push_back(shown(sprite));
    }
    for (int f = 1; f <= 37; ++f) {
        const int expected = f < 36 ? f / 6 : 5;
        EXPECT_EQ(seen[size_t(f - 1)], expected) << "game frame " << f;
    }
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
    // The content size follows the frame shown: the last one.
    EXPECT_EQ(sprite->getContentSize().width, 60);
}

// 0.025 s a frame is shorter than a game frame: frames are skipped, and the animation is not slowed down.
TEST_F(AnimateTest, ADelayBelowOneGameFramePicksTheFrameFromTheTime) {
    Sprite* sprite = addSprite();
    auto hit = Animation::create({frames[0], frames[1], frames[2], frames[3], frames[4]}, 0.025);
    sprite->runAction(Animate::create(hit));
    std::vector<int> seen;
    for (int f = 0; f < 8; ++f) {
        harness.stepFrames(1);
        seen.push_back(shown(sprite));
    }
    // 1/60 s in: frame 0; 2/60: frame 1 (0.033 s); 3/60: frame 2 (0.05 s); 4/60: frame 2; 5/60: frame 3; ...
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 2, 3, 4, 4, 4}));
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

TEST_F(AnimateTest, LoopsAndRestoringTheOriginalFrame) {
    struct Case {
        unsigned loops;
        bool restore;
        int gameFrames;  // 0.05 s (3 game frames) a frame, three frames a loop
        int shownAtEnd;
    };
    for (const Case c : {Case{1, false, 9, 2}, Case{2, false, 18, 2}, Case{1, true, 9, 5}, Case{3, true, 27, 5}}) {
        Sprite* sprite = addSprite(frames[5]);
        auto animation = Animation::create({frames[0], frames[1], frames[2]}, 0.05, c.loops);
        animation->setRestoreOriginalFrame(c.restore);
        sprite->runAction(Animate::create(animation));
        harness.stepFrames(c.gameFrames - 1);
        EXPECT_EQ(sprite->getNumberOfRunningActions(), 1u) << c.loops << c.restore;
        // The second loop starts over from the first frame.
        if (c.loops > 1) {
            EXPECT_NE(shown(sprite), 5);
        }
        harness.stepFrames(1);
        EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u) << c.loops << c.restore;
        EXPECT_EQ(shown(sprite), c.shownAtEnd) << c.loops << c.restore;
        sprite->removeFromParent();
    }
}

TEST_F(AnimateTest, AnimateInASequenceHandsOnItsLeftoverTime) {
    Sprite* sprite = addSprite();
    bool called = false;
    sprite->runAction(engine::Sequence::create(Animate::create(Animation::create({frames[0], frames[1]}, 0.1)),
                                               std::make_shared<Mark>(called)));
    harness.stepFrames(11);
    EXPECT_FALSE(called);
    harness.stepFrames(1);
    EXPECT_TRUE(called);
    EXPECT_EQ(shown(sprite), 1);
}

TEST_F(AnimateTest, CacheAddsReplacesAndRemovesByName) {
    AnimationCache& cache = AnimationCache::instance();
    auto first = Animation::create({frames[0]}, 0.1);
    auto second = Animation::createWithFrameNames({"burn2.png", "nope.png", "burn3.png"}, 0.2);
    EXPECT_EQ(second->getFrames().size(), 2u);
    EXPECT_EQ(errorsMentioning("nope.png"), 1);

    cache.addAnimation(first, "burn");
    EXPECT_EQ(cache.getAnimation("burn"), first);
    cache.addAnimation(second, "burn");
    EXPECT_EQ(cache.getAnimation("burn"), second);
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(cache.getAnimation("hit"), nullptr);
    cache.removeAnimation("burn");
    EXPECT_FALSE(cache.hasAnimation("burn"));

    // An animation taken from the cache plays although the cache has dropped it meanwhile.
    cache.addAnimation(first, "burn");
    Sprite* sprite = addSprite();
    sprite->runAction(Animate::create(cache.getAnimation("burn")));
    AnimationCache::resetInstance();
    harness.stepFrames(6);
    EXPECT_EQ(shown(sprite), 0);
}

// Frame animations run headless, and only on nodes in the running scene.
TEST_F(AnimateTest, WaitsUntilTheSpriteIsInTheRunningScene) {
    auto sprite = Sprite::create();
    sprite->runAction(Animate::create(Animation::create({frames[0], frames[1]}, 0.1)));
    harness.stepFrames(30);
    EXPECT_EQ(shown(sprite.get()), -1);
    harness.scene()->addChild(sprite);
    harness.stepFrames(7);
    EXPECT_EQ(shown(sprite.get()), 1);
}

}  // namespace
