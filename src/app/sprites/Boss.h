#pragma once
// Bosses (Boss::newBoss): an enemy drawn by a skeleton ("res/boss/b<n>"), whose weapon parts sit on its
// bones. One second after it is built the skeleton plays its entry; when the entry completes it takes its
// stance and builds the parts of its form. A two-stage boss brought to 0 hit points breaks its parts and
// comes back as the next record with the other form; a final death is 26 explosions over 5 s. Its hit
// points go to the HUD as "bossHP_1" / "bossHP_2" events.
//
// The battle drives a boss like a plane and its parts through `weapons`; after a kill it sets a boss whose
// `isRemove` is still false back to active, which starts the second stage.
#include <memory>
#include <optional>
#include <vector>

#include "app/sprites/BossPart.h"
#include "app/sprites/BossRules.h"
#include "app/sprites/Enemy.h"
#include "engine/Armature.h"

class Boss;
using BossPtr = std::shared_ptr<Boss>;

class Boss : public Enemy {
public:
    // A boss of id `bossId` (above 100000) at spawn point `positionId`. `player` is the plane the parts
    // aim at (none for a preview); the wave's factors scale the first stage. Its explosions draw from
    // `random` (the battle's generator). Null (logged) for an unknown record or spawn point.
    static BossPtr newBoss(int bossId, int positionId, std::weak_ptr<engine::Node> player, double hpFactor,
                           double bulletAttackFactor, engine::Random& random);

    void byHit(double damage) override;
    void burn() override;
    // 0.6 of the skeleton's size (at creation) times the record's scale, centred.
    engine::Rect getBox() const override;
    // Sends the stage's hit-point event.
    void freshHPBar();
    // The level panel's preview: no parts, no entry, movement `index` after 1 s.
    void showPlay(int index);

    const engine::ArmaturePtr& armature() const { return armature_; }
    const BossId& bossNumber() const { return bossId_; }
    int stage() const { return stage_; }
    double stageStartHp() const { return stageStartHp_; }
    const std::vector<std::shared_ptr<BossPart>>& parts() const { return parts_; }

    void onExit() override;
    ~Boss() override;

private:
    static constexpr const char* kEntryKey = "bossEntry";

    bool initBoss(int bossId, int positionId, std::weak_ptr<engine::Node> player, double hpFactor,
                  double bulletAttackFactor, engine::Random& random);
    void onMovement(engine::MovementEventType type, const std::string& movement);
    void buildForm(int form);
    void breakParts();
    void beginSecondStage();
    void driveParts();

    BossId bossId_;
    engine::ArmaturePtr armature_;
    std::weak_ptr<engine::Node> player_;
    engine::Random* random_ = nullptr;
    double hpFactor_ = 0;
    double bulletAttackFactor_ = 0;
    int stage_ = 1;
    int builtForm_ = 0;  // the form whose parts stand, 0 for none
    double stageStartHp_ = 0;
    double boxScale_ = 1;  // the first stage's scale: the box never changes
    bool preview_ = false;
    engine::Size skeletonSize_;
    std::vector<std::shared_ptr<BossPart>> parts_;
    std::vector<std::shared_ptr<BossPart>> broken_;  // kept while the battle may still hold them this frame
};
