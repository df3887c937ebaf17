#pragma once
// The hangar road: how a player who spends what the levels pay strengthens the plane. The four
// starting items are strengthened a level at a time (the upgrade table's experience and price for
// every level) and advanced along their chain at its maximum level; at the chain's end the shop's
// entries to the third chain are bought at their buyLevel and raised the same way to the end, the
// old items worn while they are better. Materials and second copies for the advancements come from
// the level drops and are not priced.
#include <string>
#include <vector>

#include "balance/Plane.h"

namespace balance {

struct RoadPoint {
    Plane plane;                 // the items worn: in each slot the better one owned
    double diamonds = 0;         // star-diamonds spent from the start
    double experience = 0;       // strengthening experience fed from the start
    std::string step;            // what the last step was, for the report
    int level = 1;               // the level of the items being raised
};

std::vector<RoadPoint> hangarRoad(const BalanceTables& t);

// The first point whose power reaches `power`; the last point when none does.
const RoadPoint& pointReaching(const std::vector<RoadPoint>& road, double power);

}  // namespace balance
