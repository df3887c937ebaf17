#include "app/layers/battle/MainLayerUIPause.h"

#include "AudioUtil.h"
#include "app/BattleEvents.h"
#include "app/MyApp.h"
#include "app/layers/battle/MainLayerUI.h"
#include "config.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

namespace {

constexpr const char* kPanel = "Panel_1";
constexpr int kHomeFromPause = 10;

// How many resume counts run: each from the press of continue to the count's end, or until the battle is left.
int countsRunning = 0;

// Another pause dialog of the battle scene, shown or counting, than `self`.
bool otherPauseDialog(const engine::Node& scene, const engine::Node* self) {
    for (const engine::NodePtr& child : scene.getChildren())
        if (child.get() != self && dynamic_cast<const PauseDialog*>(child.get())) return true;
    return false;
}

// Shows the digit's frame again at full opacity, then fades it out.
engine::FiniteActionPtr nextDigit(const char* frame) {
    return engine::Sequence::create(engine::CallWithNode::create([frame](engine::Node* node) {
                                        if (auto* digit = dynamic_cast<engine::Sprite*>(node)) digit->setSpriteFrame(frame);
                                        node->setOpacity(255);
                                    }),
                                    engine::FadeOut::create(MainLayerUI::kCountStepSeconds));
}

}  // namespace

PauseDialog::PauseDialog() {
    loadUI(GAME_UI::N_PAUSE_UI, kPanel);
    onButton("Button_1", true, [this] { onContinue(); });
    onButton("Button_2", true, [this] { onHome(); });
}

void PauseDialog::onContinue() {
    ++countsRunning;
    setVisible(false);
    engine::Node* scene = getParent();
    if (!scene) return;
    engine::SpriteFrameCache::instance().loadSheet(GAME_IMAGE::NUM_ANIM_FILE);
    auto digit = engine::Sprite::createWithSpriteFrameName("num3.png");
    const engine::Size screen = engine::Director::instance().getVisibleSize();
    digit->setPosition(screen.width / 2, screen.height / 2);
    digit->setScale(MainLayerUI::kCountScale);
    AudioUtil::playEffect(GAME_SOUND::TTO_EFFECT);
    // The dialog is kept by the call until the count removes both.
    auto self = std::static_pointer_cast<PauseDialog>(shared_from_this());
    digit->runAction(engine::Sequence::create(
        engine::FadeOut::create(MainLayerUI::kCountStepSeconds), nextDigit("num2.png"), nextDigit("num1.png"),
        engine::CallWithNode::create([self](engine::Node* node) {
            countsRunning = countsRunning > 0 ? countsRunning - 1 : 0;
            // A dialog opened by the back key meanwhile keeps the battle paused under it.
            const engine::Node* parent = self->getParent();
            if (!parent || !otherPauseDialog(*parent, self.get())) sendBattleEvent(kMainLayerEvent, {"continue", std::nullopt});
            node->removeFromParent();
            self->removeFromParent();
        })));
    scene->addChild(digit, MainLayerUI::kCountZ);
}

void PauseDialog::onHome() { MyApp::enterIndexScene(kHomeFromPause); }

engine::NodePtr MainLayerUI::newPauseDialog() { return engine::make<PauseDialog>(); }

void MainLayerUI::showPauseDialog(engine::Node& scene) { scene.addChild(newPauseDialog(), kPauseZ); }

bool MainLayerUI::isPauseDialogShown(const engine::Node& scene) {
    for (const engine::NodePtr& child : scene.getChildren())
        if (dynamic_cast<const PauseDialog*>(child.get()) && child->isVisible()) return true;
    return false;
}

bool MainLayerUI::isCountdownRunning() { return countsRunning > 0; }

void MainLayerUI::resetCountdown() { countsRunning = 0; }
