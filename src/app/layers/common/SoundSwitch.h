#pragma once
// The game's one sound switch, which the main menu and the plane showcase both carry: it turns music and
// effects off or on together, asks for the menu track when sound comes back, and shows its state on the
// picture Image_15 inside its button.
#include "engine/Node.h"

namespace SoundSwitch {

inline constexpr const char* kOnFrame = "shengyintubiaolan.png";
inline constexpr const char* kOffFrame = "shengyintubiaohong.png";

// Mutes or opens music and effects; opening them also requests the menu track.
void set(bool on);
// Shows the state on the button's Image_15 (nothing happens without one).
void show(engine::Node* button, bool on);

}  // namespace SoundSwitch
