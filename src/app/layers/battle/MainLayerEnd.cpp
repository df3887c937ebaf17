// The end of a battle: the count after the last wave, and the way back to the hub.
#include "app/BattleEvents.h"
#include "app/MyApp.h"
#include "app/layers/battle/MainLayer.h"

void MainLayer::startVictoryCount() {
    victoryFrames_ = 0;
    scheduleUpdate([this](double) { countVictory(); });
}

// The count runs through pauses. It does not end the battle while the plane is destroyed: it waits on
// its last frame until a revival brings the plane back, or the defeat ends the battle instead.
void MainLayer::countVictory() {
    if (defeatShown_) {
        unscheduleUpdate();
        return;
    }
    if (*victoryFrames_ < kVictoryCountFrames) ++*victoryFrames_;
    if (*victoryFrames_ < kVictoryCountFrames || plane_->hp() <= 0 || plane_->isDown()) return;
    unscheduleUpdate();
    showVictory();
    sendBattleEvent(kMainLayerUIEvent, {"gameEnd", std::nullopt});
    for (const int tag : kGunFlashTags)
        if (engine::Node* flash = plane_->node()->getChildByTag(tag)) flash->setVisible(false);
}

// The battle asks for the hub once; a later request of its own (a defeat racing a victory) is dropped.
void MainLayer::leaveBattle(BattleResult result) {
    if (leaving_) return;
    leaving_ = true;
    MyApp::enterIndexScene(result);
}
