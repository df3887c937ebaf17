#pragma once
// The battle's HUD, over the battle layer: the plane's hit points (three bars that run one point a frame
// towards the last value), the star-diamonds picked up, the boss's panel, the super-mode bar, and the
// pause, bomb and shield buttons with the bombs and shields owned. It hears "MainLayerUI" and tells the
// battle what the player asks through "MainLayer" (BattleEvents.h). When the plane is downed it offers the
// revival; for the boss tips it puts a spotlight on its shield or bomb button. The pause dialog, built by the
// same module, resumes the battle after a 3-2-1 count or goes home.
#include <array>
#include <memory>

#include "engine/Event.h"
#include "engine/Scene.h"

namespace engine::ui {
class Button;
class ProgressBar;
class Text;
class BitmapText;
class Widget;
}  // namespace engine::ui

namespace MainLayerUI {

inline constexpr int kTag = 123356;           // the HUD's tag in the battle scene
inline constexpr int kZ = 2;                  // and its z
inline constexpr int kPauseZ = 5;             // the pause dialog's z in the battle scene
inline constexpr int kSpotlightTag = 123987;  // the boss tips' spotlight in the running scene
inline constexpr int kSpotlightZ = 10000;
inline constexpr int kCountZ = 10;            // the 3-2-1 digit in the battle scene
inline constexpr double kPackPrice = 40000;   // ten bombs or ten shields
inline constexpr int kMaxRevivalCount = 5;
// Price multiples of 10000 star-diamonds by revival count.
inline constexpr std::array<int, kMaxRevivalCount> kRevivalPrices{2, 2, 2, 2, 2};
inline constexpr double kCountStepSeconds = 0.8;
inline constexpr double kCountScale = 2;

}  // namespace MainLayerUI

class MainLayerUILayer : public engine::Layer {
public:
    explicit MainLayerUILayer(int levelId);
    ~MainLayerUILayer() override;

    // Spotlights on the shield or bomb button for the boss tips.
    void showProtectGuide();
    void showBombGuide();

    // The hit points the bars show now, and the value they run towards.
    int shownHp() const { return shownHp_; }
    int targetHp() const { return targetHp_; }
    int revivalCount() const { return revivalCount_; }
    engine::ui::Widget* root() const { return root_.get(); }

    void onExit() override;

private:
    struct Widgets;

    void loadLayout(int levelId);
    void wireButtons();
    void listen();
    void onMessage(const engine::EventCustom& event);

    void onPause();
    void onBomb();
    void onShield();
    void onBack();
    // With none left: the pack dialog, or (too few star-diamonds) the battle goes on at once.
    void offerPack(bool bombs);
    void showCounts();

    void onPlayerHp(double percent);
    void stepHpBars();
    void showHpBars(int hp);
    void onPowerBar(double percent);
    void onBossHp(double percent, bool secondStage);
    void onDead();
    void onGameEnd();
    void showSpotlight(engine::ui::Widget* button);

    std::unique_ptr<Widgets> w_;
    std::shared_ptr<engine::ui::Widget> root_;
    std::shared_ptr<engine::CustomListener> listener_;
    int targetHp_ = 100;
    int shownHp_ = 100;
    int revivalCount_ = 1;
    bool hpStepping_ = false;
};

namespace MainLayerUI {

engine::NodePtr newMainLayerUI(int levelId);
engine::NodePtr newPauseDialog();
// Adds a pause dialog to the battle scene at kPauseZ.
void showPauseDialog(engine::Node& scene);

// Whether a pause dialog waits for the player in the battle scene (not one hidden behind its count).
bool isPauseDialogShown(const engine::Node& scene);
// Whether a resume count of a pause dialog runs now; every HUD built clears it.
bool isCountdownRunning();
void resetCountdown();

}  // namespace MainLayerUI
