#pragma once
// Plays a battle as a steady player would, for tests, benchmarks and playtests: a finger held down drags
// the plane under the nearest enemy, low on the screen, away from the bullets that would reach it within
// half a second, and a bomb goes off when the plane is in need (by default, whenever a boss is on the
// field), no bomb is working and the player has one left (under the HUD; a battle without it has as many
// as it asks for). A paused battle gets nothing. A watchdog ends a run that takes too long and says where
// it stuck.
#include <functional>
#include <string>
#include <vector>

#include "app/layers/battle/BattleView.h"
#include "engine/Geometry.h"

class MainLayer;

namespace autopilot {

// The battle's tutorial tips (the fighting guide and the shield, bomb and rampage tips) all left to come
// (1) or all seen (0). A tip stops the battle for a tap, so a run the autopilot flies on its own wants 0.
void setBattleTips(int pending);

struct Options {
    double flightHeight = 200;  // where the plane flies, in design px from the bottom
    double maxStep = 14;        // the finger's longest move in a frame
    bool dodge = true;          // keeps out of the lanes where enemy bullets come down
    double lookAheadFrames = 30;  // bullets that would hit the plane sooner count
    double hitMargin = 6;         // kept clear around the plane's box
    // A bomb goes off while a boss is on the field, or while at least `bombCrowd` enemy bullets are on
    // the screen (0: never for the bullets alone).
    bool bombBosses = true;
    int bombCrowd = 0;
    // A bomb only once the plane's hit points are below this share of its start (1: at once).
    double bombBelowHp = 1;
    int framesBetweenBombs = 90;
    // The watchdog: frames a run may take before it is given up (6 minutes of battle).
    int maxFrames = 6 * 60 * 60;
};

struct Outcome {
    bool finished = false;  // done() came true before the watchdog
    int frames = 0;
    std::string report;  // where the battle stood when the watchdog gave up
};

class Autopilot {
public:
    explicit Autopilot(Options options = {}) : options_(options) {}

    // One frame of play for the battle on screen; call it before each frame is stepped.
    void steer(const BattleView& battle);
    // The battle to steer now, or null; by default that of the battle scene on screen.
    using BattleFinder = std::function<const MainLayer*()>;
    static const MainLayer* battleOnScreen();

    // Steps frames (through stepFrame) until done() holds or the watchdog runs out, steering every
    // battle that comes up on the way.
    Outcome fly(const std::function<void()>& stepFrame, const std::function<bool()>& done,
                const BattleFinder& findBattle = battleOnScreen);

    // "wave 2 of 5 (frame 312, 1 entry left); alive: #4 id 1003 at (320, 700), ..."
    static std::string situation(const BattleView& battle);

    int bombsUsed() const { return bombsUsed_; }

private:
    double safestX(const BattleView& battle, engine::Vec2 at, double targetX);
    void drag(engine::Vec2 planeAt, engine::Vec2 wanted, bool tracked);
    void setOffBomb();
    static bool crowded(const BattleView& battle, int bullets);

    static constexpr double kHitHalfBox = 15;  // the plane's hit box is 30 x 30
    struct Crossing {
        engine::Vec2 from, velocity;
        int first = 0, last = 0;  // the frames in which the bullet is level with the plane
    };

    Options options_;
    // Threats against a bullet's hit (1 to 2): a beam's column, and the column under a low enemy.
    static constexpr double kBeamThreat = 8;
    static constexpr double kRamThreat = 5, kRamHeight = 120, kRamHalfWidth = 80;
    struct Column {
        double from = 0, to = 0, threat = 0;
    };
    std::vector<Crossing> crossings_;  // reused from frame to frame
    std::vector<Column> columns_;
    bool fingerDown_ = false;
    engine::Vec2 finger_;
    int sinceBomb_ = 1 << 20;
    int bombsUsed_ = 0;
    int frames_ = 0;
};

}  // namespace autopilot
