// The "MainLayer" event: what the HUD, the dialogs and the plane ask of the battle.
#include <string>

#include "AudioUtil.h"
#include "app/BattleEvents.h"
#include "app/layers/battle/BattleSprites.h"
#include "app/layers/battle/MainLayer.h"
#include "app/layers/guide/BattleGuide.h"
#include "config.h"
#include "engine/Actions.h"
#include "engine/Animate.h"
#include "engine/AnimationCache.h"
#include "engine/Director.h"
#include "engine/Log.h"

void MainLayer::onBattleEvent(const engine::EventCustom& event) {
    const BattleEvent* message = battleEventOf(event);
    if (!message) {
        engine::logError("battle: a \"MainLayer\" event came without its message");
        return;
    }
    const std::string& type = message->type;
    if (type == "pause") {
        isPaused_ = true;
        guideTimerNode_->pause();
    } else if (type == "continue") {
        isPaused_ = false;
        guideTimerNode_->resume();
    } else if (type == "bomb") {
        setOffBomb();
    } else if (type == "shield") {
        raiseShield();
    } else if (type == "clearEnemyAttack") {
        clearEnemyAttack();
    } else if (type == "cbtLife") {
        plane_->cbtLife();
        drag_.stop();
    } else if (type == "dead") {
        showDefeat();
    } else {
        engine::logError("battle: unknown \"MainLayer\" event type \"" + type + "\"");
    }
}

// Enemy fire stops for 1 s; each ceasefire keeps its own timer, so the first to run out ends it.
void MainLayer::ceasefire() {
    enemyFireEnabled_ = false;
    runAction(engine::Sequence::create(engine::Delay::create(kCeasefireSeconds),
                                       engine::Call::create([this] { enemyFireEnabled_ = true; })));
}

// A second of bomb damage on every enemy and a burst of every enemy bullet that moves, under the blast.
void MainLayer::setOffBomb() {
    AudioUtil::playEffect(GAME_SOUND::LIGHTBOOM_EFFECT);
    showFloatText("xingkonghedan.png");
    const engine::Size screen = engine::Director::instance().getVisibleSize();
    auto blast = battleSprite("bb2_1.png");
    blast->setPosition(screen.width / 2, screen.height / 2);
    blast->setScale(4);
    addChild(blast, kBlastZ);
    // The bomb's second runs on the blast, which stays at least that long.
    auto bombOver = engine::Sequence::create(engine::Delay::create(kBombSeconds),
                                             engine::Call::create([this] { bombActive_ = false; }));
    const auto animation = engine::AnimationCache::instance().getAnimation("bb2");
    if (animation && animation->getDuration() >= kBombSeconds) {
        blast->runAction(engine::Sequence::create(engine::Animate::create(animation), engine::RemoveSelf::create()));
        blast->runAction(bombOver);
    } else {
        blast->runAction(engine::Sequence::create(bombOver, engine::RemoveSelf::create()));
    }
    bombActive_ = true;
    ceasefire();
    guide_->onBomb();
}

// The HUD's shield lasts twice a picked-up one.
void MainLayer::raiseShield() {
    AudioUtil::playEffect(GAME_SOUND::REWARD_EFFECT);
    showFloatText("chaojihudu.png");
    plane_->getReward(R_PROTECT);
    plane_->setProtectTime(kHudShieldClock);
    guide_->onShield();
}

// The shield's burst: enemy fire stops for 1 s and every enemy bullet fades away.
void MainLayer::clearEnemyAttack() {
    ceasefire();
    for (size_t i = 0; i < enemyBullets_->size(); ++i) enemyBullets_->invisible(i);
    AudioUtil::playEffect(GAME_SOUND::SHEILD_LOSE_EFFECT);
}
