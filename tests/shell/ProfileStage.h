#pragma once
// The game's tables and a first-run profile loaded headless, without the screens MyApp::load wires up,
// and an empty running scene for the dialogs and pages under test: they are opened on it and tapped by
// widget name, and the top bar's refreshes are counted.
#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string_view>

#include "AudioUtil.h"
#include "app/GameFiles.h"
#include "app/layers/common/TopLayer.h"
#include "app/tables/dataUser.h"
#include "app/tables/loadGameTables.h"
#include "engine/KeyValueStore.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "engine/testing/Harness.h"
#include "engine/ui/WidgetLookup.h"

namespace shell_test {

// Frames for a dialog's pop-in (at most 0.25 s) to finish.
inline constexpr int kPopInFrames = 20;

class ProfileStage : public ::testing::Test {
protected:
    ProfileStage() {
        useGameResources(STARWING_SOURCE_DIR);
        harness.setPlatform(engine::Platform::Android);
        AudioUtil::reset();
        tables::loadGameTables(harness.director().getVisibleSize());
        dataUser::load();
    }
    ~ProfileStage() override { AudioUtil::reset(); }

    // Loads the sheets and runs the empty scene; refreshes are counted from here on, so a fixture that
    // shapes the profile first does not count its own.
    void stage(std::initializer_list<const char*> sheets) {
        for (const char* sheet : sheets) engine::SpriteFrameCache::instance().loadSheet(sheet);
        scene = engine::Scene::create();
        harness.runScene(scene);
        harness.director().getEventDispatcher().addCustomEventListener(
            TopLayer::kRefreshDiamondEvent, [this](engine::EventCustom&) { ++refreshes; });
    }

    // Adds the overlay to the scene (at its own z order unless one is given) and lets it pop in.
    engine::Node* open(engine::NodePtr overlay, std::optional<int> z = std::nullopt) {
        engine::Node* raw = overlay.get();
        if (z) scene->addChild(std::move(overlay), *z);
        else scene->addChild(std::move(overlay));
        harness.stepFrames(kPopInFrames);
        return raw;
    }
    bool isOpen(const engine::Node* node) const {
        for (const auto& child : scene->getChildren())
            if (child.get() == node) return true;
        return false;
    }
    engine::ui::Widget* widget(engine::Node* root, std::string_view name) const {
        return engine::ui::findWidget(root, name);
    }
    // Taps the widget at its centre as it is on screen now.
    void tap(engine::Node* root, std::string_view name) {
        ASSERT_TRUE(harness.tapWidget(root, name)) << "no widget " << name << " to tap";
    }

    // The next start of the game: the store and the profile read back from disk.
    static void restart() {
        engine::KeyValueStore::instance().reset();
        dataUser::load();
    }

    engine::test::Harness harness;
    engine::ScenePtr scene;
    int refreshes = 0;  // "RefreshDiamond" dispatches
};

}  // namespace shell_test
