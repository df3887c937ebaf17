#pragma once
// A running scene with the game's tables and an empty depot (the first run's gift taken out), for the
// hangar, the equipment lists and the depot; the overlays are opened on it and tapped by widget name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AudioUtil.h"
#include "app/layers/TopLayer.h"
#include "app/tables/dataUser.h"
#include "app/tables/loadGameTables.h"
#include "config.h"
#include "engine/FileUtils.h"
#include "engine/KeyValueStore.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "engine/testing/Harness.h"
#include "engine/ui/WidgetLookup.h"

namespace hangar_test {

class HangarTest : public ::testing::Test {
protected:
    HangarTest() {
        auto& files = engine::FileUtils::instance();
        files.setResourceRoot(STARWING_SOURCE_DIR);
        files.addSearchPath("src/");
        files.addSearchPath("res/");
        harness.setPlatform(engine::Platform::Android);
        AudioUtil::reset();
        tables::loadGameTables(harness.director().getVisibleSize());
        dataUser::load();
        emptyDepot();
        for (const char* sheet : {GAME_IMAGE::PROPS_FILE, "res/cui/newui/tongyong.plist", "res/guide/guideRes.plist"})
            engine::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
        scene = engine::Scene::create();
        harness.runScene(scene);
        harness.director().getEventDispatcher().addCustomEventListener(
            TopLayer::kRefreshDiamondEvent, [this](engine::EventCustom&) { ++refreshes; });
    }
    ~HangarTest() override { AudioUtil::reset(); }

    static void emptyDepot() {
        for (const auto& r : dataUser::getDepotEquiment()) dataUser::sellEquipment(r->uuid);
        for (const auto& r : dataUser::getDepotResource()) dataUser::sellResource(r->uuid);
        for (const auto& r : dataUser::getDepotMaterial()) dataUser::sellMaterial(r->uuid);
        dataUser::writePlayerData2File();
    }
    static void setDiamond(std::int64_t diamond) {
        dataUser::increaseDiamond(static_cast<double>(diamond - dataUser::getDiamond()));
    }
    static std::string addEquipment(int id, int level, std::int64_t experience = 0) {
        EquipmentRecord record;
        record.id = id;
        record.level = level;
        const std::string uuid = dataUser::addEquipment(record);
        // A new item comes without experience; an item fed part of a level carries some.
        if (experience != 0) {
            dataUser::getPlayerData().depot.equipment.at(uuid)->experience = experience;
            dataUser::writePlayerData2File();
        }
        return uuid;
    }
    // The next start of the game: the store and the profile read back from disk.
    static void restart() {
        engine::KeyValueStore::instance().reset();
        dataUser::load();
    }

    engine::Node* open(engine::NodePtr overlay, int z = 1000) {
        engine::Node* raw = overlay.get();
        scene->addChild(std::move(overlay), z);
        harness.stepFrames(20);
        return raw;
    }
    bool isOpen(const engine::Node* node) const {
        for (const auto& child : scene->getChildren())
            if (child.get() == node) return true;
        return false;
    }
    engine::ui::Widget* widget(engine::Node* root, const std::string& name) const {
        return engine::ui::seekWidgetByName(root, name);
    }
    void tap(engine::Node* root, const std::string& name) {
        ASSERT_TRUE(harness.tapWidget(root, name)) << "no widget " << name << " to tap";
    }

    engine::test::Harness harness;
    engine::ScenePtr scene;
    int refreshes = 0;
};

}  // namespace hangar_test
