/*
 * Picks a treasure hunt prize and books it together with its cost. drawLottery chooses between the
 * fixed free prize and drawPrize, then hands the result to book and commits everything through one
 * Booking. Both picks, tier first and item second, walk their list with firstReaching. The random
 * source is passed in as a function, so the same rules can run on chosen numbers.
 */
#include "app/layers/shop/LotteryRules.h"

#include <string>

#include "app/tables/Booking.h"
#include "app/tables/dataUser.h"
#include "config.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace LotteryRules {
namespace {

// The first entry whose running sum of chances reaches r; a sum equal to r reaches it.
template <class Entry, class Pick>
std::optional<int> firstReaching(const std::vector<Entry>& entries, double r, Pick pick) {
    double sum = 0;
    for (const Entry& entry : entries) {
        sum += entry.probability;
        // With chances 0.5, 0.3 and 0.2, r = 0.5 stops at the first entry and r = 0.6 at the
        // second, where the sum is 0.8. Reordering a table therefore changes which numbers win
        // what.
        if (sum >= r) return pick(entry);
    }
    return std::nullopt;
}

void book(const Prize& prize) {
    const auto row = dataProp::getPlayerEquip(prize.equipmentId);
    if (!row) {
        engine::logError("treasure hunt: the prize " + std::to_string(prize.equipmentId) + " is not in the catalogue");
        return;
    }
    dataUser::addEquipment(
        {.uuid = {}, .id = prize.equipmentId, .level = row->buyLevel, .experience = 0, .attack = row->initAttack, .tag = 0});
    dataUser::setTask({.task45 = dataUser::getTask()->task45 + 1});
}

}  // namespace

RandomInt randomFrom(engine::Random& generator) {
    return [&generator](std::int64_t lo, std::int64_t hi) { return generator.randInt(lo, hi); };
}

std::optional<int> tierFor(const dataProp::Lottery2& tiers, int k) {
    return firstReaching(tiers, k / 10.0, [](const dataProp::Lottery2Entry& e) { return e.quality; });
}

std::optional<int> itemFor(const std::vector<dataProp::LotteryEntry>& items, int m) {
    return firstReaching(items, m / 100.0, [](const dataProp::LotteryEntry& e) { return e.id; });
}

Prize drawPrize(const RandomInt& random) {
    Prize prize;
    const auto tier = tierFor(dataProp::getLottery2(), static_cast<int>(random(1, 10)));
    if (!tier) {
        engine::logError("treasure hunt: the tier list does not add up to 1; the draw gives its fallback");
        return prize;
    }
    prize.tier = *tier;
    const dataProp::Lottery lists = dataProp::getLottery();
    const auto list = lists.find(prize.tier);
    // A tier without a list takes no second random number and ends in the same fallback as a list
    // that falls short. The tier already picked stays; only the item is the fallback.
    const auto item = list == lists.end() ? std::nullopt : itemFor(list->second, static_cast<int>(random(1, 100)));
    if (item)
        prize.equipmentId = *item;
    else
        engine::logError("treasure hunt: the list of tier " + std::to_string(prize.tier) +
                         " does not add up to 1; the draw gives its fallback item");
    return prize;
}

bool isFreeDraw() { return readStoredKey(STORED_KEY::FIRST_LOTTERY); }

std::optional<Prize> drawLottery(const RandomInt& random) {
    // The prize, the day's count and the price (or the used free draw) are one booking.
    dataUser::Booking booking;
    Prize prize{kFreeTier, kFreeItem};
    if (isFreeDraw()) {
        booking.setStoredKey(STORED_KEY::FIRST_LOTTERY, false);
    } else {
        // Tested before anything is booked; a balance equal to the price is enough.
        if (dataUser::getDiamond() < kPrice) return std::nullopt;
        prize = drawPrize(random);
        dataUser::increaseDiamond(-static_cast<double>(kPrice));
    }
    book(prize);
    // The prize is handed out only after a successful save, so the screen never reveals an item
    // that was not kept.
    if (!booking.commit()) return std::nullopt;
    return prize;
}

}  // namespace LotteryRules
