// Plays every level at its recommended power and at half of it, once for each battle seed, and prints the
// playtest table (tools/playtest/run.sh writes it to tools/tables/balance/playtest.txt). With --battles it
// prints the battles instead, one a line, and --table builds the table from such lines, so that several
// runs over parts of the levels can share the machine's cores.
//
//   playtest [--levels 1,4,8] [--seeds 13] [--battles]
//   playtest --table FILE...
#include <chrono>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

#include "Playtest.h"

namespace {

std::vector<int> levelList(const char* text) {
    std::vector<int> levels;
    std::istringstream in(text);
    for (std::string item; std::getline(in, item, ',');) levels.push_back(std::stoi(item));
    return levels;
}

std::string readAll(const std::vector<std::string>& files) {
    std::string text;
    for (const std::string& name : files) {
        std::ifstream in(name);
        if (!in) throw std::runtime_error("cannot read " + name);
        std::stringstream buffer;
        buffer << in.rdbuf();
        text += buffer.str();
    }
    return text;
}

constexpr const char* kUsage = "usage: playtest [--levels 1,4,8] [--seeds N] [--battles] | playtest --table FILE...\n";

}  // namespace

int main(int argc, char** argv) {
    std::vector<int> levels;
    int seeds = 1;
    bool battlesOnly = false;
    std::vector<std::string> tableFrom;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--levels") == 0 && i + 1 < argc) {
            levels = levelList(argv[++i]);
        } else if (std::strcmp(argv[i], "--seeds") == 0 && i + 1 < argc && std::atoi(argv[i + 1]) > 0) {
            seeds = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--battles") == 0) {
            battlesOnly = true;
        } else if (std::strcmp(argv[i], "--table") == 0 && i + 1 < argc) {
            while (i + 1 < argc) tableFrom.emplace_back(argv[++i]);
        } else {
            std::cerr << kUsage;
            return std::strcmp(argv[i], "--help") == 0 ? 0 : 2;
        }
    }
    try {
        if (!tableFrom.empty()) {
            std::cout << playtest::playtestTable(playtest::fromMeasureLines(balance::shippedTables(), readAll(tableFrom)));
            return 0;
        }
        const auto start = std::chrono::steady_clock::now();
        const auto played = playtest::playLevels(balance::shippedTables(), levels, seeds);
        std::cout << (battlesOnly ? playtest::measureLines(played) : playtest::playtestTable(played));
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        std::cerr << "playtest: " << 2 * seeds * played.size() << " battles in " << took.count() << " s\n";
    } catch (const std::exception& e) {
        std::cerr << "playtest: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
