#pragma once
// A running scene with the game's tables, a first-run profile and the preloaded sheets, for the shared
// dialogs; taps go to widgets by name, and what the dialogs tell the rest of the game is recorded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../shell/ProfileStage.h"
#include "app/BattleEvents.h"
#include "app/layers/common/Toast.h"
#include "app/layers/common/TopLayer.h"
#include "app/tables/dataUser.h"
#include "config.h"
#include "engine/Audio.h"
#include "engine/KeyValueStore.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/testing/LogRecorder.h"
#include "engine/ui/WidgetLookup.h"

namespace dialog_test {

using shell_test::kPopInFrames;

class DialogTest : public shell_test::ProfileStage {
protected:
    DialogTest() {
        stage({GAME_IMAGE::PROPS_FILE, "res/cui/newui/tongyong.plist"});
        harness.director().getEventDispatcher().addCustomEventListener(kMainLayerEvent, [this](engine::EventCustom& e) {
            const BattleEvent* message = battleEventOf(e);
            battle.push_back(message ? message->type : "<no message>");
        });
    }

    // The texts of the toasts on the scene, oldest first.
    std::vector<std::string> toasts() const {
        std::vector<std::string> out;
        for (const auto& child : scene->getChildren())
            if (child->getName() == Toast::kNodeName) collectLabels(child.get(), out);
        return out;
    }

    // Touch sounds played since the last call.
    int touchSounds() {
        int n = 0;
        auto& audio = engine::AudioEngine::instance();
        for (const engine::AudioCall& call : audio.getRecordedCalls())
            n += call.kind == engine::AudioCallKind::PlayEffect && call.path == GAME_SOUND::TOUCH_EFFECT;
        audio.clearRecordedCalls();
        return n;
    }

    void setBalances(std::int64_t diamond, std::int64_t energy) {
        dataUser::increaseDiamond(static_cast<double>(diamond - dataUser::getDiamond()));
        dataUser::increaseEnergy(static_cast<double>(energy - dataUser::getEnergy()));
    }
    std::vector<std::string> battle;  // the "MainLayer" types sent, in order

private:
    static void collectLabels(engine::Node* node, std::vector<std::string>& out) {
        if (auto* label = dynamic_cast<engine::Label*>(node)) out.push_back(label->getString());
        for (const auto& child : node->getChildren()) collectLabels(child.get(), out);
    }
};

}  // namespace dialog_test
