/*
 * Works out a plane's power from its four item stats and its damage a second from its body,
 * wingmen and weapon. planeDamagePerSecond gets one damage factor from the plane's power and
 * passes it to the three slots. A slot with no firing row or no bullets counts as zero, whereas
 * itemStat throws on an unknown equipment id.
 */
#include "balance/Plane.h"

#include "app/tables/firingMath.h"

namespace balance {
namespace {

std::optional<tables::SkillRow> skillOf(const BalanceTables& t, int id) {
    auto item = t.prop.playerEquip.find(id);
    if (item == t.prop.playerEquip.end()) return std::nullopt;
    auto skill = t.player.skill.find(item->second.skillId);
    if (skill == t.player.skill.end()) return std::nullopt;
    return skill->second;
}

// One item's guns at a fire level; `copies` wingmen fire the same row side by side.
double slotDamagePerSecond(const BalanceTables& t, firingMath::Slot slot, const PlaneItem& item,
                           const std::map<int, tables::FiringRow>& rows, int row, int copies, int fireLevel,
                           double damageFactor) {
    auto firing = rows.find(row);
    if (firing == rows.end()) return 0;
    const tables::WeaponSet& set = firing->second.set(fireLevel);
    if (!set.bulletQuantity || *set.bulletQuantity <= 0) return 0;
    double damage = firingMath::playerBulletDamage(slot, item.stat, *set.bulletQuantity, fireLevel, damageFactor);
    std::optional<tables::SkillRow> skill = skillOf(t, item.id);
    double bullets = firingMath::bulletsPerSecond(set) * firingMath::expectedBulletSkillFactor(skill);
    // A beam deals its damage once a frame, so the frame rate stands in for bullets a second; a
    // set with both adds the two.
    double beamFrames = set.laser ? firingMath::kFramesPerSecond * firingMath::expectedBeamSkillFactor(skill) : 0;
    return copies * damage * (bullets + beamFrames);
}

}  // namespace

double Plane::power() const { return firingMath::playerPower(body.stat, wingman.stat, weapon.stat, armor.stat); }

Plane Plane::scaledTo(double target) const {
    // Power 200 with a target of 100 gives f = 0.5, which halves the stats; the current power must
    // not be zero.
    double f = target / power();
    Plane p = *this;
    // Ids and levels stay, so the same firing rows and skills apply, but the stat no longer
    // matches itemStat at that level.
    for (PlaneItem* item : {&p.body, &p.wingman, &p.weapon, &p.armor}) item->stat *= f;
    return p;
}

double planeDamagePerSecond(const BalanceTables& t, const Plane& plane, int fireLevel, std::optional<double> enemyPower) {
    using firingMath::Slot;
    double pf = firingMath::playerDamageFactor(plane.power(), enemyPower);
    // Firing rows are numbered apart from equipment ids: equipment 19 reads wingman row 1,
    // equipment 10 reads weapon row 1.
    return slotDamagePerSecond(t, Slot::Body, plane.body, t.player.body, plane.body.id, 1, fireLevel, pf) +
           slotDamagePerSecond(t, Slot::Wingman, plane.wingman, t.player.wingman, plane.wingman.id - 18, 2, fireLevel, pf) +
           slotDamagePerSecond(t, Slot::Weapon, plane.weapon, t.player.weapons, plane.weapon.id - 9, 1, fireLevel, pf);
}

double itemStat(const BalanceTables& t, int id, int level) {
    return t.prop.playerEquip.at(id).statAt(level);
}

}  // namespace balance
