#pragma once
// The road of a new player through the whole game in one run: from a fresh profile, the splash and the
// first-run tutorial, level 1 flown by the autopilot, the win, every screen of the hub and the hangar, the
// treasure hunt's free draw, more battles and one with the drawn beam worn. Every error the game logs on the
// way fails the road, named by the step it came in.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace roadtest {

struct RoadOptions {
    std::filesystem::path dataDir;  // the profile's directory; made when absent, must hold no profile
    bool firstWinOnly = false;      // stop once the first win of level 1 is on disk
    std::optional<std::filesystem::path> screenshots;  // a picture of each screen reached, into this folder
    // The process ends at the game's n-th save (each save is asked twice: before it starts and before its
    // file is renamed into place), as a phone that dies there would; the exit status is kStoppedAtSave.
    std::optional<int> stopAtSave;
};

inline constexpr int kStoppedAtSave = 75;

struct RoadOutcome {
    bool ok = false;
    std::vector<std::string> reached;  // the steps walked to their end, in order
    std::string failedStep;            // empty when ok
    std::string failure;               // why the step failed: what was not reached, or the first error line
    std::vector<std::string> errors;   // every error line logged, "step: line"
    std::vector<std::string> battles;  // "level 2 won with 87% hp", in the order flown
};

RoadOutcome walkRoad(const RoadOptions& options);

// Starts the game again on a data directory a road left, as the next launch would (finishing what a stopped
// booking left pending), and tells what level 1 and the balances hold: "level1 star S total T today D paid P
// diamonds N energy E", or why it could not.
std::string restartAndTell(const std::filesystem::path& dataDir);

}  // namespace roadtest
