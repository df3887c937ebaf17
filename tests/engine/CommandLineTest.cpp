/*
 * Feeds argument lists to the command-line parser and checks which side of its variant comes back:
 * the filled-in options, or a string when the line is refused.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Application.h"

using engine::AppOptions;

namespace {

std::variant<AppOptions, std::string> parse(std::vector<const char*> args) {
    // Slot 0 holds the program name, as in main's argv, so parse({}) still passes one argument.
    args.insert(args.begin(), "game");
    return engine::parseCommandLine(static_cast<int>(args.size()), args.data());
}

}  // namespace

TEST(CommandLine, AcceptsEveryOption) {
    auto r = parse({"--headless", "--frames", "120", "--data-dir", "/tmp/x", "--res-dir", "/opt/sw", "--platform", "android", "--seed", "7",
                    "--window", "320x480", "--screenshot", "/tmp/s.png", "--dump-tree", "/tmp/t.txt"});
    // The message reads the string alternative, which is there exactly when this assertion fails.
    ASSERT_TRUE(std::holds_alternative<AppOptions>(r)) << std::get<std::string>(r);
    const auto& o = std::get<AppOptions>(r);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120u);
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_EQ(o.resDir, "/opt/sw");
    EXPECT_EQ(o.platform, "android");
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.window, (engine::Size{320, 480}));
    EXPECT_EQ(o.screenshot, "/tmp/s.png");
    EXPECT_EQ(o.treeDump, "/tmp/t.txt");
}

TEST(CommandLine, RejectsWhatItDoesNotKnow) {
    // "0x480" has the right shape but a width of 0, so form alone does not make a size valid.
    const std::vector<std::vector<const char*>> bad = {
        {"--bogus"}, {"--frames"}, {"--frames", "ten"}, {"--frames", "-1"}, {"--seed", "1.5"},
        {"--window", "320"}, {"--window", "0x480"}, {"--window", "axb"}, {"--dump-tree"}, {"extra"},
    };
    for (const auto& args : bad) EXPECT_TRUE(std::holds_alternative<std::string>(parse(args))) << args[0];
    EXPECT_TRUE(std::holds_alternative<AppOptions>(parse({})));
}
