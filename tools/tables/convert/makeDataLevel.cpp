// makeDataLevel: writes the level tables module dataLevel from data2/level.
#include "convert/LevelTables.h"
#include "convert/RunConverter.h"

int main(int argc, char** argv) {
    convert::Converter c{"makeDataLevel", "dataLevel", "level", convert::kLevelTables, convert::buildLevelTables,
                         {{"getLevel", "LevelRow", "detail::loaded().level"},
                          {"getLevelInfo", "LevelInfoRow", "detail::loaded().levelInfo"},
                          {"getLevelLeave", "LevelLeaveRow", "detail::loaded().levelLeave"},
                          {"getLeaveChild", "LeaveChildRow", "detail::loaded().leaveChild"},
                          {"getSpecialWave", "SpecialWaveRow", "detail::loaded().specialWave"}},
                         false, ""};
    return convert::runConverter(c, argc, argv);
}
