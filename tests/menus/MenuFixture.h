#pragma once
// The game started headless (as the shell tests start it) with helpers to stand a profile at a given
// progress: level records with their stars, the first-pass flag, the balances and a full depot.
#include <initializer_list>
#include <string>
#include <vector>

#include "../shell/ShellFixture.h"
#include "app/tables/PlayerData.h"
#include "app/tables/dataUser.h"
#include "engine/Audio.h"

namespace menus_test {

// Level records as the profile holds them: element i is level i + 1; -1 leaves a level without a record.
inline std::vector<Ref<LevelRecord>> records(std::initializer_list<int> stars) {
    std::vector<Ref<LevelRecord>> out;
    for (int star : stars) {
        if (star < 0) {
            out.push_back(nullptr);
            continue;
        }
        auto record = std::make_shared<LevelRecord>();
        record->star = star;
        out.push_back(record);
    }
    return out;
}

class MenuTest : public shell_test::ShellTest {
protected:
    // A new player: the first-run tutorial is pending.
    MenuTest() : MenuTest(engine::Size{640, 960}) {}
    explicit MenuTest(engine::Size frameSize) : ShellTest(frameSize) {
        writeStoredKey(STORED_KEY::FIGHTING_GUIDE, STORED_KEY::FIGHTING_GUIDE.defaultValue);
    }

    // Gives levels 1, 2, ... the records with these stars (0: started, never won) and saves the profile.
    void setProgress(std::initializer_list<int> stars) {
        int level = 1;
        for (int star : stars) {
            LevelRecord record;
            record.star = star;
            dataUser::insertLevel(level++, record);
        }
    }
    // Fills the depot to its capacity with resources.
    void fillDepot() {
        while (dataUser::getPropCount() < dataUser::getDepotMaxCapacity()) dataUser::gift_addResource(16);
    }
    void skipTutorial() { writeStoredKey(STORED_KEY::FIGHTING_GUIDE, 0); }

    template <class T>
    T* content() const {
        return scene() ? dynamic_cast<T*>(scene()->getChildByTag(IndexScene::kContentTag)) : nullptr;
    }
    // How often the effect was played since the last clearSounds().
    static int played(std::string_view effect) {
        int n = 0;
        for (const auto& call : engine::AudioEngine::instance().getRecordedCalls())
            n += call.kind == engine::AudioCallKind::PlayEffect && call.path == effect;
        return n;
    }
    static void clearSounds() { engine::AudioEngine::instance().clearRecordedCalls(); }

    template <class T>
    int countOverlays() const {
        int n = 0;
        if (scene())
            for (const auto& child : scene()->getChildren()) n += dynamic_cast<T*>(child.get()) != nullptr;
        return n;
    }
};

}  // namespace menus_test
