// How the game moves between scenes and content screens.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/MyApp.h"
#include "app/layers/menus/SplashLayer.h"
#include "app/scenes/LoadingScene.h"
#include "app/scenes/MainScene.h"
#include "app/scenes/SplashScene.h"
#include "app/tables/dataUser.h"
#include "engine/FileUtils.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/TextureCache.h"
#include "engine/testing/Harness.h"

namespace {

constexpr int kFadeFrames = 30;  // 0.5 s at 60 frames a second
// The scenes are exchanged at this point, halfway through the fade.
constexpr int kHalfFadeFrames = kFadeFrames / 2;

// The file utilities, the key-value store and the platform override are shared by the whole
// process. The constructor points them at a clean state for each test and the destructor undoes
// it, so no test sees what another one saved.
class Navigation : public ::testing::Test {
protected:
    Navigation() {
        // `harness` is a member, so it is already built when this body runs and its temporary
        // folder exists. Profiles written by a test land there.
        engine::FileUtils::instance().setDataDir(harness.tempDir().string());
        engine::KeyValueStore::instance().reset();
        engine::setPlatformOverride(engine::Platform::Android);
    }
    ~Navigation() override {
        // This body runs before `harness` is destroyed, so the globals are put back while its
        // scene and folder still exist.
        engine::clearPlatformOverride();
        engine::KeyValueStore::instance().reset();
        engine::FileUtils::resetInstance();
    }

    engine::Director& director() { return harness.director(); }
    // Steps frames until done() holds; the splash and the hub load their sprite sheets first.
    void stepUntil(const std::function<bool()>& done, int maxFrames = 600) {
        // The condition is checked before each step, so one that already holds costs no frame.
        for (int i = 0; i < maxFrames && !done(); ++i) {
            engine::TextureCache::instance().waitForAsyncLoads();  // a test frame takes no time
            harness.stepFrames(1);
        }
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(done()) << "still waiting after " << maxFrames << " frames";
    }
    engine::Scene* scene() { return harness.scene(); }
    // Steps until the fade is over, checking that the old scene shows for its first half.
    void expectFadeTo(const std::function<bool(engine::Scene*)>& isNew) {
        engine::Scene* old = scene();
        ASSERT_TRUE(director().isChangingScene());
        // With 30 frames in all: the old scene still shows after 14, the new one from frame 15,
        // the change is still under way after 29 and over after 30. Call this right after the
        // request, since a frame stepped in between would shift every check.
        harness.stepFrames(kHalfFadeFrames - 1);
        EXPECT_EQ(scene(), old) << "the old scene shows until the screen is black";
        harness.stepFrames(1);
        EXPECT_TRUE(isNew(scene()));
        harness.stepFrames(kHalfFadeFrames - 1);
        EXPECT_TRUE(director().isChangingScene()) << "the fade lasts 0.5 s";
        harness.stepFrames(1);
        EXPECT_FALSE(director().isChangingScene());
    }

    engine::test::Harness harness;
};

template <class T>
T* as(engine::Scene* s) {
    // Gives null for a scene of another type and for no scene, so the checks below can test the
    // result directly.
    return dynamic_cast<T*>(s);
}

// One scene change: `go` asks for it and `arrived` recognises the new scene along with the values
// handed to it.
struct Road {
    const char* name;
    std::function<void()> go;
    std::function<bool(engine::Scene*)> arrived;
};

bool isHub(engine::Scene* s) {
    auto* hub = as<IndexScene>(s);
    // An empty argument means a hub entered without a number or a battle result, so a leftover
    // from an earlier visit would fail here.
    return hub && std::holds_alternative<std::monostate>(hub->arg());
}

bool isLoading(engine::Scene* s) {
    auto* loading = as<LoadingScene>(s);
    // Level 3 and power 1500 are what the roads below pass in; change both places together.
    return loading && loading->levelId() == 3 && loading->enemyPower() == 1500;
}

bool isBattle(engine::Scene* s) {
    auto* battle = as<MainScene>(s);
    return battle && battle->levelId() == 3 && battle->enemyPower() == 1500;
}

// Two battles, one left from the pause dialog and one played out, then the hub rebuilt by a back key.
const Road kRoads[] = {
    {"hub to loading screen", [] { MyApp::enterLoadingScene(3, 1500); }, isLoading},
    {"loading screen to battle", [] { MyApp::enterMainScene(3, 1500); }, isBattle},
    {"home from the pause dialog", [] { MyApp::enterIndexScene(10); },
     [](engine::Scene* s) {
         auto* hub = as<IndexScene>(s);
         const int* number = hub ? std::get_if<int>(&hub->arg()) : nullptr;
         // get_if gives null when the hub holds another kind of argument, so a wrong kind fails
         // instead of throwing.
         return number && *number == 10;
     }},
    {"hub to loading screen again", [] { MyApp::enterLoadingScene(3, 1500); }, isLoading},
    {"loading screen to battle again", [] { MyApp::enterMainScene(3, 1500); }, isBattle},
    {"battle to hub with its result", [] { MyApp::enterIndexScene(BattleResult{62.5, 40, 3}); },
     [](engine::Scene* s) {
         auto* hub = as<IndexScene>(s);
         const auto* result = hub ? std::get_if<BattleResult>(&hub->arg()) : nullptr;
         // 62.5 has an exact binary form, so comparing with == is sound.
         return result && result->hp == 62.5 && result->num == 40 && result->id == 3;
     }},
    {"hub to a new hub", [] { MyApp::enterIndexScene(); }, isHub},
};

TEST_F(Navigation, TheSplashIsShownAtOnceAndATapFadesIntoTheHub) {
    MyApp::run();
    ASSERT_TRUE(as<SplashScene>(scene()));
    EXPECT_FALSE(director().isChangingScene()) << "the first scene comes without a fade";
    // The splash layer must be the scene's first child; a child placed before it would break this
    // lookup.
    auto* splash = dynamic_cast<SplashLayer*>(scene()->getChildren().front().get());
    ASSERT_TRUE(splash);
    // The taps wait until the layer reports that it is ready.
    stepUntil([splash] { return splash->isReady(); });
    harness.tap({320, 480});
    harness.tap({320, 480});  // a second tap before the fade starts asks for nothing more
    expectFadeTo(isHub);
}

TEST_F(Navigation, EverySceneChangeAfterTheFirstFadesThroughBlack) {
    // The first scene comes at once, so there is no fade to step through here.
    MyApp::enterIndexScene();
    ASSERT_TRUE(as<IndexScene>(scene()));
    for (const Road& road : kRoads) {
        SCOPED_TRACE(road.name);
        // The roads run in table order, each starting from the scene where the last one ended,
        // with its fade finished.
        road.go();
        expectFadeTo(road.arrived);
    }
}

TEST_F(Navigation, AContentSwapLeavesExactlyTheNewScreenInTheSlot) {
    MyApp::enterIndexScene();
    auto* hub = as<IndexScene>(scene());
    stepUntil([hub] { return hub->isBuilt(); });
    // Shared with the screens, which outlive the test body until the harness ends the scene.
    auto events = std::make_shared<std::vector<std::string>>();
    auto screen = [events](const std::string& name) {
        auto layer = engine::Layer::create();
        // The callbacks hold the list by shared pointer: the hangar's exit fires after this test's
        // locals are gone.
        layer->setOnEnterCallback([events, name] { events->push_back(name + " enters"); });
        layer->setOnExitCallback([events, name] { events->push_back(name + " exits"); });
        return layer;
    };
    auto map = screen("map");
    auto hangar = screen("hangar");
    auto ticks = std::make_shared<int>(0);
    map->schedule("tick", [ticks](double) { ++*ticks; });

    MyApp::toLayer(map);
    harness.stepFrames(2);
    // Taken just before the swap, so any later tick would come from a screen that should have
    // left.
    const int ticksBefore = *ticks;
    ASSERT_GT(ticksBefore, 0);
    MyApp::toLayer(hangar);
    harness.stepFrames(5);

    int slotted = 0;
    // Counts every child with the tag, since a lookup by tag returns a single child and would hide
    // a screen left behind.
    for (const auto& child : scene()->getChildren()) slotted += child->getTag() == MyApp::kContentTag;
    EXPECT_EQ(slotted, 1);
    EXPECT_EQ(scene()->getChildByTag(MyApp::kContentTag), hangar.get());
    EXPECT_EQ(hangar->getLocalZOrder(), MyApp::kContentZ);
    EXPECT_EQ(*events, (std::vector<std::string>{"map enters", "hangar enters", "map exits"}))
        << "the new screen enters before the old one leaves";
    EXPECT_EQ(*ticks, ticksBefore) << "the old screen's timers end with it";
    EXPECT_FALSE(director().isChangingScene()) << "a content swap is no scene change";
}

TEST_F(Navigation, AContentSwapWithNoSceneRunningIsLoggedAndIgnored) {
    std::vector<std::string> errors;
    auto previous = engine::setLogSink([&](engine::LogLevel level, std::string_view m) {
        if (level == engine::LogLevel::Error) errors.emplace_back(m);
    });
    MyApp::toLayer(engine::Layer::create());
    // The sink refers to the local `errors`, so the old one must be back before this function
    // returns.
    engine::setLogSink(previous);
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(Navigation, StartingTheGameLoadsTheProfileBeforeTheSplash) {
    MyApp::load();
    EXPECT_FALSE(MyApp::gIsGuiding);
    EXPECT_TRUE(std::filesystem::exists(dataUser::profilePath())) << "the first run wrote the profile";
    // The starting amount of a new profile; it holds because the data folder is empty at the start
    // of each test.
    EXPECT_EQ(dataUser::getDiamond(), 2000);
    MyApp::run();
    EXPECT_TRUE(as<SplashScene>(scene()));
}

}  // namespace
