// The game's actors behind the battle loop's ports: the plane, the bullet arrays with their batch nodes,
// the pickups, the enemies and the bosses. Each draws from the generator of the battle that made it.
#include "app/layers/battle/BattleCast.h"

#include "app/sprites/Boss.h"
#include "app/sprites/BulletArray.h"
#include "app/sprites/BulletBatchNode.h"
#include "app/sprites/Enemy.h"
#include "app/sprites/Player.h"
#include "app/sprites/Reward.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace {

// Given to the batch node of each side separately, so the player's and the enemies' bullets do not
// share it.
constexpr size_t kBulletReserve = 4096;

// One side's bullets, kept in the BulletArray of a batch node. Calls are forwarded by index
// without a range check, so an index must be below size() and must be read afresh after
// removeInactive.
class GameBullets : public BattleBullets {
public:
    explicit GameBullets(engine::Random& random) : random_(random) {}

    BulletArray& array() { return bullets_; }
    engine::NodePtr node() override { return node_; }
    size_t size() const override { return bullets_.size(); }
    engine::Vec2 position(size_t i) const override { return bullets_[i].position; }
    engine::Vec2 velocity(size_t i) const override { return bullets_[i].velocity; }
    bool isActive(size_t i) const override { return bullets_[i].isActive(); }
    // The flag is a number, and just the value 1 counts as seeking.
    bool isSeek(size_t i) const override { return bullets_[i].isSeek == 1; }
    double attack(size_t i) const override { return bullets_[i].attack; }
    int ownerTag(size_t i) const override { return bullets_[i].tag; }
    void setOwner(size_t i, int owner, int target) override {
        bullets_[i].tag = owner;
        bullets_[i].targetTag = target;
    }
    void setTarget(size_t i, engine::Vec2 target) override { bullets_[i].setTarget(target); }
    std::optional<engine::Vec2> run(size_t i) override {
        // The visible size is asked for on each call, so flight follows the current screen and not
        // one remembered at creation.
        return bullets_[i].run(engine::Director::instance().getVisibleSize());
    }
    void burn(size_t i) override { bullets_[i].burn(); }
    // The bullet is lent the battle's generator, so whatever a hit draws comes from the same
    // sequence as the rest of the battle.
    bool byHit(size_t i) override { return bullets_[i].byHit(random_); }
    void invisible(size_t i) override { bullets_[i].invisible(); }
    size_t removeInactive() override {
        // The array's removal result is not used; the count comes from comparing sizes, for
        // example 120 before and 113 after gives 7.
        const size_t before = bullets_.size();
        bullets_.removeInactive();
        return before - bullets_.size();
    }

private:
    engine::Random& random_;
    // The node owns the array; both live as long as these bullets or the scene keeps them.
    std::shared_ptr<BulletBatchNode> node_ = BulletBatchNode::create(kBulletReserve);
    // Must stay declared after node_: members are initialised in declaration order, and this
    // reference is taken from the node.
    BulletArray& bullets_ = node_->bullets();
};

// The real actors fire into the real bullets only: the cast hands out nothing else. Bullets of another
// kind get no volley, logged, rather than a write through the wrong type.
BulletArray* arrayOf(BattleBullets& bullets) {
    // A null result tells the caller to skip the volley, which both fire methods do.
    auto* game = dynamic_cast<GameBullets*>(&bullets);
    if (!game) engine::logError("battle: a volley was fired into bullets the battle's cast did not make");
    return game ? &game->array() : nullptr;
}

// Presents the Player to the battle loop. The four state questions compare one state value, so at
// most one of them is true at a time; in particular a blinking plane answers false to isActive,
// and a caller that means "still flying" has to ask isInvisible as well.
class GamePlane : public BattlePlane {
public:
    GamePlane(PlayerPtr player, engine::Random& random) : player_(std::move(player)), random_(random) {}

    engine::NodePtr node() override { return player_; }
    engine::Vec2 getPosition() const override { return player_->getPosition(); }
    double hp() const override { return player_->hp(); }
    bool isActive() const override { return player_->state() == P_STATE_ACTIVE; }
    bool isInvisible() const override { return player_->state() == P_STATE_INVISIBLE; }
    bool isBurning() const override { return player_->state() == P_STATE_BURN; }
    bool isDown() const override { return player_->state() == P_STATE_INACTIVE; }
    engine::Size size() const override { return {Player::w, Player::h}; }
    engine::Rect getBox() const override { return player_->getBox(); }
    bool isShieldShowing() const override { return player_->model().isShieldUp(); }
    void move(int bank) override { player_->move(bank); }
    void byHit(double damage) override { player_->byHit(damage, random_); }
    void fire(std::optional<engine::Vec2> target, BattleBullets& into) override {
        if (BulletArray* bullets = arrayOf(into)) player_->fire(target, *bullets, random_);
    }
    void run() override { player_->run(); }
    size_t beamCount() const override {
        size_t n = 0;
        // Each comparison adds 0 or 1, so groups without a beam leave no gap in the numbering:
        // with beams on Body and Weapon alone the count is 2, index 0 is the body's and index 1
        // the weapon's.
        for (const PlayerGuns group : kGroups) n += player_->laser().of(group) != nullptr;
        return n;
    }
    engine::Rect beamBox(size_t beam) const override {
        const Laser* l = laser(beam);
        // A beam that has ended answers with an empty box here and with zero attack below, and the
        // setters do nothing, so a stale index does no harm within the frame.
        return l ? l->getBox() : engine::Rect{};
    }
    double beamAttack(size_t beam) const override {
        const Laser* l = laser(beam);
        return l ? l->attack() : 0;
    }
    void setBeamTarget(size_t beam, int tag) override {
        if (Laser* l = laser(beam)) l->setTargetTag1(tag);
    }
    void setBeamLength(size_t beam, double length) override {
        if (Laser* l = laser(beam)) l->setLength(length);
    }
    void updateBeam(size_t beam) override {
        if (Laser* l = laser(beam)) l->update();
    }
    int getLevel() const override { return player_->getLevel(); }
    void getReward(int kind) override { player_->getReward(kind); }
    double bbAttack() const override { return player_->bbAttack(); }
    double getPower() const override { return player_->getPower(); }
    void cbtLife() override { player_->cbtLife(); }
    void setProtectTime(int frames) override { player_->setProtectTime(frames); }
    void freeze() override { player_->freeze(); }

private:
    // This order fixes the beam indices. beamCount and laser both walk it, so the two agree as
    // long as they share the list.
    static constexpr PlayerGuns kGroups[] = {PlayerGuns::Body, PlayerGuns::WingmanLeft, PlayerGuns::WingmanRight,
                                             PlayerGuns::Weapon};
    // The beam-th of the beams the plane has now; null past the last (the loop counts them each frame,
    // and a beam can end between the count and the ask).
    Laser* laser(size_t beam) const {
        // The null test comes before the decrement, so an absent beam does not use up an index.
        // For beam 1 with Body and Weapon present, Body lowers the counter to 0, both wingmen are
        // skipped and Weapon matches. The returned pointer does not keep the beam alive, so it is
        // used at once and not stored.
        for (const PlayerGuns group : kGroups)
            if (const LaserPtr& l = player_->laser().of(group); l && beam-- == 0) return l.get();
        return nullptr;
    }

    PlayerPtr player_;
    // A reference to the generator the cast held when the plane was made; lending the cast another
    // one later does not change it.
    engine::Random& random_;
};

// Forwards to the Reward and keeps it alive. It stores no generator, because the reward is handed
// one when it is created.
class GamePickup : public BattlePickup {
public:
    explicit GamePickup(RewardPtr reward) : reward_(std::move(reward)) {}

    engine::NodePtr node() override { return reward_; }
    int kind() const override { return reward_->type(); }
    bool isInactive() const override { return reward_->state() == R_STATE_INACTIVE; }
    void setTarget(std::optional<engine::Vec2> plane) override { reward_->setTarget(plane); }
    void run() override { reward_->run(); }
    void hit() override { reward_->hit(); }
    void setFree() override { reward_->setFree(); }
    void setRunning(bool running) override { reward_->setIsRun(running); }
    engine::Rect boundingBox() const override { return reward_->getBoundingBox(); }
    engine::Vec2 getPosition() const override { return reward_->getPosition(); }

private:
    RewardPtr reward_;
};

// What every piece of an enemy answers, the enemy itself and a boss's parts alike.
template <class Base>
class PieceAdapter : public Base {
public:
    // Needed by GameEnemy::weapon, whose resize creates empty adapters. Until a piece is assigned,
    // piece() is the one question such an adapter can answer, as the others follow the pointer.
    PieceAdapter() = default;
    // The piece is borrowed, not owned: whoever holds the adapter must keep the enemy behind it
    // alive. GameEnemy does so through its own shared pointer.
    PieceAdapter(EnemyPiece* piece, engine::Random& random) : piece_(piece), random_(&random) {}

    EnemyPiece* piece() const { return piece_; }
    bool isActive() const override { return piece_->state == EnemyPiece::E_STATE_ACTIVE; }
    bool isVisible() const override { return piece_->isShown(); }
    bool isUnable() const override { return piece_->unable; }
    engine::Rect getBox() const override { return piece_->getBox(); }
    engine::Vec2 getPos() const override { return piece_->getPos(); }
    void byHit(double damage) override { piece_->byHit(damage); }
    void fire(engine::Vec2 target, BattleBullets& into) override {
        if (BulletArray* bullets = arrayOf(into)) piece_->fire(target.x, target.y, *bullets, *random_);
    }
    size_t beamCount() const override { return piece_->laser.size(); }
    // The beam methods index the piece's list directly, without the fallback the plane has, so the
    // index must be below the current beamCount().
    void cancelBeam(size_t beam) override { piece_->laser[beam]->byHit(); }
    void updateBeam(size_t beam) override { piece_->laser[beam]->update(); }
    bool isBeamShining(size_t beam) const override { return piece_->laser[beam]->isShining(); }
    bool isBeamWarning(size_t beam) const override { return piece_->laser[beam]->isWarning(); }
    engine::Rect beamBox(size_t beam) const override { return piece_->laser[beam]->getBox(); }
    double beamAttack(size_t beam) const override { return piece_->laser[beam]->attack; }
    // The answer for a boss's part. GameEnemy overrides this, and isDisappear too, with the
    // enemy's own values.
    int tag() const override { return engine::kInvalidTag; }
    int id() const override { return piece_->id; }
    bool isRemove() const override { return piece_->isRemove; }
    // Changes the state alone; isRemove, unable and the rest of the piece keep their values.
    void reactivate() override { piece_->state = EnemyPiece::E_STATE_ACTIVE; }
    bool isDisappear() const override { return false; }
    std::span<const dataEnemy::Drop> leave() const override { return piece_->leave(); }

protected:
    EnemyPiece* piece_ = nullptr;
    // A pointer and not a reference, so that an adapter can be default-built and later assigned
    // another piece.
    engine::Random* random_ = nullptr;
};

using GamePart = PieceAdapter<BattleEnemyPart>;

// An enemy or a boss as the loop sees it: the base answers for the enemy's own piece, and weapon()
// hands out adapters for the others. A boss fits the same class because its parts are reached
// through the enemy's weapons list.
class GameEnemy : public PieceAdapter<BattleEnemy> {
public:
    // The base is initialised before enemy_, so enemy.get() is read while the parameter still
    // holds the pointer that is then moved.
    GameEnemy(EnemyPtr enemy, engine::Random& random) : PieceAdapter(enemy.get(), random), enemy_(std::move(enemy)) {}

    engine::NodePtr node() override { return enemy_; }
    void setTag(int tag) override { tag_ = tag; }
    int tag() const override { return tag_; }
    bool isBoss() const override { return enemy_->isBoss; }
    bool isDisappear() const override { return enemy_->isDisappear == 1; }
    size_t weaponCount() override { return enemy_->weapons.size(); }
    // The enemy's parts change with a boss's stage: each is looked at afresh, and its stand-in follows.
    BattleEnemyPart& weapon(size_t i) override {
        EnemyPiece* piece = enemy_->weapons[i];
        // The enemy's own piece is answered by this object, so the loop sees its real tag, boss
        // flag and isDisappear instead of a part's defaults.
        if (piece == enemy_.get()) return *this;
        // Grows to the whole list at once, so further calls in the same stage do not move the
        // adapters. When a stage brings more weapons the vector may reallocate, and part
        // references obtained earlier are no longer valid.
        if (parts_.size() < enemy_->weapons.size()) parts_.resize(enemy_->weapons.size());
        // Comparing the piece catches a stage change that puts a different part at the same index;
        // an unchanged part keeps its adapter.
        if (parts_[i].piece() != piece) parts_[i] = GamePart(piece, *random_);
        return parts_[i];
    }
    double attack() const override { return enemy_->attack; }
    void run() override { enemy_->run(); }

private:
    EnemyPtr enemy_;
    int tag_ = engine::kInvalidTag;
    // Indexed like the enemy's weapons. The slot matching the enemy's own piece is not used, and
    // the list grows but does not shrink.
    std::vector<GamePart> parts_;
};

// Builds each actor and wraps it in its adapter. The generator is taken at creation, so the battle
// has to lend its own through drawFrom first; otherwise the actors draw from the cast's private
// one.
class GameCast : public BattleCast {
public:
    BattlePlanePtr createPlayer(int enemyPower) override {
        // The leading :: is required, as the member function of the same name hides the free one;
        // createReward below needs it too.
        return std::make_shared<GamePlane>(::createPlayer(static_cast<double>(enemyPower)), random());
    }
    BattleEnemyPtr newEnemy(int enemyId, int positionId, double hpFactor, double bulletAttackFactor) override {
        EnemyPtr enemy = Enemy::newEnemy(enemyId, positionId, hpFactor, bulletAttackFactor);
        // A null enemy is passed on as a null adapter, so the caller has to test the result;
        // newBoss behaves the same way.
        return enemy ? std::make_shared<GameEnemy>(std::move(enemy), random()) : nullptr;
    }
    BattleEnemyPtr newBoss(int bossId, int positionId, BattlePlane& plane, double hpFactor,
                           double bulletAttackFactor) override {
        // The boss is given the plane's node, so the plane must have been created before any boss.
        BossPtr boss = Boss::newBoss(bossId, positionId, plane.node(), hpFactor, bulletAttackFactor, random());
        return boss ? std::make_shared<GameEnemy>(std::move(boss), random()) : nullptr;
    }

    BattlePickupPtr createReward(engine::Vec2 at, int kind) override {
        return std::make_shared<GamePickup>(::createReward(at.x, at.y, kind, random()));
    }
    // Each call makes a separate set with its own batch node, so the loop should ask once per side
    // and add that set's node to its scene.
    std::unique_ptr<BattleBullets> playerBullets() override { return std::make_unique<GameBullets>(random()); }
    std::unique_ptr<BattleBullets> enemyBullets() override { return std::make_unique<GameBullets>(random()); }
};

}  // namespace

// The concrete class stays private to this unit, and callers hold the cast through the BattleCast
// interface.
std::shared_ptr<BattleCast> gameBattleCast() { return std::make_shared<GameCast>(); }
