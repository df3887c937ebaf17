// makeDataTask: writes the task module dataTask from data2/task.
#include "convert/PropTables.h"
#include "convert/RunConverter.h"

int main(int argc, char** argv) {
    // buildTaskTables already has the signature build expects, so it needs no lambda. The getter
    // entries are plain strings here, so compiling this program does not check the types and
    // expressions they name.
    convert::Converter c{"makeDataTask", "dataTask", "task", convert::kTaskTables, convert::buildTaskTables,
                         {{"getTask1", "LevelTaskRow", "detail::loaded().task1"},
                          {"getTask2", "LevelTaskRow", "detail::loaded().task2"},
                          {"getTask3", "ItemLevelTaskRow", "detail::loaded().task3"},
                          {"getTask4", "DailyDiamondTaskRow", "detail::loaded().task4"},
                          {"getTask5", "DailyEnergyTaskRow", "detail::loaded().task5"}},
                         false, ""};
    return convert::runConverter(c, argc, argv);
}
