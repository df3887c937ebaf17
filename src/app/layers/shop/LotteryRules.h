#pragma once
// The rules of the treasure hunt: what a draw costs, how its prize is drawn and what it books.
//
// A draw costs 20000 star-diamonds, except the player's very first, which is free and always yields
// equipment 4 at two stars. A paid draw picks a tier (the stars shown) from the tier list with a whole
// number k from 1 to 10 (r = k / 10), then an item of that tier from its list with a whole number m from 1
// to 100 (r = m / 100): walking the list in order and adding up its chances, the first entry whose running
// sum reaches r wins. The sums are plain doubles added in list order, so the chances come out of the
// tables exactly as the shipped data was balanced against them (tier 3's item 14 takes 7 %, not 8 %).
//
// The draw books its prize at once: the item into the depot at its buyLevel (no room check), one more
// draw on the day's counter, and only then the price, so a game ended in between never costs the player.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "app/tables/dataProp.h"

namespace engine {
class Random;
}

namespace LotteryRules {

inline constexpr std::int64_t kPrice = 20000;
inline constexpr int kFreeItem = 4;
inline constexpr int kFreeTier = 2;
// What stands when no list entry is reached (a broken table; logged).
inline constexpr int kFallbackTier = 2;
inline constexpr int kFallbackItem = 2;

// A uniform whole number from lo to hi, both included.
using RandomInt = std::function<std::int64_t(std::int64_t lo, std::int64_t hi)>;
RandomInt randomFrom(engine::Random& generator);

struct Prize {
    int tier = kFallbackTier;  // the stars shown, 2 to 5
    int equipmentId = kFallbackItem;
    bool operator==(const Prize&) const = default;
};

// The tier for k (1 to 10) and the item of a tier's list for m (1 to 100); nullopt when no entry reaches
// r, which the shipped tables never allow.
std::optional<int> tierFor(const dataProp::Lottery2& tiers, int k);
std::optional<int> itemFor(const std::vector<dataProp::LotteryEntry>& items, int m);

// A paid draw's prize, from the catalogue's draw tables.
Prize drawPrize(const RandomInt& random);

// True while the next draw is the free first one.
bool isFreeDraw();

// One draw, free or paid, in one booking: nullopt (nothing changes) when it is paid and the balance is below
// the price, or when the profile could not be saved; otherwise the prize, booked and saved.
std::optional<Prize> drawLottery(const RandomInt& random);

}  // namespace LotteryRules
