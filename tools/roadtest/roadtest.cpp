// Walks the player's road through the whole game in one run, headless (or in the offscreen GL context
// for the pictures), and says whether every step was reached without an error line.
//
//   roadtest --data-dir DIR [--first-win-only] [--screenshots DIR] [--stop-at-save N]
//   roadtest --restart DIR      starts the game again on what a road left and tells level 1 and the balances
//
// Exit 0: every step reached, nothing logged as an error. 1: the step that failed and why (the first error
// line, or what never came). 2: bad arguments.
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "Road.h"

namespace {

int usage(bool asked) {
    (asked ? std::cout : std::cerr) << "usage: roadtest --data-dir DIR [--first-win-only] [--screenshots DIR] [--stop-at-save N]\n"
                                             "       roadtest --restart DIR\n";
    return asked ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv) {
    roadtest::RoadOptions options;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--data-dir") == 0 && hasValue) options.dataDir = argv[++i];
        else if (std::strcmp(argv[i], "--screenshots") == 0 && hasValue) options.screenshots = argv[++i];
        else if (std::strcmp(argv[i], "--first-win-only") == 0) options.firstWinOnly = true;
        else if (std::strcmp(argv[i], "--stop-at-save") == 0 && hasValue && std::atoi(argv[i + 1]) > 0)
            options.stopAtSave = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--restart") == 0 && hasValue && argc == 3) {
            std::cout << roadtest::restartAndTell(argv[++i]) << "\n";
            return 0;
        }
        else return usage(std::strcmp(argv[i], "--help") == 0);
    }
    if (options.dataDir.empty()) return usage(false);

    const auto start = std::chrono::steady_clock::now();
    const roadtest::RoadOutcome outcome = roadtest::walkRoad(options);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    for (const std::string& step : outcome.reached) std::cout << "reached: " << step << "\n";
    for (const std::string& battle : outcome.battles) std::cout << "battle: " << battle << "\n";
    std::cout << "roadtest: " << outcome.reached.size() << " steps in " << took.count() << " s, "
              << outcome.errors.size() << " error lines\n";
    for (const std::string& line : outcome.errors) std::cout << "error at " << line << "\n";
    if (!outcome.ok) {
        std::cerr << "roadtest: step \"" << outcome.failedStep << "\" failed: " << outcome.failure << "\n";
        return 1;
    }
    if (!outcome.errors.empty()) {
        std::cerr << "roadtest: an error was logged after the last step: " << outcome.errors.front() << "\n";
        return 1;
    }
    return 0;
}
