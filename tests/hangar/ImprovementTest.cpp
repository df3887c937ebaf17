// Strengthening and advancement outcomes and operations, and buying a plane, on the live profile.
#include <gtest/gtest.h>

#include "HangarFixture.h"
#include "app/tables/dataProp.h"
#include "app/tables/improvement.h"

namespace hangar_test {
namespace {

using improvement::Outcome;

// An item of levels 1 to 4 whose levels take 100, 200, 300 and 400 experience for 20, 60, 120 and 200.
const improvement::UpgradeLadder kLadder{1, 4, {100, 200, 300, 400}, {20, 60, 120, 200}};

// Checks the arithmetic of strengthening on a small made-up ladder, then the real operations on
// the profile: strengthening, advancement and buying a plane. The outcome functions work out
// level, experience and price without touching the profile; strengthen(), advance() and buyPlane()
// pay, consume and save. Balances are set to the exact price or one below it, to pin the limit.
// After restart() the profile is read afresh, so what the tests find there must have reached the
// file.
TEST(ConsolidateOutcome, FollowsTheWorkedLadder) {
    struct Case {
        int level;
        std::int64_t experience;
        double fed;
        Outcome outcome;
    };
    // Experience is paid at the rate of its level: 20/100 = 0.2 in level 1, 60/200 = 0.3 in level
    // 2 and 120/300 = 0.4 in level 3. Feeding 250 at 1/40 fills level 1 with 60 for 12 and puts
    // 190 into level 2 for 57, 69 in all. Feeding 300 at 2/50 pays 150 * 0.3 = 45 and then the
    // whole 120 of level 3, 165 in all. The 200 of level 4 is never charged.
    const Case cases[] = {
        {1, 40, 50, {1, 90, 10}},          // inside the level, at its rate
        {1, 50, 50, {1, 100, 10}},         // a full bar at the minimum level
        {1, 40, 250, {2, 190, 69}},        // the rest of level 1 and part of level 2
        {2, 50, 100, {2, 150, 30}},        // inside level 2
        {2, 50, 300, {4, 400, 165}},       // into the last level but one: the maximum
        {2, 50, 500, {4, 400, 165}},       // beyond the maximum costs no more
        {3, 100, 50, {4, 400, 80}},        // the last level but one pays its whole rest
        {2, 0, 200, {4, 400, 180}},        // filling level 2 moves on to the last level but one: the maximum
        {3, 0, 300, {4, 400, 120}},        // exactly filling the last level but one reaches the maximum
        {1, 0, 0, {1, 0, 0}},              // nothing fed
    };
    for (const Case& c : cases) {
        const Outcome o = improvement::consolidateOutcome(kLadder, c.level, c.experience, c.fed);
        EXPECT_EQ(o.level, c.outcome.level) << c.level << "/" << c.experience << " + " << c.fed;
        EXPECT_EQ(o.experience, c.outcome.experience) << c.level << "/" << c.experience << " + " << c.fed;
        // The price is a sum of fractional rates, so it is compared with a tolerance, unlike the
        // whole level and experience.
        EXPECT_NEAR(o.diamond, c.outcome.diamond, 1e-9) << c.level << "/" << c.experience << " + " << c.fed;
    }
}

using Improvement = HangarTest;

TEST_F(Improvement, CatalogueItemsStrengthenAsTheFirstRunShows) {
    struct Case {
        int propID;
        Outcome outcome;
    };
    // The strengthening screen shows the same results for these resources: level 16 for 1250
    // diamonds, and level 3.
    for (const Case& c : {Case{24, {16, 420, 1250}}, Case{16, {3, 90, 62.5}}}) {
        const auto o = improvement::consolidatePreview(1, 1, 0, improvement::resourceFeedValue(c.propID));
        ASSERT_TRUE(o);
        EXPECT_EQ(*o, c.outcome) << c.propID;
    }
    const auto oneKey = improvement::oneKeyConsolidate(1);
    ASSERT_TRUE(oneKey);
    EXPECT_EQ(oneKey->level, 20);
    // One-key has a fixed catalogue price, not one worked out from the missing experience.
    EXPECT_EQ(oneKey->diamond, dataProp::getPlayerEquip(1)->onekeyConsolidateDiamond);
}

TEST_F(Improvement, StrengtheningPaysConsumesCountsTheDayAndReachesTheFile) {
    const std::string body = dataUser::getPlayerData().prop.body->uuid;
    const std::string ore = dataUser::addResource(16);
    const std::string spare = addEquipment(2, 1);
    // The day's count is taken as a baseline; it must rise by 2 in the end, so the refused call
    // with nothing checked does not count.
    const int task41 = dataUser::getTask()->task41;
    setDiamond(2000);

    EXPECT_EQ(improvement::strengthen(EquipSlot::Body, body, {}, {}, false).result,
              improvement::StrengthenResult::NothingChecked);
    const auto first = improvement::strengthen(EquipSlot::Body, body, {ore}, {}, false);
    ASSERT_EQ(first.result, improvement::StrengthenResult::Done);
    EXPECT_EQ(dataUser::getDiamond(), 2000 - 63) << "a cost of 62.5 takes 63 from a whole balance";
    // A purchase elsewhere saves the file in between; the second strengthening still lands.
    const std::string bought = dataUser::addResource(17);
    const auto second = improvement::strengthen(EquipSlot::Body, body, {}, {spare}, false);
    ASSERT_EQ(second.result, improvement::StrengthenResult::Done);
    // The second run starts at the level where the first one ended, so the result is carried on in
    // the live record as well as in the file.
    EXPECT_EQ(second.before.level, first.after.level);

    restart();
    // The profile is fetched after the restart, so the checks below read what was loaded and not
    // what was in memory.
    const PlayerData& p = dataUser::getPlayerData();
    EXPECT_EQ(p.prop.body->level, second.after.level);
    EXPECT_EQ(p.prop.body->experience, second.after.experience);
    EXPECT_EQ(p.depot.resource.count(ore), 0u);
    EXPECT_EQ(p.depot.resource.count(bought), 1u);
    EXPECT_EQ(p.depot.equipment.count(spare), 0u);
    EXPECT_EQ(dataUser::getTask()->task41, task41 + 2);
}

TEST_F(Improvement, StrengtheningRefusesBeyondTheBalanceAndOneKeyConsumesNothing) {
    const std::string body = dataUser::getPlayerData().prop.body->uuid;
    const std::string ore = dataUser::addResource(24);
    const int price = dataProp::getPlayerEquip(1)->onekeyConsolidateDiamond;
    struct Case {
        std::int64_t balance;
        bool oneKey;
        improvement::StrengthenResult result;
    };
    // The cases share one profile and their order matters: the third raises the body to its
    // maximum, which the fourth needs in order to be refused. The first is one short of the 1250
    // that this resource costs, the second one short of the one-key price.
    for (const Case& c : {Case{1249, false, improvement::StrengthenResult::TooPoor},
                          Case{price - 1, true, improvement::StrengthenResult::TooPoor},
                          Case{price, true, improvement::StrengthenResult::Done},
                          Case{price, true, improvement::StrengthenResult::AtMaximum}}) {
        setDiamond(c.balance);
        // The resource is passed in every case, the one-key ones included, to show that one-key
        // leaves it in the depot.
        EXPECT_EQ(improvement::strengthen(EquipSlot::Body, body, {ore}, {}, c.oneKey).result, c.result) << c.balance;
        EXPECT_EQ(dataUser::getPlayerData().depot.resource.count(ore), 1u) << "the resource stays";
    }
    // The balance was set to the price again for the last case, so finding it whole means that the
    // refusal at the maximum took nothing.
    EXPECT_EQ(dataUser::getDiamond(), price);
    EXPECT_EQ(dataUser::getPlayerData().prop.body->level, 20);
}

TEST_F(Improvement, AdvancementStatusFollowsWhatThePlayerHolds) {
    // A copy, so the worn item's id and level stay as they were for the checks below.
    const EquipmentRecord worn = *dataUser::getPlayerData().prop.body;
    const auto up = *dataProp::getEquimentUp(worn.id);
    // The balance is enough from the start, so the first two refusals come from what is not yet
    // held.
    setDiamond(up.diamond);
    EXPECT_EQ(improvement::checkAdvance(EquipSlot::Body, worn, false).status,
              improvement::AdvanceStatus::MissingRequirement);
    // Advancement needs another item of the same id besides the three materials; with the copy and
    // two of the materials it is still refused.
    addEquipment(worn.id, 7);
    for (int m : {up.material2, up.material3}) dataUser::addMaterial(m);
    EXPECT_EQ(improvement::checkAdvance(EquipSlot::Body, worn, false).status,
              improvement::AdvanceStatus::MissingRequirement);
    dataUser::addMaterial(up.material4);
    EXPECT_EQ(improvement::checkAdvance(EquipSlot::Body, worn, false).status, improvement::AdvanceStatus::Ready);
    // The copy and all materials are still held, as checkAdvance() consumes nothing, so the
    // missing diamond alone changes the status.
    setDiamond(up.diamond - 1);
    EXPECT_EQ(improvement::checkAdvance(EquipSlot::Body, worn, false).status, improvement::AdvanceStatus::TooPoor);
    EquipmentRecord last = worn;
    // Changes the local record only; the profile still wears the first body.
    last.id = 9;  // the end of the body chain
    EXPECT_EQ(improvement::checkAdvance(EquipSlot::Body, last, false).status, improvement::AdvanceStatus::ChainEnd);
}

TEST_F(Improvement, AdvancementKeepsTheLevelConsumesTheLeastGrownCopyAndTheMaterials) {
    const std::string body = dataUser::getPlayerData().prop.body->uuid;
    const int id = dataUser::getPlayerData().prop.body->id;
    const auto up = *dataProp::getEquimentUp(id);
    // Two copies of the worn item, at levels 9 and 2: the lower one must be used up and the better
    // one kept.
    const std::string grown = addEquipment(id, 9);
    const std::string plain = addEquipment(id, 2);
    for (int m : {up.material2, up.material3, up.material4}) dataUser::addMaterial(m);
    // A second piece of one material, to show that a single piece is taken; it is the one left in
    // the depot afterwards.
    dataUser::addMaterial(up.material2);
    setDiamond(up.diamond + 5);
    const int task43 = dataUser::getTask()->task43;

    ASSERT_EQ(improvement::advance(EquipSlot::Body, body, false), improvement::AdvanceStatus::Ready);
    restart();
    const PlayerData& p = dataUser::getPlayerData();
    EXPECT_EQ(p.prop.body->id, up.afterID);
    // The body was at level 1 before, and the new id takes that level over.
    EXPECT_EQ(p.prop.body->level, 1);
    EXPECT_EQ(p.depot.equipment.count(plain), 0u);
    EXPECT_EQ(p.depot.equipment.count(grown), 1u);
    ASSERT_EQ(p.depot.material.size(), 1u) << "one of each material is used";
    EXPECT_EQ(p.depot.material.begin()->second->id, up.material2);
    EXPECT_EQ(dataUser::getDiamond(), 5);
    EXPECT_EQ(dataUser::getTask()->task43, task43 + 1);

    // One-key: no copy, no material, the item's one-key price.
    const int oneKeyPrice = dataProp::getPlayerEquip(up.afterID)->onekeyUpdradeDiamond;
    setDiamond(oneKeyPrice);
    // The uuid from before the first advancement still finds the item: advancing changes its id
    // but not its uuid.
    ASSERT_EQ(improvement::advance(EquipSlot::Body, body, true), improvement::AdvanceStatus::Ready);
    EXPECT_EQ(dataUser::getDiamond(), 0);
    EXPECT_EQ(dataUser::getPlayerData().depot.equipment.count(grown), 1u);
}

TEST_F(Improvement, APlaneIsBoughtAtExactlyItsPriceAtItsBuyLevel) {
    setDiamond(39999);
    EXPECT_FALSE(improvement::buyPlane(4));
    EXPECT_TRUE(dataUser::getDepotEquiment().empty());
    setDiamond(40000);
    EXPECT_TRUE(improvement::buyPlane(4));
    // The first purchase took the whole balance, so a second is refused and the depot holds one
    // plane.
    EXPECT_FALSE(improvement::buyPlane(4));
    restart();
    EXPECT_EQ(dataUser::getDiamond(), 0);
    const auto depot = dataUser::getDepotEquiment();
    ASSERT_EQ(depot.size(), 1u);
    EXPECT_EQ(depot[0]->id, 4);
    // The bought plane arrives at level 20 and not at level 1, and its attack below has to match
    // that level.
    EXPECT_EQ(depot[0]->level, 20);
    EXPECT_NEAR(depot[0]->attack, 404.01, 1e-9);
}

}  // namespace
}  // namespace hangar_test
