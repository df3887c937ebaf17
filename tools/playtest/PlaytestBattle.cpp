#include "PlaytestBattle.h"

#include <chrono>
#include <variant>

#include "AudioUtil.h"
#include "Autopilot.h"
#include "app/GameFiles.h"
#include "app/MyApp.h"
#include "app/tables/EquipSlot.h"
#include "app/layers/battle/MainLayer.h"
#include "app/layers/battle/ResultLayerBooking.h"
#include "app/scenes/IndexScene.h"
#include "app/sprites/Player.h"
#include "app/tables/dataLevel.h"
#include "app/tables/dataUser.h"
#include "app/tables/inventory.h"
#include "engine/testing/Harness.h"

namespace playtest {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kWatchdogMinutes = 15;
constexpr int kCrowdedBy = 20;  // enemy bullets on the screen that a player calls a crowd

// The item worn in the slot becomes `item` at its level, as the hangar would leave it.
void wear(EquipSlot slot, const balance::PlaneItem& item) {
    if (inventory::slotView(slot).id != item.id) {
        EquipmentRecord record;
        record.id = item.id;
        const std::string uuid = dataUser::addEquipment(record);
        if (uuid.empty() || !inventory::equip(slot, uuid))
            throw std::runtime_error("item " + std::to_string(item.id) + " could not be worn");
    }
    inventory::slotRecords(slot).front()->level = item.level;
}

void wearItems(const balance::Plane& items) {
    wear(EquipSlot::Body, items.body);
    wear(EquipSlot::Armor, items.armor);
    wear(EquipSlot::Wingman, items.wingman);
    wear(EquipSlot::Weapon, items.weapon);
    dataUser::writePlayerData2File();
}

// A first run of the game, headless from the source tree, with the clock fixed and the tutorial steps
// past (they pause a battle for a tap).
void startGame(engine::test::Harness& harness, const BattleSetup& setup) {
    useGameResources(STARWING_SOURCE_DIR);
    harness.setClock({2026, 12, 30, 8, 0, 0});
    harness.setSeed(setup.seed);
    AudioUtil::reset();
    AudioUtil::init();
    MyApp::load();
    autopilot::setBattleTips(0);
    wearItems(setup.items);
    dataUser::increaseBoomNum(setup.bombs - dataUser::getBoomNum());
    dataUser::insertLevel(setup.level, {});  // the level panel makes the record before the battle
}

const BattleResult* hubResult(engine::test::Harness& harness) {
    auto* hub = dynamic_cast<IndexScene*>(harness.scene());
    return hub ? std::get_if<BattleResult>(&hub->arg()) : nullptr;
}

// The cost of the battle's step, timed by a timer before it and one after it (timers run in the order
// they were scheduled, and the battle schedules its step when it comes on screen).
class StepTimer {
public:
    explicit StepTimer(engine::Scheduler& scheduler) : scheduler_(scheduler) {
        scheduler_.schedule([this](double) { start_ = Clock::now(); }, 0);
    }
    void battleStarted() {
        if (!timingAfter_) scheduler_.schedule([this](double) { last_ = Clock::now() - start_; }, 0);
        timingAfter_ = true;
    }
    // The frame just stepped ran a battle step.
    void count() {
        if (!timingAfter_) return;
        const double us = std::chrono::duration<double, std::micro>(last_).count();
        total_ += us;
        worst_ = std::max(worst_, us);
        ++steps_;
    }
    double mean() const { return steps_ ? total_ / static_cast<double>(steps_) : 0; }
    double worst() const { return worst_; }

private:
    engine::Scheduler& scheduler_;
    bool timingAfter_ = false;
    Clock::time_point start_;
    Clock::duration last_{};
    double total_ = 0, worst_ = 0;
    long steps_ = 0;
};

// The battle planes made while it lives fly with every stat scaled; the items' own come back with it
// gone, however the battle ended.
struct ScaledPlane {
    explicit ScaledPlane(double factor) { setBattleStatFactor(factor); }
    ~ScaledPlane() { setBattleStatFactor(1); }
    ScaledPlane(const ScaledPlane&) = delete;
    ScaledPlane& operator=(const ScaledPlane&) = delete;
};

}  // namespace

BattleMeasure playBattle(const BattleSetup& setup) {
    BattleMeasure m;
    {
        engine::test::Harness harness;  // outlives the director's reset, as in the tests
        startGame(harness, setup);
        const ScaledPlane scaled(setup.power / setup.items.power());
        StepTimer timer(harness.director().getScheduler());
        const auto info = dataLevel::getLevelInfo(setup.level);
        MyApp::enterLoadingScene(setup.level, info ? info->enemyPower : 0);

        // A player keeps the bombs for when the plane is worn down and the screen full of bullets, boss or
        // not. A weak plane may take four times as long as the level's time and more, so the watchdog waits
        // 15 minutes of battle.
        autopilot::Autopilot pilot({.bombBosses = false,
                                    .bombCrowd = kCrowdedBy,
                                    .bombBelowHp = 0.5,
                                    .maxFrames = kWatchdogMinutes * 60 * 60});
        const MainLayer* battle = nullptr;
        std::uint64_t steps = 0;
        bool down = false;
        const auto outcome = pilot.fly(
            [&] {
                battle = autopilot::Autopilot::battleOnScreen();
                if (battle && battle->view().steps() > 0) timer.battleStarted();
                harness.stepFrames(1);
                // The battle freed in this frame is not looked at again.
                if (!battle || autopilot::Autopilot::battleOnScreen() != battle) return;
                const BattleView& view = battle->view();
                if (view.steps() > steps) timer.count();
                if (!view.victoryShown()) steps = view.steps();
                m.peakEnemyBullets = view.peaks().enemyBullets;
                m.diamonds = view.diamondCount();
                m.planePower = view.plane().getPower();
                if (const double hp = view.startHp(); hp > 0) {
                    m.lostToBullets = 100 * view.wear().bullets / hp;
                    m.lostToBeams = 100 * view.wear().beams / hp;
                    m.lostToRams = 100 * view.wear().rams / hp;
                }
                down = view.plane().isDown();
            },
            [&] { return down || hubResult(harness) != nullptr; });

        m.finished = outcome.finished;
        m.stuck = outcome.report;
        m.seconds = static_cast<double>(steps) / 60;
        m.bombsUsed = pilot.bombsUsed();
        m.meanStepUs = timer.mean();
        m.worstStepUs = timer.worst();
        if (const BattleResult* result = hubResult(harness)) {
            m.won = true;
            m.hpLeft = result->hp;
            m.stars = ResultLayer::starsFromHp(result->hp);
            m.diamonds = result->num;
        }
        engine::Director::resetInstance();
        AudioUtil::reset();
    }
    return m;
}

}  // namespace playtest
