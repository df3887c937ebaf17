#pragma once
// The level panel's rules: the player's power, the attempts left today, the story cut to two lines, the
// drops it previews and the checks its Start runs before a battle. The panel shows and acts on what these
// return; tests call them without a panel.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "app/tables/dataLevel.h"

namespace LevelInfoRules {

// (body + weapon + wingman) x 5 + armor x 0.25, from the four equipped items.
double playerPower();

// "left/limit", left = limit - today's wins (the limit itself before the level's first Start).
std::string attemptsText(int levelId, const dataLevel::LevelInfoRow& info);

// The two lines of a story, each at most `lineBytes` bytes of its UTF-8 text, joined by a line break:
// the first ends at the last character that fits in lineBytes, the second at the last that fits in twice
// that. A cut never splits a character; what lies beyond the second line is not shown.
inline constexpr std::size_t kNormalStoryBytes = 72;
inline constexpr std::size_t kBossStoryBytes = 81;
std::string cutStory(std::string_view story, std::size_t lineBytes);

// The first four different goods of the drop list, in list order, then sorted by quality, highest first,
// by swapping pairs (goods of equal quality may change places, as the panel always showed them).
inline constexpr std::size_t kDropSlots = 4;
std::vector<int> dropPreview(const std::vector<dataLevel::DropCandidate>& drops);

// What a press on Start (or the power warning's fight-anyway) leads to.
enum class StartOutcome {
    RefillStamina,  // the stamina refill dialog; the panel goes at once
    DailyLimit,     // the notice that today's attempts are used up; the panel stays
    PowerWarning,   // the warning that the player's power is short; the normal panel hides
    DepotFull,      // the depot extension dialog; the panel closes
    Launch,         // the loading screen of the level
    Nothing,        // this panel has launched (or reached the depot check) already
};

// The launch latch of one panel: once set, its Start leads nowhere again.
struct StartLatch {
    bool set = false;
};

// Start on level `levelId`: creates the level's record first when it has none (saved, even when the
// Start is refused), then checks stamina, today's wins, the power and the depot, in that order.
StartOutcome pressStart(int levelId, const dataLevel::LevelInfoRow& info, double power, StartLatch& latch);
// The power warning's fight-anyway: the depot check and the launch, once per panel however many warnings
// were opened.
StartOutcome fightAnyway(StartLatch& latch);

// The texts of the dialogs Start opens.
inline constexpr const char* kDailyLimitText = "今日挑战次数已用尽，请明日再战";
inline constexpr const char* kRefillQuestion = "是否补满？";
inline constexpr const char* kStaminaCaption = "消耗体力";

}  // namespace LevelInfoRules
