// The application's frame loop on a backend that is shown, then minimised for a while, then shown again:
// no step runs and nothing is drawn while the window is away, and the game goes on where it stood.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {

// A window that is away from the screen for the polls in [hideFrom, showAt).
class AwayForAWhile : public engine::Backend {
public:
    AwayForAWhile(int hideFrom, int showAt) : hideFrom_(hideFrom), showAt_(showAt) {}
    bool init(const engine::AppOptions&) override { return true; }
    bool pollEvents() override {
        ++polls;
        stepsAtPoll.push_back(engine::Director::instance().getTotalFrames());
        return true;
    }
    engine::Renderer* renderer() override { return nullptr; }
    void present() override { ++presents; }
    bool isShown() const override { return polls <= hideFrom_ || polls > showAt_; }
    void waitWhileHidden() override { ++waits; }

    int polls = 0, presents = 0, waits = 0;
    std::vector<uint64_t> stepsAtPoll;

private:
    int hideFrom_, showAt_;
};

TEST(FrameLoop, AMinimisedWindowStopsTheStepsAndTheGameResumesWhereItStood) {
    engine::AppOptions options;
    options.headless = true;
    options.frames = 20;
    AwayForAWhile backend(5, 35);  // shown for 5 polls, away for 30, then shown again
    engine::Application().runOn(backend, false, options, [] { engine::Director::instance().runWithScene(engine::Scene::create()); });
    EXPECT_EQ(backend.presents, 20);
    EXPECT_EQ(backend.waits, 30);
    EXPECT_EQ(backend.polls, 50);
    ASSERT_EQ(backend.stepsAtPoll.size(), 50u);
    EXPECT_EQ(backend.stepsAtPoll[5], 5u);
    EXPECT_EQ(backend.stepsAtPoll[35], 5u) << "not one step while away";
    EXPECT_EQ(backend.stepsAtPoll[36], 6u) << "the next step as soon as it is back";
}

}  // namespace
