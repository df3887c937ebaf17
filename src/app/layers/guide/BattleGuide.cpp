/*
 * Runs tutorial steps as delayed calls that pause the battle, put an overlay on the running scene
 * and resume play once the player responds. For the first-battle, shield and bomb steps the stored
 * key is read when the timer fires, not when the step is scheduled. The first-battle and rampage
 * texts end on a tap; the shield and bomb tips go on to a HUD spotlight and hold the battle, with
 * waiting_ set, until onShield or onBomb hears the button. A tip's key therefore has to be 0
 * before that press, or the press counts as an early use and does not resume the battle.
 */
#include "app/layers/guide/BattleGuide.h"

#include "app/layers/battle/MainLayerUI.h"
#include "app/layers/guide/TextGuideLayer.h"
#include "config.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/SpriteFrameCache.h"

namespace {

engine::Scene* battleScene() { return engine::Director::instance().getRunningScene(); }

// Null when there is no running scene, or when the tagged child is absent or of another type; the
// tips then skip the spotlight.
MainLayerUILayer* hud() {
    engine::Scene* scene = battleScene();
    return scene ? dynamic_cast<MainLayerUILayer*>(scene->getChildByTag(MainLayerUI::kTag)) : nullptr;
}

void removeFromBattleScene(int tag) {
    if (engine::Scene* scene = battleScene()) scene->removeChildByTag(tag);
}

bool pending(const StoredIntKey& key) { return readStoredKey(key) == 1; }

// A text step on the battle scene, its bubble below the centre, 70 % of the screen wide. The callback gets
// the step itself (the step owns the callback, so it outlives the call).
void showText(const char* text, double height, int z, int tag, bool withPlayer,
              std::function<void(TextGuideLayer&)> callback) {
    engine::Scene* scene = battleScene();
    if (!scene) return;
    const engine::Size screen = engine::Director::instance().getVisibleSize();
    const engine::Vec2 at{screen.width / 2, screen.height / 2 - BattleGuide::kBubbleDrop};
    const engine::Size size{screen.width * BattleGuide::kBubbleWidthShare, height};
    auto guide = TextGuideLayer::create();
    scene->addChild(guide, z, tag);
    // Captured as a raw pointer: a shared one inside the step's own callback would form a cycle
    // and keep the step alive.
    TextGuideLayer::Callback done = [step = guide.get(), callback = std::move(callback)] { callback(*step); };
    if (withPlayer)
        guide->showTextGuideLayerWithPlayer(text, at, size, std::move(done));
    else
        guide->showTextGuideLayer(text, at, size, std::move(done));
}

}  // namespace

BattleGuide::BattleGuide(engine::Node& timerNode, std::function<void(bool)> setPaused)
    : timerNode_(timerNode), setPaused_(std::move(setPaused)) {}

// The action holds a plain pointer to this guide, so the guide has to outlive whatever still runs
// on the timer node.
void BattleGuide::after(double seconds, void (BattleGuide::*step)()) {
    timerNode_.runAction(engine::Sequence::create(engine::Delay::create(seconds),
                                                  engine::Call::create([this, step] { (this->*step)(); })));
}

void BattleGuide::scheduleFirstBattle() {
    timerNode_.stopAllActions();
    after(kFirstBattleDelay, &BattleGuide::showFirstBattle);
}

void BattleGuide::scheduleBossTips() { after(kBossTipDelay, &BattleGuide::showBossTip); }

void BattleGuide::showFirstBattle() {
    // Loaded ahead of the key check, so it also happens in battles where the first step was
    // already seen.
    engine::SpriteFrameCache::instance().loadSheet(GAME_IMAGE::GUIDE_FILE);
    if (!pending(STORED_KEY::FIGHTING_GUIDE)) return;
    setPaused_(true);
    showText(GAME_GUIDE_TEXT::TEXT_3, kFirstBattleHeight, kTextZ, engine::kInvalidTag, true,
             [this](TextGuideLayer& step) {
                 step.removeFromParent();
                 writeStoredKey(STORED_KEY::FIGHTING_GUIDE, 0);
                 setPaused_(false);
             });
}

// The shield goes first. With both keys at 1 its tip shows now and the bomb tip follows through
// onShield; with only BOMB_TIP at 1 the bomb tip shows at once; with both at 0 the battle is not
// paused.
void BattleGuide::showBossTip() {
    const bool shieldTip = pending(STORED_KEY::PROTECT_TIP);
    if (!shieldTip && !pending(STORED_KEY::BOMB_TIP)) return;
    waiting_ = true;
    setPaused_(true);
    if (shieldTip) {
        showText(GAME_GUIDE_TEXT::TEXT_12, kBossTipHeight, kTextZ, kShieldTipTag, false, [](TextGuideLayer&) {
            removeFromBattleScene(kShieldTipTag);
            if (MainLayerUILayer* h = hud()) h->showProtectGuide();
            writeStoredKey(STORED_KEY::PROTECT_TIP, 0);
        });
    } else {
        showText(GAME_GUIDE_TEXT::TEXT_13, kBossTipHeight, kTextZ, kBombTipTag, false, [](TextGuideLayer&) {
            removeFromBattleScene(kBombTipTag);
            if (MainLayerUILayer* h = hud()) h->showBombGuide();
            writeStoredKey(STORED_KEY::BOMB_TIP, 0);
        });
    }
}

void BattleGuide::showSecondBombTip() {
    if (!pending(STORED_KEY::BOMB_TIP)) return;
    setPaused_(true);
    waiting_ = true;
    showText(GAME_GUIDE_TEXT::TEXT_13, kBossTipHeight, kTextZ, kBombTipTag, false, [](TextGuideLayer&) {
        removeFromBattleScene(kBombTipTag);
        if (MainLayerUILayer* h = hud()) h->showBombGuide();
    });
    // Spent when shown: a battle left under this tip does not show it again.
    writeStoredKey(STORED_KEY::BOMB_TIP, 0);
}

// A press while the key is still 1 spends it, so a boss tip coming later skips the bomb. With the
// key at 0 the press ends a waiting tip, and otherwise changes nothing.
void BattleGuide::onBomb() {
    if (pending(STORED_KEY::BOMB_TIP)) {
        writeStoredKey(STORED_KEY::BOMB_TIP, 0);
        return;
    }
    if (!waiting_) return;
    removeFromBattleScene(MainLayerUI::kSpotlightTag);
    waiting_ = false;
    setPaused_(false);
}

void BattleGuide::onShield() {
    if (pending(STORED_KEY::PROTECT_TIP)) {
        writeStoredKey(STORED_KEY::PROTECT_TIP, 0);
        return;
    }
    if (!waiting_) return;
    waiting_ = false;
    setPaused_(false);
    removeFromBattleScene(MainLayerUI::kSpotlightTag);
    // With both tips due, the battle runs on for 5 s before the bomb tip pauses it again.
    if (pending(STORED_KEY::BOMB_TIP)) after(kSecondBombTipDelay, &BattleGuide::showSecondBombTip);
}

void BattleGuide::onRampage() {
    if (!pending(STORED_KEY::BAO_ZOU_TIP)) return;
    // Spent when the tip is scheduled, not when it shows, so another overflow within the
    // one-second delay returns early.
    writeStoredKey(STORED_KEY::BAO_ZOU_TIP, 0);
    // A step still pending is dropped for this battle; its key stays, so it comes in a later one.
    timerNode_.stopAllActions();
    // Has to follow the stop, which would otherwise drop this step too.
    after(kRampageTipDelay, &BattleGuide::showRampageTip);
}

void BattleGuide::showRampageTip() {
    setPaused_(true);
    showText(GAME_GUIDE_TEXT::TEXT_11, kRampageHeight, kRampageZ, kRampageTag, false, [this](TextGuideLayer&) {
        removeFromBattleScene(kRampageTag);
        setPaused_(false);
    });
}
