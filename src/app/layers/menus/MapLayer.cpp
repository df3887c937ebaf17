/*
 * Builds the scrolling level map from one snapshot of the player's progress, then handles drags,
 * flings and taps on its nodes. Nodes, roads and markers share one node layer, and the scroll
 * limits need the picture's height, so construction runs in a fixed order. One dressing value
 * decides how the current level looks and answers; after a first win a chain of timer, flash and
 * unlock finishes that work later. A tap ends in a panel or dialog added to the parent, while
 * drags and flings both move the three layers through one clamping setter.
 */
#include "app/layers/menus/MapLayer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "AudioUtil.h"
#include "app/MyApp.h"
#include "app/layers/guide/FightingGuide.h"
#include "app/layers/menus/LevelInfoUI.h"
#include "app/layers/common/MenuWidgets.h"
#include "app/layers/dialogs/PubDialog.h"
#include "app/tables/dataLevel.h"
#include "app/tables/dataUser.h"
#include "app/layers/common/ScreenWidgets.h"
#include "config.h"
#include "engine/Actions.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/BitmapLabel.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/ui/LayoutLoader.h"

namespace {

using engine::Animate;
using engine::Animation;
using engine::MoveBy;
using engine::Forever;
using engine::Sequence;
using MapRules::Dressing;
using MapRules::LevelKind;

constexpr const char* kLitRoad = "load.png";
constexpr const char* kGreyRoad = "loadGray.png";
constexpr const char* kLockedBase = "jiesuoguankadi.png";
constexpr const char* kLock = "jiesuoguankasuo.png";
constexpr const char* kStarBar = "guankaxingji.png";
constexpr const char* kStar = "xiaoxingxing.png";
constexpr const char* kBossBadge = "kouluo.png";
constexpr const char* kPointer = "dangqiantishi.png";
// Used for the dots drawRoad places at once; the dots of the animated road do not get it.
constexpr unsigned char kStaticRoadOpacity = 100;
constexpr int kNumberTag = 1;
constexpr double kNumberScale = 1.3;
constexpr double kStarBarScale = 0.9;

engine::Director& director() { return engine::Director::instance(); }

// prefix + number + suffix for count numbers from first, step apart.
std::vector<std::string> numberedFrames(const char* prefix, int first, int step, int count, const char* suffix = ".png") {
    // With first 3, step 4 and count 10 the numbers run 3, 7, 11 and so on up to 39, since the
    // last is first + (count - 1) * step.
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(prefix + std::to_string(first + i * step) + suffix);
    return names;
}

// A sprite from the frame cache; an empty sprite (logged) when the frame is missing, so the map still builds.
engine::SpritePtr frameSprite(const std::string& name) {
    if (auto sprite = engine::Sprite::createWithSpriteFrameName(name)) return sprite;
    engine::logError(std::string("world map: no frame ") + name);
    return engine::Sprite::create();
}

// An empty sprite that plays the frames, `loops` times (0: for ever).
engine::SpritePtr framePlayer(const std::vector<std::string>& names, double seconds, unsigned loops) {
    auto sprite = engine::Sprite::create();
    // Endless looping is left to the Forever action below, so the animation itself gets a single
    // pass instead of a loop count of 0.
    auto animation = Animation::createWithFrameNames(names, seconds, loops == 0 ? 1 : loops);
    // Gives the sprite a picture before the action takes its first step; when no frame was found
    // it stays empty.
    if (!animation->getFrames().empty()) sprite->setSpriteFrame(animation->getFrames().front());
    if (loops == 0)
        sprite->runAction(Forever::create(Animate::create(animation)));
    else
        sprite->runAction(Animate::create(animation));
    return sprite;
}

// The result is in the node's own coordinates, the ones its children are placed in. Read it again
// after a frame change, because the size may differ.
engine::Vec2 centreOf(const engine::Node& node) {
    const engine::Size s = node.getContentSize();
    return {s.width / 2, s.height / 2};
}

// How far above its node's centre the selection ring of the current level sits.
double ringRise(int level) { return MapRules::kindOf(level) == LevelKind::Normal ? 27 : 25; }

// The box starts at the node's local origin, not at its centre, and its edges count as inside.
// Testing in local coordinates keeps the check right while the layer scrolls.
bool inBox(const engine::Node& node, engine::Vec2 world, engine::Size box) {
    const engine::Vec2 p = node.toLocal(world);
    return p.x >= 0 && p.y >= 0 && p.x <= box.width && p.y <= box.height;
}

}  // namespace

// The order matters: sheets come before the first sprite, nodes_ must exist before roads are added
// to it, and dressCurrent changes nodes already built. setOffsets needs all three layers and their
// lower bounds, which in turn need the pictureHeight_ set by buildBackground.
MapLayer::MapLayer() {
    // The back key does nothing while this flag is set, so a value left over from an earlier
    // screen would block it here.
    MyApp::gIsGuiding = false;
    setName("MapLayer");
    progress_ = MapRules::currentProgress();
    // Decided once: startFlash clears the first-pass flag later, but this map keeps the dressing
    // it started with.
    dressing_ = MapRules::dressingOf(progress_, dataUser::getIsFirstPass());
    loadSheets();
    buildBackground();
    buildDecorations();
    buildNodes();
    buildRoads();
    dressCurrent();
    buildUi();
    lowerBounds_ = MapRules::lowerBounds(pictureHeight_, director().getVisibleSize().height);
    setOffsets(MapRules::startOffsets(progress_));
    bindDrag();
    bindBackKey();
    if (FightingGuide::isPending()) startTutorial();
}

// Covers a map destroyed while its timer still runs, as the callback holds a bare this. onExit
// zeroes the handle, so the timer is not unscheduled twice.
MapLayer::~MapLayer() {
    if (roadTimer_) director().getScheduler().unschedule(roadTimer_);
}

std::shared_ptr<MapLayer> MapLayer::newMapLayer() { return engine::make<MapLayer>(); }

// The drag listener and the road timer are set up during construction only, so a map that has left
// does not get them back.
void MapLayer::onExit() {
    if (dragListener_) director().getEventDispatcher().removeEventListener(dragListener_.get());
    dragListener_.reset();
    if (roadTimer_) director().getScheduler().unschedule(roadTimer_);
    roadTimer_ = 0;
    engine::Layer::onExit();
}

std::array<double, 3> MapLayer::offsets() const {
    return {background_->getPositionY(), decorations_->getPositionY(), nodes_->getPositionY()};
}

void MapLayer::loadSheets() {
    auto& frames = engine::SpriteFrameCache::instance();
    frames.loadSheet(GAME_IMAGE::ZHUJIEMIAN_FILE, GAME_IMAGE::ZHUJIEMIAN_IMG);
    frames.loadSheet(GAME_IMAGE::WORLD_FILE, GAME_IMAGE::WORLD_IMAGE);
    frames.loadSheet(GAME_IMAGE::WORLD_STAR_FILE, GAME_IMAGE::WORLD_STAR_IMAGE);
    frames.loadSheet(GAME_IMAGE::FIREBALL_FILE, GAME_IMAGE::FIREBALL_IMG);
    frames.loadSheet(GAME_IMAGE::ITEM_ANIMATE_FILE, GAME_IMAGE::ITEM_ANIMATE_IMG);
}

void MapLayer::buildBackground() {
    // Created and added before the picture is looked up, because offsets and setOffsets use
    // background_ even when there is no picture.
    background_ = engine::Layer::create();
    addChild(background_, kBackgroundZ);
    // Loaded once for the three copies, so a missing picture is logged once (and the map has no height).
    engine::TexturePtr texture = engine::TextureCache::instance().addImage(kPicture);
    if (!texture) return;
    for (int i = 0; i < 3; ++i) {
        auto picture = engine::Sprite::createWithTexture(texture);
        pictureHeight_ = picture->getContentSize().height;
        picture->setAnchorPoint({0, 0});
        // With a bottom-left anchor the copies stack without a gap: a picture 1000 high lands at
        // 0, 1000 and 2000.
        picture->setPosition(0, i * pictureHeight_);
        background_->addChild(picture);
    }
}

void MapLayer::buildDecorations() {
    decorations_ = engine::Layer::create();
    addChild(decorations_, kDecorationZ);
    // Hands back a bare pointer for further setup; decorations_ keeps the sprite as its child.
    const auto place = [this](engine::SpritePtr sprite, engine::Vec2 at, double scale) {
        sprite->setPosition(at);
        sprite->setScale(scale);
        decorations_->addChild(sprite);
        return sprite.get();
    };
    place(frameSprite("earth.png"), {500, 200}, 1);
    place(frameSprite("proStar.png"), {250, 300}, 0.7);
    place(framePlayer(numberedFrames("fireBall (", 1, 1, 10, ").png"), 0.12, 0), {550, 1000}, 3)->setRotation(180);
    place(frameSprite("haha.png"), {200, 1800}, 1)->runAction(Forever::create(engine::RotateBy::create(400, 360)));
    for (const char* rock : {"bigStone.png", "smallStar.png"}) {
        // The first letter tells the rocks apart: bigStone.png starts at x 400, smallStar.png at
        // 500. Both drift 400 left in 20 seconds and back in another 20, so each round ends where
        // it began.
        engine::Sprite* sprite = place(frameSprite(rock), {rock[0] == 'b' ? 400.0 : 500.0, 2600}, 1.5);
        sprite->runAction(Forever::create(Sequence::create(MoveBy::create(20, {-400, 0}), MoveBy::create(20, {400, 0}))));
    }
    place(framePlayer(numberedFrames("star", 3, 4, 10), 0.08, 0), {400, 3400}, 4);
    place(frameSprite("star2.png"), {300, 4200}, 2)->runAction(Forever::create(engine::RotateBy::create(400, -360)));
    place(frameSprite("xingyun.png"), {320, 4600}, 2);
}

void MapLayer::buildNodes() {
    nodes_ = engine::Layer::create();
    addChild(nodes_, kNodeZ);
    for (int level = 1; level <= MapRules::kLevelCount; ++level) addLevelNode(level);
}

// Picks the picture by state, but only passed levels get stars, number and tap here. The current
// level is bound later by dressCurrent or unlock; levels that are neither passed nor current keep
// Tap::None.
void MapLayer::addLevelNode(int level) {
    const MapRules::KindLook look = MapRules::lookOf(MapRules::kindOf(level));
    const MapRules::NodeState state = MapRules::nodeState(progress_, level);
    auto node = frameSprite(state == MapRules::NodeState::Passed          ? look.lit
                            : state == MapRules::NodeState::CurrentLocked ? kLockedBase
                                                                          : look.unlit);
    node->setName("level" + std::to_string(level));
    // Levels count from 1, the array from 0. The stored pointer does not own the sprite; nodes_
    // holds it as a child.
    levelNodes_[static_cast<size_t>(level) - 1] = node.get();
    node->setPosition(MapRules::levelPosition(level));
    nodes_->addChild(node, 1);
    const engine::Vec2 c = centreOf(*node);
    if (state == MapRules::NodeState::CurrentLocked) {
        auto lock = frameSprite(kLock);
        lock->setPosition(c.x, c.y + 50);
        node->addChild(lock, 1, "lock");
    }
    if (state != MapRules::NodeState::Passed) return;

    auto bar = frameSprite(kStarBar);
    bar->setPosition(c.x, c.y - 50);
    bar->setScale(kStarBarScale);
    node->addChild(bar, 0);
    const Ref<LevelRecord> record = dataUser::getLevel(level);
    // A passed level without a record gets no stars. The offset 30 * k - 60 gives -30, 0 and +30
    // for k = 1, 2 and 3, so fewer stars fill up from the left.
    for (int k = 1; k <= (record ? record->star : 0); ++k) {
        auto star = frameSprite(kStar);
        star->setPosition(c.x + 30 * k - 60, c.y - 50);
        node->addChild(star, 0, "star");
    }
    auto number = engine::BitmapLabel::create(std::to_string(level), kNumberFont);
    number->setScale(kNumberScale);
    number->setPosition(c.x, c.y + 20);
    node->addChild(number, 1, kNumberTag);
    if (MapRules::kindOf(level) == LevelKind::Boss) {
        // The badge takes the number's place on a boss level, yet the label stays in the tree
        // under its tag.
        number->setVisible(false);
        auto badge = frameSprite(kBossBadge);
        badge->setPosition(65, 90);
        node->addChild(badge, 1);
    }
    bindTap(level, Tap::Passed);
}

void MapLayer::buildRoads() {
    // Lights only roads between passed levels: with 5 passed, n = 1 to 4 are lit and the road from
    // 5 to 6 starts grey. dressCurrent may then lay lit dots over it.
    for (int n = 1; n < MapRules::kLevelCount; ++n) drawRoad(n, n + 1, n <= progress_.passed - 1 ? kLitRoad : kGreyRoad, false);
}

void MapLayer::drawRoad(int from, int to, const char* dot, bool animated) {
    const MapRules::Road road = MapRules::roadBetween(MapRules::levelPosition(from), MapRules::levelPosition(to));
    // The animated form needs only the geometry: dot is ignored, and the timer places lit dots
    // itself.
    if (animated) {
        startRoadAnimation(road);
        return;
    }
    for (const engine::Vec2& at : road.dots) {
        auto sprite = frameSprite(dot);
        sprite->setPosition(at);
        sprite->setRotation(-road.angle);
        sprite->setOpacity(kStaticRoadOpacity);
        // Below the nodes at z 1 and the animated dots at 0, so a road being lit covers its grey
        // one.
        nodes_->addChild(sprite, -1);
    }
}

void MapLayer::startRoadAnimation(const MapRules::Road& road) {
    // Copied into a member because the timer callback runs after the caller's road is gone.
    animatedRoad_ = road;
    roadAnimation_.emplace(static_cast<int>(road.dots.size()));
    // A global timer, so the map stops it itself when it leaves.
    roadTimer_ = director().getScheduler().schedule(
        [this](double) {
            const MapRules::RoadAnimation::Step step = roadAnimation_->advance();
            // Dot numbers count from 1, so dot 1 reads index 0; a step of 0 adds no dot.
            if (step.dot > 0) {
                auto sprite = frameSprite(kLitRoad);
                sprite->setPosition(animatedRoad_.dots[static_cast<size_t>(step.dot) - 1]);
                sprite->setRotation(-animatedRoad_.angle);
                nodes_->addChild(sprite, 0);
            }
            if (step.flash) startFlash();
        },
        0);
}

void MapLayer::dressCurrent() {
    // startFlash and unlock dereference progress_.current without a check of their own. They can,
    // because the road animation leading to them starts only from the Unlock case below.
    if (!progress_.current) return;
    const int level = *progress_.current;
    engine::Sprite* node = levelNode(level);
    const MapRules::KindLook look = MapRules::lookOf(MapRules::kindOf(level));
    switch (dressing_) {
        case Dressing::None: break;
        case Dressing::FirstLevel: {
            // The frame comes first, then the centre and the tap: marker positions and the box of
            // a Passed tap are both taken from the node's size at that moment.
            node->setSpriteFrame(MapRules::lookOf(LevelKind::Normal).lit);
            const engine::Vec2 c = centreOf(*node);
            markCurrent(level, {c.x + 12, c.y + 37}, {c.x - 3, c.y + 25});
            // Bound like a passed level, so a tap opens it without the star check in
            // onLevelTapped.
            bindTap(level, Tap::Passed);
            break;
        }
        case Dressing::Open:
        case Dressing::Locked:
            // buildRoads left this road grey, so the lit dots go over it. A locked level gets the
            // road too, but no ring or pointer.
            drawRoad(progress_.passed, level, kLitRoad, false);
            if (dressing_ == Dressing::Open) {
                node->setSpriteFrame(look.lit);
                const engine::Vec2 c = centreOf(*node);
                markCurrent(level, {c.x, c.y + ringRise(level)}, {c.x + 5, c.y + 40});
            }
            bindTap(level, Tap::Current);
            break;
        // No tap is bound here: the node does not answer until the road has led to the flash and
        // unlock has run.
        case Dressing::Unlock: drawRoad(progress_.passed, level, kLitRoad, true); break;
        case Dressing::LockedAfterWin:
            // Left open by the game's rules; a tap shows the stars the level needs, as it does once the
            // first-pass flag is clear.
            bindTap(level, Tap::Current);
            break;
    }
}

// Ring and pointer become children of the node, so they scroll with it and their positions count
// from its local origin. The pointer, drawn above the ring, bobs 20 up and 20 down, half a second
// each way.
void MapLayer::markCurrent(int level, engine::Vec2 ring, engine::Vec2 pointer) {
    engine::Sprite* node = levelNode(level);
    auto selection = framePlayer(numberedFrames("item_select", 1, 1, 15), kRingFrameSeconds, 0);
    selection->setColor(MapRules::lookOf(MapRules::kindOf(level)).tint);
    selection->setPosition(ring);
    node->addChild(selection, 0, "ring");
    auto arrow = frameSprite(kPointer);
    arrow->setPosition(pointer);
    arrow->runAction(Forever::create(
        Sequence::create(MoveBy::create(kPointerSeconds, {0, kPointerBob}), MoveBy::create(kPointerSeconds, {0, -kPointerBob}))));
    node->addChild(arrow, 1, "pointer");
}

void MapLayer::startFlash() {
    const int level = *progress_.current;
    engine::Sprite* node = levelNode(level);
    const engine::Vec2 c = centreOf(*node);
    auto flash = engine::Sprite::create();
    auto animation = Animation::createWithFrameNames(numberedFrames("item_start", 1, 1, 6), kFlashFrameSeconds);
    if (!animation->getFrames().empty()) flash->setSpriteFrame(animation->getFrames().front());
    flash->setColor(MapRules::lookOf(MapRules::kindOf(level)).tint);
    flash->setPosition(c.x - 3, c.y + 85);
    // The sequence order matters: the level opens once the frames have played, and the sprite
    // removes itself last. Six frames at 0.08 seconds make 0.48 seconds for one pass.
    flash->runAction(Sequence::create(Animate::create(animation), engine::Call::create([this] { unlock(); }),
                                      engine::RemoveSelf::create()));
    node->addChild(flash, 2, "flash");
    // Cleared as the flash starts: a map left from here on does not owe the animation any more.
    dataUser::setIsFirstPass(false);
}

void MapLayer::unlock() {
    const int level = *progress_.current;
    AudioUtil::playEffect(GAME_SOUND::LEVEL_UNLOCK_EFFECT);
    engine::Sprite* node = levelNode(level);
    node->setSpriteFrame(MapRules::lookOf(MapRules::kindOf(level)).lit);
    const engine::Vec2 c = centreOf(*node);
    markCurrent(level, {c.x, c.y + ringRise(level)}, {c.x - 3, c.y + 25});
    // From here a touch goes straight to openLevel, without the star check.
    bindTap(level, Tap::Unlocked);
    unlocked_ = true;
}

void MapLayer::buildUi() {
    ui_ = engine::Layer::create();
    addChild(ui_, kUiZ);
    engine::ui::WidgetPtr layout = engine::ui::loadLayout(kLayout);
    // The empty ui_ layer stays in place, so the map can still be built and used without its bar.
    if (!layout) {
        engine::logError("world map: its bar cannot be built");
        return;
    }
    layout->setContentSize(director().getVisibleSize());
    ui_->addChild(layout);
    ScreenWidgets::setText(ScreenWidgets::find(ScreenWidgets::find(layout.get(), "Image_6"), "BitmapLabel_7"),
                         std::to_string(progress_.totalStars));
    MenuWidgets::onPress(ScreenWidgets::find(layout.get(), "Button_1"), true, [] { MyApp::enterIndexLayer(); });
}

void MapLayer::bindDrag() {
    dragListener_ = engine::MultiTouchListener::create();
    dragListener_->onTouchesBegan = [this](const std::vector<engine::Touch*>& touches) {
        if (!touches.empty()) onPress(touches.front()->location);
    };
    dragListener_->onTouchesMoved = [this](const std::vector<engine::Touch*>& touches) {
        if (!touches.empty()) onDrag(touches.front()->location);
    };
    dragListener_->onTouchesEnded = [this](const std::vector<engine::Touch*>& touches) {
        if (!touches.empty()) onRelease(touches.front()->location);
    };
    // A cancelled touch must end the drag too; otherwise dragging_ would stay true and onPress
    // would refuse every later press.
    dragListener_->onTouchesCancelled = dragListener_->onTouchesEnded;
    director().getEventDispatcher().addEventListenerWithSceneGraphPriority(dragListener_, this);
}

void MapLayer::onPress(engine::Vec2 point) {
    // Level 1 must stay under the tutorial's spotlight, or nothing could be tapped any more.
    if (dragging_ || guiding_) return;
    pressY_ = point.y;
    pressOffsets_ = offsets();
    pressFrames_ = 0;
    // A press catches a map that is still flinging. The fling's update dereferences fling_, so the
    // frame counter scheduled next has to take that update's place.
    fling_.reset();
    scheduleUpdate([this](double) { ++pressFrames_; });
    dragging_ = true;
}

void MapLayer::onDrag(engine::Vec2 point) {
    if (!dragging_) return;
    const double d = point.y - pressY_;
    std::array<double, 3> moved{};
    // Measured from the offsets at the press, not from the last move, so clamping at an end does
    // not add up: dragging past it and back returns the map to the same place under the finger. At
    // ratios 1/4, 1/2 and 1, a drag of 40 moves the layers by 10, 20 and 40.
    for (size_t i = 0; i < moved.size(); ++i) moved[i] = pressOffsets_[i] + d * MapRules::kLayerRatios[i];
    setOffsets(moved);
}

void MapLayer::onRelease(engine::Vec2 point) {
    if (!dragging_) return;
    dragging_ = false;
    // The fling is worked out from the whole way since the press and the frames it took. Without
    // one, the frame counter still has to be stopped, which the branch below does.
    fling_ = MapRules::Fling::onRelease(point.y - pressY_, pressFrames_);
    if (!fling_) {
        unscheduleUpdate();
        return;
    }
    // Takes over from the frame counter. Each frame asks the fling for its next move, and a move
    // of 0 ends it.
    scheduleUpdate([this](double) {
        const double move = fling_->step();
        if (move == 0) {
            unscheduleUpdate();
            return;
        }
        scrollBy(move);
    });
}

// The one place where layers are moved, each clamped on its own. At 0 a layer rests on its bottom
// end, and negative values slide it down to show higher levels. With a bound of -3000, an offset
// of -3200 becomes -3000. std::clamp requires that no bound is above 0.
void MapLayer::setOffsets(const std::array<double, 3>& offsets) {
    engine::Node* layers[] = {background_.get(), decorations_.get(), nodes_.get()};
    for (size_t i = 0; i < offsets.size(); ++i) layers[i]->setPositionY(std::clamp(offsets[i], lowerBounds_[i], 0.0));
}

// Unlike onDrag this adds to the present offsets, because a fling delivers its way in small steps.
// The amount is in pixels of the node layer, whose ratio is 1; the other layers move by their
// share.
void MapLayer::scrollBy(double nodePixels) {
    std::array<double, 3> moved = offsets();
    for (size_t i = 0; i < moved.size(); ++i) moved[i] += nodePixels * MapRules::kLayerRatios[i];
    setOffsets(moved);
}

void MapLayer::bindBackKey() {
    auto listener = engine::KeyListener::create();
    listener->onKeyReleased = [](int key) {
        // Other keys and platforms report false. While guiding, the key is still reported as
        // handled but leaves the map where it is.
        if (key != engine::kKeyBack || engine::currentPlatform() != engine::Platform::Android) return false;
        if (!MyApp::gIsGuiding) MyApp::enterIndexScene();
        return true;
    };
    director().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, this);
}

void MapLayer::startTutorial() {
    // Blocks dragging through onPress until openLevel opens a normal panel and clears it.
    guiding_ = true;
    FightingGuide::showSpotlight(director().getRunningScene(), kSpotlightCentre, kSpotlightSize);
}

void MapLayer::bindTap(int level, Tap kind) {
    taps_[static_cast<size_t>(level) - 1] = kind;
    engine::Sprite* node = levelNode(level);
    auto& dispatcher = director().getEventDispatcher();
    // Rebinding replaces the old listener, so one tap cannot trigger two answers on the same node.
    dispatcher.removeEventListenersForTarget(node);
    auto listener = engine::TouchListener::create();
    if (kind == Tap::Unlocked) {
        listener->swallowTouches = true;
        // Opens as soon as the finger goes down, inside a fixed box of 100 by 100, unlike the
        // other kinds, which wait for the release.
        listener->onTouchBegan = [this, node, level](engine::Touch& touch) {
            if (!node->isVisibleInTree() || !inBox(*node, touch.location, kSwallowingTapBox)) return false;
            AudioUtil::playEffect(GAME_SOUND::TOUCH_EFFECT);
            openLevel(level);
            return true;
        };
        dispatcher.addEventListenerWithSceneGraphPriority(listener, node);
        return;
    }
    // Passed levels answer inside their own picture; the current level inside a box of level 1's size.
    const engine::Size box =
        kind == Tap::Current ? frameSprite(MapRules::lookOf(LevelKind::Normal).lit)->getContentSize() : node->getContentSize();
    struct Press {
        engine::Vec2 at;
        bool cancelled = false;
    };
    // Shared by the three callbacks, so that the release knows where the press began and whether
    // it was cancelled.
    auto press = std::make_shared<Press>();
    listener->onTouchBegan = [node, box, press](engine::Touch& touch) {
        if (!node->isVisibleInTree() || !inBox(*node, touch.location, box)) return false;
        *press = {touch.location, false};
        return true;
    };
    listener->onTouchMoved = [press](engine::Touch& touch) {
        // This turns a drag that started on a node into scrolling only. A distance of exactly 10
        // is still a tap; once beyond it, the press stays cancelled even if the finger comes back.
        if (touch.location.distance(press->at) > kTapSlop) press->cancelled = true;
    };
    listener->onTouchEnded = [this, level, press](engine::Touch&) {
        AudioUtil::playEffect(GAME_SOUND::TOUCH_EFFECT);
        if (!press->cancelled) onLevelTapped(level);
    };
    dispatcher.addEventListenerWithSceneGraphPriority(listener, node);
}

void MapLayer::onLevelTapped(int level) {
    // Only the Current binding is checked against the stars, with the total read when the map was
    // built; passed levels open whatever the total is.
    if (tapOf(level) == Tap::Current && !MapRules::isOpen(level, progress_.totalStars)) {
        if (engine::Node* hub = getParent())
            hub->addChild(PubDialog::newConditionDialog({MapRules::conditionText(level), progress_.totalStars}), kPanelZ);
        return;
    }
    openLevel(level);
}

void MapLayer::openLevel(int level) {
    // Panels hang on the parent, not on the map's own layers, so scrolling does not move them.
    // Without a parent the tap has no effect.
    engine::Node* hub = getParent();
    if (!hub) return;
    const auto info = dataLevel::getLevelInfo(level);
    if (!info) {
        engine::logError("world map: level " + std::to_string(level) + " has no levelInfo row; no panel");
        return;
    }
    // Returns before the tutorial code, so opening a boss level leaves the guiding state as it is.
    if (info->bossTexture) {
        hub->addChild(LevelInfoUI::newBossLevelInfoLayer(level), kPanelZ);
        return;
    }
    if (guiding_) {
        guiding_ = false;
        FightingGuide::endSpotlight(3);
    }
    hub->addChild(LevelInfoUI::newLevelInfoLayer(level), kPanelZ);
}
