#pragma once
// Where the bullets of one shot start and which way they spread: the five formations of a gun's
// bullet queue (1 column, 2 row, 3 fan, 4 ring, 5 random cloud). Pure geometry; the cloud draws
// its angles and distances from the battle's generator.
#include <optional>

#include "app/tables/FiringRecords.h"
#include "engine/Geometry.h"
#include "engine/Random.h"

namespace formation {

// The heading of a shot from gun point `gunPoint`: the gun's fixed `angle`, or, for an aiming
// gun given a target, the heading towards the target.
double shotHeading(const tables::Weapon& gun, engine::Vec2 gunPoint, std::optional<engine::Vec2> target);

// One bullet of a formation: where it starts and the heading it spreads to (a dispersing gun's
// bullets turn to it after their disperse delay).
struct Slot {
    engine::Vec2 position;
    double spread = 0;
};

// Bullets in one shot of the queue; 0 for a fan without a positive interval and for an unknown
// shape.
int size(const tables::BulletQueue& queue);

// Bullet `index` (0-based, in firing order) of a shot whose formation starts at `start` with
// heading `a`. A cloud draws two whole numbers for each bullet, so call it once per index, in order.
Slot slot(const tables::BulletQueue& queue, engine::Vec2 start, double a, int index, engine::Random& rng);

}  // namespace formation
