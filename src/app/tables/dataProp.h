#pragma once
// dataProp: the item catalogue. Equipment ids 1-36 in four blocks of nine (body, weapon,
// wingman, armor); goods numbers (propID) 1-15 materials, 16-30 resources, 100 bomb, 101 shield.
// Getters return the caller's own copy, or nothing for a key without a row.
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/tables/TableModule.h"

namespace dataProp {

struct PlayerEquipRow {
    std::string name, describe;
    int quality = 1, type = 1;
    int minLevel = 1, maxLevel = 20;
    double initAttack = 0, growthAttack = 0;  // see statAt
    int experience = 0;  // given when fed to strengthening
    int buyLevel = 1;
    int pay = 0, sell = 0;
    int onekeyConsolidateDiamond = 0, onekeyUpdradeDiamond = 0;
    int skillId = 0;  // 0: no skill

    // The item's stat at a level: damage a second, or hit points for an armor.
    double statAt(int level) const { return initAttack + (level - minLevel) * growthAttack; }
};

struct PropRow {
    std::string name, describe;
    int quality = 1;
    std::optional<int> type;        // absent for the bomb and the shield
    std::optional<int> experience;  // resources only
    std::optional<int> sell;        // resources only
};

// Level L: experience`Q` to finish the level and its price`Q`, Q the item's quality 1..5.
struct UpgradeRow {
    int experience1 = 0, experience2 = 0, experience3 = 0, experience4 = 0, experience5 = 0;
    int price1 = 0, price2 = 0, price3 = 0, price4 = 0, price5 = 0;
    int experience(int quality) const;
    int price(int quality) const;
};

struct EquimentUpRow {
    int afterID = 0;  // the id itself at a chain's end
    int diamond = 0;
    int level = 0;
    int material1 = 0, material2 = 0, material3 = 0, material4 = 0;
};

// A pickup kind 1..7; carried for the designers, the battle fixes the pickups' effects itself.
struct RewardRow {
    std::string name;
    double num = 0;
};

struct ShopRow {
    int goodsID = 0;  // a propID
    int pay = 0;
};

struct LotteryEntry {
    int id = 0;  // equipment id
    double probability = 0;
};
using Lottery = std::map<int, std::vector<LotteryEntry>>;  // by quality

struct Lottery2Entry {
    double probability = 0;
    int quality = 0;
};
using Lottery2 = std::vector<Lottery2Entry>;

std::optional<PlayerEquipRow> getPlayerEquip(int id);
std::optional<PropRow> getProp(int id);
std::optional<UpgradeRow> getUpgrade(int id);
std::optional<EquimentUpRow> getEquimentUp(int id);
std::optional<RewardRow> getReward(int id);
std::optional<ShopRow> getShop(int id);
Lottery getLottery();
Lottery2 getLottery2();

// Binds the tables; a bad table throws tabletext::BindError. Getters load on first use too.
void load();

std::span<const tables::TableText> tableTexts();  // the generated module record

namespace detail {
struct Tables {
    std::map<int, PlayerEquipRow> playerEquip;
    std::map<int, PropRow> prop;
    std::map<int, UpgradeRow> upgrade;
    std::map<int, EquimentUpRow> equimentUp;
    std::map<int, RewardRow> reward;
    std::map<int, ShopRow> shop;
    Lottery lottery;
    Lottery2 lottery2;
};
Tables bind(std::span<const tables::TableText> record);
const Tables& loaded();
}  // namespace detail

}  // namespace dataProp
