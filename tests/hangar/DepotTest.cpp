// The depot overlay: its header and tabs, the checked sum across tabs, the sale and the extension.
#include <gtest/gtest.h>

#include "HangarFixture.h"
#include "app/layers/hangar/DepotLayer.h"
#include "app/tables/dataProp.h"
#include "engine/BitmapLabel.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

namespace hangar_test {
namespace {

// Opens the depot over a running scene, works its tabs, checkboxes and dialogs by widget name, and
// compares the rows, the header and the balance with the profile. Rows of equipment and resources
// are found by uuid, and what is checked adds up in one sum that outlives a change of tab. The
// sale dialog is looked for among the scene's children and the extension dialog among the depot's
// own. Frames are stepped around the dialog taps, and restart() comes last, to show that the
// result was saved.
class Depot : public HangarTest {
protected:
    DepotLayer* openDepot() { return static_cast<DepotLayer*>(open(DepotLayer::create())); }
    std::string header(DepotLayer* depot) const {
        auto* label = dynamic_cast<engine::ui::Text*>(widget(depot, "Label_50"));
        return label ? label->getString() : "<none>";
    }
    engine::ui::ListView* list(DepotLayer* depot, const char* name) const {
        return dynamic_cast<engine::ui::ListView*>(widget(depot, name));
    }
    // The tap toggles the box, so a second call for the same uuid takes the row out of the sum
    // again.
    void check(DepotLayer* depot, const std::string& uuid) {
        engine::Node* row = widget(depot, uuid);
        ASSERT_NE(row, nullptr) << uuid;
        tap(row, "CheckBox");
    }
    // The sale dialog that the sell button opened, confirmed.
    void confirmSale() {
        engine::Node* dialog = scene->getChildren().back().get();
        // Picks the child that holds the confirm button, since the dialog need not be the last one
        // in the list.
        for (const auto& child : scene->getChildren())
            if (widget(child.get(), "Button_3_0")) dialog = child.get();
        harness.stepFrames(20);
        tap(dialog, "Button_3_0");
        harness.stepFrames(20);
    }
};

TEST_F(Depot, HeaderCountsEquipmentAndResourcesAndMaterialsFormOneRowPerId) {
    // The ids run from 1 to 9 and then 1 to 3 again, yet the list must show 12 rows: equal
    // equipment is not merged as materials are.
    for (int i = 0; i < 12; ++i) addEquipment(1 + i % 9, 1);
    for (int id : {16, 17, 18}) dataUser::addResource(id);
    for (int i = 0; i < 20; ++i) dataUser::addMaterial(i % 2 ? 3 : 7);
    DepotLayer* depot = openDepot();

    // 12 pieces of equipment and 3 resources make 15; the 20 materials take up no capacity.
    EXPECT_EQ(header(depot), "15/" + std::to_string(dataUser::getDepotMaxCapacity()));
    EXPECT_EQ(list(depot, "ListView_1")->getItems().size(), 12u);
    EXPECT_EQ(list(depot, "ListView_3")->getItems().size(), 3u);
    auto* materials = list(depot, "ListView_2");
    ASSERT_EQ(materials->getItems().size(), 2u);
    for (const auto& row : materials->getItems()) {
        // Material rows have no checkbox, so they cannot join the checked sum.
        EXPECT_EQ(widget(row.get(), "CheckBox"), nullptr);
        auto* count = dynamic_cast<engine::BitmapLabel*>(row->getChildByName("icon")->getChildByName("count"));
        ASSERT_NE(count, nullptr);
        EXPECT_EQ(count->getString(), "10");
    }
}

TEST_F(Depot, CheckedSumSpansTabsAndTheSaleRemovesExactlyTheCheckedRows) {
    const std::string sword = addEquipment(2, 3);
    const std::string kept = addEquipment(4, 1);
    const std::string ore = dataUser::addResource(16);
    setDiamond(1000);
    DepotLayer* depot = openDepot();
    // The sword is level 3, but its price is the catalogue's for the id; the level adds nothing.
    const double price = dataProp::getPlayerEquip(2)->sell + *dataProp::getProp(16)->sell;

    check(depot, sword);
    // The resource row is checked on its own tab, then Button_7 moves on to tab 3, where neither
    // checked row belongs, and the sum must still hold both.
    tap(depot, "Button_6");
    check(depot, ore);
    tap(depot, "Button_7");
    EXPECT_EQ(depot->currentTab(), 3);
    EXPECT_DOUBLE_EQ(depot->checkedSum(), price);
    tap(depot, "Button_2");
    confirmSale();

    EXPECT_EQ(dataUser::getDiamond(), 1000 + static_cast<std::int64_t>(price));
    EXPECT_EQ(depot->checkedSum(), 0);
    EXPECT_EQ(widget(depot, sword), nullptr);
    EXPECT_EQ(widget(depot, ore), nullptr);
    EXPECT_NE(widget(depot, kept), nullptr);
    EXPECT_EQ(header(depot), "1/" + std::to_string(dataUser::getDepotMaxCapacity()));
    // Two items sold in one sale cause a single refresh.
    EXPECT_EQ(refreshes, 1);
    restart();
    EXPECT_EQ(dataUser::getPlayerData().depot.equipment.count(sword), 0u);
    EXPECT_EQ(dataUser::getPlayerData().depot.resource.count(ore), 0u);
}

TEST_F(Depot, NothingCheckedOrABalanceShortOfTheExtensionOpensNoDialog) {
    const std::string item = addEquipment(2, 1);
    // One diamond below the 20000 that the extension costs.
    setDiamond(19999);
    DepotLayer* depot = openDepot();
    // Counts the children of both parents, because the two dialogs open on different ones; an
    // unchanged total means that neither opened.
    const size_t children = scene->getChildren().size() + depot->getChildren().size();
    check(depot, item);
    check(depot, item);
    EXPECT_EQ(depot->checkedSum(), 0);
    tap(depot, "Button_2");
    tap(depot, "Button_1");
    harness.stepFrames(5);
    EXPECT_EQ(scene->getChildren().size() + depot->getChildren().size(), children);
    EXPECT_EQ(dataUser::getDiamond(), 19999);
}

TEST_F(Depot, ExtensionAtExactlyThePriceRaisesTheCapacity) {
    setDiamond(20000);
    DepotLayer* depot = openDepot();
    // Read before the tap, as the header and the saved capacity are both expected to be 10 above
    // it.
    const int capacity = dataUser::getDepotMaxCapacity();
    tap(depot, "Button_1");
    harness.stepFrames(20);
    engine::Node* dialog = nullptr;
    for (const auto& child : depot->getChildren())
        if (widget(child.get(), "Button_3")) dialog = child.get();
    ASSERT_NE(dialog, nullptr);
    tap(dialog, "Button_3");
    harness.stepFrames(20);
    EXPECT_EQ(dataUser::getDiamond(), 0);
    EXPECT_EQ(header(depot), "0/" + std::to_string(capacity + 10));
    EXPECT_EQ(refreshes, 1);
    restart();
    EXPECT_EQ(dataUser::getDepotMaxCapacity(), capacity + 10);
}

TEST_F(Depot, BackKeyClosesTheDepotAlone) {
    DepotLayer* depot = openDepot();
    harness.pressBack();
    harness.stepFrames(1);
    EXPECT_FALSE(isOpen(depot));
}

}  // namespace
}  // namespace hangar_test
