#pragma once
// The drag that moves the plane: the plane follows the finger's movement, not its position. Every touch
// that begins while the battle takes input starts the drag afresh at its own point; the end or cancel of
// that touch ends it. Moves are ignored while the battle takes no input (paused, the plane exploding or
// down), so a drag held through a pause goes on from where it was before the pause.
#include <optional>

#include "engine/Geometry.h"

class PlaneDrag {
public:
    static constexpr double kBankStep = 10;  // a horizontal step beyond this banks the plane

    struct Step {
        engine::Vec2 position;  // where the plane goes
        int bank = 0;           // +1 right, -1 left, 0 level
    };

    void began(int touchId, engine::Vec2 location);
    // The plane's place after the tracked touch moved to `location`: the plane moves by the finger's
    // step and keeps a quarter of its size away from the screen's edges. Nothing for another touch or
    // without a drag.
    std::optional<Step> moved(int touchId, engine::Vec2 location, engine::Vec2 planePosition, engine::Size planeSize,
                              engine::Size screen);
    // The end or cancel of a touch; ends the drag when it is the tracked one.
    void ended(int touchId);
    // A revival: the next touch starts a new drag.
    void stop() { tracking_ = false; }

    bool isTracking() const { return tracking_; }
    engine::Vec2 lastTouch() const { return lastTouch_; }

private:
    bool tracking_ = false;
    int touchId_ = 0;
    engine::Vec2 lastTouch_;
};
