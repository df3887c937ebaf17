/*
 * Carries the plane's rules from equipped items to bullets, hit points and view events. The
 * factories copy firing rows into the model, and the battle one also works out damage for all five
 * sets, so fire only has to pick each group's current set. Hits, pickups and moves change the
 * shared state, level and counters, which run advances by one frame. In battle, a change of level
 * or super mode is followed by rebuildLasers, sent after the new values are stored.
 */
#include "app/sprites/PlayerModel.h"

#include "app/sprites/RewardMotion.h"
#include "app/sprites/fire.h"
#include "app/tables/dataPlayer.h"
#include "app/tables/firingMath.h"
#include "engine/Log.h"

namespace {

constexpr int kSuperSet = 5;
// Counter values of the shield: it blinks after 120, bursts at 240 and hides at 300, so one raised
// at 0 is gone on its 301st frame.
constexpr int kShieldEnd = 300, kShieldBurst = 240, kShieldBlinkFrom = 120;
constexpr double kRepairShare = 0.25;
constexpr double kShakeStep = 3;

// The weapons whose bullets turn straight up after their first frames.
bool turnsUp(int weaponId) { return weaponId >= 10 && weaponId <= 12; }

std::optional<tables::FiringRow> rowOrLog(std::optional<tables::FiringRow> row, const char* slot, int id) {
    if (!row) engine::logError(std::string("no firing row for the ") + slot + " " + std::to_string(id));
    return row;
}

// Damage of one bullet and beam frame of every set, the item's skill, and the up-turn.
void arm(tables::FiringRow& row, firingMath::Slot slot, const EquipmentData& item, double damageFactor,
         bool angle2up) {
    for (int s = 1; s <= kSuperSet; ++s) {
        tables::WeaponSet& set = row.set(s);
        internLooks(set);
        // A bullet count stated by the set wins; otherwise a laser adds 60 hits a second, one a
        // frame, to the bullets. 10 bullets and a laser share the damage over 70, and a set with
        // no output gets 0.
        const double perSecond =
            set.bulletQuantity.value_or(firingMath::bulletsPerSecond(set) + (set.laser ? 60 : 0));
        set.attack = perSecond > 0 ? firingMath::playerBulletDamage(slot, item.attack, perSecond, s, damageFactor) : 0;
        set.skill = item.skill;
        set.angle2up = angle2up;
        if (set.laser) set.laser->attack = *set.attack;
    }
}

}  // namespace

PlayerView& PlayerModel::view() {
    // Shared sink for a model without a view, so the rules can report without testing for null.
    static PlayerView silent;
    return view_.view ? *view_.view : silent;
}

PlayerModel PlayerModel::battle(const PlayerLoadout& loadout, std::optional<double> enemyPower) {
    PlayerModel m;
    m.kind_ = Kind::Battle;
    m.power_ = firingMath::playerPower(loadout.body.attack, loadout.wingman.attack, loadout.weapon.attack,
                                       loadout.armor.attack);
    m.damageFactor_ = firingMath::playerDamageFactor(m.power_, enemyPower);
    m.bbAttack_ = firingMath::bombDamagePerFrame(m.power_);
    m.hp_ = m.maxHp_ = loadout.armor.attack;
    m.armorSkill_ = loadout.armor.skill;
    m.planeType_ = loadout.body.type;
    m.wingmanType_ = loadout.wingman.type;
    m.bodyQuality_ = loadout.body.quality;

    auto& rows = m.rows_;
    rows[0] = rowOrLog(dataPlayer::getBody(loadout.body.id), "body", loadout.body.id);
    // Item ids are shifted to the table's own numbering: wingman 19 asks for row 1, as does weapon
    // 10 below.
    rows[1] = rowOrLog(dataPlayer::getWingman(loadout.wingman.id - 18), "wingman", loadout.wingman.id);
    rows[2] = rows[1];  // each wingman keeps its own gun clocks
    rows[3] = rowOrLog(dataPlayer::getWeapons(loadout.weapon.id - 9), "weapon", loadout.weapon.id);
    const double pf = m.damageFactor_;
    if (rows[0]) arm(*rows[0], firingMath::Slot::Body, loadout.body, pf, false);
    if (rows[1]) arm(*rows[1], firingMath::Slot::Wingman, loadout.wingman, pf, false);
    if (rows[2]) arm(*rows[2], firingMath::Slot::Wingman, loadout.wingman, pf, false);
    if (rows[3]) arm(*rows[3], firingMath::Slot::Weapon, loadout.weapon, pf, turnsUp(loadout.weapon.id));
    return m;
}

PlayerModel PlayerModel::preview(int type) {
    PlayerModel m;
    m.kind_ = Kind::Preview;
    m.planeType_ = type;
    m.bodyQuality_ = type;
    // Types 1, 2 and 3 ask for bodies 1, 4 and 7.
    m.rows_[0] = rowOrLog(dataPlayer::getBody((type - 1) * 3 + 1), "plane type", type);
    if (m.rows_[0])
        for (const tables::WeaponSet& set : m.rows_[0]->sets) internLooks(set);
    return m;
}

tables::WeaponSet* PlayerModel::currentSet(PlayerGuns group) {
    auto& row = rows_[static_cast<size_t>(group)];
    return row ? &row->set(currentSetIndex()) : nullptr;
}

engine::Vec2 PlayerModel::gunPoint(PlayerGuns group, engine::Vec2 plane) {
    switch (group) {
        case PlayerGuns::WingmanLeft: return plane - engine::Vec2{kWingmanOffset, 0};
        case PlayerGuns::WingmanRight: return plane + engine::Vec2{kWingmanOffset, 0};
        default: return plane;
    }
}

size_t PlayerModel::fire(engine::Vec2 plane, std::optional<engine::Vec2> target, BulletArray& out,
                         engine::Random& rng) {
    if (state_ == P_STATE_BURN || state_ == P_STATE_INACTIVE) return 0;
    size_t fired = 0;
    for (int g = 0; g < kPlayerGunGroups; ++g) {
        const auto group = static_cast<PlayerGuns>(g);
        if (tables::WeaponSet* set = currentSet(group)) {
            const engine::Vec2 p = gunPoint(group, plane);
            fired += ::fire(*set, p.x, p.y, target, out, rng);
        }
    }
    return fired;
}

void PlayerModel::run() {
    if (kind_ == Kind::Preview) {
        runSuperMode();
        return;
    }
    if (state_ == P_STATE_BURN || state_ == P_STATE_INACTIVE) return;
    if (state_ == P_STATE_INVISIBLE) runInvisibility();
    if (bankDir_ != 0) {
        if (bankHold_ <= 0) move(2 * bankDir_);
        else --bankHold_;
    }
    runSuperMode();
    runShield();
}

void PlayerModel::runInvisibility() {
    const int k = invisibleCounter_;
    // The shake alternates every second frame: -3 at 0, +3 at 2, -3 at 4, up to +3 at 58. That
    // makes 15 steps each way, summing to zero before frame 60 ends the state.
    if (k == kInvisibleFrames) {
        state_ = P_STATE_ACTIVE;
        view().invisibleEnded();
    } else if (k % 4 == 0) {
        view().sceneShake(-kShakeStep);
    } else if (k % 2 == 0) {
        view().sceneShake(kShakeStep);
    }
    invisibleCounter_ = k + 1;
}

void PlayerModel::runSuperMode() {
    if (!superOn_) return;
    const bool preview = kind_ == Kind::Preview;
    const int length = preview ? kPreviewSuperFrames : kSuperFrames;
    if (superCounter_ == length) endSuperMode();
    else ++superCounter_;
    // Still sent on the closing frame, where the counter stays at 240 and the bar reads 0; at 120
    // it reads 50.
    if (!preview) view().powerBar((1 - superCounter_ / double(kSuperFrames)) * 100);
}

void PlayerModel::endSuperMode() {
    // Cleared first: until then currentSetIndex still answers 5, and beams rebuilt from it would
    // be the super mode's.
    superOn_ = false;
    view().superModeEnded();
    view().rebuildLasers();
}

void PlayerModel::runShield() {
    if (!shieldVisible_) return;
    const int t = shieldCounter_;
    if (t == kShieldEnd) {
        shieldVisible_ = false;
        view().shieldHidden();
    } else if (t == kShieldBurst) {
        view().shieldBurst();
        view().clearEnemyAttack();
    } else if (t > kShieldBlinkFrom) {
        // Multiples of 30 are tested first because they also divide by 15: opaque at 135, hidden
        // at 150, opaque at 165.
        if (t % 30 == 0) view().shieldOpacity(0);
        else if (t % 15 == 0) view().shieldOpacity(255);
    }
    shieldCounter_ = t + 1;
}

int PlayerModel::byHit(double damage, engine::Random& rng) {
    if (state_ != P_STATE_ACTIVE || shieldVisible_) return 0;
    const std::string none;
    const std::string& skill = armorSkill_ ? armorSkill_->skillName : none;
    // This skill lowers the damage and spares the fire level: with parameter1 at 0.2, a hit of 50
    // costs 40.
    if (skill == "免伤") {
        hp_ -= damage * (1 - armorSkill_->parameter1);
    } else if (skill == "奋勇") {
        hp_ -= damage;
        // The draw is made only with this skill. A win raises the level instead of lowering it,
        // and at level 4 starts the super mode. It has to come before burn, after which getReward
        // ignores every pickup.
        if (rng.rand01() < armorSkill_->parameter1) getReward(R_WEAPON_UP1);
        else levelDown();
    } else {
        hp_ -= damage;
        levelDown();
    }
    if (hp_ <= 0) {
        hp_ = 0;
        burn();
    } else {
        invisible();
    }
    sendHp();
    view().rebuildLasers();
    return 1;
}

// A plane without maximum hit points, such as the light preview, reports 0 instead of dividing by
// zero.
void PlayerModel::sendHp() { view().hpChanged(maxHp_ > 0 ? hp_ / maxHp_ * 100 : 0); }

void PlayerModel::getReward(int kind) {
    if (state_ == P_STATE_INACTIVE || state_ == P_STATE_BURN) return;
    switch (kind) {
        case R_WEAPON_UP1:
        case R_WEAPON_UP2:
            level_ += kind == R_WEAPON_UP1 ? 1 : 2;
            // Levels past 4 are cashed in for the super mode: 3 plus 2 gives 5, held at 4 with the
            // mode started, while 2 plus 2 just reaches 4.
            if (level_ > 4) {
                level_ = 4;
                powerful();
            }
            view().rebuildLasers();
            break;
        case R_HP_UP:
            hp_ = std::min(maxHp_, hp_ + maxHp_ * kRepairShare);
            sendHp();
            break;
        case R_PROTECT:
            // A running shield starts over, but a counter below zero, set beforehand through
            // setProtectTime, is kept and lengthens it: -300 gives 600 frames before it hides.
            if (shieldCounter_ > 0) shieldCounter_ = 0;
            shieldVisible_ = true;
            view().shieldShown();
            break;
        default: break;
    }
}

void PlayerModel::powerful() {
    if (!superOn_) {
        superOn_ = true;
        view().superModeStarted();
        if (kind_ == Kind::Battle) view().rebuildLasers();
    }
    // Also reached when the mode is already on, so a second trigger refills its time without
    // announcing the start again.
    superCounter_ = 0;
}

// Pickups take the battle plane up to 4; the menus' demo also sets 5, the super-mode guns without the mode.
void PlayerModel::setLevel(int level) {
    level_ = std::clamp(level, 1, 5);
    view().rebuildLasers();
}

void PlayerModel::cbtLife() {
    hp_ = maxHp_;
    sendHp();
    level_ = 1;
    invisible();  // out of the burst first, so that the beams come back
    view().rebuildLasers();
    view().revived();
}

void PlayerModel::move(int dir) {
    // Repeating the current bank changes nothing, so the hold keeps running down even if the same
    // direction arrives each frame.
    if (dir == bankDir_) return;
    bankDir_ = dir;
    switch (dir) {
        case 1:
        case -1:
            bankHold_ = kBankHoldFrames;
            view().bank(dir);
            break;
        case 2:
        case -2:
            bankDir_ = 0;
            view().bank(dir);
            break;
        default: break;
    }
}

void PlayerModel::burn() {
    state_ = P_STATE_BURN;
    if (superOn_) {
        // A plane destroyed in the super mode shows its explosion, not the transformed plane.
        superOn_ = false;
        view().superModeEnded();
    }
    view().rebuildLasers();
    view().burnStarted();
}

void PlayerModel::burnFinished() {
    if (state_ == P_STATE_BURN) state_ = P_STATE_INACTIVE;
}

void PlayerModel::invisible() {
    state_ = P_STATE_INVISIBLE;
    invisibleCounter_ = 0;
    view().invisibleStarted();
}

void PlayerModel::freeze() {
    // run returns at once in the frozen state, so the ending that runInvisibility would send has
    // to be sent here, or the plane would stay half transparent.
    if (state_ == P_STATE_INVISIBLE) view().invisibleEnded();
    state_ = P_STATE_BURN;
}

engine::Rect PlayerModel::getBox(engine::Vec2 p) const {
    // A raised shield widens the box: with the plane at x 200 it spans 125 to 275 instead of 185
    // to 215.
    const double side = shieldVisible_ ? kShieldBoxSize : kHitBoxSize;
    return {p.x - side / 2, p.y - side / 2, side, side};
}
