/*
 * Builds the task list from TaskRules and turns a tap on a row's button into a claim. The
 * constructor wires the close button and adds the rows; show paints a row's state when it is added
 * and again after a claim. Each button remembers its index in rows_, and claimTask finds the
 * current task id there, so the order of rows_ must not change while the buttons live.
 */
#include "app/layers/shop/TaskLayer.h"

#include "AudioUtil.h"
#include "app/MyApp.h"
#include "app/layers/common/BackKey.h"
#include "app/layers/common/Toast.h"
#include "app/layers/common/ScreenWidgets.h"
#include "config.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetLookup.h"

namespace {

constexpr double kToastSeconds = 1;

}  // namespace

TaskLayer::TaskLayer(TaskLayerHandlers handlers) : handlers_(std::move(handlers)) {
    if (!loadUI(GAME_UI::N_TASK_UI, "Panel_1")) return;
    setText("Label_18_0_1_0_1", kResetNotice);
    onButton("Button_1", true, [this] {
        // Called before closeNow, while the overlay and its handlers_ are still in use; either
        // handler may be empty.
        if (handlers_.handler1) handlers_.handler1();
        closeNow();
    });
    for (const TaskRules::Row& row : TaskRules::listRows()) addRow(row);
    onBackKey(this, [] { MyApp::enterIndexScene(); });
}

std::shared_ptr<TaskLayer> TaskLayer::createTaskLayer(TaskLayerHandlers handlers) {
    return engine::make<TaskLayer>(std::move(handlers));
}

int TaskLayer::getIconNum() { return TaskRules::claimableCount(); }

void TaskLayer::addRow(const TaskRules::Row& row) {
    auto* list = widget<engine::ui::ListView>("ListView_8");
    engine::ui::WidgetPtr item = engine::ui::loadLayout(GAME_UI::N_TASK_ITEM_UI);
    if (!list || !item) return;  // logged where it failed
    RowWidgets w;
    w.taskId = row.id;
    // These raw pointers own nothing: the row item holds the widgets, and the list takes the item
    // over at the end of this method.
    w.row = item.get();
    w.text = ScreenWidgets::find<engine::ui::Text>(item.get(), "Label_11");
    w.button = ScreenWidgets::find<engine::ui::Button>(item.get(), "Button_1");
    w.caption = w.button ? ScreenWidgets::find(w.button, "BitmapLabel_8") : nullptr;
    if (!w.text || !w.button) {
        engine::logError(std::string(GAME_UI::N_TASK_ITEM_UI) + ": a task row needs Label_11 and Button_1");
        return;
    }
    if (TaskRules::isChain(row.family)) {
        if (auto* daily = ScreenWidgets::find(item.get(), "Image_74")) daily->setVisible(false);
        if (auto* chain = ScreenWidgets::find(item.get(), "Image_75")) chain->setVisible(true);
    }
    show(w, row);
    // Taken before push_back, so it is the place this row will get. The listener captures the
    // index and not a pointer into rows_, since the vector may move its elements as it grows.
    const size_t index = rows_.size();
    w.button->addTouchEventListener([this, index](engine::ui::Widget*, engine::ui::TouchEventType type) {
        if (type == engine::ui::TouchEventType::Began && !isClosing()) claimTask(index);
    });
    rows_.push_back(w);
    list->pushBackCustomItem(std::move(item));
}

// Claimable: the button as the layout has it; in progress: no button; claimed: a dimmed button that takes
// no touch and shows no caption.
void TaskLayer::show(const RowWidgets& w, const TaskRules::Row& row) {
    w.text->setString(row.text);
    const bool claimed = row.state == TaskRules::State::Claimed;
    w.button->setVisible(row.state != TaskRules::State::InProgress);
    w.button->setEnabled(!claimed);
    w.button->setBright(!claimed);
    if (w.caption) w.caption->setVisible(!claimed);
}

void TaskLayer::claimTask(size_t rowIndex) {
    AudioUtil::playEffect(GAME_SOUND::TOUCH_EFFECT);
    RowWidgets& w = rows_[rowIndex];
    const TaskRules::ClaimResult result = TaskRules::claim(w.taskId);
    if (!result.toast.empty()) Toast::show(result.toast, kToastSeconds);
    // Read again whether or not the claim paid. A chain id only selects the chain, so after step 3
    // is paid rowOf(3) returns step 4.
    const TaskRules::Row now = TaskRules::rowOf(w.taskId);
    w.taskId = now.id;  // a chain row goes on with the chain's next step
    show(w, now);
    // Reached after a refused claim too.
    if (handlers_.handler2) handlers_.handler2();
    TopLayer::fresh();
}
