// The game program run as a player runs it. Headless twice with the same command line, both runs end in the
// same scene with the same nodes, however fast the machine decodes the pictures the splash preloads. With its
// resources missing or unreadable it stops at once with one message that says where it looked, and a status
// that tells a script it did not start.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "engine/testing/Harness.h"

namespace {

namespace fs = std::filesystem;

// The game sits beside the test programs: build/tests/test_engine, build/bin/game.
fs::path gameProgram() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "bin" / "game"; }

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The node tree at the end of a run in a fresh data directory of its own.
std::string runGame(const fs::path& dir, const std::string& arguments) {
    fs::create_directories(dir / "data");
    const fs::path tree = dir / "tree.txt";
    const std::string command = gameProgram().string() + " --headless " + arguments + " --data-dir " +
                                (dir / "data").string() + " --dump-tree " + tree.string() + " > " +
                                (dir / "log.txt").string() + " 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command << "\n" << readAll(dir / "log.txt");
    return readAll(tree);
}

struct GameRun {
    int status = -1;
    std::string stderrText;
};

// Runs the game with its window (no display to show a message box on, so it cannot hang on one) for a few
// frames; the resources are looked for in `resDir` alone.
GameRun runWithResourcesIn(const fs::path& dir, const fs::path& resDir) {
    fs::create_directories(dir / "data");
    const fs::path err = dir / "stderr.txt";
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " +
                                gameProgram().string() + " --frames 5 --res-dir " + resDir.string() + " --data-dir " +
                                (dir / "data").string() + " > /dev/null 2> " + err.string();
    GameRun run;
    const int raw = std::system(command.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.stderrText = readAll(err);
    return run;
}

void linkAll(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(from)) fs::create_symlink(entry.path(), to / entry.path().filename());
}

struct ResourcesCase {
    const char* name;
    std::function<void(const fs::path& root)> make;
    bool starts;
};

const ResourcesCase kResources[] = {
    {"no res folder", [](const fs::path&) {}, false},
    {"res is a file", [](const fs::path& root) { std::ofstream(root / "res") << "x"; }, false},
    {"res without its pictures", [](const fs::path& root) { fs::create_directories(root / "res" / "bg"); }, false},
    // A directory cannot be read as a picture, by root either.
    {"splash picture unreadable",
     [](const fs::path& root) {
         linkAll(fs::path(STARWING_SOURCE_DIR) / "res", root / "res");
         fs::remove(root / "res" / "bg");
         linkAll(fs::path(STARWING_SOURCE_DIR) / "res" / "bg", root / "res" / "bg");
         fs::remove(root / "res" / "bg" / "splashBG.jpg");
         fs::create_directory(root / "res" / "bg" / "splashBG.jpg");
     },
     false},
    {"the real resources", [](const fs::path& root) { fs::create_directory_symlink(fs::path(STARWING_SOURCE_DIR) / "res", root / "res"); },
     true},
};

}  // namespace

TEST(HeadlessRun, TheSameCommandLineEndsInTheSameSceneWithTheSameNodes) {
    if (!fs::exists(gameProgram())) GTEST_SKIP() << "no game program at " << gameProgram();
    engine::test::Harness h;  // for its temporary directory
    const std::string first = runGame(h.tempDir() / "first", "--frames 300 --seed 1");
    const std::string second = runGame(h.tempDir() / "second", "--frames 300 --seed 1");
    ASSERT_FALSE(first.empty());
    EXPECT_NE(first.find("texture"), std::string::npos) << "the scene shows pictures:\n" << first;
    EXPECT_EQ(first, second);
    // The dump tells states apart: a much shorter run stands somewhere else.
    EXPECT_NE(runGame(h.tempDir() / "shorter", "--frames 30 --seed 1"), first);
}

TEST(MissingResources, StopTheStartWithOneMessageNamingWhereItLooked) {
    if (!fs::exists(gameProgram())) GTEST_SKIP() << "no game program at " << gameProgram();
    engine::test::Harness h;  // for its temporary directory
    int n = 0;
    for (const ResourcesCase& c : kResources) {
        SCOPED_TRACE(c.name);
        const fs::path dir = h.tempDir() / ("run" + std::to_string(n++));
        const fs::path root = dir / "install";
        fs::create_directories(root);
        c.make(root);
        const GameRun run = runWithResourcesIn(dir, root);
        const std::string message = "its resources were not found (no readable res/ folder at " + (root / "res").string() + ")";
        if (c.starts) {
            EXPECT_EQ(run.status, 0) << run.stderrText;
            EXPECT_EQ(run.stderrText.find("resources were not found"), std::string::npos);
            continue;
        }
        EXPECT_EQ(run.status, 1) << run.stderrText;
        EXPECT_NE(run.stderrText.find(message), std::string::npos) << run.stderrText;
        EXPECT_LT(std::count(run.stderrText.begin(), run.stderrText.end(), '\n'), 5)
            << "one message, not a screenful of failed loads:\n" << run.stderrText;
    }
}
