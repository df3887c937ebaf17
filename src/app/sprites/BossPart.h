#pragma once
// A boss's weapon part (BossPart::newWeapon, built by its boss): a bone of the boss's skeleton with its own
// record, hit points, guns and beams. A locked part turns toward the plane; a hit flashes it red; when it
// breaks, its bones are hidden or switched to their broken display and it lets go of its boss. Its `hp`
// holds its starting hit points.
#include <memory>
#include <string>
#include <vector>

#include "app/sprites/EnemyPiece.h"
#include "engine/Armature.h"

class Boss;

class BossPart : public EnemyPiece {
public:
    static constexpr int kFlashFrames = 5;

    // Null (logged) when the record or the bone is missing.
    static std::shared_ptr<BossPart> newWeapon(const std::string& bone, int isLock, int enemyId,
                                               const std::vector<std::string>& hitBones,
                                               const std::vector<std::string>& changeBones, Boss& boss,
                                               double hpFactor, std::optional<double> bulletAttackFactor);

    // One frame: the flash counts down and a locked part turns toward the plane at (px, py).
    void run(double px, double py);
    // From the part's lower end, turned with it.
    std::size_t fire(double tx, double ty, BulletArray& out, engine::Random& random) override;
    void byHit(double damage) override;
    // Broken: inactive, unable, its beams gone and its holds released, bones hidden or changed.
    void burn() override;
    // The picture's width by its height less 40, centred on the part.
    engine::Rect getBox() const override;
    engine::Vec2 getPos() const override;
    bool isShown() const override;

    double startHp() const { return hp; }
    double remainingHp() const { return remaining_; }
    double turn() const { return turn_; }
    int flashLeft() const { return flash_; }
    const std::string& boneName() const { return bone_->getBoneName(); }
    engine::Bone* bone() const { return bone_; }
    bool isLock() const { return isLock_; }

private:
    engine::Sprite* display() const { return bone_->getDisplayNode(); }

    engine::ArmaturePtr armature_;  // keeps the bones alive
    engine::Bone* bone_ = nullptr;
    std::vector<engine::Bone*> hits_, changes_;
    bool isLock_ = false;
    double remaining_ = 0;
    double turn_ = 0;
    int flash_ = 0;
};
