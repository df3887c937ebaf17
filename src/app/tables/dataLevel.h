#pragma once
// dataLevel: the 51 levels. A level is its background art set and its waves of timed spawn
// entries (frames from the wave's start); levelInfo is what the level panel shows and checks and
// what a win may drop; levelLeave names, per pickup kind 1-7, the leaveChild row of how many
// pickups the battle scatters; some levels have a special wave the battle may insert.
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/tables/TableModule.h"

namespace dataLevel {

struct WaveEnemy {  // `waveEnemy`
    int enemyID = 0;
    int positionID = 0;  // spawn point 1..24
    int time = 0;        // frame of the wave clock
};

struct Wave {
    std::optional<double> hpFactor, bulletAttackFactor;  // absent on special waves
    std::vector<WaveEnemy> entries;                      // in authoring order, not by time
};

struct LevelRow {
    int sceneID = 0;
    std::vector<Wave> waves;
};

struct DropCandidate {
    int propID = 0;
    double propProbability = 0;
};

struct LevelInfoRow {
    std::string name;
    std::string information;  // the story
    int engine = 0;           // stamina charged for a win
    int enemyPower = 0;
    int timeLimit = 0;  // wins a day
    int condition = 0;  // stars needed to open the level
    int leaveLimit = 0;
    std::optional<double> reward;  // carried with the row, read by nothing
    std::vector<DropCandidate> prop;
    std::optional<std::string> bossInfo;     // the HUD's boss caption
    std::optional<std::string> bossTexture;  // present: the boss variant of the level panel
};

struct LevelLeaveRow {
    int prop_1 = 0, prop_2 = 0, prop_3 = 0, prop_4 = 0, prop_5 = 0, prop_6 = 0, prop_7 = 0;
    int prop(int kind) const;  // prop_<kind> for pickup kinds 1..7, else 0
};

struct LeaveChildRow {
    int num = 0;  // pickups over the level
    int min = 0, max = 0;  // batch per enemy
};

struct SpecialWaveRow {
    double probability = 0, probability1 = 0;  // carried, not drawn against
    double probability2 = 0;                   // the chance that the battle inserts the waves
    std::optional<double> time;
    std::vector<Wave> wave;  // without factors
};

std::optional<LevelRow> getLevel(int id);
std::optional<LevelInfoRow> getLevelInfo(int id);
std::optional<LevelLeaveRow> getLevelLeave(int id);
std::optional<LeaveChildRow> getLeaveChild(int id);
std::optional<SpecialWaveRow> getSpecialWave(int id);

// Binds the tables; a bad table throws tabletext::BindError. Getters load on first use too.
void load();

std::span<const tables::TableText> tableTexts();  // the generated module record

namespace detail {
struct Tables {
    std::map<int, LevelRow> level;
    std::map<int, LevelInfoRow> levelInfo;
    std::map<int, LevelLeaveRow> levelLeave;
    std::map<int, LeaveChildRow> leaveChild;
    std::map<int, SpecialWaveRow> specialWave;
};
Tables bind(std::span<const tables::TableText> record);
const Tables& loaded();
}  // namespace detail

}  // namespace dataLevel
