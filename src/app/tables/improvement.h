#pragma once
// The two ways of improving an owned item and the showcase's purchase, on the live profile and the
// catalogue: strengthening (feeding experience, paid by the experience's price, or straight to the maximum
// for a fixed price), advancement (to the next item of its chain, for a second copy and three materials
// and a price, or for a higher price alone), and buying a plane. Each operation fetches its item again by
// uuid, so a save by another screen in between never loses a change, writes the goods before it takes the
// price, so a crash between the two never costs the player, and reports what it did.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/tables/EquipSlot.h"
#include "app/tables/PlayerData.h"

namespace improvement {

// --- Strengthening -----------------------------------------------------------------------------------

// An item's level and experience after a strengthening, and its star-diamond cost (never rounded).
struct Outcome {
    int level = 1;
    std::int64_t experience = 0;
    double diamond = 0;
    bool operator==(const Outcome&) const = default;
};

// An item's levels from its minimum to its maximum, with the experience that finishes each level and that
// experience's star-diamond price (element 0 is the minimum level).
struct UpgradeLadder {
    int minLevel = 1, maxLevel = 1;
    std::vector<double> x, p;
    double experience(int level) const;
    double price(int level) const;
};
// The item's ladder from the catalogue; nothing for an id the catalogue lacks.
std::optional<UpgradeLadder> ladderOf(int id);

// The outcome of feeding `fed` experience to an item at (level, experience) on its ladder.
Outcome consolidateOutcome(const UpgradeLadder& ladder, int level, std::int64_t experience, double fed);
// The same for catalogue item `id`; nothing for an id the catalogue lacks.
std::optional<Outcome> consolidatePreview(int id, int level, std::int64_t experience, double fed);
// Straight to the maximum level with a full bar, at the item's one-key price.
std::optional<Outcome> oneKeyConsolidate(int id);
// At the maximum: the last level with at least its whole experience.
bool isAtMaximum(int id, int level, std::int64_t experience);
// The experience still missing to the maximum (never below 0).
std::int64_t missingToMaximum(int id, int level, std::int64_t experience);
// The experience one level takes for the item's quality (0 outside the table).
std::int64_t levelExperience(int id, int level);
// What a depot record gives when fed: its catalogue experience (the fed item's own level plays no part).
int resourceFeedValue(int propID);
int equipmentFeedValue(int id);

// NotSaved: the profile could not be written, so nothing was strengthened, consumed or paid.
enum class StrengthenResult { Done, NothingChecked, TooPoor, AtMaximum, NoTarget, NotSaved };

struct Strengthening {
    StrengthenResult result = StrengthenResult::NoTarget;
    Outcome before, after;
};

// Strengthens the slot's item `uuid` (worn or in the depot). A normal strengthening consumes the fed
// resources and equipment that still exist (the target and worn items are never fed) and pays their
// preview's cost; a one-key one consumes nothing and pays the one-key price. Both count the day's
// strengthening tasks. All of it is one booking.
Strengthening strengthen(EquipSlot slot, const std::string& uuid, const std::vector<std::string>& resources,
                         const std::vector<std::string>& equipment, bool oneKey);

// --- Advancement -------------------------------------------------------------------------------------

// NotSaved only comes from advance(): the profile could not be written, so nothing changed.
enum class AdvanceStatus { Ready = 0, MissingRequirement = 1, ChainEnd = 2, LevelTooLow = 3, TooPoor = 4, NotSaved = 5 };

// The item an advancement makes, at the current item's level and experience.
struct NextItem {
    int id = 0;
    int level = 1;
    std::int64_t experience = 0;
    double attack = 0;
    std::vector<int> material;  // the second copy's id, then the three materials' propIDs
    double diamond = 0;         // the price of the advancement checked
};

struct AdvanceCheck {
    AdvanceStatus status = AdvanceStatus::ChainEnd;
    NextItem next;
    // Which of the four requirements the player holds (the second copy, then the materials).
    std::vector<bool> owned;
};

AdvanceCheck checkAdvance(EquipSlot slot, const EquipmentRecord& current, bool oneKey);
// Carries the advancement out, as one booking, when the check allows it; the status says why not otherwise.
AdvanceStatus advance(EquipSlot slot, const std::string& uuid, bool oneKey);

// --- The showcase's planes ---------------------------------------------------------------------------

// Buys a copy of body `id` at its catalogue price, stored in the depot at its buy level. False with
// nothing changed below the price or when the profile could not be saved. Ownership and depot space are
// not checked.
bool buyPlane(int id);

// The live record of the slot (worn or in the depot) with that uuid, or null.
Ref<EquipmentRecord> findInSlot(EquipSlot slot, const std::string& uuid);

}  // namespace improvement
