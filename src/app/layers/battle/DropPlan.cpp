/*
 * Shares a level's pickups out over its spawn ordinals. Each pass of the loop draws a batch size
 * and an ordinal, then stores them, retries, or falls back to a free ordinal or an existing entry.
 * Only a pass that places its batch lowers the remaining count.
 */
#include "app/layers/battle/DropPlan.h"

#include <algorithm>
#include <cmath>

namespace {

// Moves a whole boundary into the lower quarter only: with 8 ordinals the quarters are 7-8, 5-6,
// 3-4 and 1-2, and 6 is not shared.
constexpr double kQuarterSlack = 0.00001;
constexpr int kDrawsBeforeFallback = 32;

int randInt(engine::Random& random, int lo, int hi) { return static_cast<int>(random.randInt(lo, hi)); }

bool hasOrdinal(const DropPlan& plan, int ordinal) {
    return std::any_of(plan.begin(), plan.end(), [ordinal](const DropPlanEntry& e) { return e.ordinal == ordinal; });
}

// A fresh ordinal of the whole level, or 0 when every one is taken.
int unusedOrdinal(const DropPlan& plan, int total, engine::Random& random) {
    std::vector<int> unused;
    for (int ordinal = 1; ordinal <= total; ++ordinal)
        if (!hasOrdinal(plan, ordinal)) unused.push_back(ordinal);
    if (unused.empty()) return 0;
    return unused[static_cast<size_t>(randInt(random, 0, static_cast<int>(unused.size()) - 1))];
}

}  // namespace

OrdinalRange dropQuarter(int quarter, int total) {
    const double t = total;
    const auto up = [](double v) { return static_cast<int>(std::ceil(v + kQuarterSlack)); };
    const auto down = [](double v) { return static_cast<int>(std::floor(v + kQuarterSlack)); };
    switch (quarter) {
        case 0: return {up(t * 3 / 4), total};
        case 1: return {up(t / 2), down(t * 3 / 4)};
        case 2: return {up(t / 4), down(t / 2)};
        default: return {1, down(t / 4)};
    }
}

DropPlan makeDropPlan(const dataLevel::LeaveChildRow& row, int total, engine::Random& random) {
    DropPlan plan;
    if (total < 1) return plan;
    int remaining = row.num;
    int added = 0;
    int failedDraws = 0;
    bool closing = false;
    // A row that can never draw a batch above 0 would never use up its pickups: it gives them at once.
    const bool emptyBatches = std::max(row.min, row.max) <= 0;
    for (;;) {
        const bool first = plan.empty();
        int batch = randInt(random, row.min, row.max);
        if (emptyBatches && remaining > 0) batch = remaining;
        int ordinal = 0;
        if (row.num < 4) {
            ordinal = randInt(random, 1, total);
        } else {
            // An empty quarter leaves ordinal at 0, which counts as a failed draw; added stays
            // put, so the same quarter is retried until the fallback.
            const OrdinalRange quarter = dropQuarter(added % 4, total);
            if (!quarter.empty()) ordinal = randInt(random, quarter.lo, quarter.hi);
        }
        if (remaining - batch <= 0) {
            batch = remaining;
            closing = true;
        }
        if (ordinal != 0 && (first || !hasOrdinal(plan, ordinal))) {
            plan.push_back({ordinal, batch});
        } else if (++failedDraws < kDrawsBeforeFallback) {
            continue;
        } else if (const int fresh = unusedOrdinal(plan, total, random)) {
            plan.push_back({fresh, batch});
        } else {
            // The plan cannot be empty here: with total at least 1, an empty plan still has an
            // unused ordinal.
            std::min_element(plan.begin(), plan.end(), [](const DropPlanEntry& a, const DropPlanEntry& b) {
                return a.count < b.count;
            })->count += batch;
            --added;  // no new entry: the quarter turn stays
        }
        ++added;
        failedDraws = 0;
        remaining -= batch;
        // A retry may redraw a smaller batch after closing was set, so remaining is tested too.
        if (!first && closing && remaining == 0) return plan;
    }
}
