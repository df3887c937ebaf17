/*
 * Strengthens, advances and buys equipment on the live player profile. The arithmetic runs on a
 * ladder built from the catalogue: experience becomes a running total from the minimum level, and
 * that total becomes a level, a remainder and a price. Previews and the operations that change the
 * profile share these functions, so the same input is quoted and charged the same price. The
 * operations find their item and test the balance first, then open a Booking, change the records,
 * take the diamonds and report success only when commit() returns true.
 */
#include "app/tables/improvement.h"

#include <algorithm>
#include <tuple>

#include "app/tables/Booking.h"
#include "app/tables/dataProp.h"
#include "app/tables/dataUser.h"
#include "app/tables/inventory.h"

namespace improvement {
namespace {

// A level below the minimum gives 0, so callers can pass "the level before" without a special case
// for the first one.
double sumTo(const UpgradeLadder& L, int level) {
    double s = 0;
    for (int l = L.minLevel; l <= level; ++l) s += L.experience(l);
    return s;
}

// Both ends count, and from > to gives 0: a move to the very next level has no whole level in
// between.
double pricesBetween(const UpgradeLadder& L, int from, int to) {
    double s = 0;
    for (int l = from; l <= to; ++l) s += L.price(l);
    return s;
}

// Diamonds per point of experience on one level; a level that takes no experience gives 0 instead
// of a division by zero.
double rateOf(const UpgradeLadder& L, int level) {
    const double e = L.experience(level);
    return e > 0 ? L.price(level) / e : 0;
}

}  // namespace

// The vectors are indexed from the minimum level: with minLevel 5, level 7 reads element 2. Levels
// outside the table give 0.
double UpgradeLadder::experience(int level) const {
    const int i = level - minLevel;
    return i >= 0 && i < static_cast<int>(x.size()) ? x[static_cast<size_t>(i)] : 0;
}

double UpgradeLadder::price(int level) const {
    const int i = level - minLevel;
    return i >= 0 && i < static_cast<int>(p.size()) ? p[static_cast<size_t>(i)] : 0;
}

std::optional<UpgradeLadder> ladderOf(int id) {
    const auto row = dataProp::getPlayerEquip(id);
    if (!row) return std::nullopt;
    UpgradeLadder ladder{row->minLevel, row->maxLevel, {}, {}};
    for (int level = row->minLevel; level <= row->maxLevel; ++level) {
        // A level without an upgrade row still gets its zeros; skipping it would shift every later
        // element away from level - minLevel.
        const auto up = dataProp::getUpgrade(level);
        ladder.x.push_back(up ? up->experience(row->quality) : 0);
        ladder.p.push_back(up ? up->price(row->quality) : 0);
    }
    return ladder;
}

// Take levels 1 to 5 that need 100, 200, 300, 400 and 500 experience, with levels 1 and 2 priced
// 10 and 40, and an item at level 1 with 30 that is fed 150. Then n is 180, the loop stops at
// level 2 and e is 80. The cost is 0.1 x 70 = 7 to finish level 1 plus 0.2 x 80 = 16 on level 2,
// so 23.
Outcome consolidateOutcome(const UpgradeLadder& L, int level, std::int64_t experience, double fed) {
    const int m = L.minLevel, M = L.maxLevel, L0 = level;
    const double e0 = static_cast<double>(experience);
    const double T = sumTo(L, M - 1);
    const double n = sumTo(L, L0 - 1) + e0 + fed;
    // The price of finishing the current level from where its bar stands; experience already in
    // the bar is not charged again.
    const double R0 = rateOf(L, L0) * (L.experience(L0) - e0);
    // This cost is built from the ladder and not from `fed`, so experience beyond the maximum is
    // neither kept nor billed.
    const Outcome maximum{M, static_cast<std::int64_t>(L.experience(M)), R0 + pricesBetween(L, L0 + 1, M - 1)};

    if (n >= T) return maximum;
    if (n <= L.experience(L0)) {
        if (L0 == M - 1 && n == L.experience(L0)) return Outcome{M, maximum.experience, rateOf(L, L0) * fed};
        return Outcome{L0, static_cast<std::int64_t>(e0 + fed), rateOf(L, L0) * fed};
    }
    // The first level whose running sum the experience has not reached.
    int i = m;
    while (i < M - 1 && n >= sumTo(L, i)) ++i;
    if (i >= M - 1) return maximum;
    const double e = n - sumTo(L, i - 1);
    // Here e includes what the item already held, so the price uses `fed` instead. On the ladder
    // above, level 2 with 50 that is fed 100 gets e = 250 - 100 = 150 but pays 0.2 x 100 = 20.
    if (i == L0) return Outcome{L0, static_cast<std::int64_t>(e), rateOf(L, L0) * fed};
    return Outcome{i, static_cast<std::int64_t>(e), R0 + pricesBetween(L, L0 + 1, i - 1) + rateOf(L, i) * e};
}

std::optional<Outcome> consolidatePreview(int id, int level, std::int64_t experience, double fed) {
    const auto ladder = ladderOf(id);
    if (!ladder) return std::nullopt;
    return consolidateOutcome(*ladder, level, experience, fed);
}

// The price is fixed per item, so the current level and experience play no part.
std::optional<Outcome> oneKeyConsolidate(int id) {
    const auto row = dataProp::getPlayerEquip(id);
    const auto ladder = ladderOf(id);
    if (!row || !ladder) return std::nullopt;
    return Outcome{row->maxLevel, static_cast<std::int64_t>(ladder->experience(row->maxLevel)),
                   static_cast<double>(row->onekeyConsolidateDiamond)};
}

bool isAtMaximum(int id, int level, std::int64_t experience) {
    const auto ladder = ladderOf(id);
    return ladder && level >= ladder->maxLevel &&
           static_cast<double>(experience) >= ladder->experience(ladder->maxLevel);
}

// Counts to the start of the last level, not to its full bar: an item on the last level with a
// partly filled bar gives 0 here while isAtMaximum is still false. An unknown id gives 0 too.
std::int64_t missingToMaximum(int id, int level, std::int64_t experience) {
    const auto ladder = ladderOf(id);
    if (!ladder) return 0;
    const double missing =
        sumTo(*ladder, ladder->maxLevel - 1) - (sumTo(*ladder, level - 1) + static_cast<double>(experience));
    return std::max<std::int64_t>(0, static_cast<std::int64_t>(missing));
}

std::int64_t levelExperience(int id, int level) {
    const auto ladder = ladderOf(id);
    return ladder ? static_cast<std::int64_t>(ladder->experience(level)) : 0;
}

int resourceFeedValue(int propID) {
    const auto row = dataProp::getProp(propID);
    return row ? row->experience.value_or(0) : 0;
}

int equipmentFeedValue(int id) {
    const auto row = dataProp::getPlayerEquip(id);
    return row ? row->experience : 0;
}

// Hands out the shared record, so strengthen and advance change the profile by writing through it.
Ref<EquipmentRecord> findInSlot(EquipSlot slot, const std::string& uuid) {
    for (const auto& record : inventory::slotRecords(slot))
        if (record->uuid == uuid) return record;
    return nullptr;
}

namespace {

// Callers run this between opening their booking and commit(), so the counters are part of the
// same save.
void countTasks(bool strengthening) {
    const auto task = dataUser::getTask();
    dataUser::TaskChanges changes;
    if (strengthening) {
        changes.task41 = task->task41 + 1;
        changes.task42 = task->task42 + 1;
    } else {
        changes.task43 = task->task43 + 1;
        changes.task44 = task->task44 + 1;
    }
    dataUser::setTask(changes);
}

// Compared as doubles because prices can have a fraction; a balance equal to the price is enough.
bool canPay(double price) { return static_cast<double>(dataUser::getDiamond()) >= price; }

}  // namespace

// Each early return comes before the booking opens, so those results leave the profile untouched.
// `after` is filled only once the price is known to be affordable.
Strengthening strengthen(EquipSlot slot, const std::string& uuid, const std::vector<std::string>& resources,
                         const std::vector<std::string>& equipment, bool oneKey) {
    Strengthening out;
    const Ref<EquipmentRecord> target = findInSlot(slot, uuid);
    if (!target) return out;
    out.before = {target->level, target->experience, 0};
    if (isAtMaximum(target->id, target->level, target->experience)) {
        out.result = StrengthenResult::AtMaximum;
        return out;
    }
    // Only what is still in the depot is fed: a record sold or fed elsewhere since it was checked is skipped.
    const PlayerData& profile = dataUser::getPlayerData();
    std::vector<std::string> fedResources, fedEquipment;
    double fed = 0;
    for (const auto& r : resources)
        if (auto it = profile.depot.resource.find(r); it != profile.depot.resource.end()) {
            fedResources.push_back(r);
            fed += resourceFeedValue(it->second->id);
        }
    // The uuid test keeps a depot item from being fed to itself, which would sell the very record
    // being strengthened.
    for (const auto& e : equipment)
        if (auto it = profile.depot.equipment.find(e); it != profile.depot.equipment.end() && e != uuid) {
            fedEquipment.push_back(e);
            fed += equipmentFeedValue(it->second->id);
        }
    if (!oneKey && fedResources.empty() && fedEquipment.empty()) {
        out.result = StrengthenResult::NothingChecked;
        return out;
    }
    const auto after = oneKey ? oneKeyConsolidate(target->id)
                              : consolidatePreview(target->id, target->level, target->experience, fed);
    // An id without a ladder has no outcome to price and ends with the same result as a low
    // balance.
    if (!after || !canPay(after->diamond)) {
        out.result = StrengthenResult::TooPoor;
        return out;
    }
    out.after = *after;
    // The profile changes from here on. The fed goods had to be valued before this point, while
    // their records could still be looked up in the depot.
    dataUser::Booking booking;
    target->level = after->level;
    target->experience = after->experience;
    if (!oneKey) {
        for (const auto& r : fedResources) dataUser::sellResource(r);
        for (const auto& e : fedEquipment) dataUser::sellEquipment(e);
    }
    dataUser::increaseDiamond(-after->diamond);
    countTasks(true);
    out.result = booking.commit() ? StrengthenResult::Done : StrengthenResult::NotSaved;
    return out;
}

namespace {

// The copy an advancement consumes: of the slot's depot copies of the id, the least grown one, so a
// player never loses the levels of a better copy.
Ref<EquipmentRecord> secondCopy(EquipSlot slot, int id, const std::string& currentUuid) {
    Ref<EquipmentRecord> best;
    for (const auto& r : inventory::slotRecords(slot)) {
        if (r->tag == 1 || r->id != id || r->uuid == currentUuid) continue;
        // Level decides first, then experience: of two copies at level 3 with 50 and 20
        // experience, the one with 20 is taken. The uuid settles full ties, so the choice does not
        // depend on the order of the records.
        if (!best || std::tie(r->level, r->experience, r->uuid) < std::tie(best->level, best->experience, best->uuid))
            best = r;
    }
    return best;
}

Ref<DepotItemRecord> depotMaterial(int propID) {
    for (const auto& r : dataUser::getDepotMaterial())
        if (r->id == propID) return r;
    return nullptr;
}

}  // namespace

// Changes nothing itself. Without an advancement row or a next item in the catalogue, `next` keeps
// its defaults, `owned` stays empty and the status is ChainEnd; otherwise both are filled before
// the status is settled, so a refusal still carries the preview.
AdvanceCheck checkAdvance(EquipSlot slot, const EquipmentRecord& current, bool oneKey) {
    AdvanceCheck check;
    const auto up = dataProp::getEquimentUp(current.id);
    const auto nextRow = up ? dataProp::getPlayerEquip(up->afterID) : std::nullopt;
    if (!up || !nextRow) return check;
    check.next = {up->afterID, current.level, current.experience,
                  nextRow->statAt(current.level),
                  {up->material1, up->material2, up->material3, up->material4}, static_cast<double>(up->diamond)};
    check.owned = {secondCopy(slot, up->material1, current.uuid) != nullptr, depotMaterial(up->material2) != nullptr,
                   depotMaterial(up->material3) != nullptr, depotMaterial(up->material4) != nullptr};
    if (current.id >= up->afterID) return check;  // the chain's last item
    // The one-key price replaces the normal one; `owned` is still reported but no longer required.
    if (oneKey) {
        const auto row = dataProp::getPlayerEquip(current.id);
        check.next.diamond = row ? row->onekeyUpdradeDiamond : 0;
        check.status = canPay(check.next.diamond) ? AdvanceStatus::Ready : AdvanceStatus::TooPoor;
        return check;
    }
    if (std::find(check.owned.begin(), check.owned.end(), false) != check.owned.end())
        check.status = AdvanceStatus::MissingRequirement;
    else
        check.status = canPay(check.next.diamond) ? AdvanceStatus::Ready : AdvanceStatus::TooPoor;
    return check;
}

AdvanceStatus advance(EquipSlot slot, const std::string& uuid, bool oneKey) {
    const Ref<EquipmentRecord> current = findInSlot(slot, uuid);
    if (!current) return AdvanceStatus::MissingRequirement;
    const AdvanceCheck check = checkAdvance(slot, *current, oneKey);
    if (check.status != AdvanceStatus::Ready) return check.status;
    dataUser::Booking booking;
    if (!oneKey) {
        // Ready without one-key means that all of `owned` was true, so this lookup finds the copy.
        // Element 0 is equipment and the rest are propIDs sold by another call, which is why the
        // loop starts at 1.
        dataUser::sellEquipment(secondCopy(slot, check.next.material[0], uuid)->uuid);
        for (size_t i = 1; i < check.next.material.size(); ++i)
            dataUser::sellMaterial(depotMaterial(check.next.material[i])->uuid);
    }
    // The record is rewritten in place and keeps its uuid and tag. Its attack is stored, not
    // derived on reading, so it must change together with the id.
    current->id = check.next.id;
    current->level = check.next.level;
    current->experience = check.next.experience;
    current->attack = check.next.attack;
    dataUser::increaseDiamond(-check.next.diamond);
    countTasks(false);
    return booking.commit() ? AdvanceStatus::Ready : AdvanceStatus::NotSaved;
}

bool buyPlane(int id) {
    const auto row = dataProp::getPlayerEquip(id);
    if (!row || !canPay(row->pay)) return false;
    EquipmentRecord plane;
    plane.id = id;
    plane.level = row->buyLevel;
    plane.attack = row->statAt(row->buyLevel);
    dataUser::Booking booking;
    // An empty return ends the purchase before the price is taken and without a commit.
    if (dataUser::addEquipment(plane).empty()) return false;
    dataUser::increaseDiamond(-row->pay);
    return booking.commit();
}

}  // namespace improvement
