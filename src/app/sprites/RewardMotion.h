#pragma once
// How a pickup moves: it rises for 30 frames where it was dropped, then a star-diamond falls ever faster
// until it leaves the screen while a power-up bounces inside it for ever; within 150 px of the plane any
// pickup is pulled in, a tenth of the gap a frame. Pure: the pickup node hands it its position and copies
// the new one back.
#include <optional>

#include "engine/Geometry.h"
#include "engine/Random.h"

// Kinds, the `rewardID` of the drop tables.
inline constexpr int R_STAR1 = 1;       // small star-diamond
inline constexpr int R_STAR2 = 2;       // medium
inline constexpr int R_STAR3 = 3;       // large
inline constexpr int R_WEAPON_UP1 = 4;  // fire level + 1
inline constexpr int R_WEAPON_UP2 = 5;  // fire level + 2
inline constexpr int R_PROTECT = 6;     // shield
inline constexpr int R_HP_UP = 7;       // repair

// States.
inline constexpr int R_STATE_FREE = 1;      // falling or bouncing
inline constexpr int R_STATE_SEEK = 2;      // pulled to the plane
inline constexpr int R_STATE_INACTIVE = 3;  // collected or gone
inline constexpr int R_STATE_WAIT = 4;      // rising after the drop

inline bool isStarReward(int kind) { return kind >= R_STAR1 && kind <= R_STAR3; }

struct RewardMotion {
    static constexpr int kWaitFrames = 30;
    static constexpr double kSeekDistance = 150;
    static constexpr double kFall = 0.15;

    RewardMotion(int kind, engine::Vec2 at) : type(kind), pos(at) {}

    // Steering before each frame's run: toward the plane's point, or, without one, released to fall or bounce.
    void setTarget(std::optional<engine::Vec2> point, engine::Random& random);
    void run(engine::Size screen, engine::Random& random);
    // Falling or bouncing on with the velocity it has, none while it still waited (the plane's destruction).
    void setFree();

    int type;
    int state = R_STATE_WAIT;
    engine::Vec2 pos;
    engine::Vec2 v;
    int wait = 0;
    bool isRun = true;  // false holds the free fall and bounce

private:
    void release(double starSpeed, engine::Random& random);
};
