#pragma once
// PubDialog: the dialogs every screen shares. Each constructor returns a layer that the caller adds where it
// wants it; the dialog removes itself when closed. None of them handles the back key. Every dialog answers
// one tap: from the first button press on, its buttons do nothing more, so a second tap while it closes can
// neither charge nor confirm twice.
#include <functional>
#include <optional>
#include <string>

#include "app/layers/hangar/ItemInfo.h"
#include "engine/Node.h"

// The star-diamond confirmation. str1 selects what is bought (the texts below); the dialog checks the
// balance, pays, grants, shows its toast, tells the battle to go on or to end, and then calls handler.
struct NormalDialogParams {
    std::string str1;                // first line; selects the purchase
    std::string str2;                // second line, the question
    std::optional<double> money;     // price shown beside the star-diamond icon
    double flagLife = 0;             // revival multiple: without money the price shown is flagLife x 10000
    bool diamondImg = true;          // whether the star-diamond icon is shown
    std::function<void()> handler;   // called after a successful purchase
};

// The one-button notice. sum_s, the player's total stars, is shown only under a text that begins with
// "关卡开启".
struct ConditionDialogParams {
    std::string str;
    std::optional<int> sum_s;
};

namespace PubDialog {

// The five purchases of the star-diamond dialog, by their first line.
inline constexpr const char* kReviveText = "本次复活需要";
inline constexpr const char* kBombsText = "购买10个炸弹需";
inline constexpr const char* kShieldsText = "购买10个护盾需";
inline constexpr const char* kRefillText = "补满体力需要";
inline constexpr const char* kDepotText = "是否花费20000星钻扩充仓库";

inline constexpr double kRevivePriceUnit = 10000;  // times flagLife
inline constexpr double kBombsPrice = 40000;
inline constexpr double kShieldsPrice = 40000;
inline constexpr double kRefillPrice = 20000;
inline constexpr double kDepotPrice = 20000;
inline constexpr int kPackSize = 10;  // bombs or shields per purchase

// The notices' texts that start a star line.
inline constexpr const char* kLevelOpenPrefix = "关卡开启";

engine::NodePtr newNormalDialog(NormalDialogParams params);
engine::NodePtr newConditionDialog(ConditionDialogParams params);
// diamonds: what the sale yields (its fraction is not shown).
engine::NodePtr newSellDialog(double diamonds, std::function<void()> onConfirm);
engine::NodePtr newKuoChongZDialog(std::function<void()> onConfirm);
// The warning that the player's power is below the level's: stay, go to the hangar, or fight anyway.
engine::NodePtr newBattleDialog(std::function<void()> onFight);
// The item cards: equipment, and every other goods. Callers add them at GoodsIcon::kCardZ.
engine::NodePtr newShowInfoDialog(const ItemInfo& info);
engine::NodePtr newShowRMInfoDialog(const ItemInfo& info);

}  // namespace PubDialog
