#pragma once
// The in-battle guides plug into the battle layer here: the layer says when a guide may be due, and the
// guides decide from their stored keys what to show. Without guides the battle simply runs.
#include <functional>
#include <memory>

#include "engine/Node.h"

// What a guide may do to the battle.
class BattleGuideControl {
public:
    virtual ~BattleGuideControl() = default;
    virtual bool isPaused() const = 0;
    virtual void setPaused(bool paused) = 0;
    virtual bool isGuideWaiting() const = 0;
    virtual void setGuideWaiting(bool waiting) = 0;
    // The node whose actions hold the guide timers; "pause" suspends them.
    virtual engine::Node& guideTimerNode() = 0;
};

class BattleGuides {
public:
    virtual ~BattleGuides() = default;
    // 5 s into the battle, on the guide timers.
    virtual void firstBattle(BattleGuideControl& battle) = 0;
    // 4 s after a boss arrived, on the guide timers.
    virtual void bossArrived(BattleGuideControl& battle) = 0;
    // A pickup would take the fire level above 4.
    virtual void rampage(BattleGuideControl& battle) = 0;
    // After the battle layer has set off a bomb, or raised the shield from the HUD.
    virtual void bombUsed(BattleGuideControl& battle) = 0;
    virtual void shieldUsed(BattleGuideControl& battle) = 0;
};

using BattleGuidesFactory = std::function<std::unique_ptr<BattleGuides>()>;
