#pragma once
// Small gun sets for the firing tests: one gun, a formation of one bullet, a bullet that flies
// straight up at 10 px a frame unless a case says otherwise.
#include "app/tables/FiringRecords.h"

namespace firingtest {

inline tables::Weapon gun(int firstTime = 0, int frequency = 0) {
    tables::Weapon g;
    g.shootFirstTime = firstTime;
    g.shootFrequence = frequency;
    g.time = frequency;
    g.bulletType.texture = "z1";
    g.bulletType.initRate = g.bulletType.rate = 10;
    g.bulletType.attack = 10;
    g.bulletQueue.shape = 1;
    g.bulletQueue.quantity = 1;
    return g;
}

inline tables::WeaponSet setOf(tables::Weapon g) {
    tables::WeaponSet s;
    s.guns.push_back(std::move(g));
    return s;
}

inline tables::SkillRow skill(const char* name, double p1, double p2 = 0) {
    tables::SkillRow row;
    row.skillName = name;
    row.skillLevel = 1;
    row.parameter1 = p1;
    if (p2 != 0) row.parameter2 = p2;
    return row;
}

}  // namespace firingtest
