// Starts the game: reads the command line, prepares files and settings, loads the tables and the player's
// profile, and shows the splash screen. A failure while loading is printed and ends the game with status 1.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <variant>

#include "app/GameFiles.h"
#include "app/MyApp.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Platform.h"
#include "engine/Random.h"

namespace {

// Resources are looked up from the directory that holds res/: the current one, or else the source tree.
std::string resourceRoot() {
    std::error_code ec;
    if (std::filesystem::is_directory("res", ec)) return "";
    return STARWING_SOURCE_DIR;
}

void prepareFiles(const engine::AppOptions& options) {
    auto& files = engine::FileUtils::instance();
    files.setAppName("starwing");
    if (!options.dataDir.empty()) files.setWritablePath(options.dataDir);
    files.setPopupNotify(false);
    useGameResources(resourceRoot());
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
    prepareFiles(options);

    bool started = false;
    engine::Application app;
    const int status = app.run(options, [&] {
        started = startGame();
        if (!started) engine::Director::instance().end();
    });
    return started ? status : 1;
}
