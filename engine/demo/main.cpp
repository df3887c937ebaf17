// The engine's demo program: the demo scene in a window, with the game's command-line options.
#include <cstdio>
#include <string>
#include <variant>

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"

#include "DemoScene.h"

// Parses the options first, so a bad command line prints its error and the usage line to stderr
// and returns 2 before any application exists. The app name and data directory are set before run,
// which receives the scene's construction as a callback.
int main(int argc, char** argv) {
    auto parsed = engine::parseCommandLine(argc, argv);
    if (auto* error = std::get_if<std::string>(&parsed)) {
        std::fprintf(stderr, "%s\n%s\n", error->c_str(), engine::usageLine("engine_demo").c_str());
        return 2;
    }
    const auto& options = std::get<engine::AppOptions>(parsed);
    engine::FileUtils::instance().setAppName("starwing-engine-demo");
    if (!options.dataDir.empty()) engine::FileUtils::instance().setDataDir(options.dataDir);
    engine::Application app;
    return app.run(options, [] { engine::Director::instance().runWithScene(demo::makeDemoScene()); });
}
