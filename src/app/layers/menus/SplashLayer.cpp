/*
 * Moves the player from a loading phase to a single tap. The constructor builds the whole picture;
 * onEnter then registers a disabled touch listener and a one-shot timer, the timer starts a
 * per-frame poll of preloader_, and the first poll that reports completion enables the listener
 * and shows the prompt. Taps are held back by the listener's enabled state, not by ready_, which
 * the tap handler does not read.
 */
#include "app/layers/menus/SplashLayer.h"

#include <array>

#include "AudioUtil.h"
#include "app/MyApp.h"
#include "app/StartNotices.h"
#include "config.h"
#include "engine/Actions.h"
#include "engine/Director.h"

namespace {

constexpr std::array<const char*, 3> kLoadingTexts{"游戏正在加载中 . ", "游戏正在加载中 .. ", "游戏正在加载中 ... "};
constexpr const char* kNoDataText = "(加载过程不消耗流量)";
constexpr const char* kStartPrompt = "res/bg/splashStart.png";
constexpr double kLabelFontSize = 22;
constexpr double kLabelY = 30;

}  // namespace

std::shared_ptr<SplashLayer> SplashLayer::create() { return engine::make<SplashLayer>(); }

SplashLayer::SplashLayer() {
    AudioUtil::playBGMusic(GAME_SOUND::MENU_BG, true);
    addPicture();
    addStartPrompt();
    addLabels();
}

void SplashLayer::addPicture() {
    const engine::Size screen = engine::Director::instance().getVisibleSize();
    auto picture = engine::Sprite::create(GAME_IMAGE::SPLASH_IMAGE);
    // Anchored at the middle of its top edge, so the picture hangs from the screen's top and a
    // difference in height shows at the bottom.
    picture->setAnchorPoint({0.5, 1});
    picture->setPosition(screen.width / 2, screen.height);
    addChild(picture);
}

void SplashLayer::addStartPrompt() {
    const engine::Size screen = engine::Director::instance().getVisibleSize();
    prompt_ = engine::Sprite::create(kStartPrompt);
    prompt_->setPosition(screen.width / 2, 100);
    prompt_->setVisible(false);
    prompt_->runAction(engine::Forever::create(
        engine::Sequence::create(engine::ScaleTo::create(0.4, 1.1), engine::ScaleTo::create(0.4, 1.0))));
    addChild(prompt_);
}

void SplashLayer::addLabels() {
    const double centre = engine::Director::instance().getVisibleSize().width / 2;
    loadingLabel_ = engine::Label::create(kLoadingTexts[0], kLabelFontSize);
    loadingLabel_->setName("label_1");
    loadingLabel_->setPosition(centre - 112, kLabelY);
    addChild(loadingLabel_);
    noDataLabel_ = engine::Label::create(kNoDataText, kLabelFontSize);
    noDataLabel_->setName("label_2");
    noDataLabel_->setPosition(centre + 88, kLabelY);
    addChild(noDataLabel_);

    // The cycle runs on the label itself, so it ends when the label is removed.
    auto step = std::make_shared<size_t>(0);
    // A raw pointer, because a shared one captured by the label's own action would keep the label
    // alive in a cycle.
    engine::Label* label = loadingLabel_.get();
    loadingLabel_->runAction(engine::Forever::create(engine::Sequence::create(
        engine::Delay::create(kLabelStepSeconds), engine::Call::create([label, step] {
            *step = (*step + 1) % kLoadingTexts.size();
            // The index moves on before it is used: the label already shows text 0, so the first
            // change shows text 1, then 2, then 0 again.
            label->setString(kLoadingTexts[*step]);
        }))));
}

void SplashLayer::onEnter() {
    engine::Layer::onEnter();
    // A repeated entry stops here, so the listener, the preload timer and the notices are set up
    // once.
    if (listener_) return;
    listener_ = engine::TouchListener::create();
    listener_->swallowTouches = true;
    listener_->setEnabled(false);
    listener_->onTouchBegan = [this](engine::Touch&) {
        // One tap leaves; taps during the fade must not ask for the hub again.
        if (!leaving_) {
            leaving_ = true;
            MyApp::enterIndexScene();
        }
        return true;
    };
    engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener_, this);
    scheduleOnce("preload", kPreloadDelaySeconds, [this] { startPreload(); });
    StartNotices::showOn(*this);
}

void SplashLayer::startPreload() {
    scheduleUpdate([this](double) {
        if (preloader_.poll()) onPreloaded();
    });
}

void SplashLayer::onPreloaded() {
    // Runs inside the update callback itself; without this the next frame would poll again and
    // repeat the steps below.
    unscheduleUpdate();
    ready_ = true;
    listener_->setEnabled(true);
    prompt_->setVisible(true);
    removeChild(loadingLabel_.get());
    removeChild(noDataLabel_.get());
}
