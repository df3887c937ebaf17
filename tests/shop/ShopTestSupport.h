#pragma once
// The game headless with its tables and a first-run profile, for the rules and screens of the tasks, the
// shop and the treasure hunt; helpers shape the profile the way play would.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "../shell/ShellFixture.h"
#include "app/layers/common/Toast.h"
#include "app/tables/dataUser.h"
#include "config.h"
#include "engine/Audio.h"
#include "engine/KeyValueStore.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/ui/BitmapText.h"

namespace shop_test {

// Shapes of the profile, as play would leave it.
inline void setDiamond(std::int64_t diamond) {
    dataUser::increaseDiamond(static_cast<double>(diamond - dataUser::getDiamond()));
}
inline void setEnergy(std::int64_t energy) {
    dataUser::increaseEnergy(static_cast<double>(energy - dataUser::getEnergy()));
}
// A record for the level holding the stars (0: started, never won).
inline void setStars(int level, int stars) { dataUser::insertLevel(level, {.star = stars}); }
inline void addItemAtLevel(int equipmentId, int level) {
    dataUser::addEquipment({.uuid = {}, .id = equipmentId, .level = level, .experience = 0, .attack = 0, .tag = 0});
}
// The depot's equipment records of one id.
inline std::vector<EquipmentRecord> depotItems(int equipmentId) {
    std::vector<EquipmentRecord> out;
    for (const auto& record : dataUser::getDepotEquiment())
        if (record->id == equipmentId) out.push_back(*record);
    return out;
}
// The next start of the game: the store and the profile read back from disk.
inline void restart() {
    engine::KeyValueStore::instance().reset();
    dataUser::load();
}

// The game loaded as main() loads it: the tables and a first-run profile, nothing on screen yet.
using GameTest = shell_test::ShellTest;

// The hub entered at a fixed minute of a day whose daily reset has run, so the task counters a test sets
// stay as set; toasts and played effects can be read back.
class HubTest : public GameTest {
protected:
    HubTest() {
        // A player past the first battle's tutorial: the main menu shows no tutorial step over the hub.
        writeStoredKey(STORED_KEY::FIGHTING_GUIDE, 0);
        harness.setClock(shell_test::at(2026, 3, 10, 10, 0));
        dataUser::setDaily(2026, 3, 10);
        setStamp(shell_test::at(2026, 3, 10, 10, 0));
    }

    // The hub's content screen.
    engine::Node* content() const { return scene() ? scene()->getChildByTag(IndexScene::kContentTag) : nullptr; }

    // The texts of the toasts on the scene, oldest first.
    std::vector<std::string> toasts() const {
        std::vector<std::string> out;
        for (const auto& child : scene()->getChildren())
            if (child->getLocalZOrder() == Toast::kZOrder) collectLabels(child.get(), out);
        return out;
    }
    // Effects of that path played since the audio was last cleared.
    static int effectsPlayed(const char* path) {
        int n = 0;
        for (const engine::AudioCall& call : engine::AudioEngine::instance().getRecordedCalls())
            n += call.kind == engine::AudioCallKind::PlayEffect && call.path == path;
        return n;
    }
    // The text of a label of the top bar.
    std::string barText(const char* name) const {
        auto* label = engine::ui::findWidget<engine::ui::BitmapText>(bar(), name);
        return label ? label->getString() : std::string("<none>");
    }

private:
    static void collectLabels(engine::Node* node, std::vector<std::string>& out) {
        if (auto* label = dynamic_cast<engine::Label*>(node)) out.push_back(label->getString());
        for (const auto& child : node->getChildren()) collectLabels(child.get(), out);
    }
};

}  // namespace shop_test
