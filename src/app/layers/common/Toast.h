#pragma once
// Toast: a short message that floats away by itself. The box sits at the centre of the running scene above
// the screens (z 1000), stays for the given seconds, then rises 60 px while it fades out over 1 s and is
// removed. Toasts are not queued: a second one shown while the first is up lands on top of it.
#include <string_view>

#include "engine/Node.h"

namespace Toast {

inline constexpr double kDefaultSeconds = 1.5;
inline constexpr int kZOrder = 1000;
// The box's node name: overlays share its z (the depot), so the box is found by name.
inline constexpr const char* kNodeName = "toast";
inline constexpr double kRiseSeconds = 1.0;
inline constexpr double kRisePixels = 60;

// Shows the text on the running scene and returns the box, which the scene owns (null when no scene runs).
engine::NodePtr show(std::string_view text, double seconds = kDefaultSeconds);

}  // namespace Toast
