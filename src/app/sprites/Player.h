#pragma once
// The player's plane as it is seen: the plane picture with its bank frames, the transformed plane
// of the super mode, shadow, engine glow, jets, gun points, the shield and the two wingmen, plus
// up to four beams. Its rules are a PlayerModel; this node shows what the model reports and sends
// the battle's events. The battle owns its position (the drag) and calls fire, run and byHit once
// a frame; the menus drive previews the same way.
#include <array>
#include <memory>
#include <optional>

#include "app/sprites/BulletArray.h"
#include "app/sprites/Laser.h"
#include "app/sprites/PlayerModel.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/Armature.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Sprite.h"

class Player;
using PlayerPtr = std::shared_ptr<Player>;

// The plane's live beams by gun group; an entry is null when that group has no beam now.
struct PlayerLasers {
    LaserPtr body, wingmanLeft, wingmanRight, weapons;
    LaserPtr& of(PlayerGuns group);
    const LaserPtr& of(PlayerGuns group) const { return const_cast<PlayerLasers*>(this)->of(group); }
};

class Player : public engine::Node, private PlayerView {
public:
    // Loads the plane's sheets and skeletons and builds its pictures; the constructors call it.
    void build();

    explicit Player(PlayerModel model);
    ~Player() override;

    // --- Firing: every gun group fires its current set; new bullets go to `out`.
    size_t fire(std::optional<engine::Vec2> target, BulletArray& out, engine::Random& rng);
    // --- One frame of the plane's rules.
    void run();
    int byHit(double damage, engine::Random& rng);
    void getReward(int kind);
    void setProtectTime(int t) { model_.setProtectTime(t); }
    void powerful() { model_.powerful(); }
    void setLevel(int level) { model_.setLevel(level); }
    int getLevel() const { return model_.getLevel(); }
    void newLaser();
    void cbtLife();
    void move(int dir) { model_.move(dir); }
    void burn() { model_.burn(); }
    void invisible() { model_.invisible(); }
    // A won battle: the plane stops firing and running and is shown whole.
    void freeze() { model_.freeze(); }
    void freshHPBar();
    void freshPowerBar();

    double getPower() const { return model_.getPower(); }
    engine::Rect getBox() const { return model_.getBox(getPosition()); }
    double hp() const { return model_.hp(); }
    int state() const { return model_.state(); }
    double bbAttack() const { return model_.bbAttack(); }
    engine::Sprite* protect() const { return shield_.get(); }
    const PlayerLasers& laser() const { return lasers_; }
    static constexpr double w = PlayerModel::kShieldBoxSize, h = PlayerModel::kShieldBoxSize;

    PlayerModel& model() { return model_; }
    const PlayerModel& model() const { return model_; }
    engine::Sprite* picture() const { return picture_.get(); }
    engine::Armature* transformedPlane() const { return transformed_.get(); }
    engine::Armature* wingman(int side) const { return wingmen_[side < 0 ? 0 : 1].get(); }

private:
    void addJets(engine::Node& parent, engine::Vec2 left, engine::Vec2 right, const std::string& colour);
    void addGunPoints(const std::string& colour);
    void onTransformedMovement(engine::MovementEventType type);
    engine::Node* ownerOf(PlayerGuns group);

    // What the model reports.
    void hpChanged(double percent) override;
    void powerBar(double percent) override;
    void clearEnemyAttack() override;
    void rebuildLasers() override { newLaser(); }
    void superModeStarted() override;
    void superModeEnded() override;
    void invisibleStarted() override;
    void invisibleEnded() override;
    void sceneShake(double dx) override;
    void burnStarted() override;
    void bank(int dir) override;
    void shieldShown() override;
    void shieldOpacity(unsigned char opacity) override;
    void shieldBurst() override;
    void shieldHidden() override;
    void revived() override;

    PlayerModel model_;
    PlayerLasers lasers_;
    engine::SpritePtr picture_, shield_;
    engine::ArmaturePtr transformed_;
    std::array<engine::ArmaturePtr, 2> wingmen_;
    // Made once with the plane and run again at each bank, so banking makes nothing new in a battle.
    std::shared_ptr<engine::Animate> bankLeft_, levelFromLeft_, bankRight_, levelFromRight_;
    double lastPowerBar_ = 100;
};

// The battle plane from the equipped items (`enemyPower`: the level's recommended power), or
// without it the menus' preview with the same guns, at (screen width / 2, screen height / 4).
PlayerPtr createPlayer(std::optional<double> enemyPower = std::nullopt);
// Every item stat of the battle planes made after it, times `factor` (1, the items' own, unless set).
// The game never sets it: the playtest does, to fly planes weaker than any profile can hold.
void setBattleStatFactor(double factor);
// The light preview of plane type 1 to 3 (showcase, tutorial): body guns only, body beam only.
PlayerPtr showPlayer(int type);
