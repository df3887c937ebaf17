#pragma once
// The rules of one of the player's beams: how long it is this frame (up to the lowest enemy it touches),
// which picture of its loop it shows, and the "锐利" ramp that raises its damage while it stays on one
// target. Pure: the beam node crops its picture and moves its spark from it.
#include <optional>

#include "app/tables/FiringRecords.h"

// The length of a beam that touches nothing.
inline constexpr double kBeamFullLength = 1140;

struct PlayerBeamModel {
    PlayerBeamModel(double attack, int quantity, double pictureHeight, const std::optional<tables::SkillRow>& skill);

    // This frame's length, after the battle stored the enemy it hit in targetTag1.
    void setLength(double length);
    // One frame: the ramp, then the picture clock. True on every 5th frame, when `shown`
    // becomes the next picture of the loop.
    bool update();

    // The length the picture is cropped to and the spark raised to: within the picture.
    double shownLength() const;

    double base;          // the damage of a fresh beam
    double attack;        // the damage dealt this frame
    int targetTag1 = -1;  // the enemy hit this frame
    int targetTag2 = -1;  // the enemy being tracked
    double length;
    double height;
    int shown = 1;        // the picture showing, 1..quantity
    int picture = 1;      // the next one
    int quantity;

private:
    bool sharp_ = false;  // "锐利"
    double grow_ = 0, limit_ = 0;
    int tick_ = 0, ramp_ = 0;
    bool tracking_ = false;
};
