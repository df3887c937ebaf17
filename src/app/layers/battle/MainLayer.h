#pragma once
// The battle layer: the plane, the enemies, both sides' bullets and the pickups of one level. Every frame
// it spawns the waves' entries that are due, lets everything fire and move and settles every contact in a
// fixed order, then takes away what is finished. It ends the level in a victory or a defeat and hands the
// outcome to the hub; leaving it saves the profile.
//
// Battle time counts frames: one battle step per frame. The step is held while the battle is paused or
// the plane is down; timed actions, the victory count and the scrolling go on regardless.
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "app/layers/battle/BattleActors.h"
#include "app/layers/battle/DropPlan.h"
#include "app/layers/battle/PlaneDrag.h"
#include "app/layers/battle/WaveSpawner.h"
#include "app/scenes/BattleResult.h"
#include "app/tables/dataLevel.h"
#include "engine/Event.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"

class BattleView;

// The level as the battle reads it from the tables.
struct BattleLevel {
    int levelId = 0;
    std::vector<dataLevel::Wave> waves;
    std::optional<dataLevel::SpecialWaveRow> special;
    std::array<dataLevel::LeaveChildRow, kPickupKinds> leave{};  // by pickup kind 1..7
    // A level the tables lack gives no waves (logged): the battle is won at once.
    static BattleLevel fromTables(int levelId);
};

// The most of each kind alive at once over the battle.
struct BattlePeaks {
    size_t playerBullets = 0, enemyBullets = 0, enemies = 0, pickups = 0;
};

// What took the plane's hit points over the battle, so a level that wears the plane down can be told apart
// by its bullets, its beams or its rams.
enum class PlaneHitBy { Bullet, Beam, Ram };
struct PlaneWear {
    double bullets = 0, beams = 0, rams = 0;  // hit points lost
    double& of(PlaneHitBy by) { return by == PlaneHitBy::Bullet ? bullets : by == PlaneHitBy::Beam ? beams : rams; }
};

class BattleGuide;

class MainLayer : public engine::Layer {
public:
    // Children of the battle layer.
    static constexpr int kGuideTimerZ = 0;
    static constexpr int kEnemyZ = 0;
    static constexpr int kPlaneZ = 1;
    static constexpr int kRewardZ = 2;
    static constexpr int kPlayerBulletZ = 3;
    static constexpr int kEnemyBulletZ = 4;
    static constexpr int kBannerZ = 10;
    static constexpr int kWarningZ = 50;
    static constexpr int kFloatZ = 100;
    static constexpr int kBlastZ = 0;

    static constexpr double kNearestBound = 1140;
    static constexpr double kBossArrivalSeconds = 4;
    static constexpr double kBossRemovalSeconds = 5;
    static constexpr int kVictoryCountFrames = 180;
    static constexpr double kBombSeconds = 1;
    static constexpr double kCeasefireSeconds = 1;
    static constexpr int kHudShieldClock = -300;
    static constexpr int kGunFlashTags[2] = {100, 101};

    MainLayer(BattleLevel level, int enemyPower, std::shared_ptr<BattleCast> cast);
    // The battle of the level with the game's own actors.
    static std::shared_ptr<MainLayer> create(int levelId, int enemyPower);
    static std::shared_ptr<MainLayer> create(BattleLevel level, int enemyPower, std::shared_ptr<BattleCast> cast);
    ~MainLayer() override;

    // What tests, the autopilot and the benchmarks may read.
    const BattleView& view() const { return *view_; }
    int levelId() const { return level_.levelId; }

    void onEnter() override;
    void onExit() override;

private:
    friend class BattleView;

    enum class PickupBanner { Rampage, LevelUp, HitPoints, Shield };

    // --- the step ---
    void battleStep();
    void spawnEnemies();
    void spawnEnemy(const WaveSpawner::Due& due);
    void announceBoss(const WaveSpawner::Due& due);
    void addEnemy(BattleEnemyPtr enemy);
    void checkCollisions();
    void passEnemies(const engine::Rect& planeBox, engine::Vec2 planePos);
    void passEnemyBullets(const engine::Rect& planeBox, engine::Vec2 planePos);
    void passPlayerBullets(std::optional<engine::Vec2> aim);
    void passPickups(const engine::Rect& planeBox, engine::Vec2 planePos);
    void passPlayerBeams();
    void hitPlane(double damage, PlaneHitBy by);
    void hitEnemy(BattleEnemyPart& part, double damage);
    void removeInactive();
    void notePeaks();

    // --- kills and drops ---
    void onEnemyDown(BattleEnemyPart& enemy);
    void onPlayerDown();
    void bossShower(engine::Vec2 at, int bossId);
    BattlePickup& dropPickup(engine::Vec2 at, int kind);
    BattlePickup& addPickup(BattlePickupPtr pickup, int z);
    void takePickup(BattlePickup& pickup);
    void showPickupBanner(PickupBanner banner);
    void showFloatText(const char* frame);

    // --- input and events ---
    void installTouches();
    void onTouches(engine::TouchPhase phase, const std::vector<engine::Touch*>& touches);
    bool takesInput() const;
    void onBattleEvent(const engine::EventCustom& event);
    void setOffBomb();
    void raiseShield();
    void clearEnemyAttack();
    void ceasefire();

    // --- the end ---
    void startVictoryCount();
    void countVictory();
    void showVictory();
    void showDefeat();
    void leaveBattle(BattleResult result);

    BattleLevel level_;
    int enemyPower_;
    std::shared_ptr<BattleCast> cast_;
    engine::Random random_;  // the battle's own: every draw after the set-up, and nothing else's
    std::unique_ptr<BattleGuide> guide_;
    std::unique_ptr<BattleView> view_;

    engine::NodePtr guideTimerNode_;
    engine::NodePtr enemyLayer_, rewardLayer_, playerBulletLayer_, enemyBulletLayer_;
    BattlePlanePtr plane_;
    std::unique_ptr<BattleBullets> playerBullets_, enemyBullets_;
    std::vector<BattleEnemyPtr> enemies_;  // in the order they were added
    std::vector<BattlePickupPtr> pickups_;

    WaveSpawner spawner_;
    std::array<DropPlan, kPickupKinds> dropPlan_;
    int spawnEntries_ = 0;
    int tagCounter_ = 1;
    double powerFactor_ = 1;
    double startHp_ = 0;
    int diamondCount_ = 0;
    bool isPaused_ = false;
    bool enemyFireEnabled_ = true;
    bool bombActive_ = false;
    PlaneDrag drag_;

    std::optional<int> victoryFrames_;  // counting once the level is done
    bool victoryShown_ = false;
    bool defeatShown_ = false;
    bool leaving_ = false;
    std::vector<BattleEnemy*> bossesLeaving_;  // removal delay started

    // Scratch, reused every step so a steady frame allocates nothing.
    std::vector<WaveSpawner::Due> due_;
    std::vector<engine::Rect> enemyBoxes_;  // one per enemy, taken before it moves
    BattleEnemy* nearest_ = nullptr;        // of this pass
    BattlePeaks peaks_;
    PlaneWear wear_;
    uint64_t steps_ = 0;

    std::optional<engine::Scheduler::Handle> stepHandle_;
    std::shared_ptr<engine::CustomListener> eventListener_;
};
