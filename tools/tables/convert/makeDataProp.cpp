// makeDataProp: writes the item catalogue module dataProp from data2/prop.
#include "convert/PropTables.h"
#include "convert/RunConverter.h"

int main(int argc, char** argv) {
    convert::Converter c{"makeDataProp", "dataProp", "prop", convert::kPropTables, convert::buildPropTables,
                         {{"getPlayerEquip", "PlayerEquipRow", "detail::loaded().playerEquip"},
                          {"getProp", "PropRow", "detail::loaded().prop"},
                          {"getUpgrade", "UpgradeRow", "detail::loaded().upgrade"},
                          {"getEquimentUp", "EquimentUpRow", "detail::loaded().equimentUp"},
                          {"getReward", "RewardRow", "detail::loaded().reward"},
                          {"getShop", "ShopRow", "detail::loaded().shop"},
                          {"getLottery", "Lottery", "detail::loaded().lottery", false},
                          {"getLottery2", "Lottery2", "detail::loaded().lottery2", false}},
                         false, ""};
    return convert::runConverter(c, argc, argv);
}
