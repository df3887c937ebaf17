/*
 * Turns a gun set into bullets: fire steps each gun's clock, and for a gun that goes off shoot
 * fixes one heading and start point, then fills the formation slot by slot.
 */
#include "app/sprites/fire.h"

#include "app/sprites/BulletLooks.h"
#include "app/sprites/formation.h"
#include "app/sprites/heading.h"
#include "app/tables/firingMath.h"

namespace {

void shoot(const tables::Weapon& gun, const tables::WeaponSet& set, engine::Vec2 owner,
           std::optional<engine::Vec2> target, BulletArray& out, engine::Random& rng) {
    const engine::Vec2 gunPoint = owner + engine::Vec2{gun.x, gun.y};
    const double a = formation::shotHeading(gun, gunPoint, target);
    const tables::BulletQueue& queue = gun.bulletQueue;
    const engine::Vec2 start = gunPoint + heading::unit(a) * queue.distance;
    // The presence of isDisperse counts, so a ring whose value is 0 still gets both angles below.
    const bool ringTurnsPicture = queue.shape == 4 && queue.isDisperse.has_value();
    const int n = formation::size(queue);
    if (n <= 0) return;
    // Formed once per shot because all its bullets start alike; attack, position and angles are
    // then set on each copy.
    const Bullet formed = formBullet(gun.bulletType, set);
    for (int i = 0; i < n; ++i) {
        Bullet b = formed;
        // This and the slot below both take rng, so swapping them would change what a seeded
        // battle draws.
        drawAttack(b, gun.bulletType, set, rng);
        const formation::Slot slot = formation::slot(queue, start, a, i, rng);
        b.position = slot.position;
        if (ringTurnsPicture) {
            b.moveAngle = a;
            b.disperseAngle = slot.spread;
        }
        b.setAngle(a);
        // Without dispersal the next angle equals the current one, so there is no turn to make.
        b.nextAngle = gun.isDisperse == 1 ? slot.spread : a;
        b.disperseDelay = gun.disperseDelay;
        out.add(b);
    }
}

}  // namespace

size_t fire(tables::WeaponSet& weaponSet, double x, double y, std::optional<engine::Vec2> target, BulletArray& out,
            engine::Random& rng) {
    // The array may already hold bullets, so only the growth is counted.
    const size_t before = out.size();
    for (tables::Weapon& gun : weaponSet.guns) {
        if (firingMath::advanceGunClock(gun, weaponSet.shootWait)) shoot(gun, weaponSet, {x, y}, target, out, rng);
    }
    return out.size() - before;
}

void internLooks(const tables::WeaponSet& weaponSet) {
    for (const tables::Weapon& gun : weaponSet.guns) BulletLooks::intern(gun.bulletType.texture, gun.bulletType.quantity);
}
