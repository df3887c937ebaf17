/*
 * Implements the battle's actor interfaces with public fields that a test sets beforehand and
 * reads afterwards. FakeCast is the way in: the battle asks it for the plane, enemies, pickups and
 * bullets, and the cast keeps a handle on what it gives out. Enemies made by the cast write their
 * runs, shots and hits to its one log, so the order across enemies can be checked. Enemies and
 * bullets hold their position in a plain field, while the plane and pickups hold it in their scene
 * node.
 */
#pragma once
// Small scripted actors for the battle loop's tests: boxes that move by a fixed step, hit points that run
// out, bullets that fly straight, and a log of what the loop asked of them, so one row of a table can set up
// one situation and read back what the loop did.
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/layers/battle/BattleActors.h"
#include "engine/Actions.h"
#include "engine/Node.h"

namespace battle_test {

using engine::Rect;
using engine::Size;
using engine::Vec2;

// The rectangle starts at its low corner: centre (100, 100) with size 40 x 40 gives origin (80,
// 80).
inline Rect boxAround(Vec2 centre, Size size) {
    return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
}

// What the loop did, in order ("run 2", "fire 3", "hit 2 5", ...).
using CallLog = std::vector<std::string>;

// Bullets are addressed by their index in records, so an index holds only until removeInactive
// closes the gaps.
class FakeBullets : public BattleBullets {
public:
    struct Record {
        Vec2 position, velocity;
        bool active = true;
        bool seek = false;
        double attack = 1;
        int owner = engine::kInvalidTag, target = engine::kInvalidTag;
        int wait = 0;     // frames before it flies
        int bounces = 0;  // hits it bounces off
        bool burst = false, faded = false;
        std::optional<Vec2> aimedAt;
        int moves = 0;
    };

    FakeBullets() : node_(engine::Node::create()) {}
    void add(Record r) { records.push_back(r); }

    engine::NodePtr node() override { return node_; }
    size_t size() const override { return records.size(); }
    Vec2 position(size_t i) const override { return records[i].position; }
    Vec2 velocity(size_t i) const override { return records[i].velocity; }
    bool isActive(size_t i) const override { return records[i].active; }
    bool isSeek(size_t i) const override { return records[i].seek; }
    double attack(size_t i) const override { return records[i].attack; }
    int ownerTag(size_t i) const override { return records[i].owner; }
    void setOwner(size_t i, int owner, int target) override {
        records[i].owner = owner;
        records[i].target = target;
    }
    void setTarget(size_t i, Vec2 target) override { records[i].aimedAt = target; }
    // Gives a position only for a bullet that moved in this call. With wait = 2 the first two
    // calls return nothing and the third one moves it; an inactive bullet does not count its wait
    // down.
    std::optional<Vec2> run(size_t i) override {
        Record& r = records[i];
        if (!r.active) return std::nullopt;
        if (r.wait > 0) {
            --r.wait;
            return std::nullopt;
        }
        r.position += r.velocity;
        ++r.moves;
        return r.position;
    }
    // Ends the bullet just as invisible does, but sets burst instead of faded, so a test can tell
    // which of the two the loop chose.
    void burn(size_t i) override {
        records[i].burst = true;
        records[i].active = false;
    }
    // Returns true while the bullet survives the hit. With bounces = 1 the first hit returns true
    // and the second one deactivates it and returns false.
    bool byHit(size_t i) override {
        if (records[i].bounces > 0) {
            --records[i].bounces;
            return true;
        }
        records[i].active = false;
        return false;
    }
    void invisible(size_t i) override {
        records[i].faded = true;
        records[i].active = false;
    }
    // Dead bullets keep their slot until this call, so the loop can deactivate some while it walks
    // the indices. Survivors then move down, and the result is the number dropped.
    size_t removeInactive() override {
        const size_t before = records.size();
        std::erase_if(records, [](const Record& r) { return !r.active; });
        return before - records.size();
    }

    std::vector<Record> records;

private:
    engine::NodePtr node_;
};

// The two counters record how often the loop cancelled or updated this beam; shining is set by the
// test and cleared by a cancel.
struct FakeBeam {
    Rect box;
    double attack = 10;
    bool shining = false;
    int cancels = 0, updates = 0;
};

// The part of an enemy the loop drives through its weapons list; an enemy is one too.
template <class Base>
class FakePieceOf : public Base {
public:
    Vec2 pos;
    Size boxSize{40, 40};
    double hp = 10;
    double damageTaken = 0;
    bool active = true, visible = true, unable = false, removed = false;
    bool breaks = false;  // a boss part: it breaks (unable) rather than leaving
    int stagesLeft = 0;   // a boss with a second stage: its first death is no removal
    int secondId = 0;
    double secondHp = 10;
    int tagValue = engine::kInvalidTag;
    int idValue = 1;
    bool boss = false, disappear = false;
    std::vector<dataEnemy::Drop> drops;
    std::vector<FakeBeam> beams;
    // May stay empty; a call to fire is then logged and adds no bullets.
    std::function<void(Vec2 target, BattleBullets& into)> gun;
    // Null means no logging. The cast sets it on the enemies it makes but not on their parts, so a
    // test that wants a part's calls must set it there too.
    CallLog* log = nullptr;

    bool isActive() const override { return active; }
    bool isVisible() const override { return visible; }
    bool isUnable() const override { return unable; }
    Rect getBox() const override { return boxAround(pos, boxSize); }
    Vec2 getPos() const override { return pos; }
    // Logs and adds up each hit, even on an inactive enemy. With hp = 10, three hits of 4 leave 6,
    // 2 and -2, and the third one ends it.
    void byHit(double damage) override {
        // to_string writes a double with six decimals, so 5 damage on tag 2 is logged as "hit 2
        // 5.000000".
        note("hit " + std::to_string(tagValue) + " " + std::to_string(damage));
        damageTaken += damage;
        hp -= damage;
        // Later hits on an enemy that is already down must not use up another stage or change how
        // it ended.
        if (hp > 0 || !active) return;
        active = false;
        // A remaining stage comes before the other endings: the enemy is then inactive but neither
        // unable nor removed, and waits for reactivate.
        if (stagesLeft > 0)
            --stagesLeft;
        else if (breaks)
            unable = true;
        else
            removed = true;
    }
    // The call is logged before the check, so an inactive enemy's fire shows in the log although
    // its gun stays silent.
    void fire(Vec2 target, BattleBullets& into) override {
        note("fire " + std::to_string(tagValue));
        if (gun && active) gun(target, into);
    }
    size_t beamCount() const override { return beams.size(); }
    void cancelBeam(size_t b) override {
        ++beams[b].cancels;
        beams[b].shining = false;
    }
    void updateBeam(size_t b) override { ++beams[b].updates; }
    bool isBeamShining(size_t b) const override { return beams[b].shining; }
    Rect beamBox(size_t b) const override { return beams[b].box; }
    double beamAttack(size_t b) const override { return beams[b].attack; }
    int tag() const override { return tagValue; }
    int id() const override { return idValue; }
    bool isBoss() const override { return boss; }
    bool isRemove() const override { return removed; }
    // With secondId left at 0 the hit points are not refilled, so an enemy that died comes back at
    // zero or below and the next hit ends it again.
    void reactivate() override {
        active = true;
        if (secondId != 0) {
            idValue = secondId;
            hp = secondHp;
        }
    }
    bool isDisappear() const override { return disappear; }
    std::span<const dataEnemy::Drop> leave() const override { return drops; }

protected:
    void note(const std::string& what) {
        if (log) log->push_back(what);
    }
};

using FakePart = FakePieceOf<BattleEnemyPart>;

// Acts as its own first weapon: the hit, fire and beam code it inherits serves both the body and
// the separate parts.
class FakeEnemy : public FakePieceOf<BattleEnemy> {
public:
    Vec2 velocity;
    double ram = 30;
    std::vector<std::shared_ptr<FakePart>> parts;

    FakeEnemy() : node_(engine::Node::create()) {}
    engine::NodePtr node() override { return node_; }
    void setTag(int t) override { tagValue = t; }
    // Counts the enemy itself, so two parts give 3 weapons: index 0 is the body, and 1 and 2 are
    // parts[0] and parts[1].
    size_t weaponCount() override { return 1 + parts.size(); }
    BattleEnemyPart& weapon(size_t i) override {
        if (i == 0) return *this;
        return *parts[i - 1];
    }
    double attack() const override { return ram; }
    // Moves whether or not the enemy is active, so a position that stands still shows the loop did
    // not call it.
    void run() override {
        note("run " + std::to_string(tagValue));
        pos += velocity;
    }

private:
    engine::NodePtr node_;
};

struct FakePlayerBeam {
    Rect box;
    double attack = 3;
    int target = engine::kInvalidTag;
    // Stays at -1 until the loop sets a length, which marks a beam it has not touched.
    double length = -1;
    int updates = 0;
};

// Goes from Active to Burn when its hit points run out, and to Down once the burst is over. A
// revival leads to Invisible, and nothing in this class leads from there back to Active; a test
// sets that itself.
class FakePlane : public BattlePlane {
public:
    enum class State { Active, Invisible, Burn, Down };
    double hitPoints = 100, maxHp = 100;
    State state = State::Active;
    bool shield = false;
    bool frozen = false;
    int level = 1;
    double power = 1500;
    std::vector<int> rewards;
    std::vector<int> banks;
    // One entry per call to fire; an empty one means the loop had no target to offer.
    std::vector<std::optional<Vec2>> aims;
    std::vector<FakePlayerBeam> beams;
    std::function<void(std::optional<Vec2> target, BattleBullets& into)> gun;
    int revivals = 0;
    int protectTime = 0;
    int runs = 0;

    FakePlane() : node_(engine::Node::create()) { node_->setPosition(320, 240); }
    engine::NodePtr node() override { return node_; }
    Vec2 getPosition() const override { return node_->getPosition(); }
    double hp() const override { return hitPoints; }
    bool isActive() const override { return state == State::Active; }
    bool isInvisible() const override { return state == State::Invisible; }
    bool isBurning() const override { return state == State::Burn; }
    bool isDown() const override { return state == State::Down; }
    Size size() const override { return {150, 150}; }
    // The shield widens the box from 30 to 150: at x = 320 it spans 245 to 395 instead of 305 to
    // 335.
    Rect getBox() const override { return boxAround(getPosition(), shield ? Size{150, 150} : Size{30, 30}); }
    bool isShieldShowing() const override { return shield; }
    void move(int bank) override { banks.push_back(bank); }
    void byHit(double damage) override {
        // Hits count only in the Active state without a shield, so a burning plane cannot start a
        // second burst.
        if (state != State::Active || shield) return;
        hitPoints = std::max(0.0, hitPoints - damage);
        if (hitPoints > 0) return;
        // Its burst lasts 0.6 s, then the plane is down.
        state = State::Burn;
        // The delay runs as an action on the node, so Down comes only if the node's actions are
        // stepped. The state is checked again at the end, because a revival or a freeze during the
        // burst must not be overwritten by Down.
        node_->runAction(engine::Sequence::create(engine::Delay::create(0.6), engine::Call::create([this] {
                                                      if (state == State::Burn && !frozen) state = State::Down;
                                                  })));
    }
    void fire(std::optional<Vec2> target, BattleBullets& into) override {
        aims.push_back(target);
        if (gun) gun(target, into);
    }
    void run() override { ++runs; }
    size_t beamCount() const override { return beams.size(); }
    Rect beamBox(size_t b) const override { return beams[b].box; }
    double beamAttack(size_t b) const override { return beams[b].attack; }
    void setBeamTarget(size_t b, int tag) override { beams[b].target = tag; }
    void setBeamLength(size_t b, double length) override { beams[b].length = length; }
    void updateBeam(size_t b) override { ++beams[b].updates; }
    int getLevel() const override { return level; }
    void getReward(int kind) override { rewards.push_back(kind); }
    double bbAttack() const override { return 5; }
    double getPower() const override { return power; }
    void cbtLife() override {
        ++revivals;
        hitPoints = maxHp;
        state = State::Invisible;
    }
    void setProtectTime(int frames) override { protectTime = frames; }
    // Burns without starting the timed action, and the flag also stops a burst already under way
    // from ending in Down, so the plane stays in Burn.
    void freeze() override {
        frozen = true;
        state = State::Burn;
    }

private:
    engine::NodePtr node_;
};

class FakePickup : public BattlePickup {
public:
    int kindValue;
    bool inactive = false, free = false, running = true;
    std::optional<Vec2> target;
    int runs = 0;

    FakePickup(Vec2 at, int kind) : kindValue(kind), node_(engine::Node::create()) { node_->setPosition(at); }
    engine::NodePtr node() override { return node_; }
    int kind() const override { return kindValue; }
    bool isInactive() const override { return inactive; }
    // Only stored here; the next run uses it, and an empty value lets the pickup fall again.
    void setTarget(std::optional<Vec2> plane) override { target = plane; }
    void run() override {
        ++runs;
        if (!running) return;
        const Vec2 at = node_->getPosition();
        // Closer than 150 to the target it homes in by at most 20 a call, otherwise it falls by 2.
        // From 50 away the distance goes 30, 10, 0, as the last step is cut to what is left.
        if (target && at.distance(*target) < 150) {
            const Vec2 d = *target - at;
            const double step = std::min(20.0, d.length());
            // At distance zero the division has no meaning, so the pickup stays where it is.
            node_->setPosition(d.length() > 0 ? at + d * (step / d.length()) : at);
        } else {
            node_->setPosition(at.x, at.y - 2);
        }
    }
    void hit() override { inactive = true; }
    void setFree() override { free = true; }
    void setRunning(bool on) override { running = on; }
    Rect boundingBox() const override { return boxAround(node_->getPosition(), {40, 40}); }
    Vec2 getPosition() const override { return node_->getPosition(); }

private:
    engine::NodePtr node_;
};

// Makes the fakes and keeps them, so a test can reach every actor the battle made.
class FakeCast : public BattleCast {
public:
    struct Spawn {
        int id, position;
        double hpFactor, bulletAttackFactor;
        bool boss;
    };
    // Shapes each new enemy (and boss) before the battle gets it.
    std::function<void(FakeEnemy&)> shape;
    // Exists before the battle asks for it, so a test can set it up first. createPlayer ignores
    // its argument and gives out this same plane each time.
    std::shared_ptr<FakePlane> plane = std::make_shared<FakePlane>();
    std::vector<std::shared_ptr<FakeEnemy>> enemies;
    std::vector<Spawn> spawns;
    std::vector<std::shared_ptr<FakePickup>> pickups;
    // Points into an object the battle owns: null until the battle asks for its bullets, and valid
    // only as long as it keeps them.
    FakeBullets* player = nullptr;
    FakeBullets* enemy = nullptr;
    CallLog log;

    BattlePlanePtr createPlayer(int) override { return plane; }
    BattleEnemyPtr newEnemy(int id, int position, double hpFactor, double attackFactor) override {
        return make(id, position, hpFactor, attackFactor, false);
    }
    BattleEnemyPtr newBoss(int id, int position, BattlePlane&, double hpFactor, double attackFactor) override {
        return make(id, position, hpFactor, attackFactor, true);
    }
    BattlePickupPtr createReward(Vec2 at, int kind) override {
        pickups.push_back(std::make_shared<FakePickup>(at, kind));
        return pickups.back();
    }
    std::unique_ptr<BattleBullets> playerBullets() override {
        auto bullets = std::make_unique<FakeBullets>();
        player = bullets.get();
        return bullets;
    }
    std::unique_ptr<BattleBullets> enemyBullets() override {
        auto bullets = std::make_unique<FakeBullets>();
        enemy = bullets.get();
        return bullets;
    }

    int pickupsOf(int kind) const {
        return static_cast<int>(std::count_if(pickups.begin(), pickups.end(), [kind](const auto& p) { return p->kind() == kind; }));
    }

private:
    BattleEnemyPtr make(int id, int position, double hpFactor, double attackFactor, bool boss) {
        auto e = std::make_shared<FakeEnemy>();
        e->idValue = id;
        e->boss = boss;
        // Spawn positions are 40 apart, so position 8 stands at x = 320.
        e->pos = {40.0 * position, 800};
        // The enemy keeps a plain pointer to the log, so the cast must outlive any enemy that is
        // still being run.
        e->log = &log;
        // Runs after the defaults are set, so a test can override any of them, the position and id
        // included.
        if (shape) shape(*e);
        // Records the arguments as the battle passed them, not what shape made of the enemy.
        spawns.push_back({id, position, hpFactor, attackFactor, boss});
        enemies.push_back(e);
        return e;
    }
};

}  // namespace battle_test
