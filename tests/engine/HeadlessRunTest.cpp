// The game run headless twice with the same command line: both runs end in the same scene with the same
// nodes, however fast the machine decodes the pictures the splash preloads.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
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
