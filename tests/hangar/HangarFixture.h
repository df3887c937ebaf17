#pragma once
// A running scene with the game's tables and an empty depot (the first run's gift taken out), for the
// hangar, the equipment lists and the depot; the overlays are opened on it and tapped by widget name.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../shell/ProfileStage.h"
#include "app/MyApp.h"
#include "app/tables/dataUser.h"
#include "config.h"
#include "engine/Scene.h"

namespace hangar_test {

class HangarTest : public shell_test::ProfileStage {
protected:
    HangarTest() {
        emptyDepot();
        stage({GAME_IMAGE::PROPS_FILE, "res/cui/newui/tongyong.plist", "res/guide/guideRes.plist"});
    }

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
    // Lists and dialogs open above the content page.
    engine::Node* open(engine::NodePtr overlay, int z = 1000) { return ProfileStage::open(std::move(overlay), z); }
    // Makes the page the scene's content, as the hub swaps its screens, and lets it settle.
    template <class Page>
    Page* show(std::shared_ptr<Page> page) {
        Page* raw = page.get();
        MyApp::toLayer(std::move(page));
        harness.stepFrames(2);
        return raw;
    }
};

}  // namespace hangar_test
