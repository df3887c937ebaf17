/*
 * Forwards each question to the battle layer the view refers to, mostly to its fields and, for the
 * wave clock, to its spawner. Nothing is cached here, so two calls with a battle step between them
 * may disagree. The view holds a plain reference and must not outlive its battle.
 */
#include "app/layers/battle/BattleView.h"

#include "app/layers/battle/MainLayer.h"

const BattlePlane& BattleView::plane() const { return *battle_.plane_; }
// The span covers the battle's own list without copying it; once actors are added or removed, an
// earlier span may dangle, so fetch it again after a step.
std::span<const BattleEnemyPtr> BattleView::enemies() const { return battle_.enemies_; }
std::span<const BattlePickupPtr> BattleView::pickups() const { return battle_.pickups_; }
const BattleBullets& BattleView::playerBullets() const { return *battle_.playerBullets_; }
const BattleBullets& BattleView::enemyBullets() const { return *battle_.enemyBullets_; }
int BattleView::levelId() const { return battle_.level_.levelId; }
int BattleView::waveIndex() const { return battle_.spawner_.waveIndex(); }
int BattleView::waveFrame() const { return battle_.spawner_.waveFrame(); }
int BattleView::waveCount() const { return battle_.spawner_.waveCount(); }
int BattleView::entriesLeft() const { return battle_.spawner_.entriesLeft(); }
int BattleView::spawnEntries() const { return battle_.spawnEntries_; }
int BattleView::tagCounter() const { return battle_.tagCounter_; }
bool BattleView::levelDone() const { return battle_.spawner_.levelDone(); }
// An empty optional differs from a count of 0, so test for a value before reading it.
std::optional<int> BattleView::victoryFrames() const { return battle_.victoryFrames_; }
bool BattleView::victoryShown() const { return battle_.victoryShown_; }
bool BattleView::defeatShown() const { return battle_.defeatShown_; }
int BattleView::diamondCount() const { return battle_.diamondCount_; }
double BattleView::startHp() const { return battle_.startHp_; }
double BattleView::powerFactor() const { return battle_.powerFactor_; }
const std::array<DropPlan, kPickupKinds>& BattleView::dropPlan() const { return battle_.dropPlan_; }
bool BattleView::isPaused() const { return battle_.isPaused_; }
bool BattleView::bombActive() const { return battle_.bombActive_; }
bool BattleView::enemyFireEnabled() const { return battle_.enemyFireEnabled_; }
bool BattleView::isTracking() const { return battle_.drag_.isTracking(); }
const BattlePeaks& BattleView::peaks() const { return battle_.peaks_; }
const PlaneWear& BattleView::wear() const { return battle_.wear_; }
uint64_t BattleView::steps() const { return battle_.steps_; }
