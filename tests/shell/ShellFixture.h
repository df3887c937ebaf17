#pragma once
// The game started headless as main() starts it: resources from the source tree, the tables and a profile
// (created on the first run), the audio switches unset. Frames are stepped by hand; helpers wait for the
// splash and the hub, tap widgets by name and stand the clock on a given minute.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "AudioUtil.h"
#include "ProfileStage.h"
#include "app/GameFiles.h"
#include "app/MyApp.h"
#include "app/layers/common/TopLayer.h"
#include "app/scenes/IndexScene.h"
#include "app/tables/dataUser.h"
#include "config.h"
#include "engine/Clock.h"
#include "engine/KeyValueStore.h"
#include "engine/Platform.h"
#include "engine/TextureCache.h"
#include "engine/testing/Harness.h"
#include "engine/ui/WidgetLookup.h"

namespace shell_test {

// Enough for the nine sheets from disk, or for the hub's loading animation and its 2 s hold.
inline constexpr int kLoadFrames = 900;

inline engine::LocalDateTime at(int year, int month, int day, int hour, int minute, int second = 0) {
    return {year, month, day, hour, minute, second};
}

class ShellTest : public ::testing::Test {
protected:
    ShellTest() : ShellTest(engine::Size{640, 960}) {}
    // A screen of another height (the width is always 640).
    explicit ShellTest(engine::Size frameSize) : harness(frameSize) {
        useGameResources(STARWING_SOURCE_DIR);
        harness.setPlatform(engine::Platform::Android);
        AudioUtil::reset();
        TopLayer::setEntries({});
        MyApp::load();
        // A player past the first-run tutorial: its overlays would take the taps these tests send.
        writeStoredKey(STORED_KEY::FIGHTING_GUIDE, 0);
    }
    ~ShellTest() override {
        // The hub goes first: its bar stores its stamp while the profile's directory is still there.
        engine::Director::resetInstance();
        TopLayer::setEntries({});
        AudioUtil::reset();
    }

    engine::Scene* scene() const { return harness.scene(); }
    IndexScene* hub() const { return dynamic_cast<IndexScene*>(scene()); }
    TopLayer* bar() const { return scene() ? scene()->getChildByTag<TopLayer>(TopLayer::kTag) : nullptr; }
    // The running scene's first child of that kind (overlays, dialogs, panels).
    template <class T>
    T* overlay() const {
        if (!scene()) return nullptr;
        for (const auto& child : scene()->getChildren())
            if (auto* found = dynamic_cast<T*>(child.get())) return found;
        return nullptr;
    }

    // One frame, after the picture decoder has finished what it was asked for: a frame in a test takes
    // no time, so without the wait a load would span a number of frames that depends on the machine.
    void stepFrame() {
        engine::TextureCache::instance().waitForAsyncLoads();
        harness.stepFrames(1);
    }
    void stepFrames(int frames) {
        for (int i = 0; i < frames; ++i) stepFrame();
    }
    void stepSeconds(double seconds) { stepFrames(static_cast<int>(seconds * 60 + 0.5)); }
    // Steps frames until done() holds; false when it never did within maxFrames.
    bool stepUntil(const std::function<bool()>& done, int maxFrames = kLoadFrames) {
        for (int i = 0; i < maxFrames && !done(); ++i) stepFrame();
        return done();
    }
    // Enters the hub (through its fade when a scene runs) and waits until it is built.
    void enterHub(IndexSceneArg arg = {}) {
        MyApp::enterIndexScene(std::move(arg));
        ASSERT_TRUE(stepUntil([this] { return hub() && hub()->isBuilt() && !harness.director().isChangingScene(); }))
            << "the hub was never built";
    }

    engine::ui::Widget* widget(engine::Node* root, const char* name) const {
        return engine::ui::findWidget(root, name);
    }
    // Taps the widget at its centre as it stands on screen.
    void tapWidget(engine::Node* root, const char* name) {
        ASSERT_TRUE(harness.tapWidget(root, name)) << "no widget " << name;
    }

    // Stamina and star-diamonds as the player has them.
    void setBalances(std::int64_t energy, std::int64_t diamond) {
        dataUser::increaseEnergy(static_cast<double>(energy - dataUser::getEnergy()));
        dataUser::increaseDiamond(static_cast<double>(diamond - dataUser::getDiamond()));
    }
    void setStamp(const engine::LocalDateTime& t) {
        dataUser::setEnergyUpdate(t.year, t.month, t.day, t.hour, t.minute, t.second);
    }
    // The next start of the game: the store and the profile read back from disk.
    void restart() {
        engine::KeyValueStore::instance().reset();
        dataUser::load();
    }

    engine::test::Harness harness;
};

}  // namespace shell_test
