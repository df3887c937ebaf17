// The one-button notice, the sale and depot-extension confirmations and the power warning: small dialogs
// whose texts come from their layouts or their caller, and whose one confirming button runs the caller's
// callback before the dialog closes.
#include <cmath>
#include <functional>
#include <string>

#include "app/MyApp.h"
#include "app/layers/dialogs/PubDialog.h"
#include "app/layers/dialogs/DialogLayer.h"
#include "config.h"
#include "engine/Actions.h"

namespace {

using engine::ScaleTo;
using engine::Sequence;

// A layout without its panel still gives a dialog: popIn then does nothing and closeAfter removes
// it at once.
std::shared_ptr<DialogLayer> makeDialog(const char* layout, const char* panel) {
    auto dialog = engine::make<DialogLayer>();
    dialog->loadUI(layout, panel);
    return dialog;
}

// Runs the callback, if there is one, for the confirming button.
std::function<void()> confirmThen(std::function<void()> onConfirm, std::function<void()> close) {
    // The closure owns both functions, so it outlives the call that built it. The callback runs
    // while the dialog is still in the scene; an empty callback is skipped and the button just
    // closes.
    return [onConfirm = std::move(onConfirm), close = std::move(close)] {
        if (onConfirm) onConfirm();
        close();
    };
}

}  // namespace

engine::NodePtr PubDialog::newConditionDialog(ConditionDialogParams params) {
    auto dialog = makeDialog(GAME_UI::N_XINGXING_DIALOG, "Image_11");
    // Grows from nothing to 1.1 in 0.15 s and settles at 1.0 in another 0.1 s.
    dialog->popIn(0, Sequence::create(ScaleTo::create(0.15, 1.1), ScaleTo::create(0.1, 1.0)));
    dialog->setText("Label_27_2_3_1", params.str);
    if (auto* stars = dialog->widget("Label_27_2_3")) {
        // The star line belongs to texts that begin with the level-open prefix; for other texts it
        // is hidden. A caller that gives no sum_s gets a count of 0.
        const bool levelOpen = params.str.starts_with(kLevelOpenPrefix);
        stars->setVisible(levelOpen);
        if (levelOpen) dialog->setText("Label_27_2_3", "(您当前星星数" + std::to_string(params.sum_s.value_or(0)) + ")");
    }
    // The button's action takes a plain pointer: a shared_ptr kept there would make the dialog
    // hold itself through its own button.
    DialogLayer* d = dialog.get();
    dialog->onButton("Button_1", false, [d] {
        d->closeAfter(Sequence::create(ScaleTo::create(0.1, 1.1), ScaleTo::create(0.15, 0)));
    });
    return dialog;
}

engine::NodePtr PubDialog::newSellDialog(double diamonds, std::function<void()> onConfirm) {
    auto dialog = makeDialog(GAME_UI::N_SELL_DIALOG_UI, "Image_11_0");
    // The fraction is cut off, not rounded, so 12.9 is shown as 12. This affects the text alone:
    // onConfirm receives no amount, so crediting the sale is up to the caller.
    const long long whole = static_cast<long long>(std::trunc(diamonds));
    dialog->setText("Label_27_2_3_1_0", "本次出售可获得" + std::to_string(whole) + "星钻");
    dialog->popIn(0, ScaleTo::create(0.1, 1.0));
    DialogLayer* d = dialog.get();
    const auto close = [d] { d->closeAfter(ScaleTo::create(0.1, 0)); };
    dialog->onButton("Button_1", true, close);
    dialog->onButton("Button_2_0", true, close);
    dialog->onButton("Button_3_0", true, confirmThen(std::move(onConfirm), close));
    return dialog;
}

engine::NodePtr PubDialog::newKuoChongZDialog(std::function<void()> onConfirm) {
    auto dialog = makeDialog(GAME_UI::N_INCREASE_DIALOG, "Image_11");
    dialog->popIn(0.2, ScaleTo::create(0.2, 1.0));
    DialogLayer* d = dialog.get();
    // This panel shrinks to a fifth of its size, the scale it popped in from, and is then removed;
    // it does not shrink to nothing as the sale dialog does.
    const auto close = [d] { d->closeAfter(ScaleTo::create(0.2, 0.2)); };
    dialog->onButton("Button_3_0", true, close);
    dialog->onButton("Button_3", true, confirmThen(std::move(onConfirm), close));
    dialog->onButton("Button_14", true, close);
    return dialog;
}

// The one dialog here without animation: it appears at full size and closes at once. One button
// just closes it, one leads to the plane scene, and one runs onFight.
engine::NodePtr PubDialog::newBattleDialog(std::function<void()> onFight) {
    auto dialog = makeDialog(GAME_UI::N_ZHANDOULI_DIALOG, "Image_11");
    DialogLayer* d = dialog.get();
    const auto close = [d] { d->closeNow(); };
    dialog->onButton("Button_10", false, close);
    dialog->onButton("Button_1", false, [d] {
        MyApp::enterPlaneScene();
        // Closing comes last because the removal may release the dialog, so d must not be used
        // after it.
        d->closeNow();
    });
    dialog->onButton("Button_1_0", false, confirmThen(std::move(onFight), close));
    return dialog;
}
