#pragma once
// What an item card shows of one piece of goods. The screen that opens the card fills it (GoodsIcon.h has
// the builders every screen shares); the equipment-only fields stay empty on the other goods' card.
#include <string>

struct ItemInfo {
    std::string name;     // the catalogue name
    int quality = 1;      // 1-5: the stars shown, and the tint of the name
    std::string type;     // category caption
    std::string level;    // equipment: the level line as the screen formats it ("Lv. 3/20")
    int isAttack = 1;     // equipment: 0 for armor (its value is hit points), 1 otherwise
    std::string attack;   // equipment: the stat at the level shown, "%d" for armor, "%d/s" otherwise
    int skillId = 0;      // equipment: 0 without a skill
    std::string describe; // equipment: the skill's description; other goods: the catalogue's text
    std::string imgBase;  // the quality frame
    std::string imgShow;  // the goods' picture
};
