/*
 * Builds the menu once, on the first enter: layout, moving buttons, plane, power, sound switch and
 * handlers. Two parts run on afterwards: the plane's demo starts after a delay and is then driven
 * by the frame update, and a pending tutorial leads from the text bubble through the spotlight to
 * the map button. guiding_ and MyApp::gIsGuiding are raised together when the tutorial starts; the
 * first tells openMap to end the spotlight, the second blocks the back key.
 */
#include "app/layers/menus/IndexLayer.h"

#include <cmath>
#include <string>

#include "AudioUtil.h"
#include "app/MyApp.h"
#include "app/layers/guide/FightingGuide.h"
#include "app/layers/menus/LevelInfoRules.h"
#include "app/layers/common/MenuWidgets.h"
#include "app/layers/common/SoundSwitch.h"
#include "app/layers/guide/TextGuideLayer.h"
#include "app/tables/dataUser.h"
#include "app/layers/common/ScreenWidgets.h"
#include "config.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"

namespace {

using engine::FadeTo;
using engine::MoveBy;
using engine::Forever;
using engine::Sequence;
using engine::Spawn;

constexpr double kSwayPixels = 10;
constexpr double kSwaySeconds = 0.3;
constexpr double kBobPixels = 20;
constexpr double kBobSeconds = 1;
constexpr unsigned char kBobFaded = 100;
constexpr engine::Vec2 kPlanePosition{320, 288};
constexpr double kTextStepDrop = 100;
constexpr engine::Size kTextStepSize{556, 200};

engine::Scene* runningScene() { return engine::Director::instance().getRunningScene(); }

using ScreenWidgets::find;

// The two moves cancel out, so the button is back in place after 0.6 seconds and does not drift.
// The sign of dx sets the side it moves to first.
void sway(engine::Node* node, double dx) {
    if (!node) return;
    node->runAction(Forever::create(
        Sequence::create(MoveBy::create(kSwaySeconds, {dx, 0}), MoveBy::create(kSwaySeconds, {-dx, 0}))));
}

// Up while fading to `up`, down while fading to `down`, for ever.
void bob(engine::Node* node, unsigned char up, unsigned char down) {
    if (!node) return;
    node->runAction(Forever::create(
        Sequence::create(Spawn::create(MoveBy::create(kBobSeconds, {0, kBobPixels}), FadeTo::create(kBobSeconds, up)),
                         Spawn::create(MoveBy::create(kBobSeconds, {0, -kBobPixels}), FadeTo::create(kBobSeconds, down)))));
}

}  // namespace

// Clears a guiding flag that an earlier screen may have left set; startTutorial raises it again
// when needed.
IndexLayer::IndexLayer() {
    setName("IndexLayer");
    MyApp::gIsGuiding = false;
}

std::shared_ptr<IndexLayer> IndexLayer::create() { return engine::make<IndexLayer>(); }

void IndexLayer::onEnter() {
    engine::Layer::onEnter();
    // Entering again must not add a second layout, plane and key listener.
    if (built_) return;
    built_ = true;
    build();
}

void IndexLayer::cleanup() {
    if (auto bubble = bubble_.lock()) bubble->removeFromParent();
    engine::Layer::cleanup();
}

void IndexLayer::build() {
    bindBackKey();
    loadLayout();
    startMotions();
    addDemoPlane();
    showPower();
    // isBgm may have no answer; the switch then shows on.
    soundOn_ = AudioUtil::isBgm().value_or(true);
    showSoundSwitch();
    wireButtons();
    scheduleOnce("demo-start", kDemoDelaySeconds, [this] {
        // The demo is constructed before the update is scheduled, so the callback can use demo_
        // without a check.
        demo_.emplace(plane_, kDemoStepSeconds, kDemoBulletTag);
        scheduleUpdate([this](double) { demo_->update(); });
    });
    if (FightingGuide::isPending()) startTutorial();
}

void IndexLayer::bindBackKey() {
    auto listener = engine::KeyListener::create();
    listener->onKeyReleased = [](int key) {
        if (key != engine::kKeyBack || engine::currentPlatform() != engine::Platform::Android) return false;
        // During the tutorial the key counts as handled but does nothing, so the game cannot be
        // left halfway. Otherwise the profile is written first, before the director is told to
        // end.
        if (MyApp::gIsGuiding) return true;
        writePlayerData2File();
        engine::Director::instance().end();
        return true;
    };
    engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, this);
}

void IndexLayer::loadLayout() {
    layout_ = engine::ui::loadLayout(GAME_UI::N_INDEX_UI);
    if (!layout_) {
        engine::logError("main menu: its layout cannot be built; the menu stays empty");
        return;
    }
    // The layout places its widgets against the screen's edges, whatever its height.
    layout_->setContentSize(engine::Director::instance().getVisibleSize());
    addChild(layout_);
}

void IndexLayer::startMotions() {
    engine::Node* root = layout_.get();
    sway(find(root, "Button_3"), kSwayPixels);
    sway(find(root, "Button_4"), -kSwayPixels);
    for (const char* name : {"Button_6", "Button_7"})
        if (engine::ui::Widget* button = find(root, name)) button->setLocalZOrder(1);
    // The two pictures fade in opposite phase: while Image_7 rises towards opacity 100, Image_23
    // rises towards 255.
    bob(find(find(root, "Button_6"), "Image_7"), kBobFaded, 255);
    bob(find(find(root, "Button_7"), "Image_23"), 255, kBobFaded);
}

void IndexLayer::addDemoPlane() {
    holder_ = engine::Layer::create();
    holder_->setScale(kDemoHolderScale);
    holder_->setPosition(0, 0);
    if (engine::ui::Widget* panel = find(layout_.get(), "Panel_10")) panel->addChild(holder_);
    plane_ = createPlayer();
    plane_->setPosition(kPlanePosition);
    holder_->addChild(plane_, 1);
    plane_->setLevel(1);
}

void IndexLayer::showPower() {
    const double power = LevelInfoRules::playerPower();
    // The fraction is cut off, not rounded: a power of 1234.75 shows as 1234.
    ScreenWidgets::setText(find(layout_.get(), "BitmapLabel_21"), std::to_string(static_cast<long long>(std::trunc(power))));
}

void IndexLayer::showSoundSwitch() { SoundSwitch::show(find(layout_.get(), "Button_2"), soundOn_); }

void IndexLayer::toggleSound() {
    // Flipped first, because both the setting and the picture are then taken from this flag.
    soundOn_ = !soundOn_;
    SoundSwitch::set(soundOn_);
    showSoundSwitch();
}

void IndexLayer::wireButtons() {
    engine::Node* root = layout_.get();
    MenuWidgets::onPress(find(root, "Button_1"), true, [this] { openMap(); });
    MenuWidgets::onPress(find(root, "Button_2"), true, [this] { toggleSound(); });
    MenuWidgets::onPress(find(root, "Button_3"), true, [] { MyApp::enterPlaneShowScene(1); });
    MenuWidgets::onPress(find(root, "Button_4"), true, [] { MyApp::enterPlaneShowScene(0); });
    MenuWidgets::onPress(find(root, "Button_6"), true, [] { MyApp::enterPlaneScene(EquipSlot::Body); });
    MenuWidgets::onPress(find(root, "Button_7"), true, [] { MyApp::enterLotteryScene(); });
}

void IndexLayer::startTutorial() {
    guiding_ = true;
    MyApp::gIsGuiding = true;
    auto bubble = TextGuideLayer::create();
    // The callback uses a raw pointer: the bubble keeps the callback, and a shared pointer inside
    // it would make the bubble own itself. bubble_ is weak, so cleanup finds the bubble just as
    // long as it still exists.
    TextGuideLayer* shown = bubble.get();
    bubble_ = bubble;
    if (engine::Scene* scene = runningScene()) scene->addChild(bubble, FightingGuide::kZ);
    const engine::Size screen = engine::Director::instance().getVisibleSize();
    // On a screen of 640 by 960 the text is given the point {320, 380}.
    shown->showTextGuideLayer(GAME_GUIDE_TEXT::TEXT_1, {screen.width / 2, screen.height / 2 - kTextStepDrop},
                              kTextStepSize, [this, shown] {
                                  shown->removeFromParent();
                                  showSpotlight();
                              });
}

void IndexLayer::showSpotlight() {
    engine::ui::Widget* button = find(layout_.get(), "Button_1");
    if (!button) {
        // Without the button the spotlight would hold the screen for ever.
        guiding_ = false;
        MyApp::gIsGuiding = false;
        return;
    }
    const engine::Size size = button->getContentSize();
    // The spotlight is put on the scene, so the button's middle is converted from its own space:
    // for a button of 200 by 80 that is {100, 40} before the conversion.
    const engine::Vec2 centre = button->toWorld({size.width / 2, size.height / 2});
    FightingGuide::showSpotlight(runningScene(), centre, size);
    MyApp::trackEvent(std::string(TRACK_EVENT_ID::EVENT_STEP) + "1");
}

void IndexLayer::openMap() {
    // Outside the tutorial there is no spotlight to end, and the press goes straight to the map.
    if (guiding_) {
        guiding_ = false;
        FightingGuide::endSpotlight(2);
    }
    MyApp::enterMapScene();
}
