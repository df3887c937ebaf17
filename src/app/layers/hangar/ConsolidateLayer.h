#pragma once
// Strengthening: the target item of a slot (the worn one at first, or another chosen in the picker) and a
// grid of the depot's resources and equipment to feed it. Checking cells previews the outcome and its
// cost; strengthen applies it, consuming the checked items; one-key takes the item to its maximum for a
// fixed price and consumes nothing. The bar then replays the levels gained. On a first run it carries on
// the hangar's tutorial: the grid, then the strengthen button.
#include <memory>
#include <optional>
#include <string>

#include "app/tables/EquipSlot.h"
#include "app/tables/improvement.h"
#include "engine/Scene.h"
#include "engine/ui/Widget.h"

class GuideLayer;

class ConsolidateLayer : public engine::Layer {
public:
    static constexpr int kGuideZ = 987654;
    static constexpr int kPickerZ = 10000;
    static constexpr double kReplayDelay = 0.5;
    static constexpr double kReplayStep = 5;  // percent of the bar per frame
    static constexpr const char* kNothingChecked = "请选择资源";

    explicit ConsolidateLayer(EquipSlot slot);
    static std::shared_ptr<ConsolidateLayer> create(EquipSlot slot);

    void onEnter() override;
    void onExit() override;

    // The preview of feeding `fed` experience to the current target.
    std::optional<improvement::Outcome> consolidatePreview(double fed) const;
    void consolidate(bool oneKey);

    const std::string& targetUuid() const { return targetUuid_; }
    double fed() const { return fed_; }
    bool isReplaying() const { return replaying_; }
    engine::ui::Widget* layoutRoot() const { return root_.get(); }

private:
    struct Shown {
        int id = 0, level = 1;
        std::int64_t experience = 0;
    };
    void buildLayout();
    void buildGrid();
    void addCell(int index, const std::string& uuid, int propID, int tag, int feed);
    void showTarget();
    void show(const Shown& item, bool preview, double cost);
    void showBar(int id, int level, std::int64_t experience, bool preview);
    void onCheck(bool selected, double feed);
    void strengthenPressed();
    void oneKeyPressed();
    void retarget(const std::string& uuid);
    void uncheckAll();
    void startReplay(const improvement::Outcome& before, const improvement::Outcome& after);
    void stepReplay();
    void endReplay();
    void showGuide();
    void goBack();
    Shown target() const;

    EquipSlot slot_;
    std::string targetUuid_;
    std::int64_t tutorial_ = 0;
    double fed_ = 0;
    int checked_ = 0;
    std::optional<improvement::Outcome> preview_;
    bool replaying_ = false;
    improvement::Outcome replayAfter_;
    int replayLevel_ = 1;
    double replayPercent_ = 0;
    engine::ui::WidgetPtr root_;
    engine::Node* cells_ = nullptr;
    engine::Node* bursts_ = nullptr;
    engine::Node* maximumNotice_ = nullptr;
    std::weak_ptr<engine::Node> picker_;
    std::weak_ptr<GuideLayer> guide_;
    bool built_ = false;
};
