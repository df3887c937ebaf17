/*
 * Repairs a decoded profile in place, in one pass, and returns a line of text for each repair.
 * Balances, stars, win counts and depot capacity are each held to their range on their own. The
 * equipped slots and then the three depot maps are checked against the item tables and share one
 * set of the uuids met so far, so the order of the pass decides which record keeps a uuid that two
 * of them claim: the one visited first. Slots are refilled when their item does not fit, while
 * depot records are dropped.
 */
#include "app/tables/PlayerDataCheck.h"

#include <algorithm>
#include <set>

#include "app/tables/dataLevel.h"
#include "app/tables/dataProp.h"
#include "app/tables/dataUser.h"

namespace {

class Check {
public:
    Check(PlayerData& data, const UuidSource& newUuid) : data_(data), newUuid_(newUuid) {}

    // Slots go before the depot so that an equipped item keeps its uuid and a depot record with
    // the same one is renamed. Good for one call per object: the repair list is moved out, and
    // seen_ stays filled, so a second run would find every uuid taken.
    std::vector<std::string> run() {
        balances();
        stars();
        winCounts();
        depotCapacity();
        // The lambda picks the same slot out of a default profile; slot() calls it only when the
        // item has to be replaced.
        slot("body", data_.prop.body, kBodyIds, [](PlayerData& d) { return d.prop.body; });
        slot("armor", data_.prop.armor, kArmorIds, [](PlayerData& d) { return d.prop.armor; });
        slot("wingman", data_.prop.wingman, kWingmanIds, [](PlayerData& d) { return d.prop.wingman; });
        slot("weapon", data_.prop.weapon, kWeaponIds, [](PlayerData& d) { return d.prop.weapon; });
        depotEquipment();
        depotGoods("resource", data_.depot.resource, kResourceIds);
        depotGoods("material", data_.depot.material, kMaterialIds);
        return std::move(repairs_);
    }

private:
    void repaired(const std::string& what) { repairs_.push_back(what); }

    void balances() {
        // A stamina of -5 becomes 0. The message spells out the upper bound as text, so it has to
        // change along with kMaxEnergy.
        const auto energy = std::clamp<std::int64_t>(data_.energy, 0, kMaxEnergy);
        if (energy != data_.energy) repaired("stamina " + std::to_string(data_.energy) + " held to 0..100");
        data_.energy = energy;
        if (data_.diamond < 0) repaired("negative star-diamonds set to 0");
        data_.diamond = std::max<std::int64_t>(0, data_.diamond);
    }

    void stars() {
        for (size_t i = 0; i < data_.levels.size(); ++i) {
            auto& level = data_.levels[i];
            // A null entry is a level never started and has nothing to hold.
            if (!level || (level->star >= 0 && level->star <= 3)) continue;
            repaired("level " + std::to_string(i + 1) + ": stars " + std::to_string(level->star) + " held to 0..3");
            level->star = std::clamp(level->star, 0, 3);
        }
    }

    // Today's wins run 0..the level's daily limit (a count past it would pass the panel's "limit reached"
    // check); wins ever, once counted, are at least 1.
    void winCounts() {
        for (size_t i = 0; i < data_.levels.size(); ++i) {
            auto& level = data_.levels[i];
            if (!level) continue;
            const std::string where = "levels[" + std::to_string(i + 1) + "]";
            const auto info = dataLevel::getLevelInfo(static_cast<int>(i + 1));
            // A level without table info gets limit 0, so its count of today's wins falls to 0.
            // With a limit of 3, a count of 5 becomes 3.
            const int limit = info ? info->timeLimit : 0;
            if (level->time < 0 || level->time > limit) {
                repaired(where + ".time: " + std::to_string(level->time) + " held to 0.." + std::to_string(limit));
                level->time = std::clamp(level->time, 0, limit);
            }
            // A bad total is removed rather than raised to 1, so the record says "not counted"
            // instead of claiming a win.
            if (level->total && *level->total < 1) {
                repaired(where + ".total: " + std::to_string(*level->total) + " is no count of wins, dropped");
                level->total.reset();
            }
        }
    }

    // The depot starts at 50 places and grows 10 at a time.
    void depotCapacity() {
        const int given = data_.depotCapacity;
        // Integer division drops the part of a step: 67 gives (67 - 50) / 10 = 1 step and so 60,
        // while 30 lies below the start and becomes 50. No upper limit is applied here.
        const int steps = given < kDefaultDepotCapacity ? 0 : (given - kDefaultDepotCapacity) / dataUser::kDepotExtension;
        data_.depotCapacity = kDefaultDepotCapacity + steps * dataUser::kDepotExtension;
        if (data_.depotCapacity != given)
            repaired("depotCapacity: " + std::to_string(given) + " is no capacity the depot grows to, held to " +
                     std::to_string(data_.depotCapacity));
    }

    // True when the record names a catalogue item of the range; its level and experience are then held in
    // range.
    bool usableItem(EquipmentRecord& r, IdRange ids, const std::string& where) {
        // The range is tested first, so a real item that belongs to another slot is refused as
        // well. On false the record is left untouched for the caller to replace or drop.
        const auto row = ids.contains(r.id) ? dataProp::getPlayerEquip(r.id) : std::nullopt;
        if (!row) return false;
        const int level = std::clamp(r.level, row->minLevel, row->maxLevel);
        if (level != r.level) repaired(where + ": level " + std::to_string(r.level) + " held to the item's range");
        r.level = level;
        if (r.experience < 0) repaired(where + ": negative experience set to 0");
        r.experience = std::max<std::int64_t>(0, r.experience);
        return true;
    }

    // A uuid not yet met in this profile: the record's own, or a fresh one when it is empty or taken.
    std::string uniqueUuid(const std::string& uuid, const std::string& where) {
        // insert tests and registers in one step: its second member is false when the uuid was
        // already taken.
        if (!uuid.empty() && seen_.insert(uuid).second) return uuid;
        // Drawn again until it is new to the profile, so newUuid_ must sooner or later give an
        // unseen value.
        std::string fresh = newUuid_();
        while (!seen_.insert(fresh).second) fresh = newUuid_();
        repaired(where + (uuid.empty() ? ": given a uuid" : ": uuid " + uuid + " met twice, given a fresh one"));
        return fresh;
    }

    template <class Default>
    void slot(const std::string& name, Ref<EquipmentRecord>& item, IdRange ids, Default startingItem) {
        const std::string where = "equipped " + name;
        // The null test has to come first, as usableItem takes the record by reference.
        if (!item || !usableItem(*item, ids, where)) {
            repaired(where + (item ? ": item " + std::to_string(item->id) + " does not fit, starting item restored"
                                   : ": missing, starting item restored"));
            // A whole default profile is built for the sake of one slot, which only happens on a
            // repair.
            PlayerData defaults = makeDefaultPlayerData(newUuid_);
            item = startingItem(defaults);
        }
        // This runs for sound items too, since it is what registers the uuid against the slots and
        // depot records still to come.
        item->uuid = uniqueUuid(item->uuid, where);
    }

    void depotEquipment() {
        // The map is rebuilt because a record's uuid may change and its key must follow. If keys
        // "a" and "b" both hold uuid "a", the first keeps it and the second moves to a fresh key.
        std::map<std::string, Ref<EquipmentRecord>> kept;
        for (auto& [key, item] : data_.depot.equipment) {
            const std::string where = "depot equipment " + key;
            // Entries must be non-null here, unlike slots and levels; the JSON reader stores only
            // records it has made.
            if (!usableItem(*item, kEquipmentIds, where)) {
                repaired(where + ": item " + std::to_string(item->id) + " is not in the catalogue, dropped");
                continue;
            }
            item->uuid = uniqueUuid(item->uuid, where);
            kept.emplace(item->uuid, item);
        }
        data_.depot.equipment = std::move(kept);
    }

    void depotGoods(const std::string& kind, std::map<std::string, Ref<DepotItemRecord>>& map, IdRange ids) {
        std::map<std::string, Ref<DepotItemRecord>> kept;
        for (auto& [key, item] : map) {
            const std::string where = "depot " + kind + " " + key;
            // Goods have no level or experience, so the id alone decides: it must lie in the
            // kind's range and have a catalogue row.
            if (!ids.contains(item->id) || !dataProp::getProp(item->id)) {
                repaired(where + ": goods " + std::to_string(item->id) + " is no " + kind + ", dropped");
                continue;
            }
            item->uuid = uniqueUuid(item->uuid, where);
            kept.emplace(item->uuid, item);
        }
        map = std::move(kept);
    }

    PlayerData& data_;
    const UuidSource& newUuid_;
    // Uuids already given out, over slots and all depot maps together.
    std::set<std::string> seen_;
    std::vector<std::string> repairs_;
};

}  // namespace

std::vector<std::string> checkPlayerData(PlayerData& data, const UuidSource& newUuid) {
    return Check(data, newUuid).run();
}
