// The item picker and the equipment list: their rows, one choice per picker, equipping from the list.
#include <gtest/gtest.h>

#include "HangarFixture.h"
#include "app/layers/hangar/EquipmentLayer.h"
#include "app/layers/common/GoodsIcon.h"
#include "app/layers/common/GoodsRow.h"
#include "app/layers/hangar/SelectEquimentLayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ListView.h"
#include "engine/testing/ScreenBox.h"
#include "engine/ui/BitmapText.h"

namespace hangar_test {
namespace {

using EquipmentLists = HangarTest;

std::string textOf(engine::Node* row, const char* name) {
    auto* text = dynamic_cast<engine::ui::BitmapText*>(engine::ui::findWidget(row, name));
    return text ? text->getString() : "<none>";
}

// The icon and a shown description keep inside the row's border (4 px wide, and 4 px more off it).
void expectInsideTheRow(engine::Node* row) {
    const engine::Rect inside = engine::test::shrunk(engine::test::screenBox(*row), 8, 8);
    engine::Node* frame = engine::ui::findWidget(row, GoodsRow::kIcon)->getChildByName(GoodsIcon::kFrameName);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(engine::test::isInside(engine::test::screenBox(*frame), inside)) << "the icon";
    engine::Node* effect = engine::ui::findWidget(row, GoodsRow::kEffect);
    // A hidden description is not measured; it belongs to an item without a skill.
    if (effect->isVisible()) {
        EXPECT_TRUE(engine::test::isInside(engine::test::screenBox(*effect), inside)) << "the description";
    }
}

TEST_F(EquipmentLists, RowsShowStatSkillAndTheWornMark) {
    struct Case {
        EquipSlot slot;
        int id;
        const char* pickerStat;  // the stat of the first (worn) row in the picker
        const char* listPrefix;
        const char* skill;  // "无" for an item without one, whose description is hidden
    };
    // The two slots cover both kinds of row: a body shows attack per second and has no skill, an
    // armor shows life and has one.
    for (const Case& c : {Case{EquipSlot::Body, 1, "攻击240/s", "攻击", "无"},
                          Case{EquipSlot::Armor, 28, "生命1600", "生命", "免伤"}}) {
        engine::Node* picker = open(SelectEquimentLayer::create(c.slot, [](const Ref<EquipmentRecord>&) {}), 10000);
        auto* list = dynamic_cast<engine::ui::ListView*>(widget(picker, "ListView_8"));
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->getItems().size(), 1u);
        engine::Node* worn = list->getItem(0);
        EXPECT_EQ(textOf(worn, "stat"), c.pickerStat);
        EXPECT_EQ(textOf(worn, "skillName"), c.skill);
        EXPECT_EQ(widget(worn, "effect")->isVisible(), std::string(c.skill) != "无");
        EXPECT_NE(widget(worn, "CheckBox"), nullptr);
        expectInsideTheRow(worn);

        engine::Node* equipment = open(EquipmentLayer::create(c.slot));
        auto* rows = dynamic_cast<engine::ui::ListView*>(widget(equipment, "ListView_8"));
        ASSERT_EQ(rows->getItems().size(), 1u);
        EXPECT_TRUE(textOf(rows->getItem(0), "stat").starts_with(c.listPrefix));
        // The list gives the attack without the per-second unit that the picker shows, "攻击240/s"
        // for the body.
        EXPECT_EQ(textOf(rows->getItem(0), "stat").find("/s"), std::string::npos);
        auto* button = dynamic_cast<engine::ui::Button*>(widget(rows->getItem(0), "Button_equip"));
        // The title marks the item as already equipped.
        EXPECT_EQ(button->getTitleText(), "已装备");
        expectInsideTheRow(rows->getItem(0));
        // Clears both overlays, so the next slot starts on a bare scene.
        scene->removeAllChildren();
    }
}

TEST_F(EquipmentLists, PickerHandsOneLiveRecordBackAndCloses) {
    const std::string spare = addEquipment(5, 2);
    int calls = 0;
    Ref<EquipmentRecord> chosen;
    engine::Node* picker = open(SelectEquimentLayer::create(EquipSlot::Body, [&](const Ref<EquipmentRecord>& r) {
                                    ++calls;
                                    chosen = r;
                                }),
                                10000);
    tap(picker, spare);
    // A second tap on the row, and a tap on another row two frames later, must not call back
    // again: the first choice stands.
    tap(picker, spare);
    harness.stepFrames(2);
    tap(picker, dataUser::getPlayerData().prop.body->uuid);
    EXPECT_EQ(calls, 1);
    ASSERT_NE(chosen, nullptr);
    // Compares pointers, not contents: the callback receives the very record that the depot holds,
    // so a change to it is a change to the profile.
    EXPECT_EQ(chosen.get(), dataUser::getPlayerData().depot.equipment.at(spare).get());
    // Gives the picker time to close after the choice.
    harness.stepSeconds(0.3);
    EXPECT_FALSE(isOpen(picker));
}

TEST_F(EquipmentLists, IconTapOpensTheCardWithoutChoosing) {
    int calls = 0;
    engine::Node* picker =
        open(SelectEquimentLayer::create(EquipSlot::Weapon, [&](const Ref<EquipmentRecord>&) { ++calls; }), 10000);
    engine::Node* row = widget(picker, dataUser::getPlayerData().prop.weapon->uuid);
    // The card opens as a child of the picker, so one more child there and no callback means that
    // the tap on the icon did not count as a choice.
    const size_t before = picker->getChildren().size();
    tap(row, "icon");
    EXPECT_EQ(picker->getChildren().size(), before + 1);
    EXPECT_EQ(calls, 0);
}

TEST_F(EquipmentLists, EquippingFromTheListSwapsSavesTellsTheHangarAndCloses) {
    const std::string spare = addEquipment(3, 5);
    int told = 0;
    // Listens before the list opens, so that no announcement can be missed.
    harness.director().getEventDispatcher().addCustomEventListener(EquipmentLayer::kEquippedEvent,
                                                                    [&](engine::EventCustom&) { ++told; });
    engine::Node* list = open(EquipmentLayer::create(EquipSlot::Body));
    // The button of the worn item does nothing: no event is sent and the list stays open.
    tap(widget(list, dataUser::getPlayerData().prop.body->uuid), "Button_equip");
    EXPECT_EQ(told, 0);
    EXPECT_TRUE(isOpen(list));
    tap(widget(list, spare), "Button_equip");
    EXPECT_EQ(told, 1);
    harness.stepFrames(1);
    EXPECT_FALSE(isOpen(list));
    restart();
    EXPECT_EQ(dataUser::getPlayerData().prop.body->id, 3);
    // The swap keeps the depot entry: the uuid of the spare now leads to the old body, id 1, while
    // the spare's id 3 is worn.
    EXPECT_EQ(dataUser::getPlayerData().depot.equipment.at(spare)->id, 1);
}

TEST_F(EquipmentLists, BackKeyClosesTheListButThePickerLeavesItToTheScreenBelow) {
    // The picker lies higher, at 10000 against the list's default 1000, and still lets the back
    // key through to the list.
    engine::Node* picker = open(SelectEquimentLayer::create(EquipSlot::Body, [](const Ref<EquipmentRecord>&) {}), 10000);
    engine::Node* list = open(EquipmentLayer::create(EquipSlot::Body));
    harness.pressBack();
    harness.stepFrames(1);
    EXPECT_FALSE(isOpen(list));
    EXPECT_TRUE(isOpen(picker));
}

}  // namespace
}  // namespace hangar_test
