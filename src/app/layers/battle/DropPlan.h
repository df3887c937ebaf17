#pragma once
// The drop plan of one pickup kind: which spawn ordinals (the n-th enemy created in the battle) drop how
// many pickups of the kind. Drawn once when the battle starts, from the level's leaveChild row: `num`
// pickups over the whole level, in batches of `min` to `max`.
#include <vector>

#include "app/tables/dataLevel.h"
#include "engine/Random.h"

struct DropPlanEntry {
    int ordinal = 0;
    int count = 0;
    bool operator==(const DropPlanEntry&) const = default;
};
using DropPlan = std::vector<DropPlanEntry>;

// The ordinals 1..total split in four quarters; quarter 0 is the last, 3 the first. An empty quarter
// (fewer than four ordinals) has lo > hi.
struct OrdinalRange {
    int lo = 0, hi = 0;
    bool empty() const { return lo > hi; }
};
OrdinalRange dropQuarter(int quarter, int total);

// Rows of fewer than four pickups scatter their batches over the whole level; larger rows give their
// successive batches to the last, third, second and first quarter in turn. The counts add up to `num`, and
// the plan has at least two entries when the level has two enemies (a first batch that covers everything is
// followed by an empty one). The plan always ends: when 32 draws in a row find no fresh ordinal, the batch
// goes to an unused ordinal of the whole level, or, with none left, onto the entry with the smallest count.
// total is the number of spawn entries of the battle's waves; with none the plan is empty.
DropPlan makeDropPlan(const dataLevel::LeaveChildRow& row, int total, engine::Random& random);
