#pragma once
// The tasks overlay: the current step of each of the three achievement chains, then the eight daily tasks
// (those that can be claimed, those in progress, those claimed), each row with its text and its claim
// button. The top bar opens it over the hub and hands it the handlers to call when it closes and after
// every claim; the same module tells the top bar how many tasks wait to be claimed (its badge).
//
// A row keeps its place while the overlay is open; only its own claim changes it. Claimed rows keep a
// dimmed, captionless button; rows in progress show none.
#include <memory>
#include <vector>

#include "app/layers/shop/TaskRules.h"
#include "app/layers/common/TopLayer.h"
#include "app/layers/dialogs/DialogLayer.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

class TaskLayer : public DialogLayer {
public:
    static constexpr const char* kResetNotice = "每日凌晨24点重置任务";

    explicit TaskLayer(TaskLayerHandlers handlers);
    static std::shared_ptr<TaskLayer> createTaskLayer(TaskLayerHandlers handlers);
    // The tasks that can be claimed now (0 to 11): the top bar's badge.
    static int getIconNum();

    struct RowWidgets {
        int taskId = 0;
        engine::ui::Widget* row = nullptr;
        engine::ui::Text* text = nullptr;
        engine::ui::Button* button = nullptr;
        engine::ui::Widget* caption = nullptr;
    };
    const std::vector<RowWidgets>& rows() const { return rows_; }

private:
    void addRow(const TaskRules::Row& row);
    void claimTask(size_t rowIndex);
    static void show(const RowWidgets& widgets, const TaskRules::Row& row);

    TaskLayerHandlers handlers_;
    std::vector<RowWidgets> rows_;
};
