#pragma once
// The game as a player finds it on a later day: tables, profile and sound switches loaded, the four worn items
// at the given level (high enough for the plane to clear the last level), battle tips off.
#include "AudioUtil.h"
#include "Autopilot.h"
#include "app/GameFiles.h"
#include "app/MyApp.h"
#include "app/tables/dataUser.h"
#include "engine/testing/Harness.h"

inline void startLaterDayGame(engine::test::Harness& harness, int itemLevel) {
    useGameResources(STARWING_SOURCE_DIR);
    harness.setClock({2026, 12, 30, 8, 0, 0});
    AudioUtil::reset();
    AudioUtil::init();
    MyApp::load();
    for (auto* all : {&dataUser::getAllBody, &dataUser::getAllArmor, &dataUser::getAllWingman, &dataUser::getAllWeapon}) {
        const auto records = all(true);
        if (!records.empty()) records.front()->level = itemLevel;
    }
    dataUser::writePlayerData2File();
    autopilot::setBattleTips(0);
}
