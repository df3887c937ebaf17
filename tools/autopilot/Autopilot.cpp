#include "Autopilot.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "app/BattleEvents.h"
#include "app/layers/MainLayer.h"
#include "app/scenes/MainScene.h"
#include "engine/Director.h"
#include "engine/ui/WidgetLookup.h"

namespace autopilot {
namespace {

constexpr int kDragTouch = 7;
constexpr int kTapTouch = 6;

void sendTouch(engine::TouchPhase phase, int id, engine::Vec2 at, engine::Vec2 previous) {
    engine::Touch touch;
    touch.id = id;
    touch.location = at;
    touch.previousLocation = previous;
    touch.startLocation = previous;
    engine::Director::instance().getEventDispatcher().dispatchTouches(phase, {touch});
}

MainScene* battleScene() { return dynamic_cast<MainScene*>(engine::Director::instance().getRunningScene()); }

}  // namespace

void Autopilot::steer(const BattleView& battle) {
    ++sinceBomb_;
    const BattlePlane& plane = battle.plane();
    if (!plane.isActive() && !plane.isInvisible()) return;
    const engine::Vec2 at = plane.getPosition();
    // Under the nearest enemy that can still be hit.
    const BattleEnemy* target = nullptr;
    double best = 1e18;
    bool bossAlive = false;
    for (const BattleEnemyPtr& enemy : battle.enemies()) {
        if (!enemy->isActive() || !enemy->isVisible()) continue;
        bossAlive = bossAlive || enemy->isBoss();
        const double d = at.distance(enemy->getPos());
        if (d < best) {
            best = d;
            target = enemy.get();
        }
    }
    const engine::Vec2 wanted{target ? target->getPos().x : at.x, options_.flightHeight};
    if (!battle.isPaused()) drag(at, wanted);
    if (options_.bombBosses && bossAlive && !battle.bombActive() && !battle.isPaused() &&
        sinceBomb_ >= options_.framesBetweenBombs)
        setOffBomb();
}

// The finger stays down; when the battle has let go of the drag (a revival, a pause) it is put down
// afresh, which starts a new drag at its own point.
void Autopilot::drag(engine::Vec2 planeAt, engine::Vec2 wanted) {
    if (!fingerDown_) {
        finger_ = {320, 100};
        sendTouch(engine::TouchPhase::Began, kDragTouch, finger_, finger_);
        fingerDown_ = true;
        return;
    }
    engine::Vec2 step = wanted - planeAt;
    const double length = step.length();
    if (length > options_.maxStep) step = step * (options_.maxStep / length);
    if (length < 0.5) return;
    const engine::Vec2 previous = finger_;
    finger_ += step;
    sendTouch(engine::TouchPhase::Moved, kDragTouch, finger_, previous);
}

// With the HUD's bomb button, by a tap on it; without a HUD, straight to the battle.
void Autopilot::setOffBomb() {
    sinceBomb_ = 0;
    ++bombsUsed_;
    MainScene* scene = battleScene();
    engine::Node* button = scene && scene->hud() ? engine::ui::seekWidgetByName(scene->hud(), "Button_1") : nullptr;
    if (!button) {
        sendBattleEvent(kMainLayerEvent, {"bomb", std::nullopt});
        return;
    }
    const engine::Size size = button->getContentSize();
    const engine::Vec2 centre = button->convertToWorldSpace({size.width / 2, size.height / 2});
    sendTouch(engine::TouchPhase::Began, kTapTouch, centre, centre);
    sendTouch(engine::TouchPhase::Ended, kTapTouch, centre, centre);
}

Outcome Autopilot::fly(const std::function<void()>& stepFrame, const std::function<bool()>& done) {
    Outcome outcome;
    const MainLayer* lastBattle = nullptr;
    std::string lastSituation;
    for (frames_ = 0; frames_ < options_.maxFrames; ++frames_) {
        if (done()) {
            outcome.finished = true;
            outcome.frames = frames_;
            return outcome;
        }
        MainScene* scene = battleScene();
        if (scene && scene->battle()) {
            if (scene->battle() != lastBattle) fingerDown_ = false;
            lastBattle = scene->battle();
            steer(scene->battle()->view());
            if (frames_ % 60 == 0) lastSituation = situation(scene->battle()->view());
        }
        stepFrame();
    }
    outcome.frames = frames_;
    MainScene* scene = battleScene();
    outcome.report = "the watchdog gave up after " + std::to_string(frames_) + " frames; " +
                     (scene && scene->battle() ? situation(scene->battle()->view()) : "no battle on screen; last seen: " + lastSituation);
    return outcome;
}

std::string Autopilot::situation(const BattleView& battle) {
    std::ostringstream out;
    out << "wave " << battle.waveIndex() << " of " << battle.waveCount() << " (frame " << battle.waveFrame() << ", "
        << battle.entriesLeft() << " entries left)";
    if (battle.levelDone()) out << ", level done";
    out << "; plane hp " << battle.plane().hp() << "; alive:";
    if (battle.enemies().empty()) out << " none";
    for (const BattleEnemyPtr& e : battle.enemies())
        out << " #" << e->tag() << " id " << e->id() << " at (" << std::lround(e->getPos().x) << ", "
            << std::lround(e->getPos().y) << ")" << (e->isActive() ? "" : " down") << (e->isVisible() ? "" : " hidden") << ";";
    return out.str();
}

}  // namespace autopilot
