/*
 * Turns the enemy contact stored before each setLength call into a beam's length and damage, while
 * update advances the damage ramp and the picture loop.
 */
#include "app/sprites/PlayerBeamModel.h"

#include <algorithm>

PlayerBeamModel::PlayerBeamModel(double attack_, int quantity_, double pictureHeight,
                                 const std::optional<tables::SkillRow>& skill)
    : base(attack_), attack(attack_), length(pictureHeight), height(pictureHeight), quantity(std::max(1, quantity_)) {
    if (skill && skill->skillName == "锐利") {
        sharp_ = true;
        grow_ = skill->parameter1;
        limit_ = skill->parameter2.value_or(0);
    }
}

void PlayerBeamModel::setLength(double l) {
    length = l;
    if (!sharp_) return;
    // Only an exact full length counts as a miss; it drops the target, so touching the same enemy
    // again starts from base damage.
    if (l == kBeamFullLength) {
        targetTag2 = -1;
        tracking_ = false;
        ramp_ = 0;
        attack = base;
    } else if (targetTag1 == targetTag2) {
        tracking_ = true;
    } else {
        targetTag2 = targetTag1;
        tracking_ = false;
        ramp_ = 0;
        attack = base;
    }
}

bool PlayerBeamModel::update() {
    if (sharp_ && tracking_) {
        // Steps come every 62 tracked frames: base 100, grow 0.1 and limit 0.25 give 110, 120,
        // then 125.
        if (ramp_ > 60) {
            attack = std::min(attack + base * grow_, base * (1 + limit_));
            ramp_ = 0;
        } else {
            ++ramp_;
        }
    }
    if (tick_ < 4) {
        ++tick_;
        return false;
    }
    tick_ = 0;
    shown = picture;
    picture = picture % quantity + 1;
    return true;
}

double PlayerBeamModel::shownLength() const { return std::clamp(length, 0.0, height); }
