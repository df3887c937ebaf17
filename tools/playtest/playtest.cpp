// Plays every level at its recommended power and at half of it and prints the playtest table
// (tools/playtest/run.sh writes it to tools/tables/balance/playtest.txt).
//
//   playtest [--levels 1,4,8]
#include <chrono>
#include <cstring>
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

}  // namespace

int main(int argc, char** argv) {
    std::vector<int> levels;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--levels") == 0 && i + 1 < argc) {
            levels = levelList(argv[++i]);
        } else {
            std::cerr << "usage: playtest [--levels 1,4,8]\n";
            return std::strcmp(argv[i], "--help") == 0 ? 0 : 2;
        }
    }
    try {
        const auto start = std::chrono::steady_clock::now();
        const auto played = playtest::playLevels(balance::shippedTables(), levels);
        std::cout << playtest::playtestTable(played);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        std::cerr << "playtest: " << 2 * played.size() << " battles in " << took.count() << " s\n";
    } catch (const std::exception& e) {
        std::cerr << "playtest: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
