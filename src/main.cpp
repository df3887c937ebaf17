// Starts the game: reads the command line, then runs the frame loop.
#include <cstdio>
#include <string>
#include <variant>

#include "engine/Application.h"
#include "engine/Demo.h"
#include "engine/Director.h"

int main(int argc, char** argv) {
    auto parsed = engine::parseCommandLine(argc, argv);
    if (auto* error = std::get_if<std::string>(&parsed)) {
        std::fprintf(stderr, "%s\n%s\n", error->c_str(), engine::usageLine("game").c_str());
        return 2;
    }
    const auto& options = std::get<engine::AppOptions>(parsed);
    engine::Application app;
    return app.run(options, [] { engine::Director::instance().runWithScene(engine::makeDemoScene()); });
}
