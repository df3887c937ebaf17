/*
 * Ages, fades and sweeps one side's bullets: tickAnimations only marks a finished burst inactive,
 * and the record stays until removeInactive erases it.
 */
#include "app/sprites/BulletArray.h"

#include <algorithm>

void BulletArray::removeInactive() {
    std::erase_if(bullets_, [](const Bullet& b) { return b.state == B_STATE_INACTIVE; });
}

void BulletArray::tickAnimations(int burstLength) {
    for (Bullet& b : bullets_) {
        ++b.lookFrames;
        if (b.state == B_STATE_BURN && ++b.burstFrames >= burstLength) b.state = B_STATE_INACTIVE;
    }
}

void BulletArray::fadeAll() {
    for (Bullet& b : bullets_) b.invisible();
}
