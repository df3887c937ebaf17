#include "Road.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <typeinfo>
#include <iostream>
#include <stdexcept>
#include <variant>

#include "AudioUtil.h"
#include "Autopilot.h"
#include "app/GameFiles.h"
#include "app/MyApp.h"
#include "app/layers/hangar/ConsolidateLayer.h"
#include "app/layers/hangar/DepotLayer.h"
#include "app/tables/EquipSlot.h"
#include "app/layers/hangar/EquipmentLayer.h"
#include "app/layers/menus/IndexLayer.h"
#include "app/layers/menus/LevelInfoUI.h"
#include "app/layers/shop/LotteryLayer.h"
#include "app/layers/menus/MapLayer.h"
#include "app/layers/hangar/PlaneItemDialog.h"
#include "app/layers/hangar/PlaneLayer.h"
#include "app/layers/menus/PlaneShowLayer.h"
#include "app/layers/battle/ResultLayer.h"
#include "app/layers/shop/ShopLayer.h"
#include "app/layers/menus/SplashLayer.h"
#include "app/layers/shop/TaskLayer.h"
#include "app/layers/hangar/UpgradeLayer.h"
#include "app/layers/guide/GuidLayer.h"
#include "app/layers/guide/TextGuideLayer.h"
#include "app/scenes/IndexScene.h"
#include "app/scenes/LoadingScene.h"
#include "app/scenes/MainScene.h"
#include "app/tables/PlayerDataJson.h"
#include "app/tables/dataUser.h"
#include "app/tables/inventory.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/TextureCache.h"
#include "engine/testing/Harness.h"
#include "engine/testing/Screenshots.h"

namespace roadtest {
namespace {

const engine::LocalDateTime kStartClock{2026, 12, 30, 8, 0, 0};
constexpr std::uint64_t kSeed = 1;
constexpr int kScreenFrames = 900;  // a screen comes within 15 s (the hub's loading animation and hold)
constexpr int kPopInFrames = 30;    // dialogs and panels pop in within half a second
constexpr int kTries = 3;           // taps on a button before its screen counts as not reached
constexpr int kGuideTaps = 12;      // tutorial steps followed one after the other at most
constexpr int kShotInFlightFrame = 25 * 60;  // 25 s into a battle
constexpr int kGuideTouch = 5;      // the road's own finger in battle, apart from the autopilot's
constexpr int kBeamId = 4;          // 辉煌荣耀, the treasure hunt's first prize
constexpr double kRevealSeconds = 3;
const char* const kProfileFile = "data5.dat";

struct StepFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <class T>
T* findIn(engine::Node* root) {
    if (!root) return nullptr;
    if (auto* found = dynamic_cast<T*>(root)) return found;
    for (const auto& child : root->getChildren())
        if (T* found = findIn<T>(child.get())) return found;
    return nullptr;
}

// The first node of that kind showing on screen.
template <class T>
T* shownIn(engine::Node* root) {
    if (!root || !root->isVisible()) return nullptr;
    if (auto* found = dynamic_cast<T*>(root)) return found;
    for (const auto& child : root->getChildren())
        if (T* found = shownIn<T>(child.get())) return found;
    return nullptr;
}

// The game's resources and its data directory, as a launch sets them up (the stored settings read from it).
void useDataDir(const std::filesystem::path& dataDir) {
    useGameResources(STARWING_SOURCE_DIR);
    engine::FileUtils::instance().setDataDir(std::filesystem::absolute(dataDir).string());
    engine::KeyValueStore::instance().reset();
}

bool firstWinOnDisk(const std::filesystem::path& dataDir) {
    const auto text = engine::FileUtils::instance().readText((dataDir / kProfileFile).string());
    if (!text) return false;
    std::vector<std::string> problems;
    const auto profile = decodePlayerData(*text, problems);
    return profile && !profile->levels.empty() && profile->levels[0] && profile->levels[0]->total.value_or(0) >= 1;
}

class Road {
public:
    explicit Road(const RoadOptions& options) : options_(options) {
        previousSink_ = engine::setLogSink([this](engine::LogLevel level, std::string_view text) { hear(level, text); });
    }
    ~Road() { engine::setLogSink(previousSink_); }

    RoadOutcome walk();

private:
    void hear(engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Error) outcome_.errors.push_back(step_ + ": " + std::string(text));
        if (previousSink_) previousSink_(level, text);
        else std::cerr << text << "\n";
    }

    // --- the machinery ---
    void startGame();
    void step(const std::string& name, const std::function<void()>& body);
    void frame() {
        engine::TextureCache::instance().waitForAsyncLoads();
        harness_->stepFrames(1);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    engine::Scene* scene() const { return harness_->scene(); }
    IndexScene* hub() const { return dynamic_cast<IndexScene*>(scene()); }
    bool settledHub() const { return hub() && hub()->isBuilt() && !harness_->director().isChangingScene(); }
    engine::Node* content() const { return scene() ? scene()->getChildByTag(IndexScene::kContentTag) : nullptr; }
    engine::Node* topBar() const { return scene() ? scene()->getChildByTag(IndexScene::kTopBarTag) : nullptr; }
    template <class T>
    T* find() const {
        return findIn<T>(scene());
    }
    void waitUntil(const std::function<bool()>& done, const std::string& what, int maxFrames = kScreenFrames) {
        for (int i = 0; i < maxFrames && !done(); ++i) frame();
        if (!done()) throw StepFailed(what + " never came");
    }
    bool followGuide(int touch = 0);
    void followGuides();
    void tap(engine::Node* root, const char* button);
    template <class T>
    T* go(const std::function<engine::Node*()>& root, const char* button, const char* what);
    template <class T>
    void close(T* layer, const char* button);
    void shoot(const std::string& name);
    // The picture of a screen that the step leaves before it ends (an overlay it closes): the step then
    // takes no picture of where it ended.
    void shootScreen(const std::string& name) {
        shoot(name);
        stepPictured_ = true;
    }

    // --- the road ---
    void throughSplash();
    void firstRunTutorial();
    bool inBattle() const;
    void fly(int level);
    void toMapThenMenu();
    void hangarScreens();
    void hubOverlays();
    void treasureHunt();
    void showcase();
    void wearTheBeam();

    RoadOptions options_;
    RoadOutcome outcome_;
    std::string step_ = "start";
    engine::LogSink previousSink_;
    std::unique_ptr<engine::test::Harness> harness_;
    std::unique_ptr<engine::test::GlWindow> window_;
    int shots_ = 0;
    bool stepPictured_ = false;
    int uuids_ = 0;
    std::vector<std::string> battles_;
    engine::Rect lastHole_;
    int holeTaps_ = 0;
};

void Road::startGame() {
    std::error_code failed;
    std::filesystem::create_directories(options_.dataDir, failed);
    if (failed) throw StepFailed("cannot make " + options_.dataDir.string() + ": " + failed.message());
    if (std::filesystem::exists(options_.dataDir / kProfileFile))
        throw StepFailed(options_.dataDir.string() + " already holds a profile; the road starts from a fresh one");
    harness_ = std::make_unique<engine::test::Harness>();
    useDataDir(options_.dataDir);
    if (options_.stopAtSave) {
        engine::FileUtils::instance().setWriteGate(
            [left = *options_.stopAtSave](const std::string&, engine::FileUtils::WriteStage) mutable {
                if (--left == 0) std::_Exit(kStoppedAtSave);
                return true;
            });
    }
    harness_->setClock(kStartClock);
    harness_->setSeed(kSeed);
    if (options_.screenshots) {
        std::filesystem::create_directories(*options_.screenshots);
        window_ = std::make_unique<engine::test::GlWindow>();
        if (!window_->ok()) throw StepFailed("no GL window for the screenshots");
    }
    // Identifiers in a fixed sequence, so that the same road books the same profile, byte for byte.
    dataUser::setUuidSource([this] {
        char text[40];
        std::snprintf(text, sizeof text, "00000000-0000-4000-8000-%012d", ++uuids_);
        return std::string(text);
    });
    AudioUtil::reset();
    AudioUtil::init();
    MyApp::load();
}

void Road::step(const std::string& name, const std::function<void()>& body) {
    step_ = name;
    stepPictured_ = false;
    const size_t errorsBefore = outcome_.errors.size();
    body();
    if (outcome_.errors.size() > errorsBefore) throw StepFailed("error: " + outcome_.errors[errorsBefore]);
    if (!stepPictured_) shoot(name);
    outcome_.reached.push_back(name);
}

void Road::shoot(const std::string& name) {
    if (!window_) return;
    std::string file = std::to_string(++shots_);
    file.insert(0, 2 - std::min<size_t>(2, file.size()), '0');
    for (char c : name) file += c == ' ' ? '-' : c;
    const std::string path = (*options_.screenshots / (file.insert(2, "-") + ".png")).string();
    if (!engine::saveImagePng(window_->frame(), path)) throw StepFailed("cannot save the screenshot " + path);
}

// One tap on the tutorial step showing, if there is one: a text step takes a touch anywhere, a spotlight
// a touch in its hole, on what it points at.
bool Road::followGuide(int touch) {
    if (shownIn<TextGuideLayer>(scene())) {
        harness_->tap({320, 60}, touch);
        return true;
    }
    GuideLayer* spot = shownIn<GuideLayer>(scene());
    if (!spot || !spot->getStencil() || !spot->getClipper()) return false;
    const engine::Rect hole = spot->getStencil()->getBoundingBox();
    // A hole over a list (the first material to feed) holds more than one control: a tap that left the
    // spotlight where it was tries the next place in the hole, from its top left, as a player would.
    const bool same = hole == lastHole_;
    holeTaps_ = same ? holeTaps_ + 1 : 0;
    lastHole_ = hole;
    static constexpr double kAcross[] = {1.0 / 6, 3.0 / 6, 5.0 / 6};
    double fx = 0.5, fy = 0.5;
    if (holeTaps_ > 0) {
        const int place = (holeTaps_ - 1) % 9;
        fx = kAcross[place % 3];
        fy = kAcross[2 - place / 3];
    }
    harness_->tap(spot->getClipper()->toWorld(
                      {hole.origin.x + fx * hole.size.width, hole.origin.y + fy * hole.size.height}),
                  touch);
    return true;
}

void Road::followGuides() {
    for (int i = 0; i < kGuideTaps && followGuide(); ++i) frames(kPopInFrames);
}

void Road::tap(engine::Node* root, const char* button) {
    if (!root) throw StepFailed(std::string("nothing on screen holds ") + button);
    if (!harness_->tapWidget(root, button))
        throw StepFailed(std::string("no button ") + button + " on the screen showing (" + typeid(*root).name() + ")");
}

// Presses the button until what it opens is on screen. A tutorial step in the way (a text that takes the
// touch, a spotlight elsewhere) is followed before the next try.
template <class T>
T* Road::go(const std::function<engine::Node*()>& root, const char* button, const char* what) {
    auto there = [this] { return harness_->director().isChangingScene() ? nullptr : find<T>(); };
    std::string missed = std::string(button) + " did not lead to " + what;
    for (int attempt = 0; attempt < kTries && !there(); ++attempt) {
        try {
            tap(root(), button);
        } catch (const StepFailed& e) {
            missed = e.what();
        }
        for (int i = 0; i < kPopInFrames && !there(); ++i) frame();
        frames(kPopInFrames);
        if (!there()) followGuides();
    }
    if (T* reached = there()) return reached;
    throw StepFailed(missed);
}

template <class T>
void Road::close(T* layer, const char* button) {
    shootScreen(step_);
    tap(layer, button);
    waitUntil([this] { return find<T>() == nullptr; }, "the overlay's closing", kPopInFrames * 2);
}

// --- the road ---

void Road::throughSplash() {
    MyApp::run();
    waitUntil([this] { return find<SplashLayer>() && find<SplashLayer>()->isReady(); }, "the splash");
    shootScreen("splash");
    harness_->tap({320, 300});
    waitUntil([this] { return settledHub(); }, "the hub");
    if (!find<IndexLayer>()) throw StepFailed("the hub did not open on the main menu");
}

// The main menu's text and spotlight lead to the map, the map's spotlight to level 1, its panel's spotlight
// to Start: followed as they come, they end in the loading screen of level 1.
void Road::firstRunTutorial() {
    frames(kPopInFrames);
    followGuides();
    waitUntil([this] { return inBattle(); }, "the first battle at the end of the tutorial");
}

bool Road::inBattle() const { return find<LoadingScene>() || find<MainScene>(); }

// From the map: the level's panel, Start, the battle flown to its end, the result on the hub.
void Road::fly(int level) {
    if (!inBattle()) {
        if (!find<LevelInfoUI>()) {
            MapLayer* map = find<MapLayer>();
            if (!map) throw StepFailed("not on the world map");
            followGuides();
            harness_->tapNode(*map->levelNode(level));
            waitUntil([this] { return find<LevelInfoUI>() != nullptr; }, "the level's panel");
        }
        frames(kPopInFrames * 4);  // the pop-in, and the first run's spotlight on Start
        followGuides();
        if (auto* panel = find<LevelInfoUI>(); panel && !inBattle()) tap(panel->layout(), "Button_2");
    }
    waitUntil([this] { return find<MainScene>() != nullptr; }, "the battle");

    autopilot::Autopilot pilot;
    int battleFrames = 0;
    const autopilot::Outcome flown = pilot.fly(
        [this, &battleFrames] {
            if (find<MainScene>()) {
                followGuide(kGuideTouch);
                // A picture in the thick of the fight too: the step's own picture shows the result.
                if (++battleFrames == kShotInFlightFrame) shoot(step_ + " in flight");
            }
            frame();
        },
        [this] { return settledHub() && std::holds_alternative<BattleResult>(hub()->arg()); });
    if (!flown.finished) throw StepFailed("the battle never ended: " + flown.report);
    frames(kPopInFrames * 6);  // the stars come in
    const auto& result = std::get<BattleResult>(hub()->arg());
    battles_.push_back("level " + std::to_string(level) + (result.hp > 0 ? " won with " : " lost with ") +
                       std::to_string(static_cast<int>(result.hp)) + "% hp");
}

void Road::toMapThenMenu() {
    go<MapLayer>([this] { return content(); }, "Button_2", "the world map");
    frames(kPopInFrames * 4);  // the unlock animation of a first pass
    go<IndexLayer>([this] { return content(); }, "Button_1", "the main menu");
}

void Road::hangarScreens() {
    auto hangar = [this] { return content(); };
    auto dialog = [this] { return static_cast<engine::Node*>(find<PlaneItemDialog>()); };
    step("hangar", [&] { go<PlaneLayer>([this] { return content(); }, "Button_6", "the hangar"); });
    step("item picker", [&] { go<PlaneItemDialog>(hangar, "Image_8_1", "the item picker"); });
    step("strengthening", [&] { go<ConsolidateLayer>(dialog, "Button_2", "strengthening"); });
    step("advancement", [&] {
        go<PlaneLayer>(hangar, "Button_3", "the hangar");
        go<PlaneItemDialog>(hangar, "Image_8_0", "the item picker");
        go<UpgradeLayer>(dialog, "Button_3", "advancement");
    });
    step("equipment list", [&] {
        go<PlaneLayer>(hangar, "Button_3", "the hangar");
        go<PlaneItemDialog>(hangar, "Image_8", "the item picker");
        close(go<EquipmentLayer>(dialog, "Button_4", "the equipment list"), "Button_1");
        go<IndexLayer>(hangar, "Button_1", "the main menu");
    });
}

void Road::hubOverlays() {
    auto bar = [this] { return topBar(); };
    step("depot", [&] { close(go<DepotLayer>(bar, "Button_5", "the depot"), "Button_8"); });
    step("tasks", [&] { close(go<TaskLayer>(bar, "Button_3", "the tasks"), "Button_1"); });
    step("shop", [&] { close(go<ShopLayer>(bar, "Button_4", "the shop"), "Button_1"); });
}

void Road::treasureHunt() {
    LotteryLayer* hunt = go<LotteryLayer>([this] { return content(); }, "Button_7", "the treasure hunt");
    followGuides();  // the first visit's spotlight is on the draw button
    if (!hunt->hasDrawn()) tap(hunt, "Button_1");
    frames(static_cast<int>(kRevealSeconds * 60));
    if (!hunt->hasDrawn()) throw StepFailed("the free draw was not made");
    bool beam = false;
    for (const auto& record : inventory::slotRecords(EquipSlot::Body)) beam = beam || record->id == kBeamId;
    if (!beam) throw StepFailed("the free draw did not give the beam");
    shootScreen("treasure hunt reveal");
    go<IndexLayer>([this] { return content(); }, "Button_11", "the main menu");
}

// The showcase opens on its third plane; turning back past the first page leaves it.
void Road::showcase() {
    go<PlaneShowLayer>([this] { return content(); }, "Button_3", "the showcase");
    shootScreen("showcase");
    for (int turn = 0; turn < 4 && !find<IndexLayer>(); ++turn) {
        tap(content(), "Button_3");
        frames(kPopInFrames);
    }
    waitUntil([this] { return find<IndexLayer>() != nullptr; }, "the main menu after the showcase");
}

void Road::wearTheBeam() {
    auto hangar = [this] { return content(); };
    go<PlaneLayer>(hangar, "Button_6", "the hangar");
    go<PlaneItemDialog>(hangar, "Image_8_1", "the item picker");
    EquipmentLayer* list = go<EquipmentLayer>([this] { return find<PlaneItemDialog>(); }, "Button_4", "the equipment list");
    std::string uuid;
    for (const auto& record : inventory::slotRecords(EquipSlot::Body))
        if (record->id == kBeamId) uuid = record->uuid;
    engine::Node* row = harness_->findByName(uuid, list);
    if (!row) throw StepFailed("the beam has no row in the equipment list");
    tap(row, "Button_equip");
    waitUntil([this] { return find<EquipmentLayer>() == nullptr; }, "the list's closing", kPopInFrames * 2);
    frames(kPopInFrames * 2);  // the hangar's plane is rebuilt with the beam while the hub is on screen
    if (inventory::slotView(EquipSlot::Body).id != kBeamId) throw StepFailed("the beam is not worn");
    shoot("hangar with the beam");
    go<IndexLayer>(hangar, "Button_1", "the main menu");
}

RoadOutcome Road::walk() {
    try {
        step("start", [this] { startGame(); });
        step("splash", [this] { throughSplash(); });
        step("first-run tutorial", [this] { firstRunTutorial(); });
        step("level 1", [this] { fly(1); });
        if (options_.firstWinOnly) {
            step("first win on disk", [this] {
                if (!find<WinLayer>()) throw StepFailed("level 1 was not won");
                if (!firstWinOnDisk(options_.dataDir)) throw StepFailed("the win is not in the profile on disk");
            });
        } else {
            step("win screen to map and menu", [this] { toMapThenMenu(); });
            hangarScreens();
            hubOverlays();
            step("treasure hunt", [this] { treasureHunt(); });
            step("showcase", [this] { showcase(); });
            for (int level : {2, 3, 4}) {
                step("level " + std::to_string(level), [this, level] {
                    go<MapLayer>([this] { return content(); }, "Button_1", "the world map");
                    fly(level);
                });
                step("back to the main menu after level " + std::to_string(level), [this] { toMapThenMenu(); });
            }
            step("the beam worn", [this] { wearTheBeam(); });
            // The map stands on the newest level open, which a player would play next.
            step("a battle with the beam", [this] {
                MapLayer* map = go<MapLayer>([this] { return content(); }, "Button_1", "the world map");
                fly(map->progress().current.value_or(1));
            });
            step("back to the main menu", [this] { toMapThenMenu(); });
        }
        outcome_.ok = true;
    } catch (const std::exception& e) {
        outcome_.failedStep = step_;
        outcome_.failure = e.what();
    }
    outcome_.battles = battles_;
    window_.reset();
    if (harness_) {
        engine::Director::resetInstance();
        AudioUtil::reset();
        harness_.reset();
    }
    dataUser::setUuidSource({});
    return outcome_;
}

}  // namespace

std::string restartAndTell(const std::filesystem::path& dataDir) {
    if (!std::filesystem::is_directory(dataDir)) return "no data directory " + dataDir.string();
    engine::test::Harness harness;
    useDataDir(dataDir);
    harness.setClock(kStartClock);
    MyApp::load();
    const auto level = dataUser::getLevel(1);
    char text[160];
    std::snprintf(text, sizeof text, "level1 star %d total %d today %d paid %d diamonds %lld energy %lld",
                  level ? level->star : 0, level ? level->total.value_or(0) : 0, level ? level->time : 0,
                  level && level->state.value_or(false) ? 1 : 0, static_cast<long long>(dataUser::getDiamond()),
                  static_cast<long long>(dataUser::getEnergy()));
    return text;
}

RoadOutcome walkRoad(const RoadOptions& options) { return Road(options).walk(); }

}  // namespace roadtest
