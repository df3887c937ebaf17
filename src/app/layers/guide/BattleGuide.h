#pragma once
// The tutorial steps of a battle, owned by the battle layer: the first-battle text step 5 s after the
// battle starts, the shield and bomb tips 4 s after a boss arrives (each waits, with the battle paused,
// until its button is pressed under a spotlight), the bomb tip's second form 5 s after the shield tip
// ended, and the rampage tip at the first fire-level overflow. Each step is shown once ever: its key in
// the key-value store goes from 1 to 0 (STORED_KEY::FIGHTING_GUIDE, PROTECT_TIP, BOMB_TIP, BAO_ZOU_TIP).
//
// The timers are actions of the battle layer's guide timer node, so pausing that node holds them. The
// overlays go on the running scene (the battle scene); the spotlights are the HUD's (MainLayerUI.h).
#include <functional>

#include "engine/Node.h"

class BattleGuide {
public:
    static constexpr double kFirstBattleDelay = 5;
    static constexpr double kBossTipDelay = 4;
    static constexpr double kSecondBombTipDelay = 5;
    static constexpr double kRampageTipDelay = 1;
    static constexpr int kTextZ = 987654;
    static constexpr int kShieldTipTag = 123963;
    static constexpr int kBombTipTag = 123969;
    static constexpr int kRampageZ = 123456;
    static constexpr int kRampageTag = 654321;
    static constexpr double kBubbleWidthShare = 0.7;
    static constexpr double kBubbleDrop = 100;  // below the screen's centre
    static constexpr double kFirstBattleHeight = 300;
    static constexpr double kBossTipHeight = 220;
    static constexpr double kRampageHeight = 190;

    // timerNode: the battle layer's guide timer node; setPaused sets the battle layer's isPaused.
    BattleGuide(engine::Node& timerNode, std::function<void(bool)> setPaused);

    // When the battle layer is built: drops every pending step, then the first-battle step after 5 s.
    void scheduleFirstBattle();
    // Right after a boss was added: the shield tip (or else the bomb tip) after 4 s.
    void scheduleBossTips();
    // The battle heard "bomb" / "shield": a waiting tip ends, or the tip's key is spent.
    void onBomb();
    void onShield();
    // A power-up would take the fire level above 4.
    void onRampage();

    // A shield or bomb tip waits for its button.
    bool isWaiting() const { return waiting_; }

private:
    void showFirstBattle();
    void showBossTip();
    void showSecondBombTip();
    void showRampageTip();
    void after(double seconds, void (BattleGuide::*step)());

    engine::Node& timerNode_;
    std::function<void(bool)> setPaused_;
    bool waiting_ = false;
};
