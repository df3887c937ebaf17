// The hangar, the item picker, the equipment list and the depot drawn for real in an offscreen window
// over the hub's background and top bar. With STARWING_SCREENSHOT_DIR set, the frames are saved there
// (docs/screenshots has them).
#include "HangarFixture.h"
#include "app/MyApp.h"
#include "app/layers/hangar/ConsolidateLayer.h"
#include "app/layers/hangar/DepotLayer.h"
#include "app/layers/hangar/UpgradeLayer.h"
#include "app/tables/dataProp.h"
#include "app/layers/hangar/EquipmentLayer.h"
#include "app/layers/hangar/PlaneLayer.h"
#include "app/layers/hangar/SelectEquimentLayer.h"
#include "engine/Sprite.h"
#include "engine/testing/Screenshots.h"

namespace hangar_test {
namespace {

class HangarShots : public HangarTest {
protected:
    HangarShots() {
        auto background = engine::Sprite::create(GAME_IMAGE::INDEX_BG_IMAGE);
        background->setPosition(320, 480);
        scene->addChild(background, -2);
        scene->addChild(TopLayer::create(), 0, 3);
        for (int id : {2, 6, 9, 13, 22, 31}) addEquipment(id, 3 + id % 7);
        for (int id : {16, 19, 24}) dataUser::addResource(id);
        for (int id : {1, 1, 1, 4, 4, 9}) dataUser::addMaterial(id);
    }
    void shoot(const std::string& name) {
        harness.stepFrames(30);
        const engine::Image frame = window.frame();
        // Something was drawn across the screen: the top and the middle are not the same colour.
        EXPECT_NE(engine::test::pixelAt(frame, 320, 900), engine::test::pixelAt(frame, 320, 400)) << name;
        engine::test::saveShot(frame, harness.tempDir(), name);
    }
    engine::test::GlWindow window;
};

TEST_F(HangarShots, HangarPickerEquipmentListAndDepot) {
    REQUIRE_GL(window);
    writeStoredKey(STORED_KEY::CONSOLIDATE_PROGRESS, 0);
    MyApp::toLayer(PlaneLayer::create());
    harness.stepSeconds(1);  // the demo starts firing half a second in
    shoot("hangar.png");

    engine::Node* picker = open(SelectEquimentLayer::create(EquipSlot::Body, [](const Ref<EquipmentRecord>&) {}),
                                SelectEquimentLayer::kZOrder);
    shoot("picker.png");
    scene->removeChild(picker, true);

    engine::Node* list = open(EquipmentLayer::create(EquipSlot::Weapon));
    shoot("equipment-list.png");
    scene->removeChild(list, true);

    ConsolidateLayer* consolidate = show(ConsolidateLayer::create(EquipSlot::Body));
    tap(engine::ui::findWidget(consolidate, dataUser::getDepotResource().front()->uuid), "CheckBox");
    shoot("strengthening.png");

    dataUser::addMaterial(dataProp::getEquimentUp(1)->material2);
    addEquipment(1, 2);
    MyApp::toLayer(UpgradeLayer::create(EquipSlot::Body));
    shoot("advancement.png");

    engine::Node* depot = open(DepotLayer::create());
    shoot("depot.png");
    tap(depot, "Button_6");
    shoot("depot-resources.png");
    tap(depot, "Button_7");
    shoot("depot-materials.png");
}

}  // namespace
}  // namespace hangar_test
