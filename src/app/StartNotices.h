#pragma once
// What the player must hear about the start itself: a profile that could not be read and was set aside
// (the game starts over), and a data directory that takes no saves (nothing played will be kept). Found
// while the game loads, logged there, and shown once, as toasts on the first screen.
#include <string>
#include <vector>

#include "engine/Node.h"

namespace StartNotices {

inline constexpr const char* kProfileSetAside = "存档已损坏，已重新开始";
inline constexpr const char* kCannotSave = "存档无法保存，进度将丢失";
inline constexpr double kSeconds = 3.0;  // each stays this long, then the next follows once it has risen away

// Looks at the start just loaded (the profile first) and keeps what the player must be told.
void collect();
// The notices kept and not yet shown.
const std::vector<std::string>& pending();
// Shows the kept notices one after the other over the screen, on its timers, and forgets them.
void showOn(engine::Node& screen);

}  // namespace StartNotices
