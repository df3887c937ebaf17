#pragma once
// fire: one frame of every gun of a gun set. Each gun's clock advances by one frame; the guns
// that shoot on this frame lay out their formations, and their new bullets are appended to `out`
// in gun order and, within a gun, in formation order. The clocks live in the set itself, so each
// owner fires its own copy of its sets, once a frame for every set that is to keep time.
// (x, y) is the owner's firing point; `target` the point aiming guns aim at, if any.
#include <optional>

#include "app/sprites/BulletArray.h"
#include "app/tables/FiringRecords.h"
#include "engine/Geometry.h"
#include "engine/Random.h"

// Returns how many bullets were appended. The cloud's positions and critical hits draw from `rng`
// (the battle's seeded generator).
size_t fire(tables::WeaponSet& weaponSet, double x, double y, std::optional<engine::Vec2> target, BulletArray& out,
            engine::Random& rng);

// Gives the bullet pictures of the set's guns their look ids when the set's owner is made, so the first
// shot of a kind never fired before, in the middle of a battle or a menu's demo, makes nothing new.
void internLooks(const tables::WeaponSet& weaponSet);
