#pragma once
// dataTask: the task tables. task1 (win level n, keys 1-51) and task2 (three stars on level n,
// keys 101-151), task3 (own an item of a level, keys 201-210), the daily star-diamond tasks
// task4 (501-505) and the daily stamina tasks task5 (601-603). Each `describe` is the goal,
// four blanks, then "奖励：" and the reward.
#include <map>
#include <optional>
#include <span>
#include <string>

#include "app/tables/TableModule.h"

namespace dataTask {

struct LevelTaskRow {  // task1, task2
    int level = 0, star = 0, diamond = 0;
    std::string describe;
};

struct ItemLevelTaskRow {  // task3
    int level = 0, diamond = 0;
    std::string describe;
};

struct DailyDiamondTaskRow {  // task4
    int num = 0, diamond = 0;
    std::string describe;
};

struct DailyEnergyTaskRow {  // task5
    int num = 0, energy = 0;
    std::string describe;
};

std::optional<LevelTaskRow> getTask1(int id);
std::optional<LevelTaskRow> getTask2(int id);
std::optional<ItemLevelTaskRow> getTask3(int id);
std::optional<DailyDiamondTaskRow> getTask4(int id);
std::optional<DailyEnergyTaskRow> getTask5(int id);

// Binds the tables; a bad table throws tabletext::BindError. Getters load on first use too.
void load();

std::span<const tables::TableText> tableTexts();  // the generated module record

namespace detail {
struct Tables {
    std::map<int, LevelTaskRow> task1, task2;
    std::map<int, ItemLevelTaskRow> task3;
    std::map<int, DailyDiamondTaskRow> task4;
    std::map<int, DailyEnergyTaskRow> task5;
};
Tables bind(std::span<const tables::TableText> record);
const Tables& loaded();
}  // namespace detail

}  // namespace dataTask
