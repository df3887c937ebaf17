#pragma once
// What a battle hands back to the hub: the plane's remaining hit points in percent of its start (above 0
// after a victory, 0 after a defeat), the star-diamonds picked up, and the level after a victory.
#include <optional>

struct BattleResult {
    double hp = 0;
    int num = 0;
    std::optional<int> id;
};
