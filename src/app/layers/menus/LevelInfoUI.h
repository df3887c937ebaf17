#pragma once
// The level panel: the overlay the world map adds to the hub for an open level. It shows the level's name
// and story, the recommended power beside the player's (pulsing red to white when the player's is short),
// the stamina a win costs, the attempts left today and up to four of the level's drops, each opening its
// item card. Start runs the checks of LevelInfoRules in order and launches the level's loading screen.
// The boss variant adds an animated preview of the level's boss; only the normal one takes part in the
// first-run tutorial.
//
// Built completely when constructed; it removes itself.
#include <memory>
#include <optional>
#include <vector>

#include "app/layers/menus/LevelInfoRules.h"
#include "app/tables/dataLevel.h"
#include "engine/Scene.h"
#include "engine/ui/Widget.h"

class LevelInfoUI : public engine::Layer {
public:
    enum class Variant { Normal, Boss };

    static constexpr double kTutorialDelaySeconds = 0.3;
    static constexpr int kPulseStep = 5;
    static constexpr int kDepotDialogZ = 11;

    LevelInfoUI(int levelId, Variant variant);
    static std::shared_ptr<LevelInfoUI> newLevelInfoLayer(int levelId);
    static std::shared_ptr<LevelInfoUI> newBossLevelInfoLayer(int levelId);

    int levelId() const { return levelId_; }
    Variant variant() const { return variant_; }
    engine::ui::Widget* layout() const { return layout_.get(); }
    // The part that pops in and out.
    engine::ui::Widget* panelRoot() const { return panel_; }
    engine::ui::Widget* widget(const char* name) const;
    double playerPower() const { return power_; }
    bool isPulsing() const { return pulsing_; }
    bool isLatched() const { return latch_.set; }
    bool isGuiding() const { return guiding_; }
    bool isClosing() const { return closing_; }
    // The goods shown in the drop slots, slot by slot.
    const std::vector<int>& dropGoods() const { return drops_; }
    // Null for the normal panel, or until the boss is built.
    engine::Node* bossPreview() const { return boss_.get(); }
    // What the last press on Start (or fight-anyway) led to.
    std::optional<LevelInfoRules::StartOutcome> lastOutcome() const { return lastOutcome_; }

private:
    bool isBoss() const { return variant_ == Variant::Boss; }
    void loadLayout();
    void showTexts();
    void startPulse();
    void addBossPreview();
    void showDrops();
    void wireButtons();
    void startTutorial();

    void pressStart();
    void onFight();
    void act(LevelInfoRules::StartOutcome outcome);
    void launch();
    void closeAnimated();
    engine::Node* hub() const;

    int levelId_;
    Variant variant_;
    dataLevel::LevelInfoRow info_;
    engine::ui::WidgetPtr layout_;
    engine::ui::Widget* panel_ = nullptr;
    engine::NodePtr boss_;
    std::vector<int> drops_;
    double power_ = 0;
    bool pulsing_ = false;
    int pulse_ = 0;
    int pulseDirection_ = 1;
    LevelInfoRules::StartLatch latch_;
    bool guiding_ = false;
    bool closing_ = false;
    std::optional<LevelInfoRules::StartOutcome> lastOutcome_;
};
