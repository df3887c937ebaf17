#pragma once
// A running scene with the game's tables, a first-run profile and the preloaded sheets, for the shared
// dialogs; taps go to widgets by name, and what the dialogs tell the rest of the game is recorded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AudioUtil.h"
#include "app/BattleEvents.h"
#include "app/layers/Toast.h"
#include "app/layers/TopLayer.h"
#include "app/tables/dataUser.h"
#include "app/tables/loadGameTables.h"
#include "config.h"
#include "engine/Audio.h"
#include "engine/FileUtils.h"
#include "engine/KeyValueStore.h"
#include "engine/Label.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "engine/testing/Harness.h"
#include "engine/testing/LogRecorder.h"
#include "engine/ui/WidgetLookup.h"

namespace dialog_test {

// Frames enough for any pop-in to finish (the longest is 0.25 s).
inline constexpr int kPopInFrames = 20;

class DialogTest : public ::testing::Test {
protected:
    DialogTest() {
        auto& files = engine::FileUtils::instance();
        files.setResourceRoot(STARWING_SOURCE_DIR);
        files.addSearchPath("src/");
        files.addSearchPath("res/");
        harness.setPlatform(engine::Platform::Android);
        AudioUtil::reset();
        tables::loadGameTables(harness.director().getVisibleSize());
        dataUser::load();
        for (const char* sheet : {GAME_IMAGE::PROPS_FILE, "res/cui/newui/tongyong.plist"})
            engine::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
        scene = engine::Scene::create();
        harness.runScene(scene);
        auto& events = harness.director().getEventDispatcher();
        events.addCustomEventListener(kMainLayerEvent, [this](engine::EventCustom& e) {
            const BattleEvent* message = battleEventOf(e);
            battle.push_back(message ? message->type : "<no message>");
        });
        events.addCustomEventListener(TopLayer::kRefreshDiamondEvent, [this](engine::EventCustom&) { ++refreshes; });
    }
    ~DialogTest() override { AudioUtil::reset(); }

    // Adds the dialog to the scene and lets it pop in.
    engine::Node* open(engine::NodePtr dialog) {
        engine::Node* raw = dialog.get();
        scene->addChild(std::move(dialog));
        harness.stepFrames(kPopInFrames);
        return raw;
    }
    bool isOpen(const engine::Node* dialog) const {
        for (const auto& child : scene->getChildren())
            if (child.get() == dialog) return true;
        return false;
    }

    engine::ui::Widget* widget(engine::Node* dialog, const char* name) const {
        return engine::ui::seekWidgetByName(dialog, name);
    }
    // Taps the widget at its centre as it is on screen now.
    void tap(engine::Node* dialog, const char* name) { ASSERT_TRUE(harness.tapWidget(dialog, name)) << "no widget " << name; }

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
    // The next start of the game: the store and the profile read back from disk.
    void restart() {
        engine::KeyValueStore::instance().reset();
        dataUser::load();
    }

    engine::test::Harness harness;
    engine::ScenePtr scene;
    std::vector<std::string> battle;  // the "MainLayer" types sent, in order
    int refreshes = 0;                // "RefreshDiamond" dispatches

private:
    static void collectLabels(engine::Node* node, std::vector<std::string>& out) {
        if (auto* label = dynamic_cast<engine::Label*>(node)) out.push_back(label->getString());
        for (const auto& child : node->getChildren()) collectLabels(child.get(), out);
    }
};

}  // namespace dialog_test
