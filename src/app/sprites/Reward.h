#pragma once
// A pickup (createReward): a star-diamond of three sizes or one of four power-ups, left where an enemy or
// the plane was destroyed. The battle adds it to its pickup layer, steers it with setTarget and moves it
// with run once a frame, and calls hit when the plane collects it. Its motion is RewardMotion's.
#include <memory>
#include <optional>

#include "app/sprites/RewardMotion.h"
#include "engine/Random.h"
#include "engine/Sprite.h"

class Reward;
using RewardPtr = std::shared_ptr<Reward>;

class Reward : public engine::Sprite {
public:
    static constexpr const char* kSheet = "res/reward/reward.plist";

    Reward(double x, double y, int kind, engine::Random& random);

    // Toward the plane's point; without one, released to fall or bounce.
    void setTarget(std::optional<engine::Vec2> point);
    void setTarget(double tx, double ty) { setTarget(engine::Vec2{tx, ty}); }
    // Free to fall or bounce with the velocity it has (none while it still waits): the plane's destruction.
    void setFree();
    void run();
    // Collected: inactive and taken off its layer.
    void hit();

    int state() const { return motion_.state; }
    int type() const { return motion_.type; }
    bool isRun() const { return motion_.isRun; }
    void setIsRun(bool run) { motion_.isRun = run; }
    const RewardMotion& motion() const { return motion_; }

private:
    RewardMotion motion_;
    engine::Random& random_;
};

// A pickup of `kind` (R_STAR1 .. R_HP_UP) at (x, y), waiting to rise, not yet attached. Its random turn
// and sideways direction come from `random` (the battle's generator). An unknown kind is logged and
// gives a small star-diamond.
RewardPtr createReward(double x, double y, int kind, engine::Random& random);
RewardPtr createReward(double x, double y, int kind);
