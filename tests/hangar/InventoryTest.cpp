// Wearing another item, selling from the depot and buying places, on the live profile and on disk.
#include <gtest/gtest.h>

#include "HangarFixture.h"
#include "app/tables/dataProp.h"
#include "app/tables/inventory.h"

namespace hangar_test {
namespace {

using Inventory = HangarTest;

// Equipping exchanges id, level and experience between the two records, while each keeps its own
// uuid and tag. Here the worn 1/1/0 and the depot's 3/5/70 change places, yet the worn record
// still has wornUuid and tag 1, and the depot still finds its record under the chosen uuid with
// tag 0.
TEST_F(Inventory, EquippingSwapsContentsAndKeepsEachRecordInItsPlace) {
    const std::string wornUuid = dataUser::getPlayerData().prop.body->uuid;
    const std::string chosen = addEquipment(3, 5, 70);
    ASSERT_TRUE(inventory::equip(EquipSlot::Body, chosen));

    for (int pass = 0; pass < 2; ++pass) {  // in memory, then as read back from the file
        // Looked up again in each pass, because restart() at the end of the loop loads the profile
        // anew.
        const PlayerData& p = dataUser::getPlayerData();
        EXPECT_EQ(p.prop.body->uuid, wornUuid);
        EXPECT_EQ(p.prop.body->tag, 1);
        EXPECT_EQ(p.prop.body->id, 3);
        EXPECT_EQ(p.prop.body->level, 5);
        EXPECT_EQ(p.prop.body->experience, 70);
        ASSERT_EQ(p.depot.equipment.count(chosen), 1u);
        const EquipmentRecord& depot = *p.depot.equipment.at(chosen);
        EXPECT_EQ(depot.uuid, chosen);
        EXPECT_EQ(depot.tag, 0);
        EXPECT_EQ(depot.id, 1);
        EXPECT_EQ(depot.level, 1);
        EXPECT_EQ(depot.experience, 0);
        restart();
    }
}

TEST_F(Inventory, EquippingTheWornItemOrAnotherSlotsItemChangesNothing) {
    const std::string weapon = addEquipment(12, 3);
    // A copy, not a reference, so the last check compares the record with its earlier state and
    // not with itself.
    const EquipmentRecord before = *dataUser::getPlayerData().prop.body;
    EXPECT_FALSE(inventory::equip(EquipSlot::Body, before.uuid));
    EXPECT_FALSE(inventory::equip(EquipSlot::Body, weapon));
    EXPECT_FALSE(inventory::equip(EquipSlot::Body, "no-such-uuid"));
    EXPECT_EQ(*dataUser::getPlayerData().prop.body, before);
}

TEST_F(Inventory, SlotListsStartWithTheWornItemThenBestQualityFirst) {
    struct Case {
        EquipSlot slot;
        std::vector<int> owned;
    };
    // The cases share one profile. Each slot appears once, so the owned counts do not add up, and
    // the empty Wingman list must still give the one worn record.
    for (const Case& c : {Case{EquipSlot::Body, {2, 9, 1, 6}}, Case{EquipSlot::Armor, {29, 36, 31}},
                          Case{EquipSlot::Wingman, {}}, Case{EquipSlot::Weapon, {18, 10}}}) {
        for (int id : c.owned) addEquipment(id, 1);
        const auto records = inventory::slotRecords(c.slot);
        ASSERT_EQ(records.size(), c.owned.size() + 1);
        EXPECT_EQ(records.front()->tag, 1);
        // Starts at 2 because the worn record at index 0 is exempt from the quality order; the
        // first pair compared is records 1 and 2.
        for (size_t i = 2; i < records.size(); ++i)
            EXPECT_GE(dataProp::getPlayerEquip(records[i - 1]->id)->quality,
                      dataProp::getPlayerEquip(records[i]->id)->quality);
        for (size_t i = 1; i < records.size(); ++i) EXPECT_EQ(inventory::slotOfEquipment(records[i]->id), c.slot);
    }
}

TEST_F(Inventory, SalePaysTheCheckedRecordsAndRemovesExactlyThem) {
    const std::string sold = addEquipment(2, 4);
    const std::string kept = addEquipment(3, 1);
    const std::string resource = dataUser::addResource(16);
    const std::string keptResource = dataUser::addResource(17);
    setDiamond(100);
    const double price = dataProp::getPlayerEquip(2)->sell + *dataProp::getProp(16)->sell;

    // The unknown uuid adds nothing to the price and does not stop the sale. value_or(-1) turns a
    // refused sale into a plain mismatch instead of reading an empty optional.
    EXPECT_DOUBLE_EQ(inventory::sell({sold, "gone"}, {resource}).value_or(-1), price);

    restart();
    const PlayerData& p = dataUser::getPlayerData();
    EXPECT_EQ(dataUser::getDiamond(), 100 + static_cast<std::int64_t>(price));
    EXPECT_EQ(p.depot.equipment.count(sold), 0u);
    EXPECT_EQ(p.depot.equipment.count(kept), 1u);
    EXPECT_EQ(p.depot.resource.count(resource), 0u);
    EXPECT_EQ(p.depot.resource.count(keptResource), 1u);
}

TEST_F(Inventory, ExtensionNeedsTheWholePriceAndReachesTheFileBeforeThePriceIsTaken) {
    struct Case {
        std::int64_t balance;
        bool extends;
    };
    for (const Case& c : {Case{20000, true}, Case{19999, false}, Case{45000, true}}) {
        setDiamond(c.balance);
        // Read again each round, since an earlier extension stays in the profile. The balance of
        // 45000 still buys only one extension of ten places and leaves 25000.
        const int capacity = dataUser::getDepotMaxCapacity();
        EXPECT_EQ(inventory::extendDepot(), c.extends) << c.balance;
        restart();
        EXPECT_EQ(dataUser::getDepotMaxCapacity(), capacity + (c.extends ? 10 : 0)) << c.balance;
        EXPECT_EQ(dataUser::getDiamond(), c.balance - (c.extends ? 20000 : 0)) << c.balance;
    }
}

}  // namespace
}  // namespace hangar_test
