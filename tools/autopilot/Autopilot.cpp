#include "Autopilot.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "app/BattleEvents.h"
#include "app/layers/battle/MainLayer.h"
#include "app/scenes/MainScene.h"
#include "app/tables/dataUser.h"
#include "config.h"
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

void setBattleTips(int pending) {
    for (const auto& key : {STORED_KEY::FIGHTING_GUIDE, STORED_KEY::PROTECT_TIP, STORED_KEY::BOMB_TIP, STORED_KEY::BAO_ZOU_TIP})
        writeStoredKey(key, pending);
}

void Autopilot::steer(const BattleView& battle) {
    // A paused battle takes no input, and the player's own sense of time waits with it.
    if (battle.isPaused()) return;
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
    const double targetX = target ? target->getPos().x : at.x;
    const engine::Vec2 wanted{options_.dodge ? safestX(battle, at, targetX) : targetX, options_.flightHeight};
    drag(at, wanted, battle.isTracking());
    const bool inNeed = plane.hp() < options_.bombBelowHp * battle.startHp();
    const bool pressed = (options_.bombBosses && bossAlive) || crowded(battle, options_.bombCrowd);
    if (pressed && inNeed && !battle.bombActive() && sinceBomb_ >= options_.framesBetweenBombs) setOffBomb();
}

// The enemy bullets drawn on the screen are at least `bullets` (never with 0).
bool Autopilot::crowded(const BattleView& battle, int bullets) {
    if (bullets <= 0) return false;
    const BattleBullets& enemy = battle.enemyBullets();
    const engine::Size screen = engine::Director::instance().getVisibleSize();
    int seen = 0;
    for (size_t i = 0; i < enemy.size() && seen < bullets; ++i) {
        const engine::Vec2 at = enemy.position(i);
        seen += enemy.isActive(i) && at.x >= 0 && at.x <= screen.width && at.y >= 0 && at.y <= screen.height;
    }
    return seen >= bullets;
}

// Where to fly: under the target unless an enemy bullet would hit the plane there within the look-ahead,
// on its way across at the finger's speed; a lane with fewer and later hits wins over one closer to the
// target. A bullet hits when its centre enters the plane's box.
double Autopilot::safestX(const BattleView& battle, engine::Vec2 at, double targetX) {
    const BattleBullets& bullets = battle.enemyBullets();
    const double reach = kHitHalfBox + options_.hitMargin;
    const double height = options_.flightHeight;
    crossings_.clear();
    const int ahead = static_cast<int>(options_.lookAheadFrames);
    for (size_t i = 0; i < bullets.size(); ++i) {
        if (!bullets.isActive(i)) continue;
        const engine::Vec2 b = bullets.position(i), v = bullets.velocity(i);
        int first = ahead + 1, last = -1;
        for (int t = 1; t <= ahead; ++t) {
            if (std::abs(b.y + v.y * t - height) >= reach) continue;
            first = std::min(first, t);
            last = t;
        }
        if (last >= 0) crossings_.push_back({b, v, first, last});
    }
    // Columns to keep out of: those of the enemy beams that shine, or will once their warning is down,
    // and those under an enemy that has come down low enough to ram the plane.
    columns_.clear();
    for (const BattleEnemyPtr& e : battle.enemies()) {
        if (!e->isActive()) continue;
        if (e->getBox().minY() < height + kRamHeight)
            columns_.push_back({e->getPos().x - kRamHalfWidth, e->getPos().x + kRamHalfWidth, kRamThreat});
        for (size_t w = 0; w < e->weaponCount(); ++w) {
            const BattleEnemyPart& part = e->weapon(w);
            for (size_t b = 0; b < part.beamCount(); ++b)
                if (part.isBeamShining(b) || part.isBeamWarning(b)) {
                    const engine::Rect box = part.beamBox(b);
                    columns_.push_back({box.minX() - reach, box.maxX() + reach, kBeamThreat});
                }
        }
    }
    double bestX = targetX, bestScore = 1e18;
    for (double x = 40; x <= 600; x += 10) {
        double threat = 0;
        for (const auto& c : crossings_) {
            for (int t = c.first; t <= c.last; ++t) {
                const double planeX = at.x + std::clamp(x - at.x, -options_.maxStep * t, options_.maxStep * t);
                if (std::abs(c.from.x + c.velocity.x * t - planeX) >= reach) continue;
                threat += 1 + (options_.lookAheadFrames - t) / options_.lookAheadFrames;
                break;
            }
        }
        for (const Column& c : columns_)
            if (x > c.from && x < c.to) threat += c.threat;
        const double score = threat * 400 + std::abs(x - targetX) + 0.5 * std::abs(x - at.x);
        if (score < bestScore) {
            bestScore = score;
            bestX = x;
        }
    }
    return bestX;
}

// The finger stays down; when the battle is not following it (a touch lost in a scene's fade, a
// revival) it is put down afresh, which starts a new drag at its own point.
void Autopilot::drag(engine::Vec2 planeAt, engine::Vec2 wanted, bool tracked) {
    if (!fingerDown_ || !tracked) {
        if (fingerDown_) sendTouch(engine::TouchPhase::Ended, kDragTouch, finger_, finger_);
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
    MainScene* scene = battleScene();
    engine::Node* button = scene && scene->hud() ? engine::ui::findWidget(scene->hud(), "Button_1") : nullptr;
    if (!button) {
        ++bombsUsed_;
        sendBattleEvent(kMainLayerEvent, {"bomb", std::nullopt});
        return;
    }
    // With none left the button offers a pack for star-diamonds, which a steady player declines.
    if (dataUser::getBoomNum() < 1) return;
    ++bombsUsed_;
    const engine::Size size = button->getContentSize();
    const engine::Vec2 centre = button->toWorld({size.width / 2, size.height / 2});
    sendTouch(engine::TouchPhase::Began, kTapTouch, centre, centre);
    sendTouch(engine::TouchPhase::Ended, kTapTouch, centre, centre);
}

const MainLayer* Autopilot::battleOnScreen() {
    MainScene* scene = battleScene();
    return scene ? scene->battle() : nullptr;
}

Outcome Autopilot::fly(const std::function<void()>& stepFrame, const std::function<bool()>& done,
                       const BattleFinder& findBattle) {
    Outcome outcome;
    const MainLayer* lastBattle = nullptr;
    std::string lastSituation = "no battle seen";
    for (frames_ = 0; frames_ < options_.maxFrames; ++frames_) {
        if (done()) {
            outcome.finished = true;
            outcome.frames = frames_;
            return outcome;
        }
        if (const MainLayer* battle = findBattle()) {
            if (battle != lastBattle) fingerDown_ = false;
            lastBattle = battle;
            steer(battle->view());
            if (frames_ % 60 == 0) lastSituation = situation(battle->view());
        }
        stepFrame();
    }
    outcome.frames = frames_;
    const MainLayer* battle = findBattle();
    outcome.report = "the watchdog gave up after " + std::to_string(frames_) + " frames; " +
                     (battle ? situation(battle->view()) : "no battle on screen; last seen: " + lastSituation);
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
