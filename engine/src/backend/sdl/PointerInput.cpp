/*
 * Follows each pointer from press to release or cancel and dispatches one touch for each change.
 * Window points are converted to design points first, and the map of pressed pointers supplies the
 * start and previous locations.
 */
#include "backend/sdl/PointerInput.h"

#include "engine/Director.h"

namespace engine {

void PointerInput::send(TouchPhase phase, int id, Vec2 design, const Track& track) {
    Touch touch;
    touch.id = id;
    touch.location = design;
    touch.previousLocation = track.last;
    touch.startLocation = track.start;
    Director::instance().getEventDispatcher().dispatchTouches(phase, std::span<Touch>(&touch, 1));
}

void PointerInput::pressed(int id, Vec2 windowPoint) {
    // A second press without a release ends the old touch first, so each Began gets its own end.
    if (isDown(id)) released(id, windowPoint);
    const Vec2 p = Director::instance().windowToDesign(windowPoint);
    const Track track{p, p};
    down_[id] = track;
    send(TouchPhase::Began, id, p, track);
}

void PointerInput::moved(int id, Vec2 windowPoint) {
    auto it = down_.find(id);
    if (it == down_.end()) return;
    const Vec2 p = Director::instance().windowToDesign(windowPoint);
    if (p == it->second.last) return;
    // Copied before the update so the event carries the old point as its previous location.
    const Track before = it->second;
    it->second.last = p;
    send(TouchPhase::Moved, id, p, before);
}

void PointerInput::released(int id, Vec2 windowPoint) {
    auto it = down_.find(id);
    if (it == down_.end()) return;
    const Vec2 p = Director::instance().windowToDesign(windowPoint);
    const Track before = it->second;
    // Erased before sending, so handlers already see the pointer as up.
    down_.erase(it);
    send(TouchPhase::Ended, id, p, before);
}

void PointerInput::cancelAll() {
    // Moved out first: handlers may change down_ without disturbing this loop.
    auto down = std::move(down_);
    down_.clear();
    for (const auto& [id, track] : down) send(TouchPhase::Cancelled, id, track.last, track);
}

}  // namespace engine
