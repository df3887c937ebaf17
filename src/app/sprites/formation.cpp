/*
 * Does the geometry of a shot: shotHeading picks the direction, size the number of bullets, and
 * slot places one bullet by its index, building on the unit vectors of heading.
 */
#include "app/sprites/formation.h"

#include <cmath>

#include "app/sprites/heading.h"
#include "app/tables/firingMath.h"

namespace formation {

double shotHeading(const tables::Weapon& gun, engine::Vec2 gunPoint, std::optional<engine::Vec2> target) {
    if (gun.isLock == 1 && target) return heading::towards(gunPoint, *target);
    return gun.angle;
}

int size(const tables::BulletQueue& queue) { return firingMath::bulletsPerShot(queue); }

namespace {

// Unit vector at a right angle to heading a; for a = 0 it is (-1, 0).
engine::Vec2 across(double a) {
    const double r = engine::degToRad(a);
    return {-std::cos(r), std::sin(r)};
}

// A ring's and a cloud's centre lies one radius beyond the start.
engine::Vec2 centre(const tables::BulletQueue& q, engine::Vec2 start, double a) {
    return start + heading::unit(a) * q.radius;
}

}  // namespace

Slot slot(const tables::BulletQueue& q, engine::Vec2 start, double a, int index, engine::Random& rng) {
    switch (q.shape) {
        case 1: return {start + heading::unit(a) * (index * q.interval), a};
        // Centred on the start: four bullets 20 px apart sit at -30, -10, 10 and 30.
        case 2: return {start + across(a) * ((index - (q.quantity - 1) / 2.0) * q.interval), a};
        case 3: {
            // Bullets fill one arc before the next: with three rays, index 4 is ray 1 at step 2.
            const int ray = index % q.quantity;
            const int step = index / q.quantity + 1;
            // A single ray follows the heading, which also avoids dividing by zero. Three rays
            // over 60 degrees around 0 give -30, 0 and 30.
            const double theta = q.quantity == 1 ? a : a - q.angle / 2 + q.angle / (q.quantity - 1) * ray;
            return {start + heading::unit(theta) * (step * q.interval), theta};
        }
        case 4: {
            const double phi = 360.0 / q.quantity * index + (180 - a) - q.rotation.value_or(0);
            return {centre(q, start, a) + heading::unit(phi) * q.radius, phi};
        }
        case 5: {
            // Separate statements keep the angle drawn before the distance.
            const double psi = static_cast<double>(rng.randInt(0, 360));
            const double rho = static_cast<double>(rng.randInt(0, static_cast<std::int64_t>(q.radius)));
            return {centre(q, start, a) + heading::unit(psi) * rho, psi};
        }
        default: return {start, a};
    }
}

}  // namespace formation
