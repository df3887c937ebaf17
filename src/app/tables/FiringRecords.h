#pragma once
// The firing records every gun of the game is made of, the player's and the enemies' alike: a
// gun set holds guns, each gun names its bullet and the formation it fires in, and a player's
// set may add a beam. Times are frames, distances px, speeds px per frame, angles degrees with 0
// straight up, clockwise. Where presence means something, the field is optional.
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace tables {

struct BulletTrace {
    double rateX = 0, rateY = 0;
};

struct BulletType {
    std::string texture;
    std::optional<int> quantity;  // animation frames texture_1..quantity
    double scaleX = 1, scaleY = 1;
    double attack = 0;
    int delay = 0;
    double initRate = 0, rate = 0, acc = 0;
    double hp = -1;  // -1 bursts on its first hit; anything else passes through
    int isSeek = 0;
    std::optional<BulletTrace> bulletTrace;  // enemy bullets only
};

struct BulletQueue {
    int shape = 1;  // 1 column, 2 row, 3 fan, 4 ring, 5 random cloud
    double distance = 0;
    int quantity = 0;
    double interval = 0, radius = 0, angle = 0;
    std::optional<double> rotation;  // enemy rings only
    std::optional<int> isDisperse;   // enemy rings: acts on presence, whatever its value
};

struct Weapon {
    double x = 0, y = 0, angle = 0;
    int isLock = 0;
    int time = 0;  // the gun's clock; starts at shootFrequence
    int shootFirstTime = 0, shootFrequence = 0;
    std::optional<int> shootQuantity, shootResumeTime;  // bursts, only as a pair
    int shootWait = 0, isDisperse = 0, disperseDelay = 0, isEfficacy = 0;
    std::optional<double> bulletQuantity;  // player guns: bullets a second
    BulletType bulletType;
    BulletQueue bulletQueue;
    // Kept by the gun clock while it runs; the tables never hold them.
    std::optional<int> state;
    int c = 0;
};

struct PlayerLaser {
    std::string texture;  // "l1".."l9"
    int quantity = 0;
    double x = 0, y = 0, scaleX = 1, attack = 0;
};

struct SkillRow {
    std::string skillName;
    int skillLevel = 0;
    double parameter1 = 0;
    std::optional<double> parameter2;
    std::string description;
};

struct WeaponSet {
    std::vector<Weapon> guns;  // fired in this order
    std::optional<double> bulletQuantity;  // player sets: bullets a second, +60 with a beam
    std::optional<PlayerLaser> laser;      // player sets only
    // Written into a copy by its owner at run time; the tables never hold them.
    std::optional<double> attack;
    std::optional<SkillRow> skill;
    bool angle2up = false;
    int shootWait = 0;
    std::optional<double> bulletAttackFactor;
};

// A player item's firing row: the sets of fire levels 1 to 4 and of the super mode (5).
struct FiringRow {
    std::array<WeaponSet, 5> sets;
    WeaponSet& set(int fireLevel) { return sets.at(static_cast<std::size_t>(fireLevel - 1)); }
    const WeaponSet& set(int fireLevel) const { return sets.at(static_cast<std::size_t>(fireLevel - 1)); }
};

}  // namespace tables
