/*
 * Shows the plane and links the battle to its model: firing, hits and rewards go into model_, and
 * the model reports back through view methods that change pictures, run actions or send battle
 * events. The plane is drawn by picture_ or by the transformed_ armature, so state such as opacity
 * is set on both. placedPlane keeps a fixed order: construct, build, place, then newLaser. A
 * preview plane gets no shield, wingmen or bank actions, so the methods that use them test for
 * null.
 */
#include "app/sprites/Player.h"

#include "app/BattleEvents.h"
#include "app/tables/dataUser.h"
#include "config.h"
#include "engine/Actions.h"
#include "engine/Animate.h"
#include "engine/AnimationCache.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"

namespace {

constexpr double kPictureScale = 0.5;
constexpr double kShieldScale = 2, kShieldBurstScale = 30, kShieldBurstSeconds = 1;
constexpr unsigned char kHalfSeen = 128;
constexpr double kBankFrameSeconds = 0.05, kJetFrameSeconds = 0.08, kGunPointFrameSeconds = 0.12;
constexpr double kGlowFrameSeconds = 0.05, kShieldFrameSeconds = 0.1;
constexpr int kShieldPictures = 8;
constexpr int kGunPointTag = 100;
// Tags let one action be stopped by itself: the shield's frame loop, for one, must run on when its
// swelling is stopped.
constexpr int kBankActionTag = 7001, kBurnActionTag = 7002, kShieldActionTag = 7003;
constexpr double kReviveFromY = -200, kReviveToY = 200, kReviveSeconds = 0.5;
// Movements of the transformed plane and the wingmen.
constexpr int kTransformIn = 0, kTransformOut = 1, kStance = 2;
// Drawing order inside the plane.
constexpr int kZShadow = -3, kZLaser = -2, kZJets = -1, kZPlane = 0, kZGunPoints = 1, kZShield = 2, kZWingmen = 3;

const char* const kColours[] = {"green", "blue", "purple", "orange", "yellow"};

// Quality counts from 1 and is clamped to the five colours: 3 gives purple, 0 gives green and 9
// gives yellow.
std::string colourOf(int quality) { return kColours[std::clamp(quality, 1, 5) - 1]; }

void loadSheet(const std::string& stem) {
    engine::SpriteFrameCache::instance().loadSheet(stem + ".plist");
}

engine::AnimationPtr framesAnimation(const std::vector<std::string>& names, double seconds) {
    return engine::Animation::createWithFrameNames(names, seconds);
}

engine::ActionPtr loopForever(const engine::AnimationPtr& animation) {
    return engine::Forever::create(engine::Animate::create(animation));
}

// names must not be empty: the first one is also the picture the sprite is created with.
engine::SpritePtr loopingSprite(const std::vector<std::string>& names, double seconds) {
    auto sprite = engine::Sprite::createWithSpriteFrameName(names.front());
    sprite->runAction(loopForever(framesAnimation(names, seconds)));
    return sprite;
}

// The engine glow is built once and kept in the animation cache.
engine::AnimationPtr engineGlow() {
    auto& cache = engine::AnimationCache::instance();
    if (auto pot = cache.getAnimation("pot")) return pot;
    auto pot = framesAnimation({"pot_1.png", "pot_2.png"}, kGlowFrameSeconds);
    cache.addAnimation(pot, "pot");
    return pot;
}

// Half the width across and a quarter of the height up: a 640 by 960 view gives (320, 240).
engine::Vec2 screenCentreQuarter() {
    const engine::Size size = engine::Director::instance().getVisibleSize();
    return {size.width / 2, size.height / 4};
}

}  // namespace

LaserPtr& PlayerLasers::of(PlayerGuns group) {
    switch (group) {
        case PlayerGuns::Body: return body;
        case PlayerGuns::WingmanLeft: return wingmanLeft;
        case PlayerGuns::WingmanRight: return wingmanRight;
        default: return weapons;
    }
}

// The model keeps a plain pointer to this object as its view, so the object must stay at one
// address while the two are linked.
Player::Player(PlayerModel model) : model_(std::move(model)) { model_.setView(this); }

// model_ is destroyed after this body has run; clearing the view first keeps it from reporting to
// a plane that is being torn down.
Player::~Player() { model_.setView(nullptr); }

void Player::build() {
    const int t = model_.planeType();
    const std::string type = std::to_string(t);
    const bool preview = model_.kind() == PlayerModel::Kind::Preview;
    // Sprites and armatures are created by name further down, so their sheets and files have to be
    // loaded first.
    loadSheet("res/animation/pt" + type);
    loadSheet("res/player/plane0");
    loadSheet("res/player/plane" + type);
    loadSheet("res/animation/pot");
    engine::SpriteFrameCache::instance().loadSheet(GAME_IMAGE::JET_FILE);
    auto& armatures = engine::SkeletonCache::instance();
    armatures.addFile("res/player/f" + type);

    const std::string p = "p" + type;
    picture_ = engine::Sprite::createWithSpriteFrameName(p + ".png");
    picture_->setScale(kPictureScale);
    addChild(picture_, kZPlane);

    transformed_ = engine::Armature::create("f" + type);
    transformed_->setScale(kPictureScale);
    transformed_->setVisible(false);
    // Both ways of the transformation finish in this callback: it starts the stance or brings the
    // normal picture back.
    transformed_->getAnimation().setMovementEventCallback(
        [this](engine::Armature&, engine::MovementEventType ev, const std::string&) { onTransformedMovement(ev); });
    addChild(transformed_, kZPlane);

    const std::string colour = colourOf(model_.bodyQuality());
    // A preview numbers its shadow picture by plane type, a battle plane by body quality; the
    // colour of jets and gun points follows body quality in both.
    const int quality = preview ? t : model_.bodyQuality();
    auto shadow = engine::Sprite::create("res/player/bottom/p_bottom" + std::to_string(quality) + ".png");
    shadow->setScale(kPictureScale);
    shadow->setPosition(0, preview ? (t == 3 ? -30 : -60) : -50);
    addChild(shadow, kZShadow);

    auto glow = engine::Sprite::createWithSpriteFrameName("pot_1.png");
    glow->setPosition(0, -5);
    glow->runAction(loopForever(engineGlow()));
    addChild(glow, kZJets);

    const engine::Vec2 jet = t == 3 ? engine::Vec2{10, -50} : engine::Vec2{8, -70};
    addJets(*this, {-jet.x, jet.y}, jet, colour + type);
    addGunPoints(colour);

    // From here on shield_, wingmen_ and the bank actions stay null for a preview.
    if (preview) return;

    std::vector<std::string> shieldFrames;
    for (int i = 1; i <= kShieldPictures; ++i) shieldFrames.push_back("pt" + type + "_" + std::to_string(i) + ".png");
    shield_ = loopingSprite(shieldFrames, kShieldFrameSeconds);
    shield_->setScale(kShieldScale);
    shield_->setVisible(false);
    addChild(shield_, kZShield);

    const std::string w = std::to_string(model_.wingmanType());
    armatures.addFile("res/player/l" + w);
    for (int side = 0; side < 2; ++side) {
        auto wingman = engine::Armature::create("l" + w);
        wingman->setPosition(side == 0 ? -PlayerModel::kWingmanOffset : PlayerModel::kWingmanOffset, 0);
        if (model_.wingmanType() == 3) wingman->setScale(0.8);
        addChild(wingman, kZWingmen);
        wingmen_[side] = wingman;
    }
    const double o = PlayerModel::kWingmanOffset;
    // The wingmen's jets are children of the plane, placed at the wingmen's offsets, so they share
    // the layer of the plane's own jets.
    addJets(*this, {-o, -50}, {o, -50}, colour + type);

    // The bank animations are rebuilt for each plane, since they carry its type's frames.
    auto bankFrames = [&](const char* side) {
        // Level picture first, then deeper into the bank: type 2 and side "l" give p2.png,
        // p2_l1.png, p2_l2.png. Reversed, the same list ends on the level picture.
        return std::vector<std::string>{p + ".png", p + "_" + side + "1.png", p + "_" + side + "2.png"};
    };
    auto reversed = [](std::vector<std::string> v) { return std::vector<std::string>(v.rbegin(), v.rend()); };
    auto& cache = engine::AnimationCache::instance();
    auto bankAction = [&](std::vector<std::string> frames, const char* name) -> std::shared_ptr<engine::Animate> {
        auto animation = framesAnimation(frames, kBankFrameSeconds);
        // Without an animation the action stays null, and bank then does nothing for that
        // direction.
        if (!animation) return nullptr;
        cache.addAnimation(animation, name);
        auto action = engine::Animate::create(animation);
        // All four actions carry one tag, so bank can stop whichever is running with a single
        // call.
        action->setTag(kBankActionTag);
        return action;
    };
    bankLeft_ = bankAction(bankFrames("l"), "m2l");
    levelFromLeft_ = bankAction(reversed(bankFrames("l")), "l2m");
    bankRight_ = bankAction(bankFrames("r"), "m2r");
    levelFromRight_ = bankAction(reversed(bankFrames("r")), "r2m");
}

void Player::addJets(engine::Node& parent, engine::Vec2 left, engine::Vec2 right, const std::string& stem) {
    // Two jets a call, both playing the frames stem_1 and stem_2: colour "blue" and type 2 give
    // blue2_1.png and blue2_2.png.
    for (engine::Vec2 at : {left, right}) {
        auto jet = loopingSprite({stem + "_1.png", stem + "_2.png"}, kJetFrameSeconds);
        jet->setPosition(at);
        parent.addChild(jet, kZJets);
    }
}

void Player::addGunPoints(const std::string& colour) {
    const int t = model_.planeType();
    std::vector<engine::Vec2> points;
    // Type 3 has one muzzle in the middle; the other types have a pair at x -28 and 28, set 3
    // higher for type 2.
    if (t == 3) points = {{0, 55}};
    else points = {{-28, t == 2 ? 23.0 : 20.0}, {28, t == 2 ? 23.0 : 20.0}};
    for (size_t i = 0; i < points.size(); ++i) {
        auto flash = loopingSprite({"gunpoint_" + colour + "_1.png", "gunpoint_" + colour + "_2.png"},
                                   kGunPointFrameSeconds);
        flash->setPosition(points[i]);
        flash->setScale(0.7);
        // Tags run on from kGunPointTag, so a pair gets 100 and 101.
        addChild(flash, kZGunPoints, kGunPointTag + static_cast<int>(i));
    }
}

// --- Firing and rules ---

size_t Player::fire(std::optional<engine::Vec2> target, BulletArray& out, engine::Random& rng) {
    // The model is handed the plane's present position with each call, as the position is kept by
    // this node.
    return model_.fire(getPosition(), target, out, rng);
}

void Player::run() { model_.run(); }

int Player::byHit(double damage, engine::Random& rng) { return model_.byHit(damage, rng); }

void Player::getReward(int kind) { model_.getReward(kind); }

engine::Node* Player::ownerOf(PlayerGuns group) {
    switch (group) {
        // Null for a preview, which has no wingmen; newLaser passes over such a group.
        case PlayerGuns::WingmanLeft: return wingmen_[0].get();
        case PlayerGuns::WingmanRight: return wingmen_[1].get();
        default: return this;
    }
}

// Rebuilds the beams from the model's current gun sets. Old beams are taken down before anything
// new is decided, so a repeated call leaves at most one beam in each slot, and a group whose set
// no longer has a laser ends up with none.
void Player::newLaser() {
    for (int g = 0; g < kPlayerGunGroups; ++g) {
        LaserPtr& beam = lasers_.of(static_cast<PlayerGuns>(g));
        if (beam) beam->removeFromParent();
        beam.reset();
    }
    // Tested after the removal, so that a burning plane loses its beams and gets no new ones.
    if (model_.state() == P_STATE_BURN) return;
    for (int g = 0; g < kPlayerGunGroups; ++g) {
        const auto group = static_cast<PlayerGuns>(g);
        const tables::WeaponSet* set = model_.currentSet(group);
        engine::Node* owner = ownerOf(group);
        if (!set || !set->laser || !owner) continue;
        LaserPtr beam = Laser::newLaser(*set->laser, set->skill);
        // The beam hangs on its owner, so it moves with the plane or the wingman; the reference in
        // lasers_ is what the next rebuild uses to remove it.
        owner->addChild(beam, kZLaser);
        lasers_.of(group) = beam;
    }
}

void Player::cbtLife() {
    // The model is brought back first; the plane is then put below the screen at y -200 and flies
    // up to 200 in half a second.
    model_.cbtLife();
    const engine::Size size = engine::Director::instance().getVisibleSize();
    setPosition(size.width / 2, kReviveFromY);
    runAction(engine::MoveTo::create(kReviveSeconds, {size.width / 2, kReviveToY}));
}

// A maximum of 0 or less reports 0 percent instead of dividing by it.
void Player::freshHPBar() { hpChanged(model_.maxHp() > 0 ? model_.hp() / model_.maxHp() * 100 : 0); }

// Sends the last reported value again, for a bar that has to be drawn anew; powerBar keeps that
// value.
void Player::freshPowerBar() { powerBar(lastPowerBar_); }

// --- What the model reports ---

void Player::hpChanged(double percent) { sendBattleEvent(kMainLayerUIEvent, {"playerHP", percent}); }

void Player::powerBar(double percent) {
    lastPowerBar_ = percent;
    sendBattleEvent(kMainLayerUIEvent, {"powerBar", percent});
}

void Player::clearEnemyAttack() { sendBattleEvent(kMainLayerEvent, {"clearEnemyAttack", std::nullopt}); }

void Player::superModeStarted() {
    // The armature takes over at once, since its first movement is the transformation itself.
    picture_->setVisible(false);
    transformed_->setVisible(true);
    transformed_->getAnimation().playWithIndex(kTransformIn);
    for (auto& wingman : wingmen_) {
        if (wingman) wingman->getAnimation().playWithIndex(kTransformIn);
    }
}

void Player::superModeEnded() {
    // The armature stays visible while it changes back; onTransformedMovement swaps the pictures
    // once this movement completes.
    transformed_->getAnimation().playWithIndex(kTransformOut);
    for (auto& wingman : wingmen_) {
        if (wingman) wingman->getAnimation().playWithIndex(kTransformOut);
    }
}

void Player::onTransformedMovement(engine::MovementEventType type) {
    if (type != engine::MovementEventType::Complete) return;
    // The model's mode tells which movement has just ended. It must already be off when the way
    // out completes, or the stance would start again. While the mode lasts, a stance that
    // completes is played again.
    if (model_.isSuperMode()) {
        transformed_->getAnimation().playWithIndex(kStance);
    } else {
        picture_->setVisible(true);
        transformed_->setVisible(false);
    }
}

void Player::invisibleStarted() {
    // Both forms are dimmed, so a transformation during the effect does not show a fully opaque
    // plane.
    picture_->setOpacity(kHalfSeen);
    transformed_->setOpacity(kHalfSeen);
}

void Player::invisibleEnded() {
    picture_->setOpacity(255);
    transformed_->setOpacity(255);
    // Puts the scene back in place, in case the effect ends in the middle of a shake.
    sceneShake(0);
}

void Player::sceneShake(double dx) {
    // dx is the scene's absolute x, not a step, so shakes do not add up and 0 restores the resting
    // place.
    if (engine::Scene* scene = engine::Director::instance().getRunningScene()) scene->setPositionX(dx);
}

void Player::burnStarted() {
    // The explosion shows on the plane picture, even when it blew up transformed.
    transformed_->getAnimation().stop();
    transformed_->setVisible(false);
    picture_->setVisible(true);
    // A bank action still running would put its own frames over the explosion.
    picture_->stopActionByTag(kBankActionTag);
    picture_->setSpriteFrame(std::string("burn1.png"));
    for (auto& wingman : wingmen_) {
        if (wingman) wingman->setVisible(false);
    }
    auto burst = engine::AnimationCache::instance().getAnimation("burn");
    // The cached animation is preferred; without it the same kind of burst is built from the six
    // frames, 0.1 s each.
    if (!burst) burst = framesAnimation({"burn1.png", "burn2.png", "burn3.png", "burn4.png", "burn5.png", "burn6.png"}, 0.1);
    // The model hears of the end of the burn from this call, the last step of the sequence.
    // Stopping the sequence early, as revived does, means burnFinished is not called.
    auto done = engine::Call::create([this] {
        picture_->setScale(kPictureScale);
        model_.burnFinished();
    });
    auto action = engine::Sequence::create(engine::Animate::create(burst), done);
    action->setTag(kBurnActionTag);
    picture_->runAction(action);
}

// 1 and -1 bank left and right from level; 2 and -2 bring the plane back to level from the left
// and from the right. Other values are ignored.
void Player::bank(int dir) {
    const std::shared_ptr<engine::Animate>* action = nullptr;
    switch (dir) {
        case 1: action = &bankLeft_; break;
        case -1: action = &bankRight_; break;
        case 2: action = &levelFromLeft_; break;
        case -2: action = &levelFromRight_; break;
        default: return;
    }
    if (!*action) return;
    // Two bank actions at once would both set the picture's frame, and the stored action objects
    // are used again on each bank, so the running one is stopped first.
    picture_->stopActionByTag(kBankActionTag);
    picture_->runAction(*action);
}

void Player::shieldShown() {
    if (!shield_) return;
    // A burst may still be swelling the shield; left running, it would overwrite the scale set
    // next.
    shield_->stopActionByTag(kShieldActionTag);
    shield_->setScale(kShieldScale);
    shield_->setOpacity(255);
    shield_->setVisible(true);
}

void Player::shieldOpacity(unsigned char opacity) {
    if (shield_) shield_->setOpacity(opacity);
}

// Swells the shield from scale 2 to 30 in one second at full opacity. It does not hide the shield
// at the end: that takes shieldHidden, which also puts the scale back.
void Player::shieldBurst() {
    if (!shield_) return;
    shield_->setOpacity(255);
    auto swell = engine::ScaleTo::create(kShieldBurstSeconds, kShieldBurstScale);
    swell->setTag(kShieldActionTag);
    shield_->runAction(swell);
}

void Player::shieldHidden() {
    if (!shield_) return;
    // The swelling is stopped before the scale is reset, for it would otherwise go on growing the
    // hidden shield.
    shield_->stopActionByTag(kShieldActionTag);
    shield_->setVisible(false);
    shield_->setScale(kShieldScale);
}

// Undoes what burnStarted did to the picture and the wingmen. The burn is stopped first, so that
// its frames do not replace the plane picture set here.
void Player::revived() {
    picture_->stopActionByTag(kBurnActionTag);
    picture_->setScale(kPictureScale);
    picture_->setSpriteFrame("p" + std::to_string(model_.planeType()) + ".png");
    for (auto& wingman : wingmen_) {
        if (wingman) wingman->setVisible(true);
    }
}

// --- Constructors ---

namespace {

// Read when createPlayer runs, so a change does not reach planes that already exist.
double battleStatFactor = 1;

PlayerPtr placedPlane(PlayerModel model) {
    auto plane = engine::make<Player>(std::move(model));
    plane->build();
    plane->setPosition(screenCentreQuarter());
    // Comes after build, because the wingmen that carry beams do not exist before it.
    plane->newLaser();
    return plane;
}

}  // namespace

PlayerPtr createPlayer(std::optional<double> enemyPower) {
    // Matched to the loadout's fields by position, so the order of the four calls matters.
    PlayerLoadout loadout{dataUser::getBodyData(), dataUser::getArmorData(), dataUser::getWingmanData(),
                          dataUser::getWeaponsData()};
    // The factor applies just when an enemy power is given, and to attack alone: 1.5 turns 200
    // into 300. It is written to this local loadout.
    if (enemyPower)
        for (EquipmentData* item : {&loadout.body, &loadout.armor, &loadout.wingman, &loadout.weapon})
            item->attack *= battleStatFactor;
    return placedPlane(PlayerModel::battle(loadout, enemyPower));
}

void setBattleStatFactor(double factor) { battleStatFactor = factor; }

// A type outside 1 to 3 is clamped to the nearest, so 0 shows plane 1 and 7 shows plane 3.
PlayerPtr showPlayer(int type) { return placedPlane(PlayerModel::preview(std::clamp(type, 1, 3))); }
