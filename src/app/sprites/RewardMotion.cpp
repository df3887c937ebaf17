/*
 * Carries a pickup through its states: setTarget and setFree change the state between frames, and
 * run moves the pickup as the current state asks. A finished wait or a missing target point leads
 * to release, which picks the starting velocity. Nothing here leaves the inactive state.
 */
#include "app/sprites/RewardMotion.h"

namespace {

// One axis of a bounce inside [0, high]: put on the crossed edge and turned back.
void bounce(double& p, double& v, double high) {
    // With p 395, v 10 and high 400 the step would reach 405, so p stops at 400 and v becomes -10;
    // the next frame gives 390.
    if (p + v > high) {
        p = high;
        v = -v;
    } else if (p + v < 0) {
        p = 0;
        v = -v;
    } else {
        p += v;
    }
}

}  // namespace

void RewardMotion::release(double starSpeed, engine::Random& random) {
    state = R_STATE_FREE;
    if (isStarReward(type)) {
        v = {0, -starSpeed};
    } else {
        v = {random.randInt(-1, 1) > 0 ? 1.0 : -1.0, -2};
    }
}

void RewardMotion::setTarget(std::optional<engine::Vec2> point, engine::Random& random) {
    if (state == R_STATE_INACTIVE) return;
    if (!point) {
        release(10, random);
    } else if (state == R_STATE_SEEK) {
        v = {(point->x - pos.x) / 10, (point->y - pos.y) / 10};
    } else if (pos.distance(*point) < kSeekDistance) {
        // Only the state changes here; the velocity towards the point is set from the next call
        // on.
        state = R_STATE_SEEK;
    }
}

void RewardMotion::setFree() {
    if (state != R_STATE_INACTIVE) state = R_STATE_FREE;
}

void RewardMotion::run(engine::Size screen, engine::Random& random) {
    switch (state) {
        case R_STATE_WAIT:
            // Thirty calls rise 1 px each; the next one releases without moving.
            if (wait == kWaitFrames) {
                release(8, random);
            } else {
                pos.y += 1;
                ++wait;
            }
            break;
        case R_STATE_FREE:
            if (!isRun) break;
            if (isStarReward(type)) {
                if (pos.x < 0 || pos.x > screen.width || pos.y < 0 || pos.y > screen.height) {
                    state = R_STATE_INACTIVE;
                } else {
                    // Speed grows before the move: released at 8, a star-diamond falls 8.15 px,
                    // then 8.30.
                    v.y -= kFall;
                    pos.y += v.y;
                }
            } else {
                bounce(pos.x, v.x, screen.width);
                bounce(pos.y, v.y, screen.height);
            }
            break;
        case R_STATE_SEEK: pos += v; break;
        default: break;
    }
}
