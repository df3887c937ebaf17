// Starts the game: reads the command line, prepares files and settings, loads the tables and the player's
// profile, and shows the splash screen. A failure while loading is printed and ends the game with status 1.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "app/GameFiles.h"
#include "app/MyApp.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/ErrorBox.h"
#include "engine/FileUtils.h"
#include "engine/Platform.h"
#include "engine/Random.h"

namespace {

// Where res/ may be: the directory given on the command line, or else the current one, then the source tree.
std::vector<std::string> resourceCandidates(const engine::AppOptions& options) {
    if (!options.resDir.empty()) return {options.resDir};
    return {"", STARWING_SOURCE_DIR};
}

// Without its resources the game would open a black window and wait for ever: it says where it looked
// instead, on stderr and, when it has a screen, in a message box.
void reportMissingResources(const engine::AppOptions& options) {
    std::string places;
    for (const std::string& root : resourceCandidates(options)) {
        std::error_code ec;
        const std::filesystem::path base = root.empty() ? std::filesystem::current_path(ec) : std::filesystem::path(root);
        places += (places.empty() ? "" : ", ") + (base / "res").string();
    }
    const std::string message = "The game cannot start: its resources were not found (no readable res/ folder at " +
                                places + "). Start it from the folder that holds res/, or name that folder with "
                                "--res-dir.";
    std::fprintf(stderr, "%s\n", message.c_str());
    if (!options.headless) engine::showErrorBox("starwing", message);
}

bool prepareFiles(const engine::AppOptions& options) {
    auto& files = engine::FileUtils::instance();
    files.setAppName("starwing");
    if (!options.dataDir.empty()) files.setDataDir(options.dataDir);
    files.setPopupNotify(false);
    const auto root = findGameResources(resourceCandidates(options));
    if (!root) {
        reportMissingResources(options);
        return false;
    }
    useGameResources(*root);
    return true;
}

// Everything that may fail while the game loads, in one protected call; true when the game may run.
bool startGame() {
    try {
        MyApp::load();
        MyApp::run();
        return true;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "start-up failed: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "start-up failed with an unknown error\n");
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    auto parsed = engine::parseCommandLine(argc, argv);
    if (auto* error = std::get_if<std::string>(&parsed)) {
        std::fprintf(stderr, "%s\n%s\n", error->c_str(), engine::usageLine("game").c_str());
        return 2;
    }
    const auto& options = std::get<engine::AppOptions>(parsed);
    if (!options.platform.empty()) {
        const auto platform = engine::platformFromName(options.platform);
        if (!platform) {
            std::fprintf(stderr, "unknown platform: %s\n%s\n", options.platform.c_str(),
                         engine::usageLine("game").c_str());
            return 2;
        }
        engine::setPlatformOverride(*platform);
    }
    if (options.seed) {
        engine::globalRandom().seed(*options.seed);
        engine::setGivenSeed(*options.seed);
    }
    if (!prepareFiles(options)) return 1;

    bool started = false;
    engine::Application app;
    const int status = app.run(options, [&] {
        started = startGame();
        if (!started) engine::Director::instance().end();
    });
    return started ? status : 1;
}
