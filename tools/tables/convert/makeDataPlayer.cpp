// makeDataPlayer: writes the player firing tables module dataPlayer from data2/player.
#include "convert/PlayerTables.h"
#include "convert/RunConverter.h"

int main(int argc, char** argv) {
    convert::Converter c{"makeDataPlayer", "dataPlayer", "player", convert::kPlayerTables, convert::buildPlayerTables,
                         {{"getBody", "tables::FiringRow", "detail::loaded().body"},
                          {"getWingman", "tables::FiringRow", "detail::loaded().wingman"},
                          {"getWeapons", "tables::FiringRow", "detail::loaded().weapons"},
                          {"getSkill", "tables::SkillRow", "detail::loaded().skill"}},
                         false, ""};
    return convert::runConverter(c, argc, argv);
}
