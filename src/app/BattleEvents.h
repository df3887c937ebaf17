#pragma once
// The messages the battle's two custom events carry. "MainLayer" goes to the battle loop, "MainLayerUI" to
// the battle HUD; the plane, the boss, the pause dialog and the shared dialogs send them too. Each carries a
// BattleEvent in EventCustom::userData: a type such as "continue", "dead" or "cbtLife", and a number where
// the type needs one. A message is held inside the event, so the HUD's updates cost no heap allocation.
#include <optional>
#include <string>

#include "engine/Director.h"
#include "engine/Event.h"

inline constexpr const char* kMainLayerEvent = "MainLayer";
inline constexpr const char* kMainLayerUIEvent = "MainLayerUI";

struct BattleEvent {
    std::string type;
    std::optional<double> data;
};
static_assert(sizeof(BattleEvent) <= engine::EventData::kInlineSize, "a battle message travels inside its event");

// Dispatches the event by name with the message as its user data.
inline void sendBattleEvent(const char* eventName, BattleEvent message) {
    engine::Director::instance().getEventDispatcher().dispatchCustomEvent(eventName, std::move(message));
}

// The message of a received event; null when the event carries none (a sender that forgot it).
inline const BattleEvent* battleEventOf(const engine::EventCustom& event) {
    return event.userData.get<BattleEvent>();
}
