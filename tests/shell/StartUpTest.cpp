// From start-up through the splash into the hub: the menu music, the nine sheets loaded one at a time, the
// tap that leaves the splash, and the hub's loading animation and children.
#include "ShellFixture.h"

#include <filesystem>
#include <string>
#include <vector>

#include "app/layers/menus/SplashLayer.h"
#include "app/layers/common/TouchEffectLayer.h"
#include "app/scenes/SplashScene.h"
#include "engine/Armature.h"
#include "engine/Audio.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/SpriteFrameCache.h"
#include "engine/testing/LogRecorder.h"

namespace shell_test {
namespace {

namespace fs = std::filesystem;

// How many of the nine sheets are in the frame cache, counted from the first; -1 when one is in while an
// earlier one is not (out of order).
int sheetsLoadedInOrder() {
    int loaded = 0;
    bool gap = false;
    for (const PreloadSheet& sheet : kPreloadSheets) {
        const bool in = engine::SpriteFrameCache::instance().isSheetLoaded(sheet.frameList);
        // Once a sheet is missing, a later one present means the order was broken: with sheets 0
        // and 1 in the result is 2, with 0, 1 and 3 in it is -1.
        if (in && gap) return -1;
        if (in)
            ++loaded;
        else
            gap = true;
    }
    return loaded;
}

// Looks at direct children only, in child order. The start prompt is not among them, which is how
// the list can be expected empty while the prompt is visible.
std::vector<std::string> labelTexts(engine::Node* root) {
    std::vector<std::string> out;
    for (const auto& child : root->getChildren())
        if (auto* label = dynamic_cast<engine::Label*>(child.get())) out.push_back(label->getString());
    return out;
}

class StartUp : public ShellTest {
protected:
    // Null when another scene runs or when the scene's first child is not a SplashLayer, so the
    // layer has to stay the first child to be found.
    SplashLayer* splash() const {
        auto* s = dynamic_cast<SplashScene*>(scene());
        return s ? dynamic_cast<SplashLayer*>(s->getChildren().front().get()) : nullptr;
    }
};

TEST_F(StartUp, SplashLoadsTheNineSheetsOneAtATimeThenATapEntersTheHub) {
    MyApp::run();
    SplashLayer* layer = splash();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(AudioUtil::currentTrack(), GAME_SOUND::MENU_BG) << "the menu music starts with the splash";
    EXPECT_FALSE(layer->startPrompt()->isVisible());
    EXPECT_EQ(labelTexts(layer), (std::vector<std::string>{"游戏正在加载中 . ", "(加载过程不消耗流量)"}));

    stepSeconds(0.2);
    EXPECT_EQ(labelTexts(layer)[0], "游戏正在加载中 .. ") << "the loading line moves on every 0.2 s";
    // With the 12 frames of the 0.2 s before, this makes 26 frames, about 0.43 s, still inside the
    // 0.5 s wait.
    stepFrames(14);
    EXPECT_EQ(layer->preloader().index(), 0) << "the preload waits 0.5 s";
    harness.tap({320, 480});
    EXPECT_FALSE(harness.director().isChangingScene()) << "taps before the sheets are in do nothing";

    int previousIndex = 0;
    // stepUntil calls this before each frame and once more at the end, so the index is compared
    // frame by frame. The final repeat passes because an unchanged index is allowed.
    ASSERT_TRUE(stepUntil([&] {
        const SheetPreloader& loader = layer->preloader();
        const int loaded = sheetsLoadedInOrder();
        EXPECT_GE(loaded, 0) << "sheets arrive in their order";
        EXPECT_TRUE(loader.index() == previousIndex || loader.index() == previousIndex + 1) << "one at a time";
        if (loader.index() >= 1 && loader.index() <= 9) {
            // The index counts the sheet in hand from 1: at index 4 three sheets are in while the
            // fourth is in flight, and four once it has landed.
            EXPECT_EQ(loaded, loader.isInFlight() ? loader.index() - 1 : loader.index());
        }
        previousIndex = loader.index();
        return layer->isReady();
    }));
    EXPECT_EQ(sheetsLoadedInOrder(), 9);
    EXPECT_TRUE(layer->startPrompt()->isVisible());
    EXPECT_TRUE(labelTexts(layer).empty()) << "the loading lines go once the sheets are in";
    EXPECT_FALSE(harness.director().isChangingScene());

    harness.tap({100, 800});
    EXPECT_TRUE(harness.director().isChangingScene());
    stepFrames(15);  // halfway through the fade the hub comes in
    // A second tap in mid-fade must not disturb the entry: the hub is there and still carries the
    // empty argument.
    harness.tap({100, 800});
    ASSERT_NE(hub(), nullptr);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(hub()->arg()));

    // The sheets are cached now: the hub's preload takes about ten polls.
    int frames = 0;
    for (; frames < 60 && !hub()->isBuilt(); ++frames) stepFrames(1);
    EXPECT_TRUE(hub()->isBuilt());
    EXPECT_LE(frames, 12);
    EXPECT_EQ(harness.findByTag(IndexScene::kLoadingTag), nullptr) << "no loading animation without an argument";
}

TEST_F(StartUp, TheHubStacksBackgroundContentBarAndRipples) {
    enterHub();
    struct Child {
        const char* what;
        int z;
        int tag;
    };
    std::vector<Child> seen;
    for (const auto& child : scene()->getChildren()) {
        // Whatever is none of the three known kinds is called the background, so a stray child
        // would appear under that name and fail the count below.
        const char* what = dynamic_cast<TopLayer*>(child.get())             ? "bar"
                           : dynamic_cast<TouchEffectLayer*>(child.get())   ? "ripples"
                           : child->getName() == "IndexLayer"              ? "main menu"
                                                                           : "background";
        seen.push_back({what, child->getLocalZOrder(), child->getTag()});
    }
    ASSERT_EQ(seen.size(), 4u);
    const Child expected[] = {{"background", -2, engine::kInvalidTag},
                              {"main menu", -1, 2},
                              {"bar", 0, 3},
                              {"ripples", 1000, engine::kInvalidTag}};
    for (size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(expected[i].what);
        EXPECT_STREQ(seen[i].what, expected[i].what);
        EXPECT_EQ(seen[i].z, expected[i].z);
        EXPECT_EQ(seen[i].tag, expected[i].tag);
    }
    EXPECT_NE(harness.findByTag(TopLayer::kLayoutTag, bar()), nullptr) << "the bar's layout has tag 1";
}

// One way into the hub: the argument handed over, whether a loading animation is expected, and the
// name of the node found under kContentTag once the hub is built.
struct HubEntry {
    friend std::ostream& operator<<(std::ostream& os, const HubEntry& c) { return os << c.name; }
    const char* name;
    IndexSceneArg arg;
    bool loadingAnimation;
    const char* content;
};

const HubEntry kHubEntries[] = {
    {"nothing", {}, false, "IndexLayer"},
    {"home_from_pause", 10, true, "IndexLayer"},
    {"lost_battle", BattleResult{0.0, 0, std::nullopt}, true, "LoseLayer"},
    {"won_battle", BattleResult{0.5, 120, 4}, true, "WinLayer"},
    {"hit_points_below_zero", BattleResult{-1.0, 0, std::nullopt}, true, "LoseLayer"},
};

class HubEntered : public ShellTest, public ::testing::WithParamInterface<HubEntry> {};

TEST_P(HubEntered, ShowsItsLoadingAnimationOnlyWithAnArgumentThenItsScreen) {
    const HubEntry& e = GetParam();
    MyApp::enterIndexScene(e.arg);
    // No scene runs before this entry, so there is no fade to wait out and one frame is enough for
    // the animation to be found.
    stepFrames(1);
    auto* loading = dynamic_cast<engine::Armature*>(harness.findByTag(IndexScene::kLoadingTag));
    ASSERT_EQ(loading != nullptr, e.loadingAnimation);
    if (loading) {
        EXPECT_EQ(loading->getLocalZOrder(), IndexScene::kLoadingZ);
        EXPECT_EQ(loading->getPosition(), (engine::Vec2{320, 480}));
        EXPECT_EQ(loading->getAnimation().getCurrentMovementIndex(), 0);
        ASSERT_TRUE(stepUntil([&] { return loading->getAnimation().getCurrentMovementIndex() == 1; }, 120));
        // At 60 frames a second this steps 114 of the hold's 120 frames; the 12 stepped further
        // down end at 126, past the hold, when movement 2 must have begun.
        stepSeconds(IndexScene::kLoadingHoldSeconds - 0.1);
        EXPECT_EQ(loading->getAnimation().getCurrentMovementIndex(), 1) << "held for 2 s";
        EXPECT_EQ(hub()->preloader().index(), 0) << "the preload starts after the hold";
        stepSeconds(0.2);
        EXPECT_EQ(loading->getAnimation().getCurrentMovementIndex(), 2);
    }
    ASSERT_TRUE(stepUntil([this] { return hub()->isBuilt(); }));
    EXPECT_EQ(harness.findByTag(IndexScene::kLoadingTag), nullptr) << "the animation goes when the hub is built";
    engine::Node* content = scene()->getChildByTag(IndexScene::kContentTag);
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->getName(), e.content);
    EXPECT_NE(bar(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Arguments, HubEntered, ::testing::ValuesIn(kHubEntries),
                         [](const auto& info) { return std::string(info.param.name); });

// A resource tree like the game's in which one texture of the nine is missing.
class MissingSheet : public ShellTest {
protected:
    static constexpr const char* kMissing = "res/cui/newui/qitatishi.png";

    // The base fixture has already loaded the tables from the full source tree, so this tree
    // serves only what is read afterwards. harness belongs to the base, so its temporary directory
    // exists when root_ is set.
    MissingSheet() : root_(harness.tempDir() / "resources") {
        const fs::path source = STARWING_SOURCE_DIR;
        fs::create_directories(root_ / "res/cui/newui");
        // cui must be a real directory here: linked whole, it would bring the missing texture
        // along. Only its newui folder is rebuilt, entry by entry.
        for (const auto& entry : fs::directory_iterator(source / "res"))
            if (entry.path().filename() != "cui") fs::create_directory_symlink(entry.path(), root_ / "res" / entry.path().filename());
        for (const auto& entry : fs::directory_iterator(source / "res/cui/newui"))
            if (entry.path().filename() != fs::path(kMissing).filename())
                fs::create_symlink(entry.path(), root_ / "res/cui/newui" / entry.path().filename());
        engine::FileUtils::instance().setResourceRoot(root_.string());
    }

    fs::path root_;
};

TEST_F(MissingSheet, IsLoggedAndTheHubIsBuiltAllTheSame) {
    engine::test::LogRecorder log;
    // Waits for the hub to be built, so a failed sheet that held up the preload would show here.
    enterHub();
    EXPECT_TRUE(log.saw("qitatishi")) << "the missing sheet is named in the log";
    EXPECT_FALSE(engine::SpriteFrameCache::instance().isSheetLoaded(kPreloadSheets[3].frameList));
    // Index 3 is the sheet without its texture. Had the preload stopped there, the sheets from
    // index 4 on would not be loaded.
    for (size_t i = 4; i < kPreloadSheets.size(); ++i)
        EXPECT_TRUE(engine::SpriteFrameCache::instance().isSheetLoaded(kPreloadSheets[i].frameList))
            << kPreloadSheets[i].frameList << " after the missing one still loads";
    EXPECT_NE(bar(), nullptr);
    EXPECT_NE(scene()->getChildByTag(IndexScene::kContentTag), nullptr);
}

}  // namespace
}  // namespace shell_test
