#pragma once
// What the battle screens' tests share: the game started headless as the shell tests start it (resources,
// tables, a first-run profile, the phone platform), plus a record of the "MainLayer" messages sent, fixed
// uuids for the drops, a log recorder, and helpers for screens tested on a bare scene.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "../shell/ShellFixture.h"
#include "app/BattleEvents.h"
#include "app/tables/PlayerDataJson.h"
#include "app/tables/dataProp.h"
#include "engine/Audio.h"
#include "engine/SpriteFrameCache.h"
#include "engine/testing/LogRecorder.h"

namespace battle_ui_test {

// A parameterised case's name as gtest accepts it.
struct ByName {
    template <class Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
        std::string text = info.param.name;
        for (char& ch : text)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return text;
    }
};

class BattleUiTest : public shell_test::ShellTest {
protected:
    BattleUiTest() {
        dataUser::setUuidSource([this] { return "drop-" + std::to_string(++uuids_); });
        battleTap_ = harness.director().getEventDispatcher().addCustomEventListener(
            kMainLayerEvent, [this](engine::EventCustom& e) {
                const BattleEvent* message = battleEventOf(e);
                sent.push_back(message ? message->type : "<no message>");
            });
    }
    ~BattleUiTest() override {
        harness.director().getEventDispatcher().removeEventListener(battleTap_.get());
        dataUser::setUuidSource({});
    }

    // Stands the clock on a fixed minute of a day the profile has already begun, so that the hub's bar has
    // nothing to reset or regenerate and only the battle changes the profile.
    void standOnToday() {
        const engine::LocalDateTime today{2026, 5, 20, 9, 30, 0};
        harness.setClock(today);
        dataUser::setDaily(today.year, today.month, today.day);
        dataUser::setEnergyUpdate(today.year, today.month, today.day, today.hour, today.minute, 0);
    }

    engine::Node* content() const { return scene() ? scene()->getChildByTag(IndexScene::kContentTag) : nullptr; }

    // A bare running scene for screens tested on their own.
    engine::Scene* runBareScene() {
        harness.runScene(engine::Scene::create());
        return harness.scene();
    }
    void loadSheets(std::initializer_list<const char*> sheets) {
        for (const char* sheet : sheets) engine::SpriteFrameCache::instance().loadSheet(sheet);
    }
    void tap(engine::Node* root, const char* name) { tapWidget(root, name); }

    // The profile in the file's own text: as it is in memory, and as the next start reads it from disk.
    std::string profileInMemory() const { return encodePlayerData(dataUser::getPlayerData()); }
    std::string profileOnDisk() {
        restart();
        return profileInMemory();
    }

    // Effects played (by path) since the last call.
    std::vector<std::string> effects() {
        std::vector<std::string> out;
        auto& audio = engine::AudioEngine::instance();
        for (const engine::AudioCall& call : audio.getRecordedCalls())
            if (call.kind == engine::AudioCallKind::PlayEffect) out.push_back(call.path);
        audio.clearRecordedCalls();
        return out;
    }

    engine::test::LogRecorder log;
    std::vector<std::string> sent;  // the "MainLayer" types sent, in order

private:
    std::shared_ptr<engine::CustomListener> battleTap_;
    int uuids_ = 0;
};

}  // namespace battle_ui_test
