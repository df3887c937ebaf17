#pragma once
// The rules of the player's plane, without pictures: power and damage, hit points, fire levels,
// the super mode, the shield, invulnerability after a hit, banking, destruction and revival. The
// Player node drives it once a frame and shows what it reports through a PlayerView. Random
// draws (the armor's "奋勇", the bullets' critical hits) come from the battle's generator.
#include <array>
#include <optional>

#include "app/sprites/BulletArray.h"
#include "app/tables/EquipmentData.h"
#include "app/tables/FiringRecords.h"
#include "engine/Geometry.h"
#include "engine/Random.h"

inline constexpr int P_STATE_ACTIVE = 1;     // flying; can be hit
inline constexpr int P_STATE_INACTIVE = 2;   // destroyed, after its burst
inline constexpr int P_STATE_BURN = 3;       // exploding, or frozen by a won battle
inline constexpr int P_STATE_INVISIBLE = 4;  // invulnerable for 60 frames after a hit or a revival

// The four equipped items the plane is built from.
struct PlayerLoadout {
    EquipmentData body, armor, wingman, weapon;
};

// The gun groups of the plane, in firing order: the body's guns and the weapon's fire from the
// plane, each wingman's from its own place beside it.
enum class PlayerGuns { Body = 0, WingmanLeft = 1, WingmanRight = 2, Weapon = 3 };
inline constexpr int kPlayerGunGroups = 4;

// What the plane's pictures and the battle hear from the rules; each defaults to nothing.
class PlayerView {
public:
    virtual ~PlayerView() = default;
    virtual void hpChanged(double /*percentOfMaximum*/) {}
    virtual void powerBar(double /*percentLeft*/) {}
    virtual void clearEnemyAttack() {}
    virtual void rebuildLasers() {}
    virtual void superModeStarted() {}
    virtual void superModeEnded() {}
    virtual void invisibleStarted() {}  // half transparent
    virtual void invisibleEnded() {}    // opaque again, the scene back in place
    virtual void sceneShake(double /*dx*/) {}
    virtual void burnStarted() {}
    virtual void bank(int /*dir*/) {}   // 1 banks left, -1 right, 2 and -2 level out again
    virtual void shieldShown() {}       // scale 2, opaque, visible
    virtual void shieldOpacity(unsigned char /*opacity*/) {}
    virtual void shieldBurst() {}       // opaque and swelling, clearing the enemy fire
    virtual void shieldHidden() {}
    virtual void revived() {}
};

class PlayerModel {
public:
    enum class Kind { Battle, Preview };

    // The battle plane (with `enemyPower`, the level's recommended power) or the menus' full
    // preview (without), from the items and their firing rows.
    static PlayerModel battle(const PlayerLoadout& loadout, std::optional<double> enemyPower);
    // The showcase's light preview of plane type 1 to 3: body guns only, unscaled, no skill.
    static PlayerModel preview(int type);

    void setView(PlayerView* view) { view_.view = view; }

    // --- Firing. Each gun group fires its current set (the fire level's, or the super mode's)
    // from its point; returns how many bullets were appended. Nothing while exploding or down.
    size_t fire(engine::Vec2 planePosition, std::optional<engine::Vec2> target, BulletArray& out,
                engine::Random& rng);
    // The set a group fires now (null for a group the plane lacks).
    tables::WeaponSet* currentSet(PlayerGuns group);
    // The firing point of a group for a plane at `planePosition`.
    static engine::Vec2 gunPoint(PlayerGuns group, engine::Vec2 planePosition);

    // --- One frame of invulnerability, banking, super mode and shield.
    void run();

    // --- What happens to the plane.
    // A hit of `damage`: 0 when ignored (not active, or behind the shield), else 1.
    int byHit(double damage, engine::Random& rng);
    void getReward(int kind);
    void setProtectTime(int t) { shieldCounter_ = t; }
    void powerful();
    void setLevel(int level);
    int getLevel() const { return level_; }
    void cbtLife();
    void move(int dir);
    void burn();
    // The destruction burst is over: the plane is down (unless a revival came first).
    void burnFinished();
    void invisible();
    // A won battle freezes the plane where it is, in full view.
    void freeze();

    // --- What the battle reads.
    int state() const { return state_; }
    double hp() const { return hp_; }
    double maxHp() const { return maxHp_; }
    double getPower() const { return power_; }
    double damageFactor() const { return damageFactor_; }
    double bbAttack() const { return bbAttack_; }
    bool isShieldUp() const { return shieldVisible_; }
    int shieldCounter() const { return shieldCounter_; }
    bool isSuperMode() const { return superOn_; }
    int superCounter() const { return superCounter_; }
    int bankDirection() const { return bankDir_; }
    Kind kind() const { return kind_; }
    int planeType() const { return planeType_; }
    int wingmanType() const { return wingmanType_; }
    int bodyQuality() const { return bodyQuality_; }
    bool hasGroup(PlayerGuns group) const { return rows_[static_cast<size_t>(group)].has_value(); }
    // The index of the sets fired now: the fire level, or 5 in the super mode.
    int currentSetIndex() const { return superOn_ ? 5 : level_; }
    // The shield's box (150 x 150) while it is up, else 30 x 30, centred on the plane.
    engine::Rect getBox(engine::Vec2 planePosition) const;

    static constexpr double kShieldBoxSize = 150;  // also the drag margin's base (w, h)
    static constexpr double kHitBoxSize = 30;
    static constexpr int kInvisibleFrames = 60;
    static constexpr int kSuperFrames = 240;
    static constexpr int kPreviewSuperFrames = 360;
    static constexpr int kBankHoldFrames = 40;
    static constexpr double kWingmanOffset = 100;

private:
    void levelDown() { level_ = level_ > 1 ? level_ - 1 : 1; }
    void endSuperMode();
    void runInvisibility();
    void runSuperMode();
    void runShield();
    void sendHp();

    Kind kind_ = Kind::Battle;
    int planeType_ = 1, wingmanType_ = 1, bodyQuality_ = 1;
    double power_ = 0, damageFactor_ = 1, bbAttack_ = 0;
    double hp_ = 0, maxHp_ = 0;
    int state_ = P_STATE_ACTIVE;
    int level_ = 1;
    int invisibleCounter_ = 0;
    int bankDir_ = 0, bankHold_ = 0;
    bool superOn_ = false;
    int superCounter_ = 0;
    bool shieldVisible_ = false;
    int shieldCounter_ = 0;
    std::optional<tables::SkillRow> armorSkill_;
    std::array<std::optional<tables::FiringRow>, kPlayerGunGroups> rows_;

    // A copy of a model (a test's, a benchmark's) starts without the original's view.
    struct ViewLink {
        PlayerView* view = nullptr;
        ViewLink() = default;
        ViewLink(const ViewLink&) {}
        ViewLink& operator=(const ViewLink&) { return *this; }
    };
    PlayerView& view();
    ViewLink view_;
};
