#pragma once
// One side's bullets (the player's or the enemies'), in the order they were fired. The battle
// runs and hit-tests them in this order, drops the finished ones with removeInactive(), and a
// BulletBatchNode draws them. Space is reserved once, so a steady battle allocates nothing here.
#include <span>
#include <vector>

#include "app/sprites/Bullet.h"

class BulletArray {
public:
    explicit BulletArray(size_t reserve = 0) { bullets_.reserve(reserve); }

    void add(const Bullet& bullet) { bullets_.push_back(bullet); }
    std::span<Bullet> bullets() { return bullets_; }
    std::span<const Bullet> bullets() const { return bullets_; }
    // fire() appends to this.
    std::vector<Bullet>& records() { return bullets_; }
    size_t size() const { return bullets_.size(); }
    bool empty() const { return bullets_.empty(); }
    Bullet& operator[](size_t i) { return bullets_[i]; }
    const Bullet& operator[](size_t i) const { return bullets_[i]; }

    // Drops the finished bullets, keeping the others in order.
    void removeInactive();
    void clear() { bullets_.clear(); }

    // One frame of the bullets' pictures: their animations advance, and a burst that has shown
    // all its `burstLength` frames finishes its bullet. Animations run on while the battle pauses.
    void tickAnimations(int burstLength);

    // Every flying bullet fades out (the plane's destruction, the shield's blast).
    void fadeAll();

private:
    std::vector<Bullet> bullets_;
};
