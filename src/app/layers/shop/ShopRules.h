#pragma once
// The rules of the shop: which rows it sells and what a purchase grants and takes. The shop sells one unit
// of a piece of goods per tap, for its row's price in star-diamonds; it checks the balance and nothing else
// (neither the depot's room nor what the player owns). The goods are written first and the price taken
// after, so a game ended between the two saves never costs the player; goods that cannot be granted are
// not charged.
#include <optional>
#include <vector>

#include "app/tables/dataProp.h"

namespace ShopRules {

// The shop's rows in the table's order, from row 1 until the first missing row. A row whose goods are not
// sold (anything but 1-66, 100 and 101, or goods the catalogue lacks) is left out and logged.
std::vector<dataProp::ShopRow> listRows();
bool isSold(int goodsID);

// Equipment is sold at its buyLevel; its stat there (damage per second, or hit points for armor).
double statAtBuyLevel(int equipmentId);

// NotSaved: the profile could not be written, so nothing was granted or charged.
enum class Purchase { Bought, TooFewDiamonds, NotSold, NotSaved };

// Buys one unit: refuses when the balance is below the price, else grants the goods and charges, in one
// booking.
Purchase buy(const dataProp::ShopRow& row);

}  // namespace ShopRules
