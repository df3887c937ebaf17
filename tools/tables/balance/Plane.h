#pragma once
// A plane as the balance report sees it: its four items with their stats, its power and the
// damage it deals a second, from its items' firing rows and skills through the same formulas the
// battle fires with (app/tables/firingMath.h).
#include <optional>

#include "balance/BalanceTables.h"

namespace balance {

struct PlaneItem {
    int id = 0;        // equipment id
    int level = 1;
    double stat = 0;   // damage a second, hit points for the armor
};

struct Plane {
    PlaneItem body, wingman, weapon, armor;

    double power() const;
    // Every stat times the same factor, so that the power comes out at `power`.
    Plane scaledTo(double power) const;
};

// Damage a second at `fireLevel` (5: the super mode) against a level of `enemyPower`, every bullet
// and beam frame hitting: the body's and weapon's sets from the plane, both wingmen's.
double planeDamagePerSecond(const BalanceTables& t, const Plane& plane, int fireLevel, std::optional<double> enemyPower);

// The stat of an equipment item at a level: initAttack + (level - minLevel) x growthAttack.
double itemStat(const BalanceTables& t, int id, int level);

}  // namespace balance
