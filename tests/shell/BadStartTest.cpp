// Starts that go wrong outside the game: a profile that cannot be read, a data directory that takes no
// saves, stray keys in the key-value store. The player is told once, on the splash, the log names what
// happened, and the game plays on.
#include "ShellFixture.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "app/StartNotices.h"
#include "app/layers/menus/SplashLayer.h"
#include "app/layers/common/Toast.h"
#include "app/scenes/SplashScene.h"
#include "engine/Label.h"
#include "engine/testing/FileSizeLimit.h"
#include "engine/testing/LogRecorder.h"

namespace shell_test {
namespace {

namespace fs = std::filesystem;

void writeRaw(const fs::path& path, const std::string& contents) { std::ofstream(path, std::ios::binary) << contents; }

class BadStart : public ShellTest {
protected:
    fs::path profileFile() const { return dataUser::profilePath(); }
    // The next start of the game on this device, up to its first screen: the store read afresh, the load.
    void startAgain() {
        engine::KeyValueStore::instance().reset();
        MyApp::load();
    }
    SplashLayer* splash() const {
        auto* s = dynamic_cast<SplashScene*>(scene());
        return s ? dynamic_cast<SplashLayer*>(s->getChildren().front().get()) : nullptr;
    }
    // Runs the splash until it is ready, then taps into the hub and waits there `hubSeconds`; every toast
    // that came up on the way, in order.
    std::vector<std::string> playFromTheSplash(double hubSeconds) {
        std::vector<std::string> seen;
        std::set<const engine::Node*> known;
        auto look = [&] {
            for (engine::Node* box : harness.findAllByName(Toast::kNodeName))
                if (known.insert(box).second && !box->getChildren().empty())
                    if (auto* label = dynamic_cast<engine::Label*>(box->getChildren().front().get()))
                        seen.push_back(label->getString());
        };
        MyApp::run();
        // Long enough for two notices one after the other.
        for (int i = 0; i < 600 || !(splash() && splash()->isReady()); ++i) {
            stepFrame();
            look();
            if (i > 3000) break;
        }
        harness.tap({320, 480});
        const bool inHub = stepUntil([&] {
            look();
            return hub() && hub()->isBuilt() && !harness.director().isChangingScene();
        });
        EXPECT_TRUE(inHub) << "the game plays on into the hub";
        for (int i = 0; i < hubSeconds * 60; ++i) {
            stepFrame();
            look();
        }
        return seen;
    }
};

struct StartCase {
    const char* name;
    bool corruptProfile;
    bool fullDisk;
    std::vector<std::string> notices;
    std::vector<std::string> logged;
};

const StartCase kStarts[] = {
    {"sound", false, false, {}, {}},
    {"unreadable_profile", true, false, {StartNotices::kProfileSetAside}, {"aside to ", "data5.dat.bad-"}},
    {"full_disk", false, true, {StartNotices::kCannotSave}, {"takes no saves"}},
    {"both", true, true, {StartNotices::kProfileSetAside, StartNotices::kCannotSave}, {"data5.dat", "takes no saves"}},
};

class StartTold : public BadStart, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartTold, TellsThePlayerOnceOnTheSplashAndPlaysOn) {
    const StartCase& c = GetParam();
    dataUser::increaseDiamond(500);  // the player's own balance, which the stored keys keep
    if (c.corruptProfile) writeRaw(profileFile(), "{\"energy\": 100, \"prop\": ");
    engine::test::LogRecorder log;
    {
        std::optional<engine::test::FileSizeLimit> full;
        if (c.fullDisk) full.emplace(0);
        startAgain();
    }
    for (const std::string& line : c.logged) EXPECT_TRUE(log.saw(line)) << line;
    EXPECT_EQ(dataUser::getDiamond(), 2500) << "the balances stand whatever became of the profile file";

    EXPECT_EQ(playFromTheSplash(2.0), c.notices);
    EXPECT_TRUE(StartNotices::pending().empty()) << "told once: nothing is left to tell on a later screen";
}

INSTANTIATE_TEST_SUITE_P(Starts, StartTold, ::testing::ValuesIn(kStarts),
                         [](const auto& info) { return std::string(info.param.name); });

// A key the game never stores (an older build's, a damaged file's) is dropped at the start with a line that
// names it, cut when long; the game's own keys stay as they were.
TEST_F(BadStart, StrayStoredKeysAreDroppedAtTheStartAndTheGamesOwnKept) {
    const std::string store = engine::KeyValueStore::instance().filePath();
    const std::string hugeKey(100 * 1024, 'k');
    writeRaw(store, "{\"FirstIn\": false, \"FightingGuide\": 0, \"DiamondNum\": 4321, \"EnergyNum\": 77, "
                    "\"OldBuildKey\": 3, \"" + hugeKey + "\": true}");
    engine::test::LogRecorder log;
    startAgain();
    EXPECT_EQ(log.count("\"OldBuildKey\" in " + store + " is none of the game's; dropped"), 1);
    EXPECT_EQ(log.count("\"" + hugeKey.substr(0, 40) + "...\" (102400 bytes) in " + store), 1);
    for (const auto& [level, line] : log.lines()) EXPECT_LT(line.size(), 1000u) << "a log line stays readable";

    const std::string onDisk = [&] {
        std::ifstream in(store, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    EXPECT_EQ(onDisk.find("OldBuildKey"), std::string::npos);
    EXPECT_LT(onDisk.size(), 1000u) << "the huge key is no longer rewritten at every flush";
    EXPECT_EQ(readStoredKey(STORED_KEY::FIGHTING_GUIDE), 0);
    EXPECT_EQ(dataUser::getDiamond(), 4321);
    EXPECT_EQ(dataUser::getEnergy(), 77);

    engine::test::LogRecorder later;
    startAgain();
    EXPECT_FALSE(later.saw("none of the game's")) << "dropped for good";
}

}  // namespace
}  // namespace shell_test
