/*
 * Turns the movement of one tracked touch into steps of the plane: began stores the touch and its
 * point, moved adds the distance from the last point to the plane's position, and ended drops the
 * drag.
 */
#include "app/layers/battle/PlaneDrag.h"

#include <algorithm>

void PlaneDrag::began(int touchId, engine::Vec2 location) {
    tracking_ = true;
    touchId_ = touchId;
    lastTouch_ = location;
}

std::optional<PlaneDrag::Step> PlaneDrag::moved(int touchId, engine::Vec2 location, engine::Vec2 planePosition,
                                                engine::Size planeSize, engine::Size screen) {
    if (!tracking_ || touchId != touchId_) return std::nullopt;
    const engine::Vec2 step = location - lastTouch_;
    Step out;
    if (step.x > kBankStep) out.bank = 1;
    if (step.x < -kBankStep) out.bank = -1;
    const double marginX = planeSize.width / 4;
    const double marginY = planeSize.height / 4;
    const engine::Vec2 target = planePosition + step;
    out.position = {std::clamp(target.x, marginX, screen.width - marginX),
                    std::clamp(target.y, marginY, screen.height - marginY)};
    // Stored even when the clamp held the plane at an edge, so the finger's way back moves it at
    // once.
    lastTouch_ = location;
    return out;
}

void PlaneDrag::ended(int touchId) {
    if (tracking_ && touchId == touchId_) tracking_ = false;
}
