#pragma once
// One of the player's beams (Laser::newLaser): a picture shining up from its owner, cut off at the lowest
// enemy it touches, with a spark where it stops. The plane attaches it behind itself or a wingman; every
// frame the battle measures it against the enemies, hits the one it stops at, then calls setLength and
// update. Its rules are PlayerBeamModel's.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/sprites/PlayerBeamModel.h"
#include "app/tables/FiringRecords.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

class Laser;
using LaserPtr = std::shared_ptr<Laser>;

// Puts the grey program (res/cui/newui/gray.vsh/.fsh, built once) on the sprite; nothing without one.
void setGraySprite(engine::Sprite* sprite);

class Laser : public engine::Node {
public:
    Laser(const tables::PlayerLaser& record, const std::optional<tables::SkillRow>& skill);
    // `record.attack` is the damage per frame the plane worked out for it.
    static LaserPtr newLaser(const tables::PlayerLaser& record, const std::optional<tables::SkillRow>& skill);

    void update();
    // This frame's length, 1140 (kBeamFullLength) when nothing is in the way.
    void setLength(double length);
    // From the owner's point up the picture's height, a quarter of the scaled picture wide.
    engine::Rect getBox() const;

    double attack() const { return model_.attack; }
    const std::optional<tables::SkillRow>& skill() const { return skill_; }
    // The tag of the enemy the battle hit with it this frame; -1 for none.
    void setTargetTag1(int tag) { model_.targetTag1 = tag; }
    int targetTag1() const { return model_.targetTag1; }
    int targetTag2() const { return model_.targetTag2; }
    const PlayerBeamModel& model() const { return model_; }
    engine::Sprite* picture() const { return picture_.get(); }
    engine::Sprite* spark() const { return spark_.get(); }

private:
    void addSpark(const std::string& texture);

    engine::SpritePtr picture_;
    engine::Size size_;  // the picture's
    PlayerBeamModel model_;
    std::optional<tables::SkillRow> skill_;
    std::vector<engine::TexturePtr> pictures_;  // the loop's, 1..quantity, loaded with the beam (null: missing)
    engine::SpritePtr spark_;
};
