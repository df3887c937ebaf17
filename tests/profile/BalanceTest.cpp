// Stamina stays within 0..100, star-diamonds at or above 0, and both are whole numbers once saved.
#include "ProfileFixture.h"

#include <cmath>
#include <limits>
#include <sstream>
#include <string>

namespace profile_test {
namespace {

// Picks which store key, getter and increase function a row is tested with; the other balance gets
// a plain filler value.
enum class Balance { Energy, Diamond };

struct BalanceCase {
    Balance balance;
    std::int64_t start;
    double change;
    std::int64_t expected;

    // Feeds both the printed parameter and the test's name. GoogleTest refuses a suite with
    // duplicate names, so no two rows may print alike; change shows only six significant digits.
    std::string name() const {
        std::ostringstream text;
        text << (balance == Balance::Energy ? "energy " : "diamonds ") << start << " by " << change;
        return text.str();
    }
    friend std::ostream& operator<<(std::ostream& os, const BalanceCase& c) { return os << c.name(); }
};

constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Fractions are dropped, not rounded: 50 + 2.6 = 52.6 is kept as 52, and 1000 - 10.4 = 989.6 as
// 989. The bound comes into play when the sum leaves the range, so 95 + 100 = 195 ends at 100.
// Adding NaN leaves the balance as it was.
const BalanceCase kBalanceCases[] = {
    {Balance::Energy, 95, 100, 100},
    {Balance::Energy, 5, -10, 0},
    {Balance::Energy, 50, 2.6, 52},
    {Balance::Energy, 50, -2.6, 47},
    {Balance::Energy, 100, -0.5, 99},
    {Balance::Energy, 0, 0.99, 0},
    {Balance::Energy, 50, kInf, 100},
    {Balance::Energy, 50, -kInf, 0},
    {Balance::Diamond, 20000, -50000, 0},
    {Balance::Diamond, 100, -0.5, 99},
    {Balance::Diamond, 1000, -10.4, 989},
    {Balance::Diamond, 0, 2.9, 2},
    {Balance::Diamond, kMax - 10, 1e30, kMax},
    {Balance::Diamond, 10, -kInf, 0},
    {Balance::Diamond, 5, std::nan(""), 5},
};

class BalanceChange : public ProfileTest, public ::testing::WithParamInterface<BalanceCase> {};

TEST_P(BalanceChange, IsBoundedAndStoredAsAWholeNumber) {
    const BalanceCase& c = GetParam();
    const bool energy = c.balance == Balance::Energy;
    SCOPED_TRACE(std::string(energy ? "stamina " : "star-diamonds ") + std::to_string(c.start) + " + " +
                 std::to_string(c.change));
    startNewPlayer();
    storeBalances(energy ? c.start : 100, energy ? 0 : c.start);
    // Brings the balances just stored into the profile in memory; without it the change would be
    // added to the new player's values instead of c.start.
    dataUser::readData();

    energy ? dataUser::increaseEnergy(c.change) : dataUser::increaseDiamond(c.change);

    EXPECT_EQ(energy ? dataUser::getEnergy() : dataUser::getDiamond(), c.expected);
    EXPECT_EQ(storedInt(energy ? GAME_KEY::ENERGY_NUM : GAME_KEY::DIAMOND_NUM), c.expected);
}

INSTANTIATE_TEST_SUITE_P(EveryBound, BalanceChange, ::testing::ValuesIn(kBalanceCases),
                         [](const auto& info) { return testName(info.param.name()); });

TEST_F(ProfileTest, StoredBalancesOutOfRangeAreHeldToTheirRangeWhenRead) {
    startNewPlayer();
    // No change is applied here, so reading alone must turn 250 into 100 and -5 into 0.
    storeBalances(250, -5);
    dataUser::readData();
    EXPECT_EQ(dataUser::getEnergy(), 100);
    EXPECT_EQ(dataUser::getDiamond(), 0);
}

}  // namespace
}  // namespace profile_test
