#pragma once
// The star-diamond confirmation: one dialog for the five things the player buys with star-diamonds, told
// apart by the dialog's first line. It carries out the whole purchase itself, and a price above the balance
// is treated as a refusal: nothing is paid or granted, and the battle hears what it would hear then.
#include <memory>

#include "app/layers/dialogs/PubDialog.h"
#include "app/layers/dialogs/DialogLayer.h"

class NormalDialog : public DialogLayer {
public:
    enum class Kind { Unknown, Revive, Bombs, Shields, Refill, Depot };

    static constexpr const char* kPanel = "Panel_1";
    static constexpr const char* kFirstButton = "Button_2";
    static constexpr const char* kBuyButton = "Button_3";
    static constexpr const char* kCloseButton = "Button_1";

    static Kind kindOf(const std::string& str1);
    static std::shared_ptr<NormalDialog> create(NormalDialogParams params);

    explicit NormalDialog(NormalDialogParams params);
    Kind kind() const { return kind_; }
    const NormalDialogParams& params() const { return params_; }
    // What the purchase costs; the price shown may differ only where a caller says so.
    double price() const;

private:
    void build();
    void showTexts();
    void wireButtons();
    void onFirst();
    void onBuy();
    void onClose();
    bool canPay() const;
    void buy();
    // "continue" to the battle for the bombs and the shields, "dead" for a revival; nothing otherwise.
    void sendDeclined() const;

    NormalDialogParams params_;
    Kind kind_;
};
