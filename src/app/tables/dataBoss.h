#pragma once
// dataBoss: the breakable weapon parts of the five bosses (boss number = id / 100000) in their
// two forms, and the star-diamond shower of a boss's final death. Hand-written.
#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/tables/TableModule.h"

namespace dataBoss {

struct BossPart {
    std::string name;  // the skeleton's bone that is the part
    int isLock = 0;    // 1: turns toward the player
    std::map<int, int> id;  // boss id that builds the form -> the part's enemy record
    std::vector<std::string> hits;     // bones hidden when the part breaks
    std::vector<std::string> changes;  // bones switched to their second display
};

struct BossForms {
    std::array<std::vector<BossPart>, 2> forms;
    std::vector<BossPart>& form(int f) { return forms.at(static_cast<std::size_t>(f - 1)); }
    const std::vector<BossPart>& form(int f) const { return forms.at(static_cast<std::size_t>(f - 1)); }
};

std::optional<BossForms> getWData(int id);
// Pickups of kind 1-3 (small, medium, large star-diamonds) for the boss's final id; 0 for an id
// without a row or another kind.
int dataRewardData(int id, int kind);

// Binds the tables; a bad table throws tabletext::BindError. Getters load on first use too.
void load();

std::span<const tables::TableText> tableTexts();

namespace detail {
struct Tables {
    std::map<int, BossForms> wData;
    std::map<int, std::array<int, 3>> rewardData;
};
Tables bind(std::span<const tables::TableText> record);
const Tables& loaded();
}  // namespace detail

}  // namespace dataBoss
