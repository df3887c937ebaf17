// Kills and drops: what falls from an enemy that goes down, the boss's star-diamond shower, what the plane
// leaves behind when it is destroyed, and what a pickup does when the plane takes it.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "AudioUtil.h"
#include "app/BattleEvents.h"
#include "app/layers/battle/MainLayer.h"
#include "app/layers/guide/BattleGuide.h"
#include "app/tables/dataBoss.h"
#include "config.h"
#include "engine/Actions.h"
#include "engine/Random.h"
#include "engine/Sprite.h"

namespace {

// This table and the next are indexed by kind - 1, so the three star kinds must stay 1 to 3 in a
// row.
constexpr int kStarValue[3] = {1, 5, 20};
constexpr double kShowerScale[3] = {0.8, 1.3, 2};
constexpr double kShowerStep = 0.2;
constexpr double kShowerLongestWait = 3;

int randInt(engine::Random& random, int lo, int hi) { return static_cast<int>(random.randInt(lo, hi)); }

}  // namespace

// Runs each time an enemy goes down, so once per stage for a boss. The position and tag are taken
// first, and the drops are made before reactivate brings a boss back for its next stage.
void MainLayer::onEnemyDown(BattleEnemyPart& enemy) {
    const engine::Vec2 at = enemy.getPos();
    const int tag = enemy.tag();
    if (enemy.isBoss() && enemy.isRemove()) bossShower(at, enemy.id());
    // A boss keeps its tag through both stages, so its planned drops fall at the end of each.
    for (int kind = 1; kind <= kPickupKinds; ++kind)
        for (const DropPlanEntry& entry : dropPlan_[kind - 1])
            if (entry.ordinal == tag - 1)
                for (int n = 0; n < entry.count; ++n) dropPickup(at, kind);
    // Each listed drop makes its own draw, so one enemy may leave several of these or none.
    for (const dataEnemy::Drop& drop : enemy.leave())
        if (random_.rand01() < drop.rewardProbability) dropPickup(at, drop.rewardID);
    if (enemy.isDisappear())
        for (size_t i = 0; i < enemyBullets_->size(); ++i)
            if (enemyBullets_->isActive(i) && enemyBullets_->ownerTag(i) == tag) enemyBullets_->invisible(i);
    if (!enemy.isRemove()) enemy.reactivate();
    AudioUtil::playEffect(GAME_SOUND::BOOM_EFFECT);
}

// The reference is to the pickup itself, not to its slot in the vector, so it stays good when
// pickups_ grows. It lasts only as long as the pickup is held.
BattlePickup& MainLayer::addPickup(BattlePickupPtr pickup, int z) {
    rewardLayer_->addChild(pickup->node(), z);
    pickups_.push_back(std::move(pickup));
    return *pickups_.back();
}

// A drop lands at a whole angle and a whole distance up to 100 px from where the enemy went down.
BattlePickup& MainLayer::dropPickup(engine::Vec2 at, int kind) {
    const double angle = randInt(random_, 0, 360) * std::numbers::pi / 180;
    const double distance = randInt(random_, 0, 100);
    // Angle 0 points straight up and 90 to the right, so 90 degrees at a distance of 50 lands 50
    // px to the right.
    const engine::Vec2 place{at.x + distance * std::sin(angle), at.y + distance * std::cos(angle)};
    return addPickup(cast_->createReward(place, kind), 0);
}

void MainLayer::bossShower(engine::Vec2 at, int bossId) {
    for (int kind = R_STAR1; kind <= R_STAR3; ++kind) {
        const int stars = dataBoss::dataRewardData(bossId, kind);
        for (int i = 1; i <= stars; ++i) {
            // The first star waits 0.2 s and the tenth 2 s; from the fifteenth on all wait 3 s.
            // Each kind counts from 1 again, so the three kinds burst out together.
            const double wait = std::min(kShowerStep * i, kShowerLongestWait);
            const int u = randInt(random_, 0, 40);
            const int v = randInt(random_, 0, 40);
            BattlePickup& star = addPickup(cast_->createReward({at.x + 20 - u, at.y + 20 - v}, kind), 100 - i);
            // Held still while its actions throw it out; the last action of the sequence sets it
            // running.
            star.setRunning(false);
            engine::NodePtr node = star.node();
            node->setScale(0);
            const double hundredths = randInt(random_, 1, 10) / 100.0;
            // Between 200 px to the right and 200 px to the left.
            const double sideways = 200 - randInt(random_, 0, 400);
            // Taken straight after addPickup, while this star is still the last one. The weak
            // pointer lets the action end quietly if the pickup has been removed by then.
            std::weak_ptr<BattlePickup> held = pickups_.back();
            node->runAction(engine::Sequence::create(
                engine::Delay::create(wait + hundredths),
                engine::Call::create([node] { node->setScale(0.5); }),
                engine::Spawn::create(engine::JumpBy::create(0.5, {sideways, 0}, 100, 1),
                                      engine::ScaleTo::create(0.5, kShowerScale[kind - 1])),
                engine::Call::create([held] {
                    if (auto pickup = held.lock()) pickup->setRunning(true);
                })));
        }
    }
}

void MainLayer::onPlayerDown() {
    for (size_t i = 0; i < playerBullets_->size(); ++i)
        if (playerBullets_->isActive(i)) playerBullets_->invisible(i);
    const engine::Vec2 at = plane_->getPosition();
    dropPickup(at, R_PROTECT);
    for (int n = 0; n < 4; ++n) dropPickup(at, R_WEAPON_UP1);
    // The step stops once the plane is down, so the pickups are freed and set running here. The
    // loop follows the drops above so that those five are included.
    for (size_t i = 0; i < pickups_.size(); ++i) {
        BattlePickup& pickup = *pickups_[i];
        if (pickup.isInactive()) continue;
        pickup.setFree();
        pickup.run();
    }
    sendBattleEvent(kMainLayerUIEvent, {"dead", std::nullopt});
}

void MainLayer::takePickup(BattlePickup& pickup) {
    const int kind = pickup.kind();
    if (kind >= R_STAR1 && kind <= R_STAR3) {
        // The event carries the new total, not the gain: with 7 diamonds, a second-kind star adds
        // 5 and sends 12. Stars return here and never reach the plane's getReward.
        diamondCount_ += kStarValue[kind - 1];
        sendBattleEvent(kMainLayerUIEvent, {"diamond", static_cast<double>(diamondCount_)});
        AudioUtil::playEffect(GAME_SOUND::GET_DIAMOND_EFFECT);
        return;
    }
    if (kind == R_WEAPON_UP1 || kind == R_WEAPON_UP2) {
        // Works out the level the pickup will lead to, so it must be read before getReward below.
        // From level 3, one step gives 4 and the level-up banner, while two steps give 5 and the
        // rampage.
        const int level = plane_->getLevel() + (kind == R_WEAPON_UP1 ? 1 : 2);
        showPickupBanner(level > 4 ? PickupBanner::Rampage : PickupBanner::LevelUp);
        if (level > 4) {
            AudioUtil::playEffect(GAME_SOUND::POWERFULL_EFFECT);
            guide_->onRampage();
        } else {
            AudioUtil::playEffect(GAME_SOUND::LEVEL_UP_EFFECT);
        }
    } else if (kind == R_HP_UP || kind == R_PROTECT) {
        showPickupBanner(kind == R_HP_UP ? PickupBanner::HitPoints : PickupBanner::Shield);
        AudioUtil::playEffect(GAME_SOUND::REWARD_EFFECT);
    }
    // Kinds without a banner or sound above still reach the plane here.
    plane_->getReward(kind);
}
