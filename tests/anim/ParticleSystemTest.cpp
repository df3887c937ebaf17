/*
 * Tests particle effects in two stages: a plist text is parsed into a config, then a system built
 * from such a file is stepped frame by frame in a running scene. The expected counts and positions
 * are worked out from a step of 1/60 s, so they depend on the exact number of frames stepped
 * before each check. Most tests change a few keys of one shared base config, which emits 50
 * particles a second.
 */
#include <map>
#include <string>
#include <vector>

#include "AnimTestSupport.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"

namespace {

using anim_test::AnimTest;
using engine::ParticleConfig;
using engine::ParticleSystem;
using engine::Vec2;

// A particle file with the given keys (numbers as <real>, texts as <string>) over a plain base.
std::string particlePlist(std::map<std::string, std::string> keys) {
    std::map<std::string, std::string> all = {
        {"maxParticles", "100"}, {"duration", "-1"}, {"emitterType", "0"}, {"particleLifespan", "2"},
        {"startParticleSize", "8"}, {"finishParticleSize", "-1"}, {"startColorAlpha", "1"},
        {"finishColorAlpha", "0"}, {"blendFuncSource", "770"}, {"blendFuncDestination", "1"},
    };
    // The caller's values win over the base, so a test names just the keys it cares about.
    for (auto& [k, v] : keys) all[k] = v;
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n";
    for (const auto& [k, v] : all) {
        // The first character picks the tag: "-1" and "0.5" become reals, "fast" and "star.png"
        // strings. This is how a test can put a word where a number belongs. The cast is needed
        // because isalpha is undefined for negative char values.
        const bool text = !v.empty() && (std::isalpha(static_cast<unsigned char>(v[0])) || v.find('.') == 0);
        xml += "<key>" + k + "</key>" + (text ? "<string>" + v + "</string>" : "<real>" + v + "</real>") + "\n";
    }
    return xml + "</dict></plist>\n";
}

class ParticleTest : public AnimTest {
protected:
    void SetUp() override {
        AnimTest::SetUp();
        // addToScene needs a running scene to attach to.
        harness.runScene(engine::Scene::create());
    }
    engine::ParticleSystemPtr load(std::map<std::string, std::string> keys, const std::string& name = "fx.plist") {
        auto system = ParticleSystem::create(writeFile(name, particlePlist(std::move(keys))));
        EXPECT_TRUE(system);
        return system;
    }
    // The returned pointer does not own the system: it is good while the scene or the caller holds
    // it. A system that removes itself may take the pointer with it.
    ParticleSystem* addToScene(engine::ParticleSystemPtr system, Vec2 at = {100, 100}) {
        system->setPosition(at);
        harness.scene()->addChild(system);
        return system.get();
    }
};

TEST_F(ParticleTest, ReadsTheEmitterKeys) {
    auto config = ParticleConfig::parse(
        particlePlist({{"angle", "90"}, {"angleVariance", "10"}, {"speed", "120"}, {"gravityx", "3"},
                       {"gravityy", "-40"}, {"sourcePositionVariancex", "12"}, {"startColorRed", "0.5"},
                       {"finishColorVarianceBlue", "0.25"}, {"emitterType", "1"}, {"maxRadius", "60"},
                       {"textureFileName", "star.png"}, {"particleLifespanVariance", "0.5"}}),
        "res/cui/newui/tip.plist");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->maxParticles, 100);
    EXPECT_EQ(config->duration, -1);
    EXPECT_EQ(config->mode, ParticleConfig::Mode::Radius);
    EXPECT_EQ(config->angle, 90);
    EXPECT_EQ(config->angleVariance, 10);
    EXPECT_EQ(config->speed, 120);
    EXPECT_EQ(config->gravity, Vec2(3, -40));
    // The y variance has no key in the file, so it must come out as 0.
    EXPECT_EQ(config->positionVariance, Vec2(12, 0));
    EXPECT_EQ(config->startColor.r, 0.5);
    EXPECT_EQ(config->startColor.a, 1);
    EXPECT_EQ(config->finishColorVariance.b, 0.25);
    EXPECT_EQ(config->maxRadius, 60);
    EXPECT_EQ(config->lifespanVariance, 0.5);
    EXPECT_EQ(config->blend, engine::BlendFunc::additive());
    // A bare texture name is looked up beside the particle file, whose path is the second argument
    // of parse.
    EXPECT_EQ(config->textureFile, "res/cui/newui/star.png");
    // 100 particles over a lifespan of 2 s.
    EXPECT_EQ(config->emissionRate(), 50);
    EXPECT_TRUE(errors.empty());
}

TEST_F(ParticleTest, BrokenParticleFilesAreReported) {
    // `parses` separates the two outcomes: without XML or maxParticles there is no config at all,
    // while a bad number or a zero lifespan is logged and a config still comes back.
    struct Case {
        const char* name;
        std::string text;
        bool parses;
        const char* logged;
    };
    const Case cases[] = {
        {"not xml", "maxParticles=3", false, "not a particle file"},
        {"no maxParticles", "<plist><dict><key>duration</key><real>1</real></dict></plist>", false, "maxParticles"},
        {"a word for a number", particlePlist({{"speed", "fast"}}), true, "speed is not a number"},
        {"no lifespan", particlePlist({{"particleLifespan", "0"}}), true, "particleLifespan"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so that the count of 1 below belongs to this case alone.
        errors.clear();
        EXPECT_EQ(ParticleConfig::parse(c.text, "bad.plist").has_value(), c.parses) << c.name;
        EXPECT_EQ(errorsMentioning(c.logged), 1) << c.name;
    }
    EXPECT_EQ(ParticleSystem::create((harness.tempDir() / "none.plist").string()), nullptr);
}

// maxParticles / particleLifespan a second: 100 over 2 s is 50 a second, one every 1.2 frames.
TEST_F(ParticleTest, EmitsAtMaxParticlesOverLifespanIntoAFixedPool) {
    ParticleSystem* fx = addToScene(load({}));
    EXPECT_EQ(fx->getTotalParticles(), 100u);
    struct Step {
        int frames;
        size_t count;
    };
    int done = 0;
    // The emitter carries fractions over: at 50/60 = 0.83 a frame, the total is 0.83 after 1 frame
    // (none out), 1.67 after 2 (one), 5 after 6, 50 after 60 and 75 after 90. Nothing dies before
    // 120 frames.
    for (const Step s : {Step{1, 0}, Step{1, 1}, Step{4, 5}, Step{54, 50}, Step{30, 75}}) {
        harness.stepFrames(s.frames);
        done += s.frames;
        EXPECT_EQ(fx->getParticleCount(), s.count) << "after " << done << " frames";
    }
    // Once the first particles die, emission only keeps the pool full: never above maxParticles.
    for (int f = 0; f < 240; ++f) {
        harness.stepFrames(1);
        ASSERT_LE(fx->getParticleCount(), 100u);
    }
    // The small margin allows for particles that have died and are not yet replaced.
    EXPECT_GE(fx->getParticleCount(), 98u);
}

TEST_F(ParticleTest, ASeedGivesTheSameParticlesEveryTime) {
    const std::map<std::string, std::string> keys = {{"particleLifespanVariance", "1.5"}, {"speed", "80"},
                                                     {"speedVariance", "40"}, {"angleVariance", "180"},
                                                     {"sourcePositionVariancex", "20"}};
    auto run = [&](uint64_t seed) {
        auto fx = load(keys);
        // The seed goes in before the first frame, so every random draw made while stepping comes
        // from it.
        fx->setSeed(seed);
        ParticleSystem* raw = addToScene(fx);
        std::vector<size_t> counts;
        for (int f = 0; f < 150; ++f) {
            harness.stepFrames(1);
            // Counts show when particles are born and die; the x positions further down show their
            // speed, angle and start. Together they catch a draw made in another order.
            counts.push_back(raw->getParticleCount());
        }
        std::vector<double> xs;
        for (const auto& p : raw->getParticles()) xs.push_back(raw->getParticleWorldPosition(p).x);
        raw->removeFromParent();
        return std::make_pair(counts, xs);
    };
    const auto first = run(7), again = run(7), other = run(8);
    EXPECT_EQ(first, again);
    // Only positions are compared here, as two seeds could give the same counts by chance.
    EXPECT_NE(first.second, other.second);
    // Lifespans of 0.5..3.5 s: some die before 2.5 s, so the count falls short of the 125 a fixed life gives.
    EXPECT_LT(first.first.back(), 100u);
}

TEST_F(ParticleTest, StopsAfterItsDurationAndRemovesItselfWhenAllAreGone) {
    // One particle a frame for half a second; each lives 60 frames, counting the one it was born in.
    ParticleSystem* fx = addToScene(load({{"duration", "0.5"}, {"particleLifespan", "1"}, {"maxParticles", "60"}}));
    fx->setAutoRemoveOnFinish(true);
    // Frame by frame: births in frames 1 to 30, the first death in frame 60 (30 becomes 29), one
    // particle left after frame 88, and the last one gone in frame 89, when the system leaves the
    // scene.
    harness.stepFrames(29);
    EXPECT_TRUE(fx->isEmitting());
    harness.stepFrames(1);
    EXPECT_FALSE(fx->isEmitting());
    EXPECT_EQ(fx->getParticleCount(), 30u);
    harness.stepFrames(29);
    EXPECT_EQ(fx->getParticleCount(), 30u);
    harness.stepFrames(1);
    EXPECT_EQ(fx->getParticleCount(), 29u);
    harness.stepFrames(28);
    EXPECT_EQ(fx->getParticleCount(), 1u);
    EXPECT_EQ(fx->getParent(), harness.scene());
    harness.stepFrames(1);
    // The scene is asked, not `fx`, which may no longer exist.
    EXPECT_EQ(harness.scene()->getChildrenCount(), 0u);
}

TEST_F(ParticleTest, StopAndReset) {
    ParticleSystem* fx = addToScene(load({}));
    harness.stepFrames(60);
    fx->stopSystem();
    const size_t alive = fx->getParticleCount();
    harness.stepFrames(30);
    // Half a second later the oldest particle is 1.5 s old, short of its 2 s, so a stopped system
    // must still show them all.
    EXPECT_EQ(fx->getParticleCount(), alive);
    EXPECT_FALSE(fx->isEmitting());
    fx->resetSystem();
    EXPECT_EQ(fx->getParticleCount(), 0u);
    EXPECT_TRUE(fx->isEmitting());
    harness.stepFrames(60);
    // The same 50 as a new system after 60 frames: a reset starts the emission count afresh.
    EXPECT_EQ(fx->getParticleCount(), 50u);
    // Not auto-removing, a stopped system whose particles are gone stays where it is.
    fx->stopSystem();
    harness.stepFrames(180);
    EXPECT_EQ(fx->getParticleCount(), 0u);
    EXPECT_EQ(fx->getParent(), harness.scene());
}

TEST_F(ParticleTest, PositionTypesDecideWhatLiveParticlesFollow) {
    using Type = ParticleSystem::PositionType;
    struct Case {
        Type type;
        Vec2 afterMoves;
    };
    // The holder moves by (50, 0) and the system by (0, 30). Free particles take neither move,
    // Relative ones take only the holder's, Grouped ones take both.
    for (const Case c : {Case{Type::Free, {100, 100}}, Case{Type::Relative, {150, 100}},
                         Case{Type::Grouped, {150, 130}}}) {
        auto holder = engine::Node::create();
        harness.scene()->addChild(holder);
        // With no speed, a particle's place can change only through the nodes above it.
        auto fx = load({{"speed", "0"}});
        fx->setPositionType(c.type);
        fx->setPosition(100, 100);
        holder->addChild(fx);
        // At 0.83 a frame, the first particle appears in the second frame.
        harness.stepFrames(2);
        ASSERT_EQ(fx->getParticleCount(), 1u);
        EXPECT_EQ(fx->getParticleWorldPosition(fx->getParticles()[0]), Vec2(100, 100));
        holder->setPosition(50, 0);
        fx->setPosition(100, 130);
        // No frame is stepped after the moves, so the world position must follow from the nodes'
        // current places.
        EXPECT_EQ(fx->getParticleWorldPosition(fx->getParticles()[0]), c.afterMoves);
        holder->removeFromParent();
    }
}

TEST_F(ParticleTest, GravityAndRadiusModesMoveTheParticles) {
    ParticleSystem* falling =
        addToScene(load({{"speed", "60"}, {"angle", "0"}, {"gravityy", "-120"}, {"maxParticles", "120"}}));
    // 120 over 2 s is one a frame; the first, emitted on the first frame, is the one looked at.
    harness.stepFrames(60);
    // After one second of a two-second life nothing has died, so index 0 is still the first
    // particle emitted.
    const Vec2 at = falling->getParticleWorldPosition(falling->getParticles()[0]);
    // One second: 60 px to the right; 120 px/s^2 down, summed frame by frame.
    EXPECT_NEAR(at.x, 160, 1e-6);
    // Velocity grows before the position moves, so the steps add up as 1 + 2 + ... + 60 = 1830,
    // and 120 * 1830 / 3600 = 61 pixels; the plain formula for free fall would give 60.
    EXPECT_NEAR(at.y, 100 - 120.0 * (60 * 61 / 2) / 3600, 1e-6);

    ParticleSystem* circling = addToScene(
        load({{"emitterType", "1"}, {"maxRadius", "50"}, {"minRadius", "10"}, {"rotatePerSecond", "90"},
              {"maxParticles", "120"}, {"particleLifespan", "2"}},
             "ring.plist"),
        {300, 300});
    harness.stepFrames(60);
    const Vec2 p = circling->getParticleWorldPosition(circling->getParticles()[0]);
    // Halfway through its life: radius 30, turned 90 degrees.
    EXPECT_NEAR(p.distance({300, 300}), 30, 0.5);
}

}  // namespace
