#pragma once
// dataEnemy: the spawn points (`position`, 1-24), the rectangles the paths run in (`region`,
// 1-18 and 21-70) and one record per enemy kind, boss stage and boss part (`enemy`). Regions
// and spawn points are fractions of the visible screen, worked out once when the module loads.
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/tables/FiringRecords.h"
#include "app/tables/TableModule.h"
#include "engine/Geometry.h"

namespace dataEnemy {

struct Region {
    double x1 = 0, y1 = 0;  // left, top
    double x2 = 0, y2 = 0;  // right, bottom (y1 > y2)
};

using Position = engine::Vec2;

struct Trace {
    int shape = 0;  // 1 rectangle loop, 2 triangle apex up, 3 apex down, 4 bounce, 5 straight at angle
    double distance = 0;
    std::optional<double> angle;
};

struct Drop {
    int rewardID = 0;  // pickup kind 1..7
    double rewardProbability = 0;
};

struct Jet {
    std::string texture;
    double x = 0, y = 0, angle = 0;
};

struct EnemyLook {
    std::string texture;  // the body's sprite frame
    std::vector<Jet> jets;
};

struct EnemyBeam {
    int firstShootTime = 0, shootFrequence = 0, delay = 0;
    std::string texture;  // stem in the enemy beam sheet
    int quantity = 0;
    double scaleX = 1, attack = 0;
    double x = 0, y = 0;
};

struct EnemyRecord {
    double hp = 0;
    double attack = 0;  // ram damage
    double scale = 1;
    int hpBar = 0;
    double rate = 0, initRate = 0;
    std::optional<int> initTime;
    int regionID = 0;
    Trace trace;
    int isDisappear = 0;
    std::vector<Drop> leave;
    EnemyLook texture;
    tables::WeaponSet weapon;  // one flat list of guns
    std::vector<EnemyBeam> laser;
};

struct ScreenTables {
    std::map<int, Region> region;
    std::map<int, Position> position;
};

// data1's regions and spawn points worked out for a visible screen of that size.
ScreenTables screenTables(engine::Size visible);

std::optional<EnemyRecord> getEnemy(int id);
std::optional<Region> getRegion(int id);
std::optional<Position> getPosition(int id);

// Binds the enemy table and sizes the regions and spawn points to the visible screen, once: a
// later call changes nothing. A bad table throws tabletext::BindError.
void load(engine::Size visible);

std::span<const tables::TableText> tableTexts();  // the generated module record

namespace detail {
struct Tables {
    std::map<int, EnemyRecord> enemy;
};
Tables bind(std::span<const tables::TableText> record);
const Tables& loaded();
const ScreenTables& screen();  // empty until load
}  // namespace detail

}  // namespace dataEnemy
