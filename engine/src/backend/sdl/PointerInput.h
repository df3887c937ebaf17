#pragma once
// Turns presses, drags and releases of the mouse and of fingers (in window points, origin top-left) into
// touches in design pixels for the event dispatcher. A pointer that is not down sends nothing.
#include <map>

#include "engine/Event.h"
#include "engine/Geometry.h"

namespace engine {

class PointerInput {
public:
    void pressed(int id, Vec2 windowPoint);
    void moved(int id, Vec2 windowPoint);
    void released(int id, Vec2 windowPoint);
    // Ends every touch in progress (the window lost the pointer).
    void cancelAll();
    bool isDown(int id) const { return down_.count(id) != 0; }

private:
    struct Track {
        Vec2 start, last;
    };
    void send(TouchPhase phase, int id, Vec2 design, const Track& track);

    std::map<int, Track> down_;
};

}  // namespace engine
