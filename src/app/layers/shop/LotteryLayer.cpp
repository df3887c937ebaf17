/*
 * Builds the draw screen from a layout and plays one draw as a timed reveal. A press goes through
 * onButton, which ends the tutorial first, to onDraw; there LotteryRules charges and books the
 * prize, and just a booked prize reaches drawLottery. That method starts the parts of the reveal
 * together, and each waits out its own delay, so the constants below form one timeline that must
 * end before the rebuild timer fires. The parts take their place, and most of them their z-order,
 * from the hidden draw button.
 */
#include "app/layers/shop/LotteryLayer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "AudioUtil.h"
#include "app/MyApp.h"
#include "app/layers/common/GoodsIcon.h"
#include "app/layers/common/Toast.h"
#include "app/layers/common/TopLayer.h"
#include "app/layers/guide/GuidLayer.h"
#include "app/tables/Booking.h"
#include "app/tables/dataProp.h"
#include "app/tables/dataUser.h"
#include "app/layers/common/ScreenWidgets.h"
#include "colors.h"
#include "config.h"
#include "engine/Actions.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetLookup.h"

namespace {

constexpr const char* kRebuildKey = "rebuild";
constexpr const char* kPriceFont = "arial";
constexpr double kPriceFontSize = 48;
constexpr double kPromiseFontSize = 30;
constexpr engine::Color3B kPromiseColor{252, 203, 0};
constexpr double kPromiseLift = 42;
constexpr double kDiamondScale = 0.5;
constexpr double kDiamondGap = 10;

// Delays count in seconds from the start of the reveal. The glint drifts and darkens for 0.5 s and
// fades for another 0.5 s, so it is gone at 1 s, just as the doors begin to move; they come to
// rest at 2 s.
constexpr double kDoorsOpenAt = 1;
constexpr double kDoorsOpenSeconds = 1;
constexpr double kDoorsTravel = 500;
constexpr double kGlintSeconds = 0.5;
constexpr double kGlintDrift = 20;
constexpr engine::Color3B kGlintDark{60, 60, 60};
// Grows from 1.2 s to 3.2 s, stands until 6.2 s and has faded at 6.7 s. Ten frames of 0.05 s make
// one turn of the animation last half a second.
constexpr double kWormholeAt = 1.2, kWormholeGrowSeconds = 2, kWormholeScale = 6, kWormholeHold = 3,
                 kWormholeFade = 0.5, kWormholeFrameSeconds = 0.05;
constexpr int kWormholeFrames = 10;
constexpr double kCrackAt = 1, kCrackGrowSeconds = 0.3, kCrackScale = 2;
constexpr double kShardsAt = 1.2, kShardsFlySeconds = 1, kShardRangeX = 170, kShardRangeY = 200, kShardMaxScale = 3;
// Grows from 2.5 s to 3.5 s, stands until 6.5 s and has shrunk away at 7 s, half a second before
// kRebuildSeconds. Longer times here need a later rebuild, or the new screen cuts the prize off.
constexpr double kPrizeAt = 2.5, kPrizeGrowSeconds = 1, kPrizeHold = 3, kPrizeShrinkSeconds = 0.5;
constexpr double kPrizeStarSpacing = 30, kPrizeStarsDrop = 30, kPrizeNameDrop = 70, kPrizeNameSize = 30;
constexpr engine::Size kPrizeFrame{112, 112};

// Scales rand01 onto the range: 0.25 between -170 and 170 gives -170 + 340 * 0.25 = -85.
double randomBetween(double lo, double hi) { return lo + (hi - lo) * engine::globalRandom().rand01(); }

using ScreenWidgets::find;

}  // namespace

std::shared_ptr<LotteryLayer> LotteryLayer::create() { return engine::make<LotteryLayer>(); }

LotteryLayer::LotteryLayer() {
    auto background = engine::Sprite::create(GAME_IMAGE::INDEX_BG_IMAGE);
    background->setAnchorPoint({0, 0});
    addChild(background, -1);

    layout_ = engine::ui::loadLayout(GAME_UI::N_LOTTERY_UI);
    if (!layout_) return;  // the loader said why
    addChild(layout_);
    panel_ = find(layout_.get(), "Panel_4");
    // Returning here leaves both button pointers null, so the screen has no price, no tutorial and
    // nothing to press.
    if (!panel_) return;
    // The panel reaches up under the top bar whatever the screen's height.
    const engine::Size screen = engine::Director::instance().getVisibleSize();
    const engine::Size size = panel_->getContentSize();
    // The panel takes up the difference from a height of 960: a screen 1136 high makes it 176
    // taller, one exactly 960 high leaves it as it was.
    panel_->setContentSize({size.width, size.height + screen.height - 960});

    backButton_ = find(panel_, "Button_11");
    drawButton_ = find(panel_, "Button_1");
    // Both buttons share one handler, which tells them apart by the sender. It acts on Began, when
    // the finger goes down, not on release.
    for (engine::ui::Widget* button : {backButton_, drawButton_})
        if (button)
            button->addTouchEventListener([this](engine::ui::Widget* sender, engine::ui::TouchEventType type) {
                if (type == engine::ui::TouchEventType::Began) onButton(sender);
            });
    buildPriceArea();
    showTutorial();
}

LotteryLayer::~LotteryLayer() = default;

void LotteryLayer::buildPriceArea() {
    auto* box = find(panel_, "Panel_13");
    auto* label = box ? find<engine::ui::Text>(box, "Label_16") : nullptr;
    if (!label) return;
    // The layout's own text is emptied; the label remains as the place that the promise, the price
    // or the free text is set out from.
    label->setString("");
    const engine::Vec2 at = label->getPosition();

    auto promise = engine::Label::create(kPromiseText, kPromiseFontSize);
    promise->setColor(kPromiseColor);
    promise->setPosition(at.x, at.y + kPromiseLift);
    box->addChild(promise);

    if (LotteryRules::isFreeDraw()) {
        auto free = engine::Label::create(kFreeText, kPriceFontSize, kPriceFont);
        free->setName("freeText");
        free->setPosition(at);
        box->addChild(free);
        return;
    }
    auto price = engine::Label::create(std::to_string(LotteryRules::kPrice), kPriceFontSize, kPriceFont);
    price->setName("price");
    // The frame has to be in the cache already, since this class loads its own two sheets only
    // when a draw starts.
    auto diamond = engine::Sprite::createWithSpriteFrameName("zuanshi.png");
    diamond->setScale(kDiamondScale);
    // The icon and the number side by side, centred on the label's place.
    const double iconWidth = diamond->getContentSize().width * kDiamondScale;
    // With an icon 40 wide after scaling and a number 130 wide, total is 40 + 10 + 130 = 180. The
    // icon's centre lands 70 left of the label's place and the number's 25 right of it, so the
    // pair spans from -90 to +90.
    const double total = iconWidth + kDiamondGap + price->getContentSize().width;
    diamond->setPosition(at.x - total / 2 + iconWidth / 2, at.y);
    price->setPosition(at.x + total / 2 - price->getContentSize().width / 2, at.y);
    box->addChild(diamond);
    box->addChild(price);
}

void LotteryLayer::showTutorial() {
    // A stored 1 means the tutorial is still due; endTutorial writes 0.
    if (readStoredKey(STORED_KEY::LOTTERY_PROGRESS) != 1 || !drawButton_) return;
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (!scene) return;
    MyApp::gIsGuiding = true;
    spotlight_ = GuidLayer::create();
    // The spotlight hangs on the running scene, not on this layer, so it does not go away with the
    // layer: endTutorial or onExit has to remove it.
    scene->addChild(spotlight_, kGuideZ, kGuideTag);
    // The hole is where the button stands once the screen fills the content slot at the origin.
    const engine::Vec2 centre = drawButton_->getParent()->toWorld(drawButton_->getPosition());
    const engine::Size size = drawButton_->getContentSize();
    // The content size leaves out the button's own scale, so it is multiplied in: 200 by 80 at
    // scale 0.5 asks for a hole of 100 by 40.
    spotlight_->showGuideLayer(centre, {size.width * drawButton_->getScaleX(), size.height * drawButton_->getScaleY()});
}

// Called on every button press. Without a spotlight it returns at once, so the stored progress is
// written only when the tutorial was really up.
void LotteryLayer::endTutorial() {
    if (!spotlight_) return;
    MyApp::gIsGuiding = false;
    writeStoredKey(STORED_KEY::LOTTERY_PROGRESS, 0);
    spotlight_->setVisible(false);
    spotlight_->removeFromParent();
    spotlight_.reset();
}

// A spotlight left behind by a screen that goes away would cover the next one.
void LotteryLayer::onExit() {
    // Unlike endTutorial, this leaves the stored progress alone: a tutorial cut short by leaving
    // the screen is still due on the next visit.
    if (spotlight_) {
        MyApp::gIsGuiding = false;
        spotlight_->removeFromParent();
        spotlight_.reset();
    }
    engine::Layer::onExit();
}

void LotteryLayer::onButton(engine::ui::Widget* button) {
    AudioUtil::playEffect(GAME_SOUND::TOUCH_EFFECT);
    endTutorial();
    if (button == backButton_) {
        // Leaving ends the reveal's rebuild too, whether or not the main menu takes the slot at once.
        unschedule(kRebuildKey);
        setVisible(false);
        MyApp::enterIndexLayer();
    } else if (button == drawButton_) {
        onDraw();
    }
}

// The drawn flag is tested before anything is charged: a second tap on a screen that has drawn, however
// it arrives, neither pays nor draws.
void LotteryLayer::onDraw() {
    if (drawn_) return;
    // Read before the draw, because a booked free draw clears the flag behind isFreeDraw; read
    // afterwards, the free draw would be tracked as a paid one.
    const bool paid = !LotteryRules::isFreeDraw();
    // drawLottery gives nullopt both for a balance below the price and for a failed save. This
    // flag tells them apart, so the not-saved toast appears only for the second.
    const bool affordable = !paid || dataUser::getDiamond() >= LotteryRules::kPrice;
    const auto prize = LotteryRules::drawLottery(LotteryRules::randomFrom(engine::globalRandom()));
    if (!prize) {
        if (affordable) Toast::show(dataUser::kNotSavedToast, dataUser::kNotSavedToastSeconds);
        return;
    }
    if (paid) {
        MyApp::trackEvent(TRACK_EVENT_ID::EVENT_LOTTERY);
        engine::Scene* scene = engine::Director::instance().getRunningScene();
        // Only a paid draw changes the balance, so only then is the top bar redrawn, if the
        // running scene has one.
        if (auto* bar = scene ? scene->getChildByTag<TopLayer>(TopLayer::kTag) : nullptr) bar->drawDiamond();
    }
    drawLottery(*prize);
}

void LotteryLayer::drawLottery(const LotteryRules::Prize& prize) {
    // Set only once a prize is booked, so a failed draw leaves the button usable. Nothing sets it
    // back: the next draw needs the new screen that the rebuild brings.
    drawn_ = true;
    AudioUtil::playEffect(GAME_SOUND::OPEN_TRANSFORM_EFFECT);
    auto& frames = engine::SpriteFrameCache::instance();
    // Both sheets come before the parts below, which look up their frames by name.
    frames.loadSheet(GAME_IMAGE::LOTTERY_FILE_1, GAME_IMAGE::LOTTERY_IMG_1);
    frames.loadSheet(GAME_IMAGE::LOTTERY_FILE_2, GAME_IMAGE::LOTTERY_IMG_2);

    const engine::Vec2 at = drawButton_->getPosition();
    // Hidden rather than removed, since the wormhole, the crack and the shards still read its
    // z-order.
    drawButton_->setVisible(false);
    drawButton_->setEnabled(false);
    openDoors();
    addWormhole(at);
    addCrack(at);
    addShards(at);
    addPrize(at, prize);
    // Scheduled under a key so that the back button can cancel it; otherwise the rebuild could
    // pull a player who has left back to this screen.
    scheduleOnce(kRebuildKey, kRebuildSeconds, [] { MyApp::enterLotteryScene(); });
}

void LotteryLayer::openDoors() {
    struct Door {
        const char* widget;
        const char* picture;
        double side;  // -1 left, +1 right
    };
    // side gives the direction of both movements: the left door slides by -500 and the right one
    // by +500, and their glints drift by -20 and +20. The left door's picture is also mirrored.
    for (const Door& d : {Door{"Image_8", "lottery_ui_tansuoleft.png", -1}, Door{"Image_8_0", "lottery_ui_tansuoright.png", 1}}) {
        auto* door = find<engine::ui::ImageView>(panel_, d.widget);
        if (!door) continue;
        door->loadTexture(d.picture, TextureResType_Plist);
        door->setFlippedX(d.side < 0);
        auto glint = engine::Sprite::createWithSpriteFrameName("lottery_ui_light1.png");
        glint->setPosition(door->getContentSize().width / 2, door->getContentSize().height / 2);
        glint->runAction(engine::Sequence::create(
            engine::Spawn::create(engine::TintTo::create(kGlintSeconds, kGlintDark),
                                  engine::MoveBy::create(kGlintSeconds, {d.side * kGlintDrift, kGlintDrift})),
            engine::FadeOut::create(kGlintSeconds), engine::RemoveSelf::create()));
        door->addChild(glint);
        door->runAction(engine::Sequence::create(engine::Delay::create(kDoorsOpenAt),
                                                 engine::MoveBy::create(kDoorsOpenSeconds, {d.side * kDoorsTravel, 0})));
    }
}

void LotteryLayer::addWormhole(engine::Vec2 at) {
    std::vector<std::string> names;
    for (int i = 1; i <= kWormholeFrames; ++i) names.push_back("lottery_ui_wormhole" + std::to_string(i) + ".png");
    auto wormhole = engine::Sprite::createWithSpriteFrameName(names.front());
    wormhole->setName(kWormholeName);
    wormhole->setPosition(at);
    wormhole->setScale(0);
    // Two actions run side by side on the sprite: this endless frame loop and the single grow,
    // hold and fade below. Chained into one sequence, the endless loop would never let the second
    // part start.
    wormhole->runAction(engine::Forever::create(
        engine::Animate::create(engine::Animation::createWithFrameNames(names, kWormholeFrameSeconds))));
    wormhole->runAction(engine::Sequence::create(
        engine::Delay::create(kWormholeAt), engine::ScaleTo::create(kWormholeGrowSeconds, kWormholeScale),
        engine::Delay::create(kWormholeHold), engine::FadeOut::create(kWormholeFade)));
    // The reveal is stacked from here: wormhole at the button's z-order, crack one above, shards
    // two above. The prize at kPrizeZ (100) covers them while the button's own order stays below
    // 98.
    panel_->addChild(wormhole, drawButton_->getLocalZOrder());
}

void LotteryLayer::addCrack(engine::Vec2 at) {
    auto crack = engine::Sprite::createWithSpriteFrameName("lottery_ui_crack.png");
    crack->setName(kCrackName);
    crack->setPosition(at);
    crack->setScale(0);
    // Removes itself at 1.3 s, as soon as it has reached full size and just after the shards have
    // appeared.
    crack->runAction(engine::Sequence::create(engine::Delay::create(kCrackAt),
                                              engine::ScaleTo::create(kCrackGrowSeconds, kCrackScale),
                                              engine::RemoveSelf::create()));
    panel_->addChild(crack, drawButton_->getLocalZOrder() + 1);
}

void LotteryLayer::addShards(engine::Vec2 at) {
    for (int i = 0; i < kShardCount; ++i) {
        // The same offset places the shard and then moves it, so it flies straight away from the
        // centre and ends twice as far out: a shard starting at (50, -80) from the centre ends at
        // (100, -160).
        const engine::Vec2 offset{randomBetween(-kShardRangeX, kShardRangeX), randomBetween(-kShardRangeY, kShardRangeY)};
        auto shard = engine::Sprite::createWithSpriteFrameName("lottery_ui_glass.png");
        shard->setName(kShardName);
        shard->setPosition(at + offset);
        shard->setScale(randomBetween(0, kShardMaxScale));
        shard->setRotation(randomBetween(0, 360));
        // Kept hidden until Show runs at 1.2 s; otherwise the glass would lie over the closed
        // doors from the start.
        shard->setVisible(false);
        shard->runAction(engine::Sequence::create(
            engine::Delay::create(kShardsAt), engine::Show::create(),
            engine::Spawn::create(engine::MoveBy::create(kShardsFlySeconds, offset), engine::FadeOut::create(kShardsFlySeconds)),
            engine::RemoveSelf::create()));
        panel_->addChild(shard, drawButton_->getLocalZOrder() + 2);
    }
}

// The item in its quality frame, a star per tier under it and its name in the tier's colour.
void LotteryLayer::addPrize(engine::Vec2 at, const LotteryRules::Prize& prize) {
    auto holder = engine::Node::create();
    holder->setName(kPrizeName);
    holder->setContentSize(kPrizeFrame);
    holder->setAnchorPoint({0.5, 0.5});
    holder->setPosition(at);
    // The icon is drawn by prop id, while the prize carries an equipment id, hence the conversion.
    GoodsIcon::drawGoodsIcon(holder.get(), GoodsIcon::propIdOfEquipment(prize.equipmentId), GoodsIcon::ShadowPlace::None);

    const double bottom = 0, middle = kPrizeFrame.width / 2;
    for (int i = 0; i < prize.tier; ++i) {
        auto star = engine::Sprite::createWithSpriteFrameName("xiaoxingxing.png");
        // Centres the row for odd and even tiers: three stars stand at -30, 0 and +30 from the
        // middle, two at -15 and +15. Dividing by 2.0 keeps the half step; a whole-number division
        // would push two stars off centre.
        star->setPosition(middle + kPrizeStarSpacing * (i - (prize.tier - 1) / 2.0), bottom - kPrizeStarsDrop);
        holder->addChild(star);
    }
    const auto row = dataProp::getPlayerEquip(prize.equipmentId);
    auto name = engine::Label::create(row ? row->name : std::string(), kPrizeNameSize);
    name->setName("prizeName");
    // Tiers 1 to 5 map to colours 0 to 4, and the clamp keeps an unexpected tier from indexing
    // outside that range.
    name->setColor(EQUIMENT_QUARITY_COLOR[static_cast<size_t>(std::clamp(prize.tier, 1, 5)) - 1]);
    name->setPosition(middle, bottom - kPrizeNameDrop);
    holder->addChild(name);

    // Scaling the holder carries the icon, the stars and the name along, so the prize grows and
    // shrinks as one piece.
    holder->setScale(0);
    holder->runAction(engine::Sequence::create(
        engine::Delay::create(kPrizeAt), engine::ScaleTo::create(kPrizeGrowSeconds, 1),
        engine::Delay::create(kPrizeHold), engine::ScaleTo::create(kPrizeShrinkSeconds, 0)));
    panel_->addChild(holder, kPrizeZ);
}
