/*
 * Sets up a battle, runs its frame step and turns touches into plane movement. The constructor
 * turns the level's tables into waves and drop plans, then builds the plane, the sublayers and the
 * bullet sets that the step works on. onEnter schedules battleStep and onExit takes it away.
 * Within a step, the spawner's due entries become enemies, contacts are settled, and the finished
 * actors are swept out. The pause flag and the plane's state gate both the step and the input,
 * while boss arrivals and removals run on timed actions outside the step.
 */
#include "app/layers/battle/MainLayer.h"

#include <algorithm>
#include <string>

#include "AudioUtil.h"
#include "app/BattleEvents.h"
#include "app/layers/battle/BattleCast.h"
#include "app/layers/battle/BattleSetup.h"
#include "app/layers/battle/BattleView.h"
#include "app/layers/battle/WarningLayer.h"
#include "app/layers/guide/BattleGuide.h"
#include "app/tables/dataUser.h"
#include "app/tables/firingMath.h"
#include "config.h"
#include "engine/Actions.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace {

engine::NodePtr sublayer(engine::Node& parent, int z) {
    auto layer = engine::Layer::create();
    parent.addChild(layer, z);
    return layer;
}

}  // namespace

// Gives a usable level even when rows are missing: the waves stay empty, or a drop row keeps its
// default, and the gap is only logged. Pickup kinds count from 1 but the array from 0, so kind 3
// sits in leave[2].
BattleLevel BattleLevel::fromTables(int levelId) {
    BattleLevel level;
    level.levelId = levelId;
    if (const auto row = dataLevel::getLevel(levelId))
        level.waves = row->waves;
    else
        engine::logError("battle: level " + std::to_string(levelId) + " has no waves in the level table");
    level.special = dataLevel::getSpecialWave(levelId);
    const auto leave = dataLevel::getLevelLeave(levelId);
    for (int kind = 1; kind <= kPickupKinds; ++kind) {
        // Without a leave row, each kind is looked up as child 0, so it takes the same path as a
        // kind whose child has no row.
        const int child = leave ? leave->prop(kind) : 0;
        if (const auto row = dataLevel::getLeaveChild(child))
            level.leave[kind - 1] = *row;
        else
            engine::logError("battle: level " + std::to_string(levelId) + " names no drop row for pickup kind " +
                             std::to_string(kind) + "; it drops none by plan");
    }
    return level;
}

std::shared_ptr<MainLayer> MainLayer::create(int levelId, int enemyPower) {
    return create(BattleLevel::fromTables(levelId), enemyPower, gameBattleCast());
}

std::shared_ptr<MainLayer> MainLayer::create(BattleLevel level, int enemyPower, std::shared_ptr<BattleCast> cast) {
    // The constructor uses the cast without checking it, so a null one has to be turned back here;
    // callers must expect a null layer.
    if (!cast) {
        engine::logError("battle: no actors to play level " + std::to_string(level.levelId) + " with");
        return nullptr;
    }
    return engine::make<MainLayer>(std::move(level), enemyPower, std::move(cast));
}

// The order matters: the generator is seeded before the cast and the drop plans use it, the
// entries are counted before the plans are made, and the plane exists before its hit points and
// power are read.
MainLayer::MainLayer(BattleLevel level, int enemyPower, std::shared_ptr<BattleCast> cast)
    : level_(std::move(level)), enemyPower_(enemyPower), cast_(std::move(cast)) {
    view_ = std::make_unique<BattleView>(*this);
    guideTimerNode_ = engine::Node::create();
    addChild(guideTimerNode_, kGuideTimerZ);
    guide_ = std::make_unique<BattleGuide>(*guideTimerNode_, [this](bool paused) { isPaused_ = paused; });

    // The special-wave draws come from the game's generator as it stood before the battle; every later draw
    // of the battle comes from its own, which nothing else draws from, so a pause of any length or the
    // scenery's scrolling changes nothing in it and a seed replays it.
    const std::vector<dataLevel::Wave> waves = buildBattleWaves(level_.waves, level_.special, engine::globalRandom());
    // A given seed wins over one made from the clock. Adding, removing or reordering draws after
    // this line changes what a given seed replays.
    random_.seed(engine::givenSeed().value_or(battleSeed(engine::Clock::nowSeconds())));
    cast_->drawFrom(random_);
    spawnEntries_ = countSpawnEntries(waves);
    for (int kind = 0; kind < kPickupKinds; ++kind) dropPlan_[kind] = makeDropPlan(level_.leave[kind], spawnEntries_, random_);
    spawner_ = WaveSpawner(waves);

    plane_ = cast_->createPlayer(enemyPower_);
    addChild(plane_->node(), kPlaneZ);
    // Kept as the full mark against which showVictory works out the percentage of hit points left.
    startHp_ = plane_->hp();
    installTouches();

    rewardLayer_ = sublayer(*this, kRewardZ);
    enemyLayer_ = sublayer(*this, kEnemyZ);
    playerBulletLayer_ = sublayer(*this, kPlayerBulletZ);
    enemyBulletLayer_ = sublayer(*this, kEnemyBulletZ);
    playerBullets_ = cast_->playerBullets();
    enemyBullets_ = cast_->enemyBullets();
    playerBulletLayer_->addChild(playerBullets_->node());
    enemyBulletLayer_->addChild(enemyBullets_->node());

    powerFactor_ = firingMath::enemyPowerFactor(enemyPower_, plane_->getPower());

    eventListener_ = engine::Director::instance().getEventDispatcher().addCustomEventListener(
        kMainLayerEvent, [this](engine::EventCustom& event) { onBattleEvent(event); });

    guide_->scheduleFirstBattle();
    // spawnEnemies returns early for a level that is already done, so a level without waves would
    // never start its victory count from there.
    if (spawner_.levelDone()) startVictoryCount();
}

// The director may already be gone here, hence current() and its null check. After an onExit both
// handles are empty and nothing is taken away twice.
MainLayer::~MainLayer() {
    if (engine::Director* director = engine::Director::current()) {
        if (eventListener_) director->getEventDispatcher().removeEventListener(eventListener_.get());
        if (stepHandle_) director->getScheduler().unschedule(*stepHandle_);
    }
}

// The step starts with the battle on screen, so no frame of it passes behind the fade of the scene before.
void MainLayer::onEnter() {
    engine::Layer::onEnter();
    // The check keeps a second onEnter without an onExit between from scheduling two steps a
    // frame, which would double the battle's speed.
    if (!stepHandle_) stepHandle_ = engine::Director::instance().getScheduler().schedule([this](double) { battleStep(); }, 0);
}

void MainLayer::onExit() {
    engine::Director& director = engine::Director::instance();
    if (eventListener_) director.getEventDispatcher().removeEventListener(eventListener_.get());
    eventListener_.reset();
    if (stepHandle_) director.getScheduler().unschedule(*stepHandle_);
    stepHandle_.reset();
    // The one save of the bombs and shields spent in this battle.
    dataUser::flushJson();
    engine::Layer::onExit();
}

// Enemies spawned in this frame take part in its collisions, and whatever those finish is removed
// before the peaks are noted. A held frame adds nothing to steps_.
void MainLayer::battleStep() {
    if (isPaused_ || plane_->isDown()) return;
    ++steps_;
    spawnEnemies();
    checkCollisions();
    removeInactive();
    notePeaks();
}

void MainLayer::spawnEnemies() {
    if (spawner_.levelDone()) return;
    // The vector is reused from step to step, so last frame's entries must go first or they would
    // spawn again.
    due_.clear();
    spawner_.step(due_);
    for (const WaveSpawner::Due& due : due_) {
        if (due.isBoss())
            announceBoss(due);
        else
            spawnEnemy(due);
    }
    // The count passed includes the enemies spawned just above and a dead boss that still lingers,
    // but not a boss whose warning is still showing.
    if (spawner_.advance(enemies_.size())) startVictoryCount();
}

void MainLayer::spawnEnemy(const WaveSpawner::Due& due) {
    const double hpFactor = due.hpFactor.value_or(1);
    // The power factor counts only for an entry with its own hpFactor. With hpFactor 2, no
    // bulletAttackFactor and a power factor of 1.5, the enemy gets 2 and 1.5; without hpFactor it
    // gets 1 and 1.
    const double attackFactor = due.hpFactor ? due.bulletAttackFactor.value_or(1) * powerFactor_ : 1;
    addEnemy(cast_->newEnemy(due.entry.enemyID, due.entry.positionID, hpFactor, attackFactor));
}

// The warning shows at once; the boss itself comes 4 s later, on a delay of the layer that "pause" does
// not hold, and only then leaves its wave.
void MainLayer::announceBoss(const WaveSpawner::Due& due) {
    addChild(WarningLayer::create(), kWarningZ);
    AudioUtil::playBGMusic(GAME_SOUND::GAME_BOSS_BG, true);
    // The entry is captured by value because due_ is cleared and refilled many times before the
    // delay ends.
    runAction(engine::Sequence::create(
        engine::Delay::create(kBossArrivalSeconds), engine::Call::create([this, due] {
            // A boss's attack takes the power factor even when its entry has no hpFactor, unlike
            // that of an ordinary enemy.
            addEnemy(cast_->newBoss(due.entry.enemyID, due.entry.positionID, *plane_, due.hpFactor.value_or(1),
                                    due.bulletAttackFactor.value_or(1) * powerFactor_));
            // Runs even if the boss could not be built, so its entry does not stay behind in the
            // wave.
            spawner_.removeEntry(due.entryId);
            guide_->scheduleBossTips();
        })));
}

// An enemy the actors could not build (logged by them) is left out.
void MainLayer::addEnemy(BattleEnemyPtr enemy) {
    if (!enemy) return;
    // The counter starts at 1, so the first enemy gets tag 2; onEnemyDown subtracts 1 to match it
    // with ordinal 1 of the drop plan. An enemy that was not built uses up no tag.
    const int tag = ++tagCounter_;
    enemy->setTag(tag);
    enemyLayer_->addChild(enemy->node(), tag, tag);
    // The move comes last because the lines above still use the pointer.
    enemies_.push_back(std::move(enemy));
}

void MainLayer::removeInactive() {
    std::erase_if(enemies_, [this](const BattleEnemyPtr& enemy) {
        // An inactive enemy that is not yet marked for removal stays, as a boss does between its
        // stages.
        if (enemy->isActive() || !enemy->isRemove()) return false;
        if (!enemy->isBoss()) {
            enemy->node()->removeFromParent();
            return true;
        }
        // A boss lingers 5 s after its final death, on a delay of its own started once.
        if (std::find(bossesLeaving_.begin(), bossesLeaving_.end(), enemy.get()) == bossesLeaving_.end()) {
            // This predicate meets the same dead boss again on every step of the delay; the list
            // is what stops it from starting another removal each time.
            bossesLeaving_.push_back(enemy.get());
            BattleEnemy* boss = enemy.get();
            enemy->node()->runAction(engine::Sequence::create(
                engine::Delay::create(kBossRemovalSeconds), engine::Call::create([this, boss] {
                    std::erase(bossesLeaving_, boss);
                    // The raw pointer is only compared by address here, never followed, so
                    // dropping the enemy from the list is fine at this point. RemoveSelf then
                    // takes the node off the layer.
                    std::erase_if(enemies_, [boss](const BattleEnemyPtr& e) { return e.get() == boss; });
                }),
                engine::RemoveSelf::create()));
        }
        return false;
    });
    playerBullets_->removeInactive();
    enemyBullets_->removeInactive();
    std::erase_if(pickups_, [](const BattlePickupPtr& pickup) {
        if (!pickup->isInactive()) return false;
        pickup->node()->removeFromParent();
        return true;
    });
}

void MainLayer::notePeaks() {
    peaks_.playerBullets = std::max(peaks_.playerBullets, playerBullets_->size());
    peaks_.enemyBullets = std::max(peaks_.enemyBullets, enemyBullets_->size());
    peaks_.enemies = std::max(peaks_.enemies, enemies_.size());
    peaks_.pickups = std::max(peaks_.pickups, pickups_.size());
}

void MainLayer::installTouches() {
    auto listener = engine::MultiTouchListener::create();
    listener->onTouchesBegan = [this](const std::vector<engine::Touch*>& t) { onTouches(engine::TouchPhase::Began, t); };
    listener->onTouchesMoved = [this](const std::vector<engine::Touch*>& t) { onTouches(engine::TouchPhase::Moved, t); };
    listener->onTouchesEnded = [this](const std::vector<engine::Touch*>& t) { onTouches(engine::TouchPhase::Ended, t); };
    listener->onTouchesCancelled = [this](const std::vector<engine::Touch*>& t) {
        onTouches(engine::TouchPhase::Cancelled, t);
    };
    engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, this);
}

// A burning plane cannot be steered although the battle step still runs for it.
bool MainLayer::takesInput() const { return !isPaused_ && !plane_->isDown() && !plane_->isBurning(); }

void MainLayer::onTouches(engine::TouchPhase phase, const std::vector<engine::Touch*>& touches) {
    if (touches.empty()) return;
    switch (phase) {
        case engine::TouchPhase::Began:
            // Only the first touch of the event can start a drag, and one that begins while input
            // is held is not passed on.
            if (takesInput()) drag_.began(touches.front()->id, touches.front()->location);
            break;
        case engine::TouchPhase::Moved:
            if (!takesInput()) return;
            for (const engine::Touch* touch : touches) {
                // The plane's position is read afresh for each touch, so a second touch in the
                // same event builds on the step the first one made.
                const auto step = drag_.moved(touch->id, touch->location, plane_->getPosition(), plane_->size(),
                                              engine::Director::instance().getVisibleSize());
                if (!step) continue;
                if (step->bank != 0) plane_->move(step->bank);
                plane_->node()->setPosition(step->position);
            }
            break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Cancelled:
            // Passed on even while input is held, so a finger lifted during a pause does not stay
            // registered as dragging.
            for (const engine::Touch* touch : touches) drag_.ended(touch->id);
            break;
    }
}
